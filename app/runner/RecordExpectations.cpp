/*
 * Judges expectations about what the game left behind: stored profile values, host commands,
 * sounds, log lines, analytics events, opened addresses, shares and the time scale. Each check
 * reads one record from the platform and returns whether it holds, what was expected and what was
 * found. Host commands, sounds and log lines are searched from a position in cursors_, and a
 * positive match moves that position past itself, so consecutive expectations must follow the
 * order in which things happened. The negative checks on commands and sounds read from the same
 * positions without moving them. Events, opened addresses and shares are searched whole each time.
 */
#include "app/runner/RecordExpectations.h"

#include <algorithm>
#include <cmath>

#include "app/runner/ValueText.h"

namespace runner {

namespace {

// Bounds the length of a failure message when a record has grown long.
constexpr std::size_t kShownAtMost = 8;

// The "text" prefix keeps the two kinds apart in messages: the integer 5 shows as 5, the string as
// text "5". The last line relies on the stored value being either an integer or a string; std::get
// throws for anything else.
std::string storedValue(const std::optional<platform::StoredValue>& v) {
    if (!v) return "absent";
    if (auto* i = std::get_if<std::int32_t>(&*v)) return std::to_string(*i);
    return "text " + quoted(std::get<std::string>(*v));
}

std::string command(const platform::HostCommand& c) {
    return c.method + " " + quoted(c.argument) + (c.failed ? " (failed in the bridge)" : "");
}

// The last few entries from `from` on, for a "got" that shows what there was instead.
template <class T, class Show>
std::string listed(const std::vector<T>& items, std::size_t from, Show show, const std::string& none) {
    std::vector<std::string> shown;
    for (std::size_t i = from; i < items.size(); ++i) shown.push_back(show(items[i]));
    if (shown.empty()) return none;
    std::string out;
    // Keeps the newest entries: with 11 to show, first is 3, so the output is "... " followed by
    // the last 8. With 8 or fewer nothing is cut and the dots are left out.
    const std::size_t first = shown.size() > kShownAtMost ? shown.size() - kShownAtMost : 0;
    if (first > 0) out = "... ";
    for (std::size_t i = first; i < shown.size(); ++i) out += (i > first ? ", " : "") + shown[i];
    return out;
}

// An absent method or parameter matches anything, so with both absent every command matches;
// NotSent relies on that to mean "no command at all".
bool matchesCommand(const platform::HostCommand& c, const std::optional<std::string>& method,
                    const std::optional<std::string>& param) {
    return (!method || c.method == *method) && (!param || c.argument == *param);
}

}  // namespace

// The kind must agree as well as the value: the text "5" does not satisfy 5, and an absent key
// fails even when 0 is expected.
Check RecordExpectations::check(const scenario::expect::ProfileInt& e) const {
    auto v = platform_.store().get(e.key);
    auto* i = v ? std::get_if<std::int32_t>(&*v) : nullptr;
    return {i && *i == e.value, "profile " + e.key + " " + std::to_string(e.value), storedValue(v)};
}

Check RecordExpectations::check(const scenario::expect::ProfileText& e) const {
    auto v = platform_.store().get(e.key);
    auto* s = v ? std::get_if<std::string>(&*v) : nullptr;
    // storedValue is reached here only for an integer, so the text reads for example "integer 5".
    std::string got = !v ? "absent" : s ? quoted(*s) : "integer " + storedValue(v);
    return {s && *s == e.text, "profile-text " + e.key + " " + quoted(e.text), got};
}

Check RecordExpectations::check(const scenario::expect::ProfileAbsent& e) const {
    auto v = platform_.store().get(e.key);
    return {!v, e.key + " absent", e.key + " = " + storedValue(v)};
}

// With commands A, B, A and the cursor at 0, expecting B moves the cursor to 2. A then matches the
// third entry, and the first A can no longer be found. A failed search leaves the cursor alone,
// which lets waitUntil repeat it after each frame.
Check RecordExpectations::check(const scenario::expect::Sent& e) const {
    const auto& commands = platform_.host.commands();
    for (std::size_t i = cursors_.hostCommands; i < commands.size(); ++i)
        if (matchesCommand(commands[i], e.command, e.param)) {
            cursors_.hostCommands = i + 1;
            return {true, {}, {}};
        }
    return {false, "sent " + e.command + (e.param ? " " + quoted(*e.param) : ""),
            listed(commands, cursors_.hostCommands, command, "nothing sent after the cursor")};
}

// Reports the first matching command after the cursor and leaves the cursor in place, so a later
// Sent can still find it.
Check RecordExpectations::check(const scenario::expect::NotSent& e) const {
    const auto& commands = platform_.host.commands();
    std::string what = e.command ? *e.command + (e.param ? " " + quoted(*e.param) : "") : "command";
    for (std::size_t i = cursors_.hostCommands; i < commands.size(); ++i)
        if (matchesCommand(commands[i], e.command, e.param))
            return {false, "no " + what + " sent after the cursor", command(commands[i]) + " sent"};
    return {true, {}, {}};
}

Check RecordExpectations::check(const scenario::expect::SoundHeard& e) const {
    const auto& sounds = platform_.engine().sounds();
    const std::string_view clip = scenario::toString(e.sound);
    // Sounds that were played but not heard are passed over, even when the clip is the right one.
    for (std::size_t i = cursors_.sounds; i < sounds.size(); ++i)
        if (sounds[i].heard && sounds[i].clip == clip) {
            cursors_.sounds = i + 1;
            return {true, {}, {}};
        }
    // Only heard sounds belong in the failure message, so they are gathered first. This list
    // already begins at the cursor, hence the 0 given to listed.
    std::vector<platform::PlayedSound> heard;
    for (std::size_t i = cursors_.sounds; i < sounds.size(); ++i)
        if (sounds[i].heard) heard.push_back(sounds[i]);
    return {false, "sound " + std::string(clip),
            listed(heard, 0, [](const platform::PlayedSound& s) { return asWord(s.clip); },
                   "no sound heard after the cursor")};
}

// A sound that was played but not heard does not break the silence.
Check RecordExpectations::check(const scenario::expect::Silent&) const {
    const auto& sounds = platform_.engine().sounds();
    for (std::size_t i = cursors_.sounds; i < sounds.size(); ++i)
        if (sounds[i].heard) return {false, "no sound after the sound cursor", "sound " + asWord(sounds[i].clip)};
    return {true, {}, {}};
}

// There is no cursor here: one event satisfies any number of these expectations, whenever it was
// sent.
Check RecordExpectations::check(const scenario::expect::Event& e) const {
    const auto& events = platform_.analytics.events();
    const bool sent = std::find(events.begin(), events.end(), e.name) != events.end();
    return {sent, "event " + quoted(e.name),
            listed(events, 0, [](const std::string& n) { return quoted(n); }, "no events")};
}

Check RecordExpectations::check(const scenario::expect::Log& e) const {
    const auto& lines = platform_.log.lines();
    // The whole line must be equal; part of a line is not enough.
    for (std::size_t i = cursors_.logLines; i < lines.size(); ++i)
        if (lines[i] == e.line) {
            cursors_.logLines = i + 1;
            return {true, {}, {}};
        }
    std::string got = "no such line after the log cursor";
    // The size test guarantees that back() has an element and that the line quoted is one the
    // search covered.
    if (lines.size() > cursors_.logLines) got += " (the last: " + quoted(lines.back()) + ")";
    return {false, "log " + quoted(e.line), got};
}

Check RecordExpectations::check(const scenario::expect::TimeScale& e) const {
    const double scale = platform_.engine().timeScale();
    // Compared within kNumberTolerance, bound included, because a computed scale may miss the
    // written number by a rounding error.
    return {std::fabs(scale - e.scale) <= kNumberTolerance, "timescale " + number(e.scale), number(scale)};
}

Check RecordExpectations::check(const scenario::expect::Opened& e) const {
    const auto& opened = platform_.device.opened();
    const bool found = std::find(opened.begin(), opened.end(), e.url) != opened.end();
    return {found, "opened " + quoted(e.url),
            listed(opened, 0, [](const std::string& u) { return quoted(u); }, "nothing opened")};
}

namespace {
std::string share(const platform::SharedIntent& s) {
    return "shared " + quoted(s.subject) + " " + quoted(s.text) + " " + quoted(s.title);
}
}  // namespace

Check RecordExpectations::check(const scenario::expect::Shared& e) const {
    const auto& shares = platform_.android.shares();
    // All three texts must come from the same share; a subject from one and a title from another
    // do not add up to a match.
    const bool found = std::any_of(shares.begin(), shares.end(), [&](const platform::SharedIntent& s) {
        return s.subject == e.subject && s.text == e.text && s.title == e.title;
    });
    return {found, "shared " + quoted(e.subject) + " " + quoted(e.text) + " " + quoted(e.title),
            listed(shares, 0, share, "no share")};
}

// Looks at every share of the run, so one made long before this line also fails it.
Check RecordExpectations::check(const scenario::expect::NotShared&) const {
    const auto& shares = platform_.android.shares();
    return {shares.empty(), "no share", listed(shares, 0, share, "no share")};
}

}  // namespace runner
