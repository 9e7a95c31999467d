// The one file of the explorer that reaches into the program's scenario runner and screen
// model; everything else sees only lines, screens and profile entries.
#include "tools/explore/ExploredGame.h"

#include <algorithm>
#include <set>
#include <sstream>

#include "tools/inspect/ButtonListing.h"
#include "tools/script/CommandExecutor.h"
#include "tools/inspect/ExpectationFailure.h"
#include "tools/script/GameSession.h"
#include "tools/inspect/LiveObjects.h"
#include "tools/inspect/ScenarioError.h"
#include "tools/inspect/ScreenModel.h"
#include "tools/script/RunningCommands.h"
#include "tools/script/ScenarioParser.h"
#include "tools/explore/Fingerprint.h"
#include "platform/Services.h"
#include "platform/store/MemoryStore.h"
#include "scenes/Scenes.h"

namespace explore {

// What one run is made of. The session owns the store, so the plain pointer to it is good for as
// long as the session lives. The executor is built on the session and the stream, and being
// declared last it is destroyed first.
struct ExploredGame::Parts {
    platform::MemoryStore* store = nullptr;
    std::unique_ptr<script::GameSession> session;
    std::ostringstream printed;  // what an inspecting line would print; the explorer sends none
    std::unique_ptr<script::CommandExecutor> executor;
};

ExploredGame::ExploredGame(const SceneRegistration& registerScenes) : parts_(std::make_unique<Parts>()) {
    auto store = std::make_unique<platform::MemoryStore>();
    // Taken before the move below, which leaves the unique_ptr empty.
    parts_->store = store.get();
    parts_->session = std::make_unique<script::GameSession>(std::move(store), registerScenes);
    parts_->executor = std::make_unique<script::CommandExecutor>(*parts_->session, parts_->printed);
}

ExploredGame::ExploredGame(const SceneRegistration& registerScenes, const Snapshot& from)
    : parts_(std::make_unique<Parts>()) {
    auto store = std::make_unique<platform::MemoryStore>();
    // The profile is filled in before the session is made, so the game finds it there from the
    // beginning. An entry holds either a 32-bit number or a text, and goes back in as the kind it
    // was.
    for (const platform::StoredEntry& entry : from.profile) {
        if (const auto* value = std::get_if<std::int32_t>(&entry.value)) store->setInt(entry.key, *value);
        else store->setText(entry.key, std::get<std::string>(entry.value));
    }
    (void)store->commit();
    parts_->store = store.get();
    parts_->session = std::make_unique<script::GameSession>(std::move(store), registerScenes);
    parts_->executor = std::make_unique<script::CommandExecutor>(*parts_->session, parts_->printed);
    platform::HeadlessPlatform& platform = parts_->session->platform();
    // The clock is moved by a difference, not set: with the snapshot at 5000 and the new device at
    // 2000 it goes 3000 seconds on. This and the random source are in place before the caller runs
    // its first line.
    platform.device.moveClock(from.clock - platform::toUnixSeconds(platform.device.now()));
    platform.random = from.random;
}

Snapshot ExploredGame::snapshot() const {
    platform::HeadlessPlatform& platform = parts_->session->platform();
    // The values are matched to Snapshot's fields by position: profile, clock, random source.
    return {parts_->store->entries(), platform::toUnixSeconds(platform.device.now()),
            platform.random};
}

// Defined here because destroying the unique_ptr needs Parts to be complete, which it is not in
// the header.
ExploredGame::~ExploredGame() = default;

// Sorts what a line does into three outcomes, and lets nothing derived from std::exception through
// to the search. Done is the default result, Refused means that the line does not fit the state,
// and Fault is kept as a finding.
LineResult ExploredGame::run(std::string_view line, bool listedOnScreen) {
    auto parsed = script::parseLine(line, 1);
    if (!parsed) return {LineResult::Kind::Fault, "the explorer wrote a line the game cannot read: " + parsed.error().what};
    // A line that reads well but holds no command counts as done.
    if (!parsed.value()) return {};
    // A long session of moves would keep every write otherwise.
    parts_->store->clearWriteLog();
    try {
        parts_->executor->execute(*parsed.value());
        return {};
    } catch (const inspect::ExpectationFailure& failure) {
        // An expectation that was not met is a refusal even for a press the screen listed.
        return {LineResult::Kind::Refused, failure.message()};
    } catch (const inspect::ScenarioError& e) {
        const std::string what = e.what();
        // Game code that threw comes back through the runner's guard as "... failed: ...".
        const bool gameFailed = what.find(" failed: ") != std::string::npos ||
                                what.find(" failed with an unknown exception") != std::string::npos;
        // A listed press was offered to the player, so any error in it is a fault. For other lines
        // the message decides: one with " failed: " in it came from game code and is a fault,
        // while the rest just could not act now. Changing the wording of those messages changes
        // this sorting.
        return {listedOnScreen || gameFailed ? LineResult::Kind::Fault : LineResult::Kind::Refused, what};
    } catch (const std::exception& e) {
        return {LineResult::Kind::Fault, std::string("the game failed: ") + e.what()};
    }
}

Screen ExploredGame::screen() const {
    platform::Engine& engine = parts_->session->engine();
    const inspect::ScreenModel model = inspect::ScreenModel::of(engine);
    Screen screen;
    screen.scene = model.scene;
    screen.timeScale = engine.timeScale();
    // The latest line at depth 2 or less, under which the deeper buttons are filed. The lines must
    // come in hierarchy order for this: after "Canvas/Shop" at depth 2, a button at depth 4
    // belongs to "Canvas/Shop" until the next shallow line.
    std::string panel;
    for (const inspect::ScreenLine& line : model.lines) {
        if (line.depth <= 2) {
            panel = line.path;
            // A line above depth 2 counts as a panel only if it can be pressed itself, so bare
            // roots are not listed.
            if (line.depth == 2 || !line.presses.empty()) screen.panels.push_back(panel);
        }
        if (!line.presses.empty()) screen.buttons.push_back({panel, line.presses});
    }
    return screen;
}

// A line that cannot be read, or is no press, answers false: there is no refusal to tell of, and
// running the line will show what is wrong with it.
bool ExploredGame::pressRefused(std::string_view pressLine) {
    auto parsed = script::parseLine(pressLine, 1);
    if (!parsed || !parsed.value()) return false;
    const auto* press = std::get_if<script::Press>(&parsed.value()->action);
    if (!press) return false;
    try {
        return script::whyPressWouldDoNothing(parts_->session->engine(), *press).has_value();
    } catch (const std::exception&) {
        return false;  // the press itself will tell
    }
}

// Each piece is hashed on top of the value so far, so the order of lines and entries counts as
// well as their content. Without the texts a running timer on the screen no longer makes two
// moments differ, but the profile is hashed either way. The search compares two of these to see
// whether a press did anything and to find loops in a path.
std::uint64_t ExploredGame::fingerprint(bool texts) const {
    std::uint64_t hash = kFingerprintStart;
    const inspect::ScreenModel model = inspect::ScreenModel::of(parts_->session->engine());
    hash = fingerprintOf(model.scene, hash);
    for (const inspect::ScreenLine& line : model.lines) {
        hash = fingerprintOf(line.path, hash);
        if (texts) hash = fingerprintOf(line.text, hash);
        // The press lines are part of the hash, so a button that can no longer be pressed changes
        // it even when its path and text stay.
        for (const std::string& press : line.presses) hash = fingerprintOf(press, hash);
    }
    for (const platform::StoredEntry& entry : parts_->store->entries()) {
        hash = fingerprintOf(entry.key, hash);
        if (const auto* value = std::get_if<std::int32_t>(&entry.value)) hash = fingerprintOf(std::to_string(*value), hash);
        else hash = fingerprintOf(std::get<std::string>(entry.value), hash);
    }
    return hash;
}

std::vector<platform::StoredEntry> ExploredGame::profile() const { return parts_->store->entries(); }

std::int64_t ExploredGame::frames() const { return parts_->session->engine().frameCount(); }

std::map<std::string, std::vector<std::string>> handlersByScene(const SceneRegistration& registerScenes) {
    std::map<std::string, std::vector<std::string>> handlers;
    // This session serves only to give the names and is gone at the end of the statement, so they
    // are kept in a vector of their own.
    const std::vector<std::string> names =
        script::GameSession(std::make_unique<platform::MemoryStore>(), registerScenes).engine().sceneNames();
    // The host's callbacks are listed under the first scene found to have them and not looked for
    // again, so they are counted once.
    bool hostFound = false;
    for (const std::string& scene : names) {
        // A new session on an empty store for each scene, so that nothing left by one scene shows
        // up in the list of another.
        script::GameSession session(std::make_unique<platform::MemoryStore>(), registerScenes);
        std::ostringstream ignored;
        script::CommandExecutor executor(session, ignored);
        try {
            executor.load(scene);
            session.runFrame();
        } catch (const std::exception&) {
            // A scene that cannot even be loaded alone still lists what it built.
        }
        // The set sorts the lines and joins equal ones: two buttons with the same press line are
        // one handler.
        std::set<std::string> lines;
        platform::Engine& engine = session.engine();
        const inspect::LiveObjects live(engine);
        const inspect::ButtonListing listing(live);
        for (platform::Button* button : inspect::ButtonListing::buttons(engine))
            for (const platform::ButtonListener& listener : button->listeners) lines.insert(listing.pressLine(listener).substr(6));  // without "press "
        if (!hostFound)
            for (platform::Component* component : engine.components()) {
                if (component->destroyed() || component->gameObject().name() != platform::kHostReceiverObject) continue;
                // The flag is set within this loop without leaving it, so all three callbacks of
                // the scene are gathered; just the later scenes skip the search.
                for (const platform::MethodBinding& method : component->binding().methods())
                    if (method.name == "callMsg" || method.name == "callFail" || method.name == "callChannel") {
                        lines.insert("host send " + std::string(method.name));
                        hostFound = true;
                    }
            }
        // A scene without handlers still gets its entry, with an empty list.
        handlers[scene].assign(lines.begin(), lines.end());
    }
    return handlers;
}

SceneRegistration gameScenes() { return scenes::registerScenes; }


}  // namespace explore
