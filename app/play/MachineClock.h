#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/Device.h"

namespace play {

// The machine's local date and time now, in whole seconds, with its offset from UTC.
platform::LocalDateTime machineLocalTime();

// "YYYY-MM-DD HH:MM:SS" as a local date and time at that offset from UTC; nothing when the text
// is not such a moment.
std::optional<platform::LocalDateTime> parseClockOption(std::string_view text, int utcOffsetMinutes);

}  // namespace play
