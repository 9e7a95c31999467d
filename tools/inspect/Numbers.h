#pragma once

#include <cstdint>
#include <string_view>

namespace inspect {

enum class NumberStatus { Ok, Malformed, OutOfRange };

struct ParsedInteger {
    NumberStatus status = NumberStatus::Malformed;
    std::int64_t value = 0;
};

struct ParsedDecimal {
    NumberStatus status = NumberStatus::Malformed;
    double value = 0.0;
    bool integral = false;  // written without a dot
};

// True when a word is meant as a number: it starts with a digit, or with a
// sign or a dot followed by a digit. Such a word that is not a well-formed
// number is a bad number rather than a name.
bool looksNumeric(std::string_view text);

// [+-]digits, in the range of a 64-bit integer.
ParsedInteger parseInteger(std::string_view text);

// [+-]digits[.digits], finite.
ParsedDecimal parseDecimal(std::string_view text);

}  // namespace inspect
