/*
 * Turns the words of the clock and time zone commands into action objects, and carries out those
 * and other device and random settings on the platform. The read functions only check the text and
 * build a DeviceClockSet, DeviceClockShift or DeviceTimeZone; they touch no device. The apply
 * overloads, chosen by the action's type, then pass the values on to the device or random source
 * in platform_. Bad wording therefore fails through the reader before an action exists, while a
 * ScenarioError comes from apply, thrown before the setting is changed.
 */
#include "tools/script/DeviceCommands.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "tools/inspect/ScenarioError.h"
#include "tools/inspect/ValueText.h"
#include "tools/script/ClockTimeParser.h"
#include "tools/inspect/MessageText.h"
#include "tools/inspect/Numbers.h"

namespace script {

namespace {

using platform::SystemLanguage;

// About 31 million years either way.
constexpr std::int64_t kFarthestClockSeconds = 1'000'000'000'000'000;

// Read in both directions, by languageName and by the DeviceLanguage overload, and its order is
// the order of names in the error message. Keep the array size equal to the number of rows: a
// larger size would compile and add rows with empty names.
constexpr std::array<std::pair<std::string_view, SystemLanguage>, 13> kLanguages{{
    {"English", SystemLanguage::English},
    {"Chinese", SystemLanguage::Chinese},
    {"ChineseSimplified", SystemLanguage::ChineseSimplified},
    {"ChineseTraditional", SystemLanguage::ChineseTraditional},
    {"Japanese", SystemLanguage::Japanese},
    {"French", SystemLanguage::French},
    {"German", SystemLanguage::German},
    {"Spanish", SystemLanguage::Spanish},
    {"Korean", SystemLanguage::Korean},
    {"Russian", SystemLanguage::Russian},
    {"Italian", SystemLanguage::Italian},
    {"Portuguese", SystemLanguage::Portuguese},
    {"Unknown", SystemLanguage::Unknown},
}};

}  // namespace

std::string_view languageName(platform::SystemLanguage language) {
    for (const auto& [name, l] : kLanguages)
        if (l == language) return name;
    return "Unknown";
}

void DeviceSetUp::apply(const script::DeviceLanguage& c) {
    // The match is exact, including case, so "english" is refused.
    for (const auto& [name, language] : kLanguages)
        if (name == c.name) {
            platform_.device.setLanguage(language);
            return;
        }
    std::string names;
    for (const auto& entry : kLanguages) names += (names.empty() ? "" : ", ") + std::string(entry.first);
    throw inspect::ScenarioError("no device language named " + inspect::asWord(c.name) + " (languages: " + names + ")");
}

void DeviceSetUp::apply(const script::DeviceNetwork& c) {
    // With no default case, a value outside these three would leave the network as it was.
    switch (c.network) {
        case script::Network::None: platform_.device.setNetwork(platform::NetworkReachability::NotReachable); break;
        case script::Network::Wifi:
            platform_.device.setNetwork(platform::NetworkReachability::ReachableViaLocalAreaNetwork);
            break;
        case script::Network::Mobile:
            platform_.device.setNetwork(platform::NetworkReachability::ReachableViaCarrierData);
            break;
    }
}

platform::LocalDateTime localDateTimeOf(const script::ClockTime& time) {
    platform::LocalDateTime t;
    t.year = time.year;
    t.month = time.month;
    t.day = time.day;
    t.hour = time.hour;
    t.minute = time.minute;
    t.second = time.second;
    return t;
}

void DeviceSetUp::apply(const script::DeviceClockSet& c) { platform_.device.setClock(localDateTimeOf(c.time)); }

void DeviceSetUp::apply(const script::DeviceClockShift& c) {
    // The game writes the moments it keeps for any year, and reads them back; moves without
    // end would take the clock past the years a moment can hold, and past its arithmetic.
    const std::int64_t now = platform::toUnixSeconds(platform_.device.now());
    // Tested before the move, so a refused shift leaves the clock where it was. One command is
    // capped at kLargestClockShift, but repeated shifts add up: about a thousand of the largest
    // reach this limit. That cap also keeps the sum far from 64-bit overflow.
    if (now + c.seconds > kFarthestClockSeconds || now + c.seconds < -kFarthestClockSeconds)
        throw inspect::ScenarioError("that moves the device clock farther than " + std::to_string(kFarthestClockSeconds) +
                            " seconds from 1970, the farthest it goes");
    platform_.device.moveClock(c.seconds);
}

void DeviceSetUp::apply(const script::DeviceTimeZone& c) { platform_.device.setUtcOffset(c.utcOffsetMinutes); }

void DeviceSetUp::apply(const script::DeviceScreen& c) { platform_.device.setScreen(c.width, c.height); }

void DeviceSetUp::apply(const script::DeviceVersion& c) { platform_.device.setVersion(c.version); }

// The cast wraps a negative seed: -1 becomes the largest unsigned value.
void DeviceSetUp::apply(const script::RandomSeed& c) { platform_.random.reseed(static_cast<unsigned>(c.seed)); }

void DeviceSetUp::apply(const script::RandomNext& c) {
    for (std::int32_t v : c.values) platform_.random.forceNext(v);
}

}  // namespace script

namespace script {

namespace {

// Far beyond any date the clock can show, and safe to add to any time value.
constexpr std::int64_t kLargestClockShift = 1'000'000'000'000;

// Callers carry on as if this cannot come back, so reader.fail has to throw; returning from a
// noreturn function is undefined behaviour.
[[noreturn]] void failClockFormat(const ArgumentReader& reader, const std::string& written) {
    reader.fail("bad clock format " + inspect::quoteForMessage(written) +
                      " (expected YYYY-MM-DD HH:MM:SS, +SECONDS or -SECONDS)");
}

Action parseClockShift(const ArgumentReader& reader, const inspect::Token& token) {
    const inspect::ParsedInteger parsed = inspect::parseInteger(token.text);
    // A number too big to parse and one that parses but passes the limit, such as +1000000000001,
    // get the same message. The limit itself is accepted.
    if (parsed.status == inspect::NumberStatus::OutOfRange ||
        (parsed.status == inspect::NumberStatus::Ok &&
         (parsed.value > kLargestClockShift || parsed.value < -kLargestClockShift))) {
        reader.fail("number out of range " + inspect::quoteForMessage(token));
    }
    if (parsed.status != inspect::NumberStatus::Ok) {
        // Text that is a decimal but not an integer, such as +1.5, gets a more exact message than
        // the general format error.
        if (inspect::parseDecimal(token.text).status == inspect::NumberStatus::Ok) {
            reader.fail("expected a whole number of seconds, got " + inspect::quoteForMessage(token));
        }
        failClockFormat(reader, token.text);
    }
    return DeviceClockShift{parsed.value};
}

Action parseClockTimeWords(const ArgumentReader& reader, std::string_view date, std::string_view time) {
    const ParsedClockTime parsed = parseClockTime(date, time);
    // Joined again so that the quoted and the two-word form report errors alike.
    const std::string written = std::string(date) + " " + std::string(time);
    if (parsed.status == ClockTimeStatus::BadFormat) {
        failClockFormat(reader, written);
    }
    if (parsed.status == ClockTimeStatus::NoSuchTime) {
        reader.fail("no such date and time " + inspect::quoteForMessage(written));
    }
    // The time is used only once both failing statuses are ruled out, so DeviceClockSet needs no
    // further check when applied.
    return DeviceClockSet{parsed.time};
}

}  // namespace

Action readDeviceClock(ArgumentReader& reader) {
    const inspect::Token& first = reader.take("YYYY-MM-DD HH:MM:SS or +SECONDS or -SECONDS");
    // Quotes rule out a shift: "+60" in quotes is taken as a date and time, and fails below for
    // lack of a space.
    if (!first.quoted && (first.text.starts_with('+') || first.text.starts_with('-'))) {
        return parseClockShift(reader, first);
    }
    if (first.quoted) {
        // The whole date and time in one quoted word.
        const std::size_t space = first.text.find(' ');
        // For "2024-05-01 08:30:00" the space is at index 10, giving the date before it and the
        // time from index 11. Without this test, npos + 1 would wrap to 0 and the whole text would
        // serve as both parts.
        if (space == std::string::npos) {
            failClockFormat(reader, first.text);
        }
        return parseClockTimeWords(reader, std::string_view(first.text).substr(0, space),
                                   std::string_view(first.text).substr(space + 1));
    }
    // A date alone is reported with all the accepted forms, before the next take can ask for just
    // the time.
    if (reader.atEnd()) {
        failClockFormat(reader, first.text);
    }
    // The reference `first` is still read after this take, so the reader must keep its tokens in
    // place.
    const inspect::Token& second = reader.take("HH:MM:SS");
    return parseClockTimeWords(reader, first.text, second.text);
}

// +HH:MM or -HH:MM, at most 18 hours either way, as the timestamps of the profile allow.
Action readDeviceTimeZone(ArgumentReader& reader) {
    const inspect::Token& token = reader.take("+HH:MM or -HH:MM");
    const std::string& t = token.text;
    auto digit = [&](std::size_t i) { return t[i] >= '0' && t[i] <= '9'; };
    // The size test must come first: digit indexes the text without a bounds check, and the ||
    // chain stops before it for any other length.
    if (t.size() != 6 || (t[0] != '+' && t[0] != '-') || !digit(1) || !digit(2) || t[3] != ':' || !digit(4) ||
        !digit(5)) {
        reader.fail("bad time zone " + inspect::quoteForMessage(token) + " (expected +HH:MM or -HH:MM)");
    }
    const int hours = (t[1] - '0') * 10 + (t[2] - '0');
    const int minutes = (t[4] - '0') * 10 + (t[5] - '0');
    // Compares total minutes, so +18:00 (1080) passes and +18:01 does not. Minutes need their own
    // test, or +05:60 would pass as six hours.
    if (minutes > 59 || hours * 60 + minutes > 18 * 60) {
        reader.fail("no such time zone " + inspect::quoteForMessage(token) + " (at most 18 hours from UTC)");
    }
    // The sign covers hours and minutes together: -03:30 gives -210, and -00:30 gives -30, though
    // its hours are zero.
    return DeviceTimeZone{(t[0] == '-' ? -1 : 1) * (hours * 60 + minutes)};
}

}  // namespace script
