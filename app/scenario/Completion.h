#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace scenario {

// The command words that can complete the word being typed at the end of
// `lineBeforeCursor`, sorted: the first words of commands at the start of a
// line, then sub-command words, expectation forms and fixed choices
// ("device network " -> mobile, none, wifi). Nothing inside a quote or a comment.
std::vector<std::string> completionCandidates(std::string_view lineBeforeCursor);

}  // namespace scenario
