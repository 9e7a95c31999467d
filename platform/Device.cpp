/*
 * Converts between local date-times and Unix seconds, and maps language tags to the system
 * language enumeration. Both date directions pass through a count of days from 1970-01-01, worked
 * out on years that begin in March, so that the leap day falls at the end of a year. Results
 * depend on the arguments alone.
 */
#include "platform/Device.h"

namespace platform {

namespace {
// Days from 1970-01-01 to a civil date (proleptic Gregorian).
std::int64_t daysFromCivil(int y, int m, int d) {
    y -= m <= 2;
    // Division truncates toward zero, so negative years are shifted first to round down; yoe then
    // stays within 0 to 399.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // March counts as month 0 and January as month 10. For 1970-01-01, y is 1969, doy is 306, doe
    // is 135080 and the result is 0.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + static_cast<unsigned>(d) - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void civilFromDays(std::int64_t z, int& y, int& m, int& d) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    // January and February come back as mp 10 and 11, and the next line gives them the following
    // calendar year.
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2));
}
}  // namespace

std::int64_t toUnixSeconds(const LocalDateTime& t) {
    std::int64_t days = daysFromCivil(t.year, t.month, t.day);
    // Local time runs ahead of UTC by the offset, so it is subtracted: 09:00 on 1970-01-01 at +540
    // minutes gives 0.
    return days * 86400 + t.hour * 3600 + t.minute * 60 + t.second - static_cast<std::int64_t>(t.utcOffsetMinutes) * 60;
}

LocalDateTime fromUnixSeconds(std::int64_t unixSeconds, int utcOffsetMinutes) {
    std::int64_t local = unixSeconds + static_cast<std::int64_t>(utcOffsetMinutes) * 60;
    // Rounds down before 1970 as well, keeping secs within 0 to 86399: local -1 gives day -1 and
    // 86399 seconds, which is 23:59:59 on 1969-12-31.
    std::int64_t days = local >= 0 ? local / 86400 : -((-local + 86399) / 86400);
    std::int64_t secs = local - days * 86400;
    LocalDateTime t;
    civilFromDays(days, t.year, t.month, t.day);
    t.hour = static_cast<int>(secs / 3600);
    t.minute = static_cast<int>(secs / 60 % 60);
    t.second = static_cast<int>(secs % 60);
    t.utcOffsetMinutes = utcOffsetMinutes;
    return t;
}

}  // namespace platform

namespace platform {

SystemLanguage systemLanguageOfTag(std::string_view tag) {
    std::string t;
    for (char c : tag) t += c == '_' ? '-' : static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    const std::string_view primary = std::string_view(t).substr(0, t.find('-'));
    if (primary == "zh") {
        // The script decides where it is named; else the region: these write traditional characters.
        const auto has = [&](std::string_view part) {
            // Compares whole subtags after the first one, so "zh_Hant_HK", normalised to
            // "zh-hant-hk", matches "hant" and "hk".
            std::string_view rest = t;
            for (std::size_t at = rest.find('-'); at != std::string_view::npos; at = rest.find('-')) {
                rest.remove_prefix(at + 1);
                if (rest.substr(0, rest.find('-')) == part) return true;
            }
            return false;
        };
        if (has("hant")) return SystemLanguage::ChineseTraditional;
        if (has("hans")) return SystemLanguage::ChineseSimplified;
        if (has("tw") || has("hk") || has("mo")) return SystemLanguage::ChineseTraditional;
        if (has("cn") || has("sg") || has("my")) return SystemLanguage::ChineseSimplified;
        return SystemLanguage::Chinese;
    }
    struct Named {
        std::string_view code;
        SystemLanguage language;
    };
    static constexpr Named kLanguages[] = {
        {"en", SystemLanguage::English}, {"ja", SystemLanguage::Japanese},   {"fr", SystemLanguage::French},
        {"de", SystemLanguage::German},  {"es", SystemLanguage::Spanish},    {"ko", SystemLanguage::Korean},
        {"ru", SystemLanguage::Russian}, {"it", SystemLanguage::Italian},    {"pt", SystemLanguage::Portuguese},
    };
    for (const Named& n : kLanguages)
        if (primary == n.code) return n.language;
    return SystemLanguage::Unknown;
}

}  // namespace platform
