#include "app/explore/Explore.h"

#include <CLI/CLI.hpp>

#include <iostream>

#include "app/common/OptionChecks.h"

namespace app {

CLI::App* ExploreCommand::addTo(CLI::App& program) {
    CLI::App* c = program.add_subcommand(
        "explore", "Search the game's screens toward every handler, from fresh starts; exit 0 when no fault was found, 1 "
                   "when one was (each shrunk to a scenario), 2 on an error");
    c->add_option("--seconds", options_.search.seconds, "search this long (default 60)")->check(positiveSeconds());
    c->add_option("--moves", options_.search.moves, "search this many moves instead: the same seed gives the same files")
        ->check(wholeNumberFrom(1));
    c->add_option("--seed", options_.search.seed, "the seed of the search's choices (default 1)")->check(seedNumber());
    c->add_option("--report", options_.reportFolder,
                  "write coverage.csv, map.html, paths/*.scn and faults/*.scn into this folder");
    c->add_option("-j,--jobs", options_.jobs, "N searches at once, each in a process of its own")->check(wholeNumberFrom(1));
    return c;
}

int ExploreCommand::run() { return explore::runExplore(options_, std::cout, std::cerr); }

}  // namespace app
