#pragma once

#include <csignal>
#include <functional>
#include <optional>
#include <string>

#include "tools/explore/Explorer.h"

namespace explore {

struct ProcessOptions {
    int jobs = 1;             // searches at once, each in a process of its own
    double moveSeconds = 10;  // a move that runs this long on the machine's clock has hung
    // Set by a signal handler: the searches end at once and what they found so far comes back.
    volatile std::sig_atomic_t* stop = nullptr;
    // When shrinking the faults of crashes and hangs must end (a seconds budget only).
    std::optional<Clock::time_point> shrinkUntil;
    // Called about twice a second with the findings so far (the progress on a terminal).
    std::function<void(const SearchResult&)> progress;
};

// Runs the searches in child processes (one also for a single job), so that neither a crash
// nor a hang of the game takes the explorer with it: a process that crashes or stops running
// lines for longer than a move may take becomes a fault holding the moves it was making, and
// its search starts again (from another seed, that move left out) on the rest of the budget.
// Each search's findings come back as it makes them. The faults of crashes and hangs are shrunk
// here, each candidate path replayed in a process of its own. Nothing when a search process
// cannot be started, with the reason in `error`.
std::optional<SearchResult> searchInProcesses(const SearchOptions& options, const ProcessOptions& processes,
                                              std::string& error);

// Whether the path, replayed from a fresh start in a process of its own, ends the way the fault
// did (the same signal, or a hang) on the same move.
bool endsAsFault(const SearchOptions& options, const Path& path, const Fault& fault, double moveSeconds);

}  // namespace explore
