/*
 * Turns the command line into Options, hands them to monkey::run and reduces the outcome to an
 * exit status: 0 when no session failed, 1 when at least one did, 2 when the arguments were
 * unusable. The run's seed and work folder are settled after parsing, since their defaults are
 * made afresh.
 */
#include <CLI/CLI.hpp>

#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <optional>
#include <random>
#include <string>

#include "tests/reliability/Monkey.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    CLI::App app{"A seeded random player: plays sessions of random moves at the prompt and checks the profile "
                 "after every move."};
    monkey::Options options;
    std::string workFolder, sessionSeed;
    std::optional<std::uint64_t> seed;
    app.add_option("--seed", seed, "the run's seed, from which each session's is drawn (default: a new one, printed)");
    app.add_option("--sessions", options.sessions, "number of sessions")->check(CLI::PositiveNumber);
    app.add_option("--moves", options.moves, "moves per session")->check(CLI::PositiveNumber);
    app.add_option("--session-seed", sessionSeed, "play only the session with this seed (as printed), to replay it");
    app.add_option("--hang-seconds", options.hangSeconds, "a session still running after this long has hung")
        ->check(CLI::PositiveNumber);
    app.add_option("--jobs", options.jobs, "sessions played at once")->check(CLI::PositiveNumber);
    app.add_flag("--trace", options.trace, "print every move, with the scene it was made in");
    app.add_option("--work-dir", workFolder, "where the sessions' profiles go (default: a temporary folder)");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // CLI11 reports --help through an exception too; exit() prints the text and gives 0 for
        // it, so only argument errors become 2.
        return app.exit(e) == 0 ? 0 : 2;
    }
    if (!sessionSeed.empty()) {
        try {
            // Base 0 goes by the prefix, so the 0x form printed for a failed session can be pasted
            // back, and a decimal number works as well.
            options.sessionSeed = std::stoull(sessionSeed, nullptr, 0);
        } catch (const std::exception&) {
            std::cerr << "campaign_monkey: --session-seed " << sessionSeed << " is not a number\n";
            return 2;
        }
    }
    options.seed = seed ? *seed : std::random_device{}();
    std::error_code ignored;
    options.workFolder = workFolder.empty() ? fs::temp_directory_path() / ("campaign-monkey-" + std::to_string(getpid()))
                                            : fs::path(workFolder);

    const int failed = monkey::run(options, std::cout);
    // After a failure the folder stays, so the profiles can be looked at; one given with
    // --work-dir is never removed here.
    if (failed == 0 && workFolder.empty()) fs::remove_all(options.workFolder, ignored);
    return failed == 0 ? 0 : 1;
}
