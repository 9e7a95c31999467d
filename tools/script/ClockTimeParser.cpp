/*
 * Reads a date and a time in two steps: the fixed layout is matched first, then the numbers are
 * checked against the calendar and the clock, so a caller can tell bad form from an impossible
 * time.
 */
#include "tools/script/ClockTimeParser.h"

namespace script {

namespace {

// Reads the digits at the places of 'D' in pattern; other characters must match.
bool matchPattern(std::string_view text, std::string_view pattern, int* fields) {
    if (text.size() != pattern.size()) {
        return false;
    }
    int field = -1;
    bool inField = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (pattern[i] != 'D') {
            if (text[i] != pattern[i]) {
                return false;
            }
            inField = false;
            continue;
        }
        if (text[i] < '0' || text[i] > '9') {
            return false;
        }
        if (!inField) {
            ++field;
            fields[field] = 0;
            inField = true;
        }
        fields[field] = fields[field] * 10 + (text[i] - '0');
    }
    return true;
}

// By this rule 2000 is a leap year and 1900 is not.
bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int daysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

}  // namespace

ParsedClockTime parseClockTime(std::string_view date, std::string_view time) {
    int dateFields[3] = {};
    int timeFields[3] = {};
    if (!matchPattern(date, "DDDD-DD-DD", dateFields) || !matchPattern(time, "DD:DD:DD", timeFields)) {
        return {};
    }
    ParsedClockTime parsed;
    parsed.time = ClockTime{dateFields[0], dateFields[1], dateFields[2], timeFields[0], timeFields[1], timeFields[2]};
    const ClockTime& t = parsed.time;
    // The month is checked before daysInMonth uses it as an array index. 2023-02-29 matches the
    // layout, but February has 28 days then, so it ends as NoSuchTime.
    const bool real = t.year >= 1 && t.month >= 1 && t.month <= 12 && t.day >= 1 &&
                      t.day <= daysInMonth(t.year, t.month) && t.hour <= 23 && t.minute <= 59 && t.second <= 59;
    parsed.status = real ? ClockTimeStatus::Ok : ClockTimeStatus::NoSuchTime;
    return parsed;
}

}  // namespace script
