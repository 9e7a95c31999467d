#pragma once

#include <optional>
#include <string>

namespace prompt {

// Where the prompt's commands come from.
class LineReader {
public:
    virtual ~LineReader() = default;
    // The next line without its newline; nothing at the end of the input.
    virtual std::optional<std::string> next() = 0;
    // Whether a person types the lines (a prompt, history, completion).
    virtual bool interactive() const = 0;
};

}  // namespace prompt
