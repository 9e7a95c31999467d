#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Device.h"

namespace platform {
class Engine;
}

namespace frontend {

// The stored moments of the daily reward ("PLAYDATE") and the spin wheel ("SPINTIME"): the
// device's local date and time with whole seconds and its offset from UTC,
// "2026-06-01T10:00:00+08:00"; a year past 9999 is written "+10000", one before 0 "-0001". Elapsed time is taken between the UTC instants, so a change of
// time zone or of daylight-saving time neither shortens nor stretches a wait.
class Timestamp {
public:
    static std::string format(const platform::LocalDateTime& t);
    // Accepts exactly the layout that format writes ("Z" also stands for "+00:00"); any other
    // text, or a date or time that does not exist, gives nothing.
    static std::optional<platform::LocalDateTime> parse(std::string_view text);
    // Seconds from `from` to `to`; negative when `to` comes first.
    static std::int64_t secondsBetween(const platform::LocalDateTime& from, const platform::LocalDateTime& to);

    // The moment stored under key. Nothing when the key is absent, or when its text cannot be
    // read, which is logged.
    static std::optional<platform::LocalDateTime> read(platform::Engine& e, std::string_view key);
    static void write(platform::Engine& e, std::string_view key, const platform::LocalDateTime& t);
};

}  // namespace frontend
