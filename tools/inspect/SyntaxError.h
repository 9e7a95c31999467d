#pragma once

#include <string>
#include <utility>

namespace inspect {

// Thrown inside the parser only; parseLine turns it into a ParseError, so it
// never leaves the scenario parser.
struct SyntaxError {
    std::string what;
    explicit SyntaxError(std::string message) : what(std::move(message)) {}
};

}  // namespace inspect
