#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tools/explore/Explorer.h"

namespace explore {

// How a report's file reaches the disk: whole, written beside its place and renamed over it;
// "" or why it could not be.
using FileWriter = std::function<std::string(const std::filesystem::path&, const std::string&)>;
// The explorer's own: a temporary file beside, synced, then renamed.
std::string writeBesideAndRename(const std::filesystem::path& file, const std::string& text);

// Why a handler was not reached, from what the search saw.
std::string whyUnreached(const SearchResult& result, const std::string& scene, const std::string& handler);

// DIR/coverage.csv: scene, handler, reached, effective (a press of it changed the game), the
// shortest path's length, why not; sorted, with nothing of the machine's clock, so a seed and a
// move budget give the same file.
std::string coverageCsv(const SearchResult& result);

// A path as a scenario file that `campaign run` passes: its lines, the last one the move itself.
std::string scenarioOf(const std::vector<std::string>& boot, const Path& path, const std::string& comment);

// A fault as a scenario file that fails where the fault is and passes once it is mended: the
// path, the profile's rules checked before the last move and at the end.
std::string faultScenarioOf(const std::vector<std::string>& boot, const Fault& fault);

// The file name (under paths/) of each handler's path.
std::map<HandlerKey, std::string> pathFileNames(const SearchResult& result);

// The map in Graphviz's language: a node per screen, those differing only by a currency shop
// over them one node (the shops listed in it), clustered by scene, each linked to a path that
// reaches it; the handlers left unreached beside; an edge per move between two nodes.
std::string mapDot(const SearchResult& result);

// DIR/map.html: the map drawn as inline SVG that zooms and pans, the coverage figures and what
// is left. `svg` is what `dot -Tsvg` made of mapDot(), or "" when it could not be run (the page
// says so and lists the screens).
std::string mapHtml(const SearchResult& result, const std::string& svg);

// Whether the folder can take a report, before any search: it is made if missing; a folder
// holding files that no earlier report wrote is refused. "" or why not.
std::string checkReportFolder(const std::filesystem::path& folder);

// Writes the whole report into the folder (each file beside and renamed; of the files an earlier
// report wrote, those not written again are removed, and nothing else); "" or what could not be
// written.
std::string writeReport(const SearchResult& result, const SearchOptions& options, const std::filesystem::path& folder,
                        const FileWriter& write = writeBesideAndRename);

}  // namespace explore
