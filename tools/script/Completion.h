#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/script/Scope.h"

namespace script {

// The command words that can complete the word being typed at the end of
// `lineBeforeCursor`, sorted: the first words of commands at the start of a
// line, then sub-command words, expectation forms and fixed choices
// ("device network " -> mobile, none, wifi). Nothing inside a quote or a comment.
// All of it is read from the usage lines of the command table.
std::vector<std::string> completionCandidates(std::string_view lineBeforeCursor, Scope scope = Scope::File);

// The placeholders of the usage lines ("REF", "Type.handler", "VALUE") that the word being
// typed may fill, sorted: where the prompt offers the names in play.
std::vector<std::string> placeholdersAt(std::string_view lineBeforeCursor, Scope scope = Scope::File);

}  // namespace script
