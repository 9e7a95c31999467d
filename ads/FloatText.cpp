#include "ads/internal/FloatText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

#include "platform/FloatChars.h"

namespace ads {

namespace {
// Plain notation down to 0.0001 and up to the larger of the digit count and a float's
// seven significant digits before the point.
constexpr int kLowestPlainExponent = -4;
constexpr int kFloatDigits = 7;

// The shortest digits that read back as the same float, and the decimal exponent of the first.
struct ShortestDigits {
    bool negative = false;
    std::string digits;  // no leading or trailing zeros
    int exponent = 0;    // value = 0.d1d2... * 10^(exponent + 1)
};

ShortestDigits shortestDigits(float value) {
    std::array<char, 64> buf{};
    auto [end, ec] = platform::floatToCharsScientific(buf.data(), buf.data() + buf.size(), value);
    ShortestDigits out;
    if (ec != std::errc()) return out;
    std::string text(buf.data(), end);  // "-1.2345679e+08"
    std::size_t i = 0;
    if (text[i] == '-') {
        out.negative = true;
        ++i;
    }
    std::size_t e = text.find('e', i);
    for (std::size_t k = i; k < e; ++k)
        if (text[k] != '.') out.digits.push_back(text[k]);
    while (out.digits.size() > 1 && out.digits.back() == '0') out.digits.pop_back();
    out.exponent = std::atoi(text.c_str() + e + 1);
    return out;
}

std::string plain(const ShortestDigits& d) {
    std::string out = d.negative ? "-" : "";
    const int count = static_cast<int>(d.digits.size());
    if (d.exponent < 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-d.exponent - 1), '0');
        out += d.digits;
        return out;
    }
    const int whole = d.exponent + 1;
    if (count <= whole) {
        out += d.digits;
        out.append(static_cast<std::size_t>(whole - count), '0');
        return out;
    }
    out += d.digits.substr(0, static_cast<std::size_t>(whole));
    out += '.';
    out += d.digits.substr(static_cast<std::size_t>(whole));
    return out;
}

// "1.5E+20": the exponent keeps at least two digits.
std::string scientific(const ShortestDigits& d) {
    std::string out = d.negative ? "-" : "";
    out += d.digits.substr(0, 1);
    if (d.digits.size() > 1) out += "." + d.digits.substr(1);
    out += d.exponent < 0 ? "E-" : "E+";
    std::string digits = std::to_string(std::abs(d.exponent));
    if (digits.size() < 2) digits.insert(digits.begin(), '0');
    return out + digits;
}
}  // namespace

std::string floatText(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    // The host reads positions; a negative zero means nothing more than zero to it.
    if (value == 0) return "0";
    ShortestDigits d = shortestDigits(value);
    const int wholeDigits = d.exponent + 1;
    const int widest = std::max(static_cast<int>(d.digits.size()), kFloatDigits);
    if (d.exponent >= kLowestPlainExponent && wholeDigits <= widest) return plain(d);
    return scientific(d);
}

}  // namespace ads
