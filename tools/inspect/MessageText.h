#pragma once

#include <string>
#include <string_view>

#include "tools/inspect/Token.h"

namespace scenario {

// Words as error messages show them: 'word' or "quoted word", with control
// bytes and bytes of broken UTF-8 written as \xNN and long words shortened,
// so that a message stays one readable terminal line whatever the input was.
std::string quoteForMessage(const Token& token);
std::string quoteForMessage(std::string_view text);
std::string printable(std::string_view text);

}  // namespace scenario
