#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/Device.h"

namespace prompt {

// The farthest from UTC a device's local time may be: the game's stored moments and the
// scenario language take no more, and no place on earth is farther than 14 hours.
constexpr int kFarthestUtcOffsetMinutes = 18 * 60;

// The machine's local date and time now, in whole seconds, with its offset from UTC. A zone
// farther than kFarthestUtcOffsetMinutes (TZ=UTC+25 is taken) is pinned to the nearest offset
// the game takes, at the same instant, so that a session at it records and replays; the
// machine's own offset is left in `machineOffsetMinutes` when asked for.
platform::LocalDateTime machineLocalTime(int* machineOffsetMinutes = nullptr);

// "YYYY-MM-DD HH:MM:SS" as a local date and time at that offset from UTC; nothing when the text
// is not such a moment.
std::optional<platform::LocalDateTime> parseClockOption(std::string_view text, int utcOffsetMinutes);

}  // namespace prompt
