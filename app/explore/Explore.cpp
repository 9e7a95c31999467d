/*
 * Binds the explore options to the parser and runs the search with them. The parser writes
 * straight into options_, so the command object must outlive parsing, and run() comes after it.
 * run() adds what the command line does not give: whether to show progress and how to write a
 * file.
 */
#include "app/explore/Explore.h"

#include <CLI/CLI.hpp>
#include <unistd.h>

#include <iostream>

#include "app/common/OptionChecks.h"
#include "app/common/ReplacedFile.h"

namespace app {

CLI::App* ExploreCommand::addTo(CLI::App& program) {
    CLI::App* c = program.add_subcommand(
        "explore", "Search the game's screens toward every handler, from fresh starts; exit 0 when no fault was found, 1 "
                   "when one was (each shrunk to a scenario), 2 on an error");
    c->add_option("--seconds", options_.search.seconds,
                  "search this long, the shortening of paths and faults included (default 60)")
        ->check(positiveSeconds());
    // With no upper limit given, the check stops at 1000000000.
    c->add_option("--moves", options_.search.moves, "search this many moves instead: the same seed gives the same files")
        ->check(wholeNumberFrom(1));
    c->add_option("--seed", options_.search.seed, "the seed of the search's choices (default 1)")->check(seedNumber());
    c->add_option("--report", options_.reportFolder,
                  "write coverage.csv, map.html, paths/*.scn and faults/*.scn into this folder (new, empty or an "
                  "earlier report's)");
    c->add_option("-j,--jobs", options_.jobs, "N searches at once, each in a process of its own")
        ->check(wholeNumberFrom(1, explore::mostJobs()));
    c->add_option("--move-seconds", options_.moveSeconds,
                  "a move that runs longer than this on the machine's clock is a hang (default 10)")
        ->check(positiveSeconds());
    return c;
}

int ExploreCommand::run() {
    // Only standard error is tested, so sending standard output to a file does not turn progress
    // off.
    options_.progress = ::isatty(STDERR_FILENO) == 1;
    // Turns the true-or-false result into the form the explorer takes: an empty string when the
    // file was written, else the reason.
    options_.write = [](const std::filesystem::path& file, const std::string& text) {
        std::string error;
        return writeReplaced(file, text, error) ? std::string() : error;
    };
    return explore::runExplore(options_, std::cout, std::cerr);
}

}  // namespace app
