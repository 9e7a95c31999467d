/*
 * Turns the command line into KillTestOptions, runs the kill test and reduces its result to an
 * exit status. Paths and the seed are parsed into locals first. That way an option left out can be
 * told from one given and gets its default afterwards.
 */
#include <CLI/CLI.hpp>

#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <optional>
#include <random>

#include "tests/reliability/KillTest.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    CLI::App app{"Kills `campaign play` in the middle of purchases and checks the profile it leaves."};
    killtest::KillTestOptions options;
    std::string campaign;
    std::string workFolder;
    std::optional<std::uint64_t> seed;
    app.add_option("--campaign", campaign, "the campaign program (default: beside this one)");
    app.add_option("--work-dir", workFolder, "where the rounds' profiles go (default: a temporary folder)");
    app.add_option("--seed", seed, "seed of the kill moments (default: a new one, printed)");
    app.add_option("--rounds", options.rounds, "number of rounds")->check(CLI::PositiveNumber);
    app.add_option("--first-round", options.firstRound, "the first round's number, to replay one")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--purchases", options.energyPurchases, "energy purchases in the workload")
        ->check(CLI::Range(9, 2000));
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // Asking for help counts as success; a real parse error gives 2, apart from the 1 of a
        // failed test.
        return app.exit(e) == 0 ? 0 : 2;
    }

    std::error_code ignored;
    options.campaign = campaign.empty() ? fs::read_symlink("/proc/self/exe", ignored).parent_path() / "campaign"
                                        : fs::path(campaign);
    options.workFolder = workFolder.empty() ? fs::temp_directory_path() / ("campaign-killtest-" + std::to_string(getpid()))
                                            : fs::path(workFolder);
    options.seed = seed ? *seed : std::random_device{}();
    // A child killed while we write its commands must not take this program with it.
    signal(SIGPIPE, SIG_IGN);

    const int failed = killtest::runKillTest(options, std::cout);
    // After a failure the folder stays for the replay, and a folder the user named is left alone.
    if (failed == 0 && workFolder.empty()) fs::remove_all(options.workFolder, ignored);
    // The count itself would not do as a status: 256 failures would read as 0.
    return failed == 0 ? 0 : 1;
}
