#include "ads/FloatText.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <system_error>

namespace ads {

namespace {
constexpr int kLowestPlainExponent = -5;
constexpr int kFirstScientificExponent = 15;

std::string toChars(float value, std::chars_format format) {
    std::array<char, 64> buf{};
    auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), value, format);
    if (ec != std::errc()) return {};
    return std::string(buf.data(), end);
}

// "1.5e+20" -> "1.5E+20"; the exponent keeps at least two digits.
std::string hostScientific(const std::string& shortest) {
    auto e = shortest.find('e');
    if (e == std::string::npos) return shortest;
    std::string mantissa = shortest.substr(0, e);
    char sign = shortest[e + 1] == '-' ? '-' : '+';
    std::string digits = shortest.substr(e + 2);
    while (digits.size() > 2 && digits.front() == '0') digits.erase(digits.begin());
    if (digits.size() < 2) digits.insert(digits.begin(), '0');
    return mantissa + "E" + sign + digits;
}
}  // namespace

std::string floatText(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    // The host reads positions; a negative zero means nothing more than zero to it.
    if (value == 0) return "0";
    std::string scientific = toChars(value, std::chars_format::scientific);
    auto e = scientific.find('e');
    int exponent = e == std::string::npos ? 0 : std::atoi(scientific.c_str() + e + 1);
    if (exponent >= kLowestPlainExponent && exponent < kFirstScientificExponent)
        return toChars(value, std::chars_format::fixed);
    return hostScientific(scientific);
}

}  // namespace ads
