/*
 * Keeps a prompt session as scenario text that can be replayed. The constructor captures the
 * device settings, the random seed and the stored profile; lines and frame counts are then added
 * in the order they happened. Frames are summed until the next line, and long sessions spill from
 * memory to a temporary file. Writing the scenario joins the set-up, the played lines and
 * expectations drawn from the state at that moment, comparing the profile with the one captured at
 * the start. Every line is parsed again before it is kept.
 */
#include "tools/script/SessionJournal.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "tools/script/DeviceCommands.h"
#include "tools/inspect/LiveObjects.h"
#include "tools/inspect/RefFinder.h"
#include "tools/inspect/Numbers.h"
#include "tools/script/ScenarioParser.h"
#include "platform/fps/EnemyAttack.h"
#include "platform/ui/Ui.h"

namespace script {

namespace {

// A text as one word of a scenario line: bare when it can be, else quoted with \" and \\; none
// for a text that no line can hold (a line break or another control character).
std::optional<std::string> word(std::string_view text) {
    // An empty text cannot stand bare, as the word would vanish from the line, so it becomes a
    // pair of quotes.
    bool plain = !text.empty();
    for (unsigned char c : text) {
        if (c < 0x20 || c == 0x7f) return std::nullopt;
        if (c == ' ' || c == '"' || c == '#' || c == '\\') plain = false;
    }
    // Quotes keep a text such as `12` from being read back as a number.
    if (plain && inspect::looksNumeric(text)) plain = false;
    if (plain) return std::string(text);
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

// A text as a quoted word, always; none for a text no line can hold.
std::optional<std::string> quotedWord(std::string_view text) {
    for (unsigned char c : text)
        if (c < 0x20 || c == 0x7f) return std::nullopt;
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

// Keeps the last two digits, so 7 gives `07` and 123 gives `23`; n must not be negative, or the
// characters would not be digits.
std::string twoDigits(int n) { return std::string(1, static_cast<char>('0' + n / 10 % 10)) + static_cast<char>('0' + n % 10); }

// The sign is taken off first so that hours and minutes are both split from a positive number:
// -210 gives 210 / 60 = 3 and 210 % 60 = 30, hence `-03:30`.
std::string timeZone(int minutes) {
    const int magnitude = minutes < 0 ? -minutes : minutes;
    return std::string(minutes < 0 ? "-" : "+") + twoDigits(magnitude / 60) + ":" + twoDigits(magnitude % 60);
}

std::string clock(const platform::LocalDateTime& t) {
    char buf[64];
    // The remainders hold each part to its width, so the text fits the buffer whatever the device
    // reports.
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", t.year % 10000, t.month % 100, t.day % 100,
                  t.hour % 100, t.minute % 100, t.second % 100);
    return buf;
}

const char* networkWord(platform::NetworkReachability n) {
    switch (n) {
        case platform::NetworkReachability::NotReachable: return "none";
        case platform::NetworkReachability::ReachableViaCarrierData: return "mobile";
        case platform::NetworkReachability::ReachableViaLocalAreaNetwork: return "wifi";
    }
    return "wifi";
}

// Serves both the set-up and the final expectations; the caller gives the command words for an
// integer and for a text. None when the key or the text holds a control character.
std::optional<std::string> profileLine(const std::string& prefixInt, const std::string& prefixText,
                                       const platform::StoredEntry& e) {
    const std::optional<std::string> key = word(e.key);
    if (!key) return std::nullopt;
    if (auto* i = std::get_if<std::int32_t>(&e.value)) return prefixInt + " " + *key + " " + std::to_string(*i);
    const std::optional<std::string> text = quotedWord(std::get<std::string>(e.value));
    if (!text) return std::nullopt;
    return prefixText + " " + *key + " " + *text;
}

std::string lowered(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The money the player sees: a controller's text field named for a currency.
bool isCurrencyText(std::string_view fieldName) {
    // Case is ignored: `goldText` counts, `goldLabel` does not, since the name has to end in
    // `text`.
    const std::string name = lowered(fieldName);
    if (!name.ends_with("text")) return false;
    return name.find("cash") != std::string::npos || name.find("gold") != std::string::npos ||
           name.find("energy") != std::string::npos;
}

class FinalState {
public:
    explicit FinalState(script::GameSession& session) : session_(session), finder_(session.engine()) {}

    // Gathers the scene, the shown panels, the currency texts and then the profile changes. Panels
    // and texts are found through the object fields of live components, and a line is written just
    // for what a scenario can refer to.
    std::vector<std::string> expectations(const std::vector<platform::StoredEntry>& profileAtStart) {
        std::vector<std::string> out;
        platform::Engine& engine = session_.engine();
        if (!engine.activeSceneName().empty())
            if (std::optional<std::string> scene = word(engine.activeSceneName())) out.push_back("expect scene " + *scene);
        const inspect::LiveObjects live(engine);
        std::set<const platform::GameObject*> seen;
        std::vector<std::string> texts;
        for (platform::Component* c : engine.components()) {
            if (c->destroyed() || c->gameObject().destroyed()) continue;
            std::optional<std::string> owner;
            for (const platform::FieldBinding& f : c->binding().fields()) {
                if (f.kind != platform::FieldKind::Object) continue;
                const bool panel = f.name.ends_with("Panel"), currency = isCurrencyText(f.name);
                if (!panel && !currency) continue;
                auto* object = std::get<platform::GameObject*>(f.get(*c));
                // Several controllers may hold the same object; `seen` keeps it to one
                // expectation. An object is marked when its line is written, so one that failed
                // under one field can still be named through another.
                if (!object || !live.contains(object) || seen.contains(object)) continue;
                // Looked up on the first field that matters and reused for the component's other
                // fields. When the component cannot be reached by a reference, none of its fields
                // can, so the loop ends.
                if (!owner) owner = finder_.reach(*c);
                if (!owner) break;
                const std::string ref = *owner + "." + f.name;
                // The written reference must lead back to this very object, or the replay would
                // check a different one.
                if (!finder_.reachesObject(ref, *object)) continue;
                if (panel && object->activeInHierarchy()) {
                    seen.insert(object);
                    out.push_back("expect shown " + ref);
                }
                const platform::Text* text = object->getComponent<platform::Text>();
                if (currency && text) {
                    if (std::optional<std::string> shown = quotedWord(text->text)) {
                        seen.insert(object);
                        texts.push_back("expect text " + ref + " " + *shown);
                    }
                }
            }
        }
        // Texts are held apart until here so that they follow the panels of every component.
        out.insert(out.end(), texts.begin(), texts.end());
        addProfile(profileAtStart, out);
        return out;
    }

private:
    // Compares by key: a new or changed entry gets its present value, an unchanged one is skipped,
    // and a key that is gone becomes `expect absent`. If gold went from 10 to 15, the line expects
    // 15.
    void addProfile(const std::vector<platform::StoredEntry>& before, std::vector<std::string>& out) const {
        std::map<std::string, platform::StoredValue> old;
        for (const platform::StoredEntry& e : before) old.emplace(e.key, e.value);
        std::set<std::string> now;
        for (const platform::StoredEntry& e : session_.platform().store().entries()) {
            now.insert(e.key);
            auto was = old.find(e.key);
            if (was != old.end() && was->second == e.value) continue;
            if (std::optional<std::string> line = profileLine("expect profile", "expect profile-text", e))
                out.push_back(*line);
        }
        for (const auto& [key, value] : old)
            if (!now.contains(key))
                if (std::optional<std::string> k = word(key)) out.push_back("expect absent " + *k);
    }

    script::GameSession& session_;
    inspect::RefFinder finder_;
};

}  // namespace

SessionJournal::SessionJournal(script::GameSession& session, std::string header) : header_(std::move(header)) {
    const platform::HeadlessDevice& device = session.platform().device;
    // Read once, so the zone and the clock lines describe the same moment.
    const platform::LocalDateTime now = device.now();
    // The prompt may run on the machine's clock: the recording pins the one this session had.
    setUp_.push_back("device timezone " + timeZone(now.utcOffsetMinutes));
    setUp_.push_back("device clock " + clock(now));
    setUp_.push_back("device language " + std::string(script::languageName(device.systemLanguage())));
    setUp_.push_back(std::string("device network ") + networkWord(device.networkReachability()));
    setUp_.push_back("device screen " + std::to_string(device.screenWidth()) + " " + std::to_string(device.screenHeight()));
    // A file runs with the enemies holding fire; the session's own setting is written out.
    if (fps::enemyAttacksOn()) setUp_.push_back("fps attacks on");
    // The replay needs the same seed to draw the same random numbers.
    setUp_.push_back("random seed " + std::to_string(session.platform().random.seed()));
    profileAtStart_ = session.platform().store().entries();
}

// Frames that passed before this line are written ahead of it. After addFrames(3) and
// addFrames(2), the next line is preceded by `frames 5`, and the count starts again from zero.
void SessionJournal::add(const std::string& line) {
    if (pendingFrames_ > 0) {
        keep("frames " + std::to_string(pendingFrames_));
        pendingFrames_ = 0;
    }
    keep(line);
}

// Gathers lines in memory and moves them to the file in blocks once 64 KiB are held, so a short
// session needs no file.
void SessionJournal::keep(const std::string& line) {
    held_ += line;
    held_ += '\n';
    constexpr std::size_t kHeldAtMost = 64 * 1024;
    if (held_.size() < kHeldAtMost) return;
    if (!spill_) spill_.reset(std::tmpfile());
    // Without a temporary file the lines stay in memory, as a recording must not lose them.
    if (spill_ && std::fwrite(held_.data(), 1, held_.size(), spill_.get()) == held_.size()) held_.clear();
}

// The file holds the older lines and `held_` the newer ones, so joining them in this order
// restores the session.
std::string SessionJournal::played() const {
    std::string text;
    if (spill_) {
        // C streams need a flush or a seek between writing and reading.
        std::fflush(spill_.get());
        std::rewind(spill_.get());
        char buffer[8192];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, spill_.get())) > 0;) text.append(buffer, n);
        // Back to the end, so that the next block is appended after the lines already there; the
        // seek also allows writing again after reading.
        std::fseek(spill_.get(), 0, SEEK_END);
    }
    return text + held_;
}

// Just adds up, so a long run of frames costs one line instead of many.
void SessionJournal::addFrames(std::int64_t frames) { pendingFrames_ += frames; }

// Leaves the journal as it was, so more lines can be added afterwards and a later call gives the
// longer scenario.
std::string SessionJournal::scenario(script::GameSession& session) const {
    std::vector<std::string> lines = {header_, "# The device and the profile the session started from."};
    lines.insert(lines.end(), setUp_.begin(), setUp_.end());
    for (const platform::StoredEntry& e : profileAtStart_)
        if (std::optional<std::string> line = profileLine("profile set", "profile set-text", e)) lines.push_back(*line);
    lines.push_back("# What was played.");
    std::istringstream played(this->played());
    for (std::string line; std::getline(played, line);) lines.push_back(std::move(line));
    // Frames after the last line are written here without resetting the count; the expectations
    // below must be checked after them.
    if (pendingFrames_ > 0) lines.push_back("frames " + std::to_string(pendingFrames_));
    lines.push_back("# The state at the end.");
    // Read from the session now, so call this while the game still stands in the state to be
    // expected.
    for (std::string& e : FinalState(session).expectations(profileAtStart_)) lines.push_back(std::move(e));
    std::string text;
    for (const std::string& line : lines) {
        // Whatever the session held, a recording holds no line that does not parse.
        if (script::parseLine(line, 1).ok()) text += line + "\n";
        else text += "# (left out: a line that does not parse)\n";
    }
    return text;
}

}  // namespace script
