#include "frontend/Timestamp.h"

#include <cstdio>
#include <string>
#include <initializer_list>
#include <utility>

#include "platform/Engine.h"

namespace frontend {

namespace {

// "YYYY-MM-DDTHH:MM:SS+HH:MM", for a four-digit year
constexpr std::size_t kLocalPartLength = 19;
constexpr std::size_t kFullLength = 25;
// The widest offsets in use anywhere, with room to spare.
constexpr int kMaxOffsetMinutes = 18 * 60;

// Proleptic Gregorian, for years before 0 too (a remainder of 0 means the same for them).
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

struct Year {
    int value;
    std::size_t length;  // of its text
};

// Four digits for the years 0 to 9999, as most stored moments are. A device clock can be set
// beyond them, and a moment written then must read back, or the wait it starts never ends:
// the years after 9999 are written "+" and their digits, those before 0 "-" and at least four
// digits, as ISO 8601 extends its years. Only that one way of writing a year is read.
std::optional<Year> parseYear(std::string_view text) {
    constexpr std::size_t kMostDigits = 9;  // any such year fits an int
    if (text.empty() || (text[0] != '+' && text[0] != '-')) {
        if (text.size() < 4) return std::nullopt;
        const auto plain = digits(text, 0, 4);
        if (!plain) return std::nullopt;
        return Year{*plain, 4};
    }
    const bool after = text[0] == '+';
    std::size_t count = 0;
    while (1 + count < text.size() && count <= kMostDigits && text[1 + count] >= '0' && text[1 + count] <= '9') ++count;
    if (count > kMostDigits || count < (after ? 5u : 4u)) return std::nullopt;
    if (text[1] == '0' && (after || count > 4)) return std::nullopt;
    const auto value = digits(text, 1, count);
    if (!value || *value == 0) return std::nullopt;
    return Year{after ? *value : -*value, 1 + count};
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
    char year[16];
    if (t.year >= 0 && t.year <= 9999) std::snprintf(year, sizeof year, "%04d", t.year);
    else if (t.year > 9999) std::snprintf(year, sizeof year, "+%d", t.year);
    else std::snprintf(year, sizeof year, "-%04lld", -static_cast<long long>(t.year));
    char out[48];
    std::snprintf(out, sizeof out, "%s-%02d-%02dT%02d:%02d:%02d%c%02d:%02d", year, t.month, t.day, t.hour, t.minute,
                  t.second, offset < 0 ? '-' : '+', offsetAbs / 60, offsetAbs % 60);
    return out;
}

std::optional<platform::LocalDateTime> Timestamp::parse(std::string_view text) {
    const auto year = parseYear(text);
    if (!year) return std::nullopt;
    // The rest is laid out as after a four-digit year.
    const std::string fixed = "0000" + std::string(text.substr(year->length));
    text = fixed;
    if (text.size() != kFullLength && text.size() != kLocalPartLength + 1) return std::nullopt;
    if (!punctuatedAt(text, {{4, '-'}, {7, '-'}, {10, 'T'}, {13, ':'}, {16, ':'}})) return std::nullopt;
    const auto month = digits(text, 5, 2), day = digits(text, 8, 2);
    const auto hour = digits(text, 11, 2), minute = digits(text, 14, 2), second = digits(text, 17, 2);
    if (!month || !day || !hour || !minute || !second) return std::nullopt;
    if (*month < 1 || *month > 12 || *day < 1 || *day > daysInMonth(year->value, *month)) return std::nullopt;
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
    return platform::LocalDateTime{year->value, *month, *day, *hour, *minute, *second, offsetMinutes};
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
