#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "tools/inspect/ParseResult.h"
#include "tools/inspect/Token.h"

namespace script {

// Splits one line (without its newline) into words. Spaces and tabs separate
// words; '#' outside quotes starts a comment; a word in double quotes may hold
// spaces or be empty, and inside it only \" and \\ are escapes (any other
// backslash stays as written). Words must be well-formed UTF-8 without control
// characters; comments may hold anything.
inspect::ParseResult<std::vector<inspect::Token>> tokenizeLine(std::string_view line, std::size_t lineNumber);

}  // namespace script
