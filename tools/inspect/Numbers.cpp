/*
 * Decides whether a word is meant as a number and converts it to an integer or a decimal. Both
 * parsers first check the whole text against their grammar by counting digits, and only then
 * convert, so the library's wider number syntax never gets in. Failures come back as a status, not
 * an exception: Malformed for bad spelling, OutOfRange for a good spelling whose value does not
 * fit.
 */
#include "tools/inspect/Numbers.h"

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <string>
#include <cmath>
#include <system_error>

namespace inspect {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t countDigits(std::string_view text, std::size_t pos) {
    std::size_t count = 0;
    while (pos + count < text.size() && isDigit(text[pos + count])) {
        ++count;
    }
    return count;
}

// Drops a leading '+', which from_chars does not take; keeps a '-'.
std::string_view withoutPlus(std::string_view text) {
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    return text;
}

std::size_t signLength(std::string_view text) {
    return !text.empty() && (text.front() == '+' || text.front() == '-') ? 1 : 0;
}

}  // namespace

// Looks only at the start: "12ab" and "-.5" pass here though both parsers reject them, while a
// lone "-" does not pass.
bool looksNumeric(std::string_view text) {
    if (text.empty()) {
        return false;
    }
    std::size_t pos = signLength(text);
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
    }
    return pos < text.size() && isDigit(text[pos]);
}

ParsedInteger parseInteger(std::string_view text) {
    const std::size_t start = signLength(text);
    const std::size_t digits = countDigits(text, start);
    // The digits must reach the end of the text. This also stops "+-5", which would turn into a
    // valid "-5" once the plus is dropped.
    if (digits == 0 || start + digits != text.size()) {
        return {};
    }
    const std::string_view forConversion = withoutPlus(text);
    ParsedInteger parsed;
    const auto [end, ec] = std::from_chars(forConversion.data(), forConversion.data() + forConversion.size(), parsed.value);
    // For example 9223372036854775808, one above the largest 64-bit signed integer.
    if (ec == std::errc::result_out_of_range) {
        return {NumberStatus::OutOfRange, 0};
    }
    if (ec != std::errc() || end != forConversion.data() + forConversion.size()) {
        return {};
    }
    parsed.status = NumberStatus::Ok;
    return parsed;
}

ParsedDecimal parseDecimal(std::string_view text) {
    const std::size_t start = signLength(text);
    const std::size_t whole = countDigits(text, start);
    // A digit is required before the dot, and below also after it, so ".5" and "5." are both
    // malformed.
    if (whole == 0) {
        return {};
    }
    std::size_t pos = start + whole;
    const bool hasDot = pos < text.size() && text[pos] == '.';
    if (hasDot) {
        const std::size_t fraction = countDigits(text, pos + 1);
        if (fraction == 0) {
            return {};
        }
        pos += 1 + fraction;
    }
    if (pos != text.size()) {
        return {};
    }
    const std::string_view forConversion = withoutPlus(text);
    ParsedDecimal parsed;
#if defined(__cpp_lib_to_chars)
    const auto [end, ec] = std::from_chars(forConversion.data(), forConversion.data() + forConversion.size(), parsed.value,
                                           std::chars_format::fixed);
#else
    // The web build's libc++ reads no floating point with from_chars; the text is plain digits
    // with at most one dot by now, which strtod reads the same way.
    const std::string copy(forConversion);
    // strtod needs a terminating zero, which a string_view does not promise, hence the copy.
    char* stop = nullptr;
    // strtod leaves errno alone on success, so an old ERANGE would be mistaken for an overflow.
    errno = 0;
    parsed.value = std::strtod(copy.c_str(), &stop);
    // ERANGE can also mean a value too close to zero; only an infinite result counts as out of
    // range here.
    const std::errc ec = errno == ERANGE && std::isinf(parsed.value) ? std::errc::result_out_of_range : std::errc();
    // Carries the stop position back into the original view, so both branches share the checks
    // below.
    const char* end = forConversion.data() + (stop - copy.c_str());
#endif
    if (ec == std::errc::result_out_of_range || (ec == std::errc() && !std::isfinite(parsed.value))) {
        return {NumberStatus::OutOfRange, 0.0, false};
    }
    if (ec != std::errc() || end != forConversion.data() + forConversion.size()) {
        return {};
    }
    parsed.status = NumberStatus::Ok;
    // "2" and "2.0" give the same value, and this flag tells them apart.
    parsed.integral = !hasDot;
    return parsed;
}

}  // namespace inspect
