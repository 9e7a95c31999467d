#pragma once

#include <istream>

#include "tools/prompt/LineReader.h"

namespace prompt {

// Lines from a pipe or a file: no prompt, no editing.
class StreamLineReader : public LineReader {
public:
    explicit StreamLineReader(std::istream& in) : in_(in) {}
    std::optional<std::string> next() override;
    bool interactive() const override { return false; }

private:
    std::istream& in_;
};

}  // namespace prompt
