#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace inspect {

// One word of a scenario line. A quoted word is always a text: "5" is not a
// number and "start" is not a command word.
struct Token {
    std::string text;
    bool quoted = false;
    std::size_t column = 0;  // 1-based byte column of the word's first character

    bool isWord(std::string_view word) const { return !quoted && text == word; }
};

}  // namespace inspect
