#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tools/explore/ExploredGame.h"
#include "tools/explore/Moves.h"

namespace explore {

using Path = std::vector<Move>;

struct SearchOptions {
    std::uint64_t seed = 1;
    std::optional<std::int64_t> moves;  // the budget in moves; else in seconds
    double seconds = 60;
    SceneRegistration registerScenes;   // the game's scenes unless a test gives its own
    std::vector<std::string> boot;      // the lines that start the app (defaultBoot() when empty)
    std::size_t longestPath = 400;      // a walk this long goes back to a shorter state
    std::size_t mostFaults = 8;         // distinct faults kept (each is shrunk)
};

// A fault found: what broke, and the moves from a fresh start that show it.
struct Fault {
    std::string what;
    Path path;
};

// A screen of the map: a scene and the panels it shows.
struct Edge {
    std::string from, to, label;
    bool operator<(const Edge& o) const { return std::tie(from, to, label) < std::tie(o.from, o.to, o.label); }
};

struct SearchResult {
    std::map<std::string, std::vector<std::string>> handlers;     // scene: every handler it can run
    std::map<std::pair<std::string, std::string>, Path> reached;   // (scene, handler): the shortest path found
    std::map<std::pair<std::string, std::string>, std::string> shown;  // listed on some screen: that screen
    std::map<std::string, std::string> screens;                   // screen name: its scene
    std::map<std::pair<std::string, std::string>, std::string> edges;  // (from, to): the first move's label
    std::set<std::pair<std::string, std::string>> unreplayed;     // run, but by no path that replays
    std::vector<Fault> faults;
    std::int64_t moves = 0;          // moves made (not counting replays)
    std::int64_t replayedLines = 0;  // lines run again to go back to a state
    std::size_t states = 0;
    double seconds = 0;

    // The handlers reached of all there are.
    std::size_t handlerCount() const;
    // Takes in another search's findings: the shorter path of each handler, the union of the rest.
    void merge(const SearchResult& other);
};

// The lines a path runs from a fresh game, boot first: the body of a scenario file.
std::vector<std::string> linesOf(const std::vector<std::string>& boot, const Path& path);

// Whether replaying the path shows a fault of this kind (the same first line): the test that
// delta debugging shrinks a fault's path by.
bool showsFault(const SearchOptions& options, const Path& path, const std::string& what);

// Searches the game's states from a fresh start toward handlers, screens and profile states not
// reached yet, seeded, until the budget is spent.
SearchResult search(const SearchOptions& options);

// The shortest sub-path (by delta debugging over its moves) that still shows the fault.
Path shrinkFault(const SearchOptions& options, const Path& path, const std::string& what);

}  // namespace explore
