#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "tools/inspect/RefParser.h"
#include "tools/script/ScenarioParser.h"
#include "tools/script/ValueParser.h"

namespace scenario::testing {

inline Ref ref(std::string_view text) {
    ParseResult<Ref> parsed = parseRef(text);
    EXPECT_TRUE(parsed.ok()) << text;
    return parsed.ok() ? parsed.value() : Ref{};
}

inline Value value(std::string text, bool quoted = false) { return parseValue(Token{std::move(text), quoted, 1}); }

// The action of a line that must parse.
inline Action parseOk(std::string_view line) {
    ParseResult<std::optional<Command>> parsed = parseLine(line, 1);
    EXPECT_TRUE(parsed.ok()) << line << "\n  -> " << (parsed.ok() ? "" : parsed.error().what);
    if (!parsed.ok() || !parsed.value()) {
        ADD_FAILURE() << "no command from: " << line;
        return Help{};
    }
    return parsed.value()->action;
}

// The error text of a line that must not parse.
inline std::string parseBad(std::string_view line) {
    ParseResult<std::optional<Command>> parsed = parseLine(line, 1);
    EXPECT_FALSE(parsed.ok()) << line;
    return parsed.ok() ? std::string() : parsed.error().what;
}

}  // namespace scenario::testing
