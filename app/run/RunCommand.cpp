/*
 * Declares the options of `campaign run` and hands the filled-in values to runScenarios. addTo
 * binds each option to a field of options_, so parsing writes straight into this object: it must
 * stay alive and in place until the parse is over, and run is meaningful only after that. An
 * option that is not given leaves its field's default, such as one job.
 */
#include "app/run/RunCommand.h"

#include <CLI/CLI.hpp>

#include <iostream>

#include "app/common/OptionChecks.h"

namespace app {

CLI::App* RunCommand::addTo(CLI::App& program) {
    CLI::App* run = program.add_subcommand(
        "run", "Run scenario files, each in a fresh run of the game; exit 0 when all pass, 1 when an expectation "
               "failed, 2 on an error");
    // Not marked as required, because a worker is started without files; run makes that check
    // instead.
    run->add_option("FILE", options_.files, "scenario files, or folders whose .scn files run in sorted order");
    // Parsing accepts this beside -j 2; runAll is what refuses the pair.
    run->add_option("--profile", options_.profilePath, "run every file on this profile instead of a temporary one");
    run->add_flag("--verbose", options_.verbose, "copy the game's log to stderr and print each file's time");
    run->add_option("--junit", options_.junitPath, "write a JUnit XML report to this file");
    run->add_flag("--json", options_.json, "print a JSON line per file instead of the text line");
    run->add_option("--suite-name", options_.suiteName, "the JUnit report's suite name (default \"campaign run\")");
    run->add_option("-j,--jobs", options_.jobs, "run the files in N processes at once")->check(wholeNumberFrom(1));
    run->add_option("--filter", options_.filters,
                    "run only the files that match: a glob over the path's end (spin/*.scn), or text the path "
                    "holds; may repeat, a file matching any runs")
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
        ->allow_extra_args(false);
    run->add_option("--exclude", options_.excludes, "leave out the files that match, as --filter matches; may repeat")
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
        ->allow_extra_args(false);
    run->add_option("--tuning", options_.tuningPath,
                    "run every file with the game's values from this tuning file (campaign autoplay --print-tuning)");
    run->add_option("--timeout", options_.timeoutSeconds,
                    "end a file that runs longer than SECONDS of machine time, as an error (default 60)")
        ->check(positiveSeconds());
    run->add_flag("--list", options_.list, "print the files the run would take, one a line, and run none");
    run->add_flag("-x,--fail-fast", options_.failFast, "start no file after one has failed");
    // Kept as text here and split once the files are selected: 2/3 of seven files takes the second
    // and the fifth.
    run->add_option("--shard", options_.shard, "run the I-th of every N files, I/N, for N machines");
    run->add_option("--durations", options_.durations, "print the N slowest files after the closing line")
        ->check(wholeNumberFrom(1));
    // How the worker processes are started; not for people.
    run->add_option("--worker", options_.workerFolder)->group("");
    // The subcommand belongs to program, so the caller must not delete it.
    return run;
}

int RunCommand::run() {
    // Required of people, not of -j's workers, which take their files as they go.
    if (!options_.workerFolder && options_.files.empty()) {
        std::cerr << "campaign: run needs a scenario file or folder (campaign run --help tells more)\n";
        return 2;
    }
    // This may not return: after a stop signal, runScenarios ends the program by that signal.
    return runScenarios(options_, std::cout);
}

}  // namespace app
