/*
 * Plays a text of newline-separated commands against the game on a headless platform with an
 * in-memory store. playScript splits each line into a word and its rest, and Run turns them into
 * host messages, button presses or frames. The Inputs mode decides whether stored values or host
 * messages are accepted, while presses and frames work in every mode. Unknown words do nothing
 * beyond opening the menu.
 */
#include "fuzz/ScriptedRun.h"

#include <charconv>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Services.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/store/MemoryStore.h"
#include "platform/ui/Ui.h"
#include "profile/Profile.h"
#include "scenes/Scenes.h"

namespace fuzzing {

namespace {

constexpr std::int64_t kMostFrames = 120;
// Fifteen seconds of play per input at most: enough for a mission to load and run a little,
// and few enough that a million inputs take minutes, not hours.
constexpr std::int64_t kMostFramesInAll = 900;
constexpr int kFramesAfterTouch = 12;

struct Line {
    std::string_view word;
    std::string_view rest;
};

Line split(std::string_view line) {
    const std::size_t space = line.find(' ');
    if (space == std::string_view::npos) return {line, {}};
    return {line.substr(0, space), line.substr(space + 1)};
}

// Succeeds only when the whole text is a number that fits T: "12x", an empty text and an
// overflowing value all give nothing.
template <class T>
std::optional<T> number(std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

class Run {
public:
    Run() {
        auto store = std::make_unique<platform::MemoryStore>();
        // Taken before the move hands the store to the platform. The first-run values go in ahead
        // of any script line, so a script's set lines override them.
        store_ = store.get();
        profile::runFirstRunInitialisation(*store_);
        platform_ = std::make_unique<platform::HeadlessPlatform>(std::move(store));
        scenes::registerScenes(engine());
    }

    platform::Engine& engine() { return platform_->engine(); }
    platform::KeyValueStore& store() { return *store_; }

    void startInMainMenu() {
        engine().loadSceneNow(scenes::kMainMenuScene);
        frames(2);
    }

    // The count spans the whole run: once the budget is spent, further calls run nothing, though
    // presses and host messages are still made.
    void frames(std::int64_t n) {
        for (std::int64_t i = 0; i < n && framesRun_ < kMostFramesInAll; ++i, ++framesRun_) engine().runFrame();
    }

    void hostCalls(std::string_view method, std::string_view text) {
        engine().postMessage(std::string(platform::kHostReceiverObject), std::string(method), std::string(text));
        frames(1);
    }

    void press(std::string_view which) {
        std::vector<platform::Button*> buttons;
        for (platform::Button* b : engine().findObjectsOfType<platform::Button>(false))
            if (b->enabled() && b->interactable) buttons.push_back(b);
        if (buttons.empty()) return;
        platform::Button* chosen = nullptr;
        // With three buttons, "#7" picks index 7 % 3 = 1, while "#x" presses none. The empty check
        // above keeps the modulo from dividing by zero.
        if (!which.empty() && which.front() == '#') {
            if (auto index = number<std::uint32_t>(which.substr(1))) chosen = buttons[*index % buttons.size()];
        } else {
            // Among buttons sharing a name, the last one listed is pressed.
            for (platform::Button* b : buttons)
                if (b->gameObject().name() == which) chosen = b;
        }
        if (!chosen) return;
        chosen->click();
        frames(kFramesAfterTouch);
    }

private:
    platform::MemoryStore* store_ = nullptr;
    std::unique_ptr<platform::HeadlessPlatform> platform_;
    std::int64_t framesRun_ = 0;
};

// "set KEY=INT" and "set-text KEY=TEXT": a key is everything before the first "=", spaces too.
bool setsStoredValue(const Line& line, platform::KeyValueStore& store) {
    if (line.word != "set" && line.word != "set-text") return false;
    const std::size_t equals = line.rest.find('=');
    // A malformed line still counts as handled, so it does not open the menu early.
    if (equals == std::string_view::npos) return true;
    const std::string_view key = line.rest.substr(0, equals), value = line.rest.substr(equals + 1);
    if (line.word == "set-text") {
        store.setText(key, value);
    } else if (auto parsed = number<std::int32_t>(value)) {
        store.setInt(key, *parsed);
    }
    return true;
}

}  // namespace

void playScript(std::string_view script, Inputs inputs) {
    Run run;
    bool started = false;
    std::size_t start = 0;
    while (start <= script.size()) {
        std::size_t end = script.find('\n', start);
        if (end == std::string_view::npos) end = script.size();
        const Line line = split(script.substr(start, end - start));
        start = end + 1;

        // Leading set lines fill the store before the menu opens; any other line, even a blank
        // one, opens it. Later set lines change the store under the running game.
        if (inputs == Inputs::StoredValues && setsStoredValue(line, run.store())) continue;
        if (!started) {
            run.startInMainMenu();
            started = true;
        }
        if (inputs == Inputs::HostMessages &&
            (line.word == "callMsg" || line.word == "callFail" || line.word == "callChannel")) {
            run.hostCalls(line.word, line.rest);
        } else if (line.word == "press") {
            run.press(line.rest);
        } else if (line.word == "frames") {
            // "frames 500" runs 120, an unreadable count runs 1 and a negative one runs none.
            run.frames(std::min(number<std::int64_t>(line.rest).value_or(1), kMostFrames));
        }
    }
    // Reached unopened when every line was a set line and no newline ended the last.
    if (!started) run.startInMainMenu();
    run.frames(2);
}

}  // namespace fuzzing
