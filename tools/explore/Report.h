#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/explore/Explorer.h"

namespace explore {

// Why a handler was not reached, from what the search saw.
std::string whyUnreached(const SearchResult& result, const std::string& scene, const std::string& handler);

// DIR/coverage.csv: scene, handler, reached, the shortest path's length, why not; sorted, with
// nothing of the machine's clock, so a seed and a move budget give the same file.
std::string coverageCsv(const SearchResult& result);

// A path as a scenario file that `campaign run` passes: its lines, the last one the move itself.
std::string scenarioOf(const std::vector<std::string>& boot, const Path& path, const std::string& comment);

// The map in Graphviz's language: a node per screen (the handlers left unreached on it
// beside), an edge per move between two screens.
std::string mapDot(const SearchResult& result);

// DIR/map.html: the map drawn as inline SVG, the coverage figure and what is left. `svg` is what
// `dot -Tsvg` made of mapDot(), or "" when it could not be run (the page says so and lists the screens).
std::string mapHtml(const SearchResult& result, const std::string& svg);

// Writes the whole report into the folder; "" or what could not be written.
std::string writeReport(const SearchResult& result, const SearchOptions& options, const std::filesystem::path& folder);

}  // namespace explore
