#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "tools/script/GameSession.h"

namespace monkey {

// A seeded random player. Each session plays a new profile file at the prompt, as
// `campaign play` does, starting the game a few times on it: it reads the screen, presses a
// random button the screen lists, waits random amounts, moves the device clock, sets how the
// host answers, and in a mission uses the fps actions. After every move it checks the
// profile's invariants (ProfileInvariants.h), and after every start that the file holds what
// the last one left. A session fails on a broken invariant, a game fault (an error line that
// is not a player's mistake), a crash or a sanitizer report (the session runs in a child
// process), or a hang.
struct Options {
    std::uint64_t seed = 0;   // the sessions' seeds are drawn from it
    int sessions = 10;
    int moves = 300;          // per session
    std::filesystem::path workFolder;
    int hangSeconds = 600;    // a session still running after this long has hung
    int jobs = 1;             // sessions played at once, each in its own child process
    std::optional<std::uint64_t> sessionSeed;  // plays only the session with this seed
    bool trace = false;       // prints every move, with the scene it was made in
    script::SceneRegistration registerScenes;  // the game's scenes, unless a test gives its own
};

// Plays the sessions, one child process each, `jobs` at a time; prints a line a session as it
// ends, and for one that failed its seed and the command that plays it again. Returns how
// many failed.
int run(const Options& options, std::ostream& out);

// One session in this process: what went wrong, or "" when nothing did; `summary` gets what
// the session got to.
std::string playSession(std::uint64_t seed, int moves, const std::filesystem::path& profile,
                        std::string* summary = nullptr, std::ostream* trace = nullptr,
                        const script::SceneRegistration& registerScenes = {});

// The seed of session `index` of a run.
std::uint64_t sessionSeed(std::uint64_t runSeed, int index);

}  // namespace monkey
