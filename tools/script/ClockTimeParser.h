#pragma once

#include <optional>
#include <string_view>

#include "tools/script/Command.h"

namespace script {

enum class ClockTimeStatus { Ok, BadFormat, NoSuchTime };

struct ParsedClockTime {
    ClockTimeStatus status = ClockTimeStatus::BadFormat;
    ClockTime time;
};

// "YYYY-MM-DD" and "HH:MM:SS", digits exactly so, naming a real date (leap
// years included) and a time of day.
ParsedClockTime parseClockTime(std::string_view date, std::string_view time);

}  // namespace script
