/*
 * Writes a float as text into the caller's buffer. When the library has floating-point
 * std::to_chars, the two public functions forward to it; otherwise they call floatToCharsByPrintf.
 * That one finds the digits by trial, lays them out plain or scientific, and leaves the bounds
 * check to copyOut.
 */
#include "platform/FloatChars.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

namespace platform {

namespace {

// Writes nothing when the text does not fit. No terminating zero is added, so the caller must use
// the returned end pointer.
std::to_chars_result copyOut(char* first, char* last, const std::string& text) {
    if (static_cast<std::size_t>(last - first) < text.size()) return {last, std::errc::value_too_large};
    std::memcpy(first, text.data(), text.size());
    return {first + text.size(), std::errc()};
}

}  // namespace

std::to_chars_result floatToCharsByPrintf(char* first, char* last, float value, bool scientific) {
    // NaN and infinity must leave here: their text has no 'e', so the strchr below would return
    // null.
    if (std::isnan(value)) return copyOut(first, last, std::signbit(value) ? "-nan" : "nan");
    if (std::isinf(value)) return copyOut(first, last, value < 0 ? "-inf" : "inf");
    // The fewest significant digits that read back as the same float (nine always do).
    char sci[48];
    for (int precision = 0; precision <= 9; ++precision) {
        std::snprintf(sci, sizeof sci, "%.*e", precision, static_cast<double>(value));
        if (std::strtof(sci, nullptr) == value) break;
    }
    if (scientific) return copyOut(first, last, sci);
    // The same digits without an exponent.
    const char* e = std::strchr(sci, 'e');
    const int exponent = std::atoi(e + 1);
    std::string digits;
    const bool negative = sci[0] == '-';
    for (const char* c = sci + (negative ? 1 : 0); c < e; ++c)
        if (*c != '.') digits += *c;
    std::string plain = negative ? "-" : "";
    const int count = static_cast<int>(digits.size());
    // 0.05 is "5e-02": exponent -2 puts one zero between the point and the 5.
    if (exponent < 0) {
        plain += "0.";
        plain.append(static_cast<std::size_t>(-exponent - 1), '0');
        plain += digits;
    } else if (count <= exponent + 1) {
        // A whole number is written with all its digits, as exact as the float holds it.
        char whole[64];
        // Padding the digits with zeros would differ: 123456789.0f has the digits 12345679 and
        // exponent 8, but the float holds 123456792.
        std::snprintf(whole, sizeof whole, "%.0f", static_cast<double>(value));
        plain = whole;
    } else {
        // 12.5 is "1.25e+01": the digits 125 split after exponent + 1 = 2 of them.
        plain += digits.substr(0, static_cast<std::size_t>(exponent + 1));
        plain += '.';
        plain += digits.substr(static_cast<std::size_t>(exponent + 1));
    }
    // 10000 ties with "1e+04" at five characters and stays plain; 100000 loses to "1e+05".
    return copyOut(first, last, plain.size() <= std::strlen(sci) ? plain : std::string(sci));
}

#if defined(__cpp_lib_to_chars)
std::to_chars_result floatToChars(char* first, char* last, float value) { return std::to_chars(first, last, value); }
std::to_chars_result floatToCharsScientific(char* first, char* last, float value) {
    return std::to_chars(first, last, value, std::chars_format::scientific);
}
#else
std::to_chars_result floatToChars(char* first, char* last, float value) {
    return floatToCharsByPrintf(first, last, value, false);
}
std::to_chars_result floatToCharsScientific(char* first, char* last, float value) {
    return floatToCharsByPrintf(first, last, value, true);
}
#endif

}  // namespace platform
