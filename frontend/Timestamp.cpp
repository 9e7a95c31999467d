#include "frontend/Timestamp.h"

#include <cstdio>
#include <initializer_list>
#include <utility>

#include "platform/Engine.h"

namespace frontend {

namespace {

// "YYYY-MM-DDTHH:MM:SS+HH:MM"
constexpr std::size_t kLocalPartLength = 19;
constexpr std::size_t kFullLength = 25;
// The widest offsets in use anywhere, with room to spare.
constexpr int kMaxOffsetMinutes = 18 * 60;

bool isLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int daysInMonth(int y, int m) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && isLeapYear(y) ? 29 : kDays[m - 1];
}

// The decimal number in text[at, at + width), digits only.
std::optional<int> digits(std::string_view text, std::size_t at, std::size_t width) {
    int value = 0;
    for (std::size_t i = at; i < at + width; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

bool punctuatedAt(std::string_view text, std::initializer_list<std::pair<std::size_t, char>> marks) {
    for (const auto& [at, c] : marks)
        if (text[at] != c) return false;
    return true;
}

}  // namespace

std::string Timestamp::format(const platform::LocalDateTime& t) {
    const int offset = t.utcOffsetMinutes;
    const int offsetAbs = offset < 0 ? -offset : offset;
    char out[40];
    std::snprintf(out, sizeof out, "%04d-%02d-%02dT%02d:%02d:%02d%c%02d:%02d", t.year, t.month, t.day, t.hour,
                  t.minute, t.second, offset < 0 ? '-' : '+', offsetAbs / 60, offsetAbs % 60);
    return out;
}

std::optional<platform::LocalDateTime> Timestamp::parse(std::string_view text) {
    if (text.size() != kFullLength && text.size() != kLocalPartLength + 1) return std::nullopt;
    if (!punctuatedAt(text, {{4, '-'}, {7, '-'}, {10, 'T'}, {13, ':'}, {16, ':'}})) return std::nullopt;
    const auto year = digits(text, 0, 4), month = digits(text, 5, 2), day = digits(text, 8, 2);
    const auto hour = digits(text, 11, 2), minute = digits(text, 14, 2), second = digits(text, 17, 2);
    if (!year || !month || !day || !hour || !minute || !second) return std::nullopt;
    if (*month < 1 || *month > 12 || *day < 1 || *day > daysInMonth(*year, *month)) return std::nullopt;
    if (*hour > 23 || *minute > 59 || *second > 59) return std::nullopt;

    int offsetMinutes = 0;
    const char sign = text[kLocalPartLength];
    if (text.size() == kLocalPartLength + 1) {
        if (sign != 'Z') return std::nullopt;
    } else {
        if ((sign != '+' && sign != '-') || text[22] != ':') return std::nullopt;
        const auto offsetHours = digits(text, 20, 2), offsetMins = digits(text, 23, 2);
        if (!offsetHours || !offsetMins || *offsetMins > 59) return std::nullopt;
        offsetMinutes = *offsetHours * 60 + *offsetMins;
        if (offsetMinutes > kMaxOffsetMinutes) return std::nullopt;
        if (sign == '-') offsetMinutes = -offsetMinutes;
    }
    return platform::LocalDateTime{*year, *month, *day, *hour, *minute, *second, offsetMinutes};
}

std::int64_t Timestamp::secondsBetween(const platform::LocalDateTime& from, const platform::LocalDateTime& to) {
    return platform::toUnixSeconds(to) - platform::toUnixSeconds(from);
}

std::optional<platform::LocalDateTime> Timestamp::read(platform::Engine& e, std::string_view key) {
    if (!e.store().hasKey(key)) return std::nullopt;
    auto t = parse(e.store().getText(key));
    if (!t) e.log().write("timestamp " + std::string(key) + " cannot be read; treated as absent");
    return t;
}

void Timestamp::write(platform::Engine& e, std::string_view key, const platform::LocalDateTime& t) {
    e.store().setText(key, format(t));
}

}  // namespace frontend
