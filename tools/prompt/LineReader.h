#pragma once

#include <optional>
#include <ostream>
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


// Lines until the end of the input, or until the screen can no longer be shown: a session
// whose standard output was closed ends as at the end of its input, with the exit commit.
// What was shown is flushed before each line is read, so no line runs unseen.
class UntilOutputCloses : public LineReader {
public:
    UntilOutputCloses(LineReader& lines, std::ostream& out) : lines_(lines), out_(out) {}
    std::optional<std::string> next() override {
        if (!(out_ << std::flush)) return std::nullopt;
        return lines_.next();
    }
    bool interactive() const override { return lines_.interactive(); }

private:
    LineReader& lines_;
    std::ostream& out_;
};

}  // namespace prompt
