#pragma once

#include <charconv>

namespace platform {

// std::to_chars for a float with the shortest digits that read back as the same float: its
// default form (plain or scientific, whichever is shorter, plain on a tie) and its scientific
// form ("1.2345679e+08"). The libc++ of the web build has no floating-point to_chars; there the
// same characters are written by printf's rounding.
std::to_chars_result floatToChars(char* first, char* last, float value);
std::to_chars_result floatToCharsScientific(char* first, char* last, float value);

// The printf-based writing, built everywhere so that native tests compare it with std::to_chars.
std::to_chars_result floatToCharsByPrintf(char* first, char* last, float value, bool scientific);

}  // namespace platform
