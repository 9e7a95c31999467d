#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace inspect {

struct ParseError {
    std::size_t line = 0;  // 1-based
    std::string what;
    std::string file;  // set by parseScenario; empty for a single line

    bool operator==(const ParseError&) const = default;
};

// The runner's error line: "FILE:LINE: error: WHAT".
std::string formatError(std::string_view fileName, std::size_t line, std::string_view what);
std::string formatError(std::string_view fileName, const ParseError& error);
std::string formatError(const ParseError& error);  // with error.file

}  // namespace inspect
