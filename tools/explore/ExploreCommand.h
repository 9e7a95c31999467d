#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "tools/explore/Explorer.h"

namespace explore {

struct ExploreOptions {
    SearchOptions search;
    std::optional<std::string> reportFolder;
    int jobs = 1;  // searches at once, each in a process of its own, their findings merged
};

// `campaign explore`: searches, shrinks each fault, prints the coverage and what is left, and
// writes the report. 0 when no fault was found, 1 when one was, 2 on an error.
int runExplore(const ExploreOptions& options, std::ostream& out, std::ostream& err);

// The findings of a search as text, and back: how a process of -j hands them over.
std::string serialize(const SearchResult& result);
SearchResult deserialize(const std::string& text);

}  // namespace explore
