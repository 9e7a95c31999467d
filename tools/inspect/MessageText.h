#pragma once

#include <string>
#include <string_view>

#include "tools/inspect/Token.h"

namespace inspect {

// Words as error messages show them: 'word' or "quoted word", with control
// bytes and bytes of broken UTF-8 written as \xNN and long words shortened,
// so that a message stays one readable terminal line whatever the input was.
std::string quoteForMessage(const Token& token);
std::string quoteForMessage(std::string_view text);
std::string printable(std::string_view text);
// A whole message as it is printed: every word (run without a space) longer than a path is
// cut to its start and its length, and the message to a few kilobytes, so that what a
// scenario echoes back stays a readable size however large its words.
std::string boundedMessage(std::string_view message);

}  // namespace inspect
