#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "tools/json/Reader.h"

namespace json {

// A value as compact JSON, or a text as it is, cut to about `bytes` at a character's edge with the
// length it had ("\"aaaa…\" (52428802 bytes)"): what a message may echo of outside input.
std::string echo(const Value& value, std::size_t bytes = Limits{}.echoBytes);
std::string echoText(std::string_view text, std::size_t bytes = Limits{}.echoBytes);

// At most `budget` bytes of a text made fit for a one-line message: control characters written
// as \n or \u001b, bytes that are no UTF-8 character as \xff; with how much of the text it took.
struct Printable {
    std::string text;
    std::size_t consumed = 0;
};
Printable printable(std::string_view text, std::size_t budget);

}  // namespace json
