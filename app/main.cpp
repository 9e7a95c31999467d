#include <CLI/CLI.hpp>

#include <csignal>
#include <iostream>

#include "app/play/PlayCommand.h"
#include "app/runner/RunCommand.h"

int main(int argc, char** argv) {
    // Past a file-size limit a write fails with EFBIG instead of ending the program, so a save
    // fails as on a full disk: the game goes on and says what was not saved.
    std::signal(SIGXFSZ, SIG_IGN);
    CLI::App app{"Frontline Campaign: the game logic of a phone FPS campaign, played and checked from the command line."};
    app.require_subcommand(1);

    runner::RunOptions run;
    std::string runProfile;
    CLI::App* runCommand = app.add_subcommand(
        "run", "Run scenario files, each in a fresh run of the game; exit 0 when all pass, 1 when an expectation "
               "failed, 2 on an error");
    runCommand->add_option("FILE", run.files, "scenario files")->required();
    CLI::Option* runProfileOption =
        runCommand->add_option("--profile", runProfile, "run every file on this profile instead of a temporary one");
    runCommand->add_flag("--verbose", run.verbose, "copy the game's log to stderr");

    play::PlayOptions play;
    std::string playProfile;
    CLI::App* playCommand = app.add_subcommand("play", "Play at the interactive prompt on your own profile");
    CLI::Option* playProfileOption =
        playCommand->add_option("--profile", playProfile, "play on this profile file instead of your own");
    playCommand->add_flag("--verbose", play.verbose, "copy the game's log to stderr instead of campaign.log");
    playCommand->add_flag("--new-profile", play.newProfile,
                          "move the profile aside (kept as NAME.damaged-N) and start a new one");
    playCommand->add_option("--commit-report-fd", play.commitReportFd,
                            "write a \"committed frame N\" line to this open file descriptor after each save")
        ->check(CLI::NonNegativeNumber);

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // --help is a success; any wrong use of the options is exit status 2, as a wrong line is.
        return app.exit(e) == 0 ? 0 : 2;
    }

    if (runCommand->parsed()) {
        if (*runProfileOption) run.profilePath = runProfile;
        return runner::runScenarios(run, std::cout);
    }
    if (*playProfileOption) play.profilePath = playProfile;
    return play::playGame(play);
}
