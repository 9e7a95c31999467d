/*
 * Carries one explore run from option checks to exit code. Bad options are turned down before
 * anything is searched; then the budget is cut into deadlines, the searches run in child
 * processes, and their merged result is printed and, if asked for, written as a report. A stop
 * signal travels through stopSignal: the handler stores its number, the search gets a pointer to
 * it, and the number comes back in the exit code. The handlers are in place just while the
 * searches run.
 */
#include "tools/explore/Explore.h"

#include <csignal>
#include <iomanip>
#include <thread>

#include "tools/explore/SearchProcesses.h"

namespace explore {

namespace {

// Zero means that no stop was asked for. A volatile sig_atomic_t is what the language lets a
// signal handler write while other code reads it.
volatile std::sig_atomic_t stopSignal = 0;

// Storing a number is all that is done here, since little else may be called inside a signal
// handler.
extern "C" void onStop(int signal) { stopSignal = signal; }

// The stop signals caught while the searches run, given back as they were after.
class CaughtSignals {
public:
    CaughtSignals() {
        // Cleared before the handlers go in: a number left by an earlier run would stop this one
        // at once, and clearing it later could lose a signal that had just come.
        stopSignal = 0;
        // The empty braces zero sa_flags, so SA_RESTART is off and a blocking system call that a
        // signal breaks into can return with EINTR instead of carrying on.
        struct sigaction caught {};
        caught.sa_handler = onStop;
        sigemptyset(&caught.sa_mask);
        for (std::size_t i = 0; i < kSignals.size(); ++i) sigaction(kSignals[i], &caught, &before_[i]);
    }
    ~CaughtSignals() {
        for (std::size_t i = 0; i < kSignals.size(); ++i) sigaction(kSignals[i], &before_[i], nullptr);
    }
    // A copy would put the old handlers back a second time, perhaps while the original still needs
    // its own.
    CaughtSignals(const CaughtSignals&) = delete;
    CaughtSignals& operator=(const CaughtSignals&) = delete;

private:
    static constexpr std::array<int, 3> kSignals{SIGINT, SIGTERM, SIGHUP};
    std::array<struct sigaction, 3> before_{};
};

// One decimal: 1 of 3 gives "33.3". With nothing to count the answer is "100.0", which also avoids
// dividing by zero.
std::string percent(std::size_t part, std::size_t all) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(1) << (all ? 100.0 * static_cast<double>(part) / static_cast<double>(all) : 100.0);
    return text.str();
}

}  // namespace

int mostJobs() {
    // The library may answer 0 when it cannot tell the number of cores; the limit is then 8, as it
    // is for one or two cores. Eight cores allow 32.
    const unsigned cores = std::thread::hardware_concurrency();
    return static_cast<int>(std::max(8u, 4 * cores));
}

int runExplore(const ExploreOptions& options, std::ostream& out, std::ostream& err) {
    if (options.jobs < 1 || options.jobs > mostJobs()) {
        err << "campaign: explore: -j takes 1 to " << mostJobs() << " searches at once on this machine, not " << options.jobs << '\n';
        return 2;
    }
    // Checked before the search, so that an unusable folder does not cost the whole budget first.
    if (options.reportFolder)
        if (std::string error = checkReportFolder(*options.reportFolder); !error.empty()) {
            err << "campaign: explore: " << error << '\n';
            return 2;
        }
    SearchOptions search = options.search;
    if (!search.registerScenes) search.registerScenes = gameScenes();
    ProcessOptions processes;
    processes.jobs = options.jobs;
    processes.moveSeconds = options.moveSeconds;
    processes.stop = &stopSignal;
    if (!search.moves) {
        // The shortening of paths and faults is paid for out of the budget: the search stops
        // at six tenths of it, its faults and paths are shortened to nine tenths, the crashes after.
        const auto began = Clock::now();
        const auto at = [&](double share) {
            return began + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(search.seconds * share));
        };
        // With a budget of 100 seconds the search ends at 60, the shortening at 90 and the
        // shrinking left to the parent at 100, all counted from the same start.
        search.searchUntil = at(0.6);
        search.shortenUntil = at(0.9);
        processes.shrinkUntil = at(1.0);
    }
    bool shown = false;
    if (options.progress)
        processes.progress = [&](const SearchResult& sofar) {
            // The carriage return rewrites the line in place, and the spaces at its end cover what
            // a longer line before it left.
            err << "\rexplore: " << sofar.moves << " moves, " << sofar.states << " states, " << sofar.reachedCount() << " of "
                << sofar.handlerCount() << " handlers reached, " << sofar.faults.size() << " faults   " << std::flush;
            shown = true;
        };
    std::string error;
    std::optional<SearchResult> found;
    int stoppedBy = 0;
    {
        // The block ends the catching before anything is printed or written, so a signal during
        // the report acts as it did before the run.
        const CaughtSignals caught;
        found = searchInProcesses(search, processes, error);
        stoppedBy = stopSignal;
    }
    if (shown) err << "\r\033[K" << std::flush;
    if (!found) {
        err << "campaign: explore: " << error << '\n';
        return 2;
    }
    SearchResult& result = *found;
    // The effective handlers are counted among the reached ones, so the subtraction below cannot
    // wrap around.
    const std::size_t all = result.handlerCount(), reached = result.reachedCount(), effective = result.effectiveCount();
    if (result.partial)
        out << "explore: stopped by signal " << stoppedBy << ": what follows is what the search found until then (partial)\n";
    out << "explore: " << result.moves << " moves ("
        << static_cast<long long>(result.seconds > 0 ? static_cast<double>(result.moves) / result.seconds : 0) << " a second), "
        << result.states << " states, " << result.screens.size() << " screens\n";
    out << "explore: " << effective << " of " << all << " handlers made to do their work (" << percent(effective, all) << " %); "
        << reached << " reached (" << percent(reached, all) << " %), " << (reached - effective) << " of them only refused\n";
    for (const auto& [scene, handlers] : result.handlers)
        for (const std::string& handler : handlers)
            if (!result.reached.contains({scene, handler}))
                out << "  not reached: " << scene << " " << handler << ": " << whyUnreached(result, scene, handler) << '\n';
    for (const Fault& fault : result.faults)
        out << "explore: FAULT: " << fault.what << " (" << fault.path.size() << " moves from the start)\n";
    if (options.reportFolder) {
        if (std::string failed = writeReport(result, search, *options.reportFolder, options.write); !failed.empty()) {
            err << "campaign: explore: " << failed << '\n';
            return 2;
        }
        out << "explore: the report is in " << *options.reportFolder << " (map.html, coverage.csv, paths/, faults/)"
            << (result.partial ? ", partial" : "") << '\n';
    }
    // Tested before the faults, so a stopped run tells of its signal even when it found some:
    // SIGINT, number 2, gives 130.
    if (result.partial) return 128 + stoppedBy;
    return result.faults.empty() ? 0 : 1;
}

}  // namespace explore
