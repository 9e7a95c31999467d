#pragma once

#include <chrono>
#include <functional>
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

using Clock = std::chrono::steady_clock;
using HandlerKey = std::pair<std::string, std::string>;  // (scene, handler)

struct SearchOptions {
    std::uint64_t seed = 1;
    std::optional<std::int64_t> moves;  // the budget in moves; else in seconds
    double seconds = 60;
    SceneRegistration registerScenes;   // the game's scenes unless a test gives its own
    std::vector<std::string> boot;      // the lines that start the app (defaultBoot() when empty)
    std::size_t longestPath = 400;      // a walk this long goes back to a shorter state
    std::size_t mostFaults = 8;         // distinct faults kept (each is shrunk)
    // When the searching stops and the shortening of what was found must end (a seconds budget
    // only; a moves budget shortens by a fixed number of replays instead).
    std::optional<Clock::time_point> searchUntil, shortenUntil;
    bool shortenPaths = true;           // each handler's path shortened after the search
    std::set<std::string> avoided;      // first lines of moves that crashed or hung a search before
};

// How a fault showed: the game failed or broke a rule, or its process crashed or hung.
enum class Ending { Failed, Crashed, Hung };

// A fault found: what broke, and the moves from a fresh start that show it.
struct Fault {
    std::string what;
    Path path;
    Ending ending = Ending::Failed;
    int signal = 0;  // the signal a crash ended on
};

struct SearchResult {
    std::map<std::string, std::vector<std::string>> handlers;     // scene: every handler it can run
    std::map<HandlerKey, Path> reached;                           // the shortest path found that replays
    std::set<HandlerKey> effective;                               // a press of it changed the game
    std::map<HandlerKey, std::string> shown;                      // listed on some screen: that screen
    std::map<std::string, std::string> screens;                   // screen name: its scene
    std::map<std::pair<std::string, std::string>, std::string> edges;  // (from, to): the first move's label
    std::set<HandlerKey> unreplayed;                              // run, but by no path that replays
    std::vector<Fault> faults;
    std::int64_t moves = 0;          // moves made (not counting replays)
    std::int64_t replayedLines = 0;  // lines run again to go back to a state
    std::size_t states = 0;
    double seconds = 0;              // of searching, without the shortening
    bool partial = false;            // the search was stopped before its budget was spent

    // The handlers there are.
    std::size_t handlerCount() const;
    std::size_t reachedCount() const;
    std::size_t effectiveCount() const;
    // Takes in another search's findings: the shorter path of each handler, the union of the rest.
    void merge(const SearchResult& other);
};

// Where a search hands its findings as it makes them (Findings.h writes and reads them), so
// that what it found outlives a crash of its process.
class FindingsSink {
public:
    virtual ~FindingsSink() = default;
    // One finding, a line of text without a newline.
    virtual void found(const std::string& record) = 0;
};

// The lines a path runs from a fresh game, boot first: the body of a scenario file.
std::vector<std::string> linesOf(const std::vector<std::string>& boot, const Path& path);

// A fault's kind, without the frame numbers and amounts that a shorter path changes.
std::string kindOf(const std::string& what);

// Replays the path from a fresh start: the first line that did not run, or Done.
LineResult replayPath(const SearchOptions& options, const Path& path);

// Whether replaying the path shows a fault of this kind (the same first line): the test that
// delta debugging shrinks a fault's path by.
bool showsFault(const SearchOptions& options, const Path& path, const std::string& what);

// Searches the game's states from a fresh start toward handlers, screens and profile states not
// reached yet, seeded, until the budget is spent; then shortens each handler's path.
SearchResult search(const SearchOptions& options, FindingsSink* sink = nullptr);

// The shortest sub-path (by delta debugging over its moves) for which `holds` stays true, each
// move that only lets time pass made one `wait`; at most `mostTries` tries, none after `until`.
Path shorten(const Path& path, const std::function<bool(const Path&)>& holds, std::size_t mostTries,
             std::optional<Clock::time_point> until = std::nullopt);

// The shortest sub-path that still shows the fault.
Path shrinkFault(const SearchOptions& options, const Path& path, const std::string& what);

}  // namespace explore
