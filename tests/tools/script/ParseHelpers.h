/*
 * Turns script text into parsed values for the parser tests. A text with the wrong outcome is
 * recorded as a test failure, and a placeholder is still returned so that the calling test can go
 * on.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "tools/inspect/RefParser.h"
#include "tools/script/ScenarioParser.h"
#include "tools/script/ValueParser.h"

namespace script::testing {

// Returns an empty Ref after a failure, because the fatal ASSERT macros cannot be used in a
// function that returns a value.
inline inspect::Ref ref(std::string_view text) {
    inspect::ParseResult<inspect::Ref> parsed = inspect::parseRef(text);
    EXPECT_TRUE(parsed.ok()) << text;
    return parsed.ok() ? parsed.value() : inspect::Ref{};
}

// The quoted flag marks text written in quotes, which keeps "3" apart from the bare word 3.
inline inspect::Value value(std::string text, bool quoted = false) { return parseValue(inspect::Token{std::move(text), quoted, 1}); }

// The action of a line that must parse.
inline Action parseOk(std::string_view line) {
    inspect::ParseResult<std::optional<Command>> parsed = parseLine(line, 1);
    EXPECT_TRUE(parsed.ok()) << line << "\n  -> " << (parsed.ok() ? "" : parsed.error().what);
    // A line can parse without holding a command, so the optional is checked as well before it is
    // read.
    if (!parsed.ok() || !parsed.value()) {
        ADD_FAILURE() << "no command from: " << line;
        return Help{};
    }
    return parsed.value()->action;
}

// The error text of a line that must not parse.
inline std::string parseBad(std::string_view line) {
    inspect::ParseResult<std::optional<Command>> parsed = parseLine(line, 1);
    EXPECT_FALSE(parsed.ok()) << line;
    return parsed.ok() ? std::string() : parsed.error().what;
}

}  // namespace script::testing
