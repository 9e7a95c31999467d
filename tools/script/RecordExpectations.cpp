/*
 * Compares what the game did to its surroundings with what a script expects. Host commands, sounds
 * and log lines are searched from a shared cursor: a match moves that cursor just past itself, so
 * successive expectations follow the order of events. The negative checks search from the same
 * cursors but leave them in place. Events, opened addresses and shares have no cursor, and the
 * profile and time scale are read as they stand now. Failed checks describe what was there
 * instead.
 */
#include "tools/script/RecordExpectations.h"

#include <algorithm>
#include <cmath>

#include "tools/inspect/ValueText.h"

namespace script {

namespace {

constexpr std::size_t kShownAtMost = 8;

// Texts get a prefix and quotes, so the integer 5 and the text "5" look different in a message.
std::string storedValue(const std::optional<platform::StoredValue>& v) {
    if (!v) return "absent";
    if (auto* i = std::get_if<std::int32_t>(&*v)) return std::to_string(*i);
    return "text " + inspect::quoted(std::get<std::string>(*v));
}

// The failed mark is for display only; matching ignores it, so a command that failed in the bridge
// still counts as sent.
std::string command(const platform::HostCommand& c) {
    return c.method + " " + inspect::quoted(c.argument) + (c.failed ? " (failed in the bridge)" : "");
}

// The last few of what was shown, for a "got" that shows what there was instead.
std::string listedTail(const std::vector<std::string>& shown, const std::string& none) {
    if (shown.empty()) return none;
    std::string out;
    // With 11 entries first is 3, so places 3 to 10 are shown after "... ". The size test also
    // keeps the unsigned subtraction from wrapping when there are 8 or fewer.
    const std::size_t first = shown.size() > kShownAtMost ? shown.size() - kShownAtMost : 0;
    if (first > 0) out = "... ";
    for (std::size_t i = first; i < shown.size(); ++i) out += (i > first ? ", " : "") + shown[i];
    return out;
}

// The last few entries from `from` on.
template <class T, class Show>
std::string listed(const std::vector<T>& items, std::size_t from, Show show, const std::string& none) {
    std::vector<std::string> shown;
    // A start at or past the end shows nothing, and the caller's none text is returned.
    for (std::size_t i = from; i < items.size(); ++i) shown.push_back(show(items[i]));
    return listedTail(shown, none);
}

// The same from a place of a record on (a cursor), as far back as its searches look.
template <class T, class Show>
std::string listed(const platform::RecentEntries<T>& record, std::size_t from, Show show, const std::string& none) {
    std::vector<std::string> shown;
    // Starts where the checks start their own searches, so a failure message draws on the same
    // entries that were searched.
    for (std::size_t place = record.searchFrom(from); place < record.recorded(); ++place)
        shown.push_back(show(record.at(place)));
    return listedTail(shown, none);
}

bool matchesCommand(const platform::HostCommand& c, const std::optional<std::string>& method,
                    const std::optional<std::string>& param) {
    // An unset method or parameter matches anything; one that is set must be equal in full.
    return (!method || c.method == *method) && (!param || c.argument == *param);
}

}  // namespace

Check RecordExpectations::check(const script::expect::ProfileInt& e) const {
    auto v = platform_.store().get(e.key);
    // Null both for an absent key and for a value of the other type, so a stored text "5" does not
    // satisfy an expected integer 5.
    auto* i = v ? std::get_if<std::int32_t>(&*v) : nullptr;
    return {i && *i == e.value, "profile " + e.key + " " + std::to_string(e.value), storedValue(v)};
}

Check RecordExpectations::check(const script::expect::ProfileText& e) const {
    auto v = platform_.store().get(e.key);
    auto* s = v ? std::get_if<std::string>(&*v) : nullptr;
    // The middle case needs the value to be present, so what remains is an integer, shown as
    // "integer 5" to make the wrong type plain.
    std::string got = !v ? "absent" : s ? inspect::quoted(*s) : "integer " + storedValue(v);
    return {s && *s == e.text, "profile-text " + e.key + " " + inspect::quoted(e.text), got};
}

Check RecordExpectations::check(const script::expect::ProfileAbsent& e) const {
    auto v = platform_.store().get(e.key);
    return {!v, e.key + " absent", e.key + " = " + storedValue(v)};
}

Check RecordExpectations::check(const script::expect::Sent& e) const {
    const auto& commands = platform_.host.commandRecord();
    for (std::size_t i = commands.searchFrom(cursors_.hostCommands); i < commands.recorded(); ++i)
        if (matchesCommand(commands.at(i), e.command, e.param)) {
            // Entries skipped on the way to the match are passed for good. With A, B, A recorded
            // and the cursor at 0, expecting B moves it to 2, and expecting A then finds the
            // second A. A failed search leaves the cursor where it was.
            cursors_.hostCommands = i + 1;
            return {true, {}, {}};
        }
    return {false, "sent " + e.command + (e.param ? " " + inspect::quoted(*e.param) : ""),
            listed(commands, cursors_.hostCommands, command, "nothing sent after the cursor")};
}

Check RecordExpectations::check(const script::expect::NotSent& e) const {
    const auto& commands = platform_.host.commandRecord();
    std::string what = e.command ? *e.command + (e.param ? " " + inspect::quoted(*e.param) : "") : "command";
    // Covers everything from the cursor up to now, so the outcome depends on which sent
    // expectations ran before it. With no command and no parameter given, a single command of any
    // sort fails it.
    for (std::size_t i = commands.searchFrom(cursors_.hostCommands); i < commands.recorded(); ++i)
        if (matchesCommand(commands.at(i), e.command, e.param))
            return {false, "no " + what + " sent after the cursor", command(commands.at(i)) + " sent"};
    return {true, {}, {}};
}

Check RecordExpectations::check(const script::expect::SoundHeard& e) const {
    const auto& sounds = platform_.engine().soundRecord();
    const std::string_view clip = script::toString(e.sound);
    for (std::size_t i = sounds.searchFrom(cursors_.sounds); i < sounds.recorded(); ++i)
        if (sounds.at(i).heard && sounds.at(i).clip == clip) {
            cursors_.sounds = i + 1;
            return {true, {}, {}};
        }
    // Filtered before listing, so unheard sounds do not use up the few places that a message
    // shows. The new list starts at the cursor already, hence the 0 passed below.
    std::vector<platform::PlayedSound> heard;
    for (std::size_t i = sounds.searchFrom(cursors_.sounds); i < sounds.recorded(); ++i)
        if (sounds.at(i).heard) heard.push_back(sounds.at(i));
    return {false, "sound " + std::string(clip),
            listed(heard, 0, [](const platform::PlayedSound& s) { return inspect::asWord(s.clip); },
                   "no sound heard after the cursor")};
}

Check RecordExpectations::check(const script::expect::Silent&) const {
    const auto& sounds = platform_.engine().soundRecord();
    // Unheard sounds do not break the silence. The cursor stays put, so a sound reported here can
    // still be matched by a later sound expectation.
    for (std::size_t i = sounds.searchFrom(cursors_.sounds); i < sounds.recorded(); ++i)
        if (sounds.at(i).heard) return {false, "no sound after the sound cursor", "sound " + inspect::asWord(sounds.at(i).clip)};
    return {true, {}, {}};
}

Check RecordExpectations::check(const script::expect::Event& e) const {
    const auto& events = platform_.analytics.eventRecord();
    // Nothing is used up by a match, so the same event can be expected again. The answer comes
    // from ever, while the listing is drawn from the recent entries only.
    return {events.ever(e.name), "event " + inspect::quoted(e.name),
            listed(events.recent(), 0, [](const std::string& n) { return inspect::quoted(n); }, "no events")};
}

Check RecordExpectations::check(const script::expect::Log& e) const {
    const auto& lines = platform_.log.lineRecord();
    for (std::size_t i = lines.searchFrom(cursors_.logLines); i < lines.recorded(); ++i)
        if (lines.at(i) == e.line) {
            cursors_.logLines = i + 1;
            return {true, {}, {}};
        }
    std::string got = "no such line after the log cursor";
    // The test ensures that a last line exists and lies after the cursor, so the message does not
    // offer a line already passed.
    if (lines.recorded() > cursors_.logLines) got += " (the last: " + inspect::quoted(lines.at(lines.recorded() - 1)) + ")";
    return {false, "log " + inspect::quoted(e.line), got};
}

Check RecordExpectations::check(const script::expect::TimeScale& e) const {
    const double scale = platform_.engine().timeScale();
    // Compared within the same tolerance as an image's fill, not exactly.
    return {std::fabs(scale - e.scale) <= kNumberTolerance, "timescale " + inspect::number(e.scale), inspect::number(scale)};
}

Check RecordExpectations::check(const script::expect::Opened& e) const {
    const auto& opened = platform_.device.openedRecord();
    // The address must match in full, and as with events it may be expected more than once.
    return {opened.ever(e.url), "opened " + inspect::quoted(e.url),
            listed(opened.recent(), 0, [](const std::string& u) { return inspect::quoted(u); }, "nothing opened")};
}

namespace {
// Keeps the order and quoting of the expected text in the check below, so the two can be compared
// piece by piece.
std::string share(const platform::SharedIntent& s) {
    return "shared " + inspect::quoted(s.subject) + " " + inspect::quoted(s.text) + " " + inspect::quoted(s.title);
}
}  // namespace

Check RecordExpectations::check(const script::expect::Shared& e) const {
    const auto& shares = platform_.android.shareRecord();
    // The three texts are looked up together: a subject from one share and a title from another do
    // not add up to a match.
    return {shares.ever({e.subject, e.text, e.title}),
            "shared " + inspect::quoted(e.subject) + " " + inspect::quoted(e.text) + " " + inspect::quoted(e.title),
            listed(shares.recent(), 0, share, "no share")};
}

Check RecordExpectations::check(const script::expect::NotShared&) const {
    const auto& shares = platform_.android.shareRecord();
    // There is no cursor to move past an earlier share, so one that another expectation has
    // already matched still makes this fail.
    return {shares.recent().recorded() == 0, "no share", listed(shares.recent(), 0, share, "no share")};
}

}  // namespace script
