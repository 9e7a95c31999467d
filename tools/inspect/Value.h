#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace inspect {

// A value word of `set`, `expect value`, `call` and `press`. The parser
// classifies it; the executor converts it against the kind of the field or
// parameter it goes to.
struct Value {
    enum class Kind {
        Integer,  // unquoted 42, -7
        Float,    // unquoted 0.5
        Boolean,  // unquoted true / false
        Word,     // any other unquoted word: an enum name, a field name, a bare text
        Text,     // a quoted word, whatever it holds ("5" is a text)
    };

    Kind kind = Kind::Word;
    std::string raw;  // the word, quotes removed and escapes resolved
    bool quoted = false;
    std::int64_t integer = 0;  // Integer
    double number = 0.0;       // Integer or Float
    bool boolean = false;      // Boolean
    // For Text: the entries when the text is integers separated by spaces
    // ("1 2 3"; "" is the empty list). A list field takes only this.
    std::optional<std::vector<std::int64_t>> integerList;

    bool isNumber() const { return kind == Kind::Integer || kind == Kind::Float; }
    bool operator==(const Value&) const = default;
};

}  // namespace inspect
