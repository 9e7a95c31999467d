/*
 * Turns the machine's clock, or a date and time given as text, into the game's local date and
 * time. Both ways end in the same struct with a UTC offset set in it: the machine's zone supplies
 * it in the first, the caller in the second.
 */
#include "tools/prompt/MachineClock.h"

#include <ctime>

#include "tools/script/DeviceCommands.h"
#include "tools/script/ClockTimeParser.h"

namespace prompt {

platform::LocalDateTime machineLocalTime(int* machineOffsetMinutes) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    int offset = static_cast<int>(local.tm_gmtoff / 60);
    if (machineOffsetMinutes) *machineOffsetMinutes = offset;
    // An offset of -1500 minutes lies past the limit of 1080, so it becomes -1080 and the fields
    // are rebuilt from now - 64800 seconds. gmtime_r applies no zone of its own, so the shifted
    // count reads as local time there.
    if (offset > kFarthestUtcOffsetMinutes || offset < -kFarthestUtcOffsetMinutes) {
        offset = offset > 0 ? kFarthestUtcOffsetMinutes : -kFarthestUtcOffsetMinutes;
        const std::time_t shifted = now + static_cast<std::time_t>(offset) * 60;
        gmtime_r(&shifted, &local);
    }
    platform::LocalDateTime t;
    t.year = local.tm_year + 1900;
    t.month = local.tm_mon + 1;
    t.day = local.tm_mday;
    t.hour = local.tm_hour;
    t.minute = local.tm_min;
    // A leap second reads as :60; the device clock keeps to :59.
    t.second = local.tm_sec > 59 ? 59 : local.tm_sec;
    t.utcOffsetMinutes = offset;
    return t;
}

std::optional<platform::LocalDateTime> parseClockOption(std::string_view text, int utcOffsetMinutes) {
    const std::size_t space = text.find(' ');
    if (space == std::string_view::npos) return std::nullopt;
    const script::ParsedClockTime parsed = script::parseClockTime(text.substr(0, space), text.substr(space + 1));
    if (parsed.status != script::ClockTimeStatus::Ok) return std::nullopt;
    platform::LocalDateTime t = script::localDateTimeOf(parsed.time);
    t.utcOffsetMinutes = utcOffsetMinutes;
    return t;
}

}  // namespace prompt
