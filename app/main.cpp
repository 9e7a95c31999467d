#include <CLI/CLI.hpp>

#include <csignal>
#include <iostream>
#include <sstream>

#include "app/Version.h"
#include "app/autoplay/AutoplayCommand.h"
#include "app/play/PlayCommand.h"
#include "app/runner/RunCommand.h"

int main(int argc, char** argv) {
    // Past a file-size limit a write fails with EFBIG instead of ending the program, so a save
    // fails as on a full disk: the game goes on and says what was not saved.
    std::signal(SIGXFSZ, SIG_IGN);
    CLI::App app{"Frontline Campaign: the game logic of a phone FPS campaign, played and checked from the command line."};
    app.require_subcommand(1);
    app.set_version_flag("--version", std::string("campaign ") + campaign::kVersion);

    runner::RunOptions run;
    std::string runProfile;
    CLI::App* runCommand = app.add_subcommand(
        "run", "Run scenario files, each in a fresh run of the game; exit 0 when all pass, 1 when an expectation "
               "failed, 2 on an error");
    runCommand->add_option("FILE", run.files, "scenario files")->required();
    CLI::Option* runProfileOption =
        runCommand->add_option("--profile", runProfile, "run every file on this profile instead of a temporary one");
    runCommand->add_flag("--verbose", run.verbose, "copy the game's log to stderr and print each file's time");
    std::string runJUnit, runFilter, runReport;
    CLI::Option* runJUnitOption = runCommand->add_option("--junit", runJUnit, "write a JUnit XML report to this file");
    runCommand->add_flag("--json", run.json, "print a JSON line per file instead of the text line");
    runCommand->add_option("-j,--jobs", run.jobs, "run the files in N processes at once")->check(CLI::PositiveNumber);
    CLI::Option* runFilterOption =
        runCommand->add_option("--filter", runFilter, "run only the files whose path contains this text");
    // How a process that -j starts hands its outcome back; not for people.
    CLI::Option* runReportOption = runCommand->add_option("--report", runReport)->group("");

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
    std::string playClock;
    CLI::Option* playClockOption = playCommand->add_option(
        "--clock", playClock, "start the device clock at \"YYYY-MM-DD HH:MM:SS\" instead of the machine's time");
    std::string playRecord;
    CLI::Option* playRecordOption =
        playCommand->add_option("--record", playRecord, "keep the session as a scenario file that campaign run replays");

    autoplay::AutoplayOptions autoplayOptions;
    std::string autoplayMissions, autoplayReport, autoplayRecord, autoplayProfile;
    std::int32_t autoplayDays = 0;
    CLI::App* autoplayCommand = app.add_subcommand(
        "autoplay", "A simulated player plays the campaign from a new profile; exit 0 when it finished, 1 when it got "
                    "stuck, 2 on an error");
    autoplayCommand->add_option("--strategy", autoplayOptions.strategy, "how it spends: none, cheapest, best-weapon or balanced")
        ->default_str("balanced");
    CLI::Option* autoplayMissionsOption =
        autoplayCommand->add_option("--missions", autoplayMissions, "the missions to play, A-B (default 1-30)");
    CLI::Option* autoplayDaysOption =
        autoplayCommand->add_option("--days", autoplayDays, "stop as stuck once this many days are played")
            ->check(CLI::PositiveNumber);
    autoplayCommand->add_option("--seed", autoplayOptions.seed, "the seed of the player's choices (default 1)");
    autoplayCommand->add_flag("--no-videos", autoplayOptions.noVideos, "a player who never watches a video");
    autoplayCommand->add_option("--runs", autoplayOptions.runs, "runs, with seeds from --seed upward (default 1)")
        ->check(CLI::PositiveNumber);
    autoplayCommand->add_option("-j,--jobs", autoplayOptions.jobs, "play N runs at once, each in a process of its own")
        ->check(CLI::PositiveNumber);
    CLI::Option* autoplayReportOption =
        autoplayCommand->add_option("--report", autoplayReport, "write report.html, missions.csv and summary.csv into this folder");
    CLI::Option* autoplayRecordOption =
        autoplayCommand->add_option("--record", autoplayRecord, "keep the (first) run as a scenario that campaign run replays");
    CLI::Option* autoplayProfileOption = autoplayCommand->add_option(
        "--profile", autoplayProfile, "start each run from its own copy of this profile instead of a new one");
    autoplayCommand->add_flag("--quiet", autoplayOptions.quiet, "print only the summary");
    autoplayCommand->add_flag("--print-tuning", autoplayOptions.printTuning,
                              "write every tunable value with its default, as JSON, and stop");
    std::string autoplayTuning, autoplayCompare, autoplaySweep, autoplayShard;
    std::vector<std::string> autoplayMerge;
    std::int32_t autoplayPerDay = 0;
    CLI::Option* autoplayTuningOption =
        autoplayCommand->add_option("--tuning", autoplayTuning, "play with the values of this tuning file (any subset of keys)");
    autoplayCommand->add_option("--player", autoplayOptions.player, "the player model: marksman, novice, average or expert")
        ->default_str("marksman");
    CLI::Option* autoplayPerDayOption =
        autoplayCommand->add_option("--missions-per-day", autoplayPerDay, "play this many missions a day, then come back the next")
            ->check(CLI::PositiveNumber);
    autoplayCommand->add_option("--sessions-per-day", autoplayOptions.sessionsPerDay, "... over this many starts of the app (default 1)")
        ->check(CLI::PositiveNumber);
    CLI::Option* autoplayCompareOption = autoplayCommand->add_option(
        "--compare", autoplayCompare, "play the tuning (or the defaults) and this tuning file on the same seeds, side by side");
    CLI::Option* autoplaySweepOption = autoplayCommand->add_option(
        "--sweep", autoplaySweep, "play each value of a tuning key: KEY=V1,V2,... or KEY=FROM:TO:STEP");
    CLI::Option* autoplayShardOption =
        autoplayCommand->add_option("--shard", autoplayShard, "play the I-th of N shares of the runs into --report, for --merge");
    autoplayCommand->add_option("--merge", autoplayMerge, "make one --report from these shards' report folders");

    // CLI11 would only say that the word was not expected; a player who mistyped the command
    // needs to hear which word and what the commands are.
    if (argc >= 2 && argv[1][0] != '-') {
        std::string names;
        bool known = false;
        for (const CLI::App* sub : app.get_subcommands([](CLI::App*) { return true; })) {
            names += (names.empty() ? "" : ", ") + sub->get_name();
            known = known || sub->get_name() == argv[1];
        }
        if (!known) {
            std::cerr << "campaign: unknown sub-command \"" << argv[1] << "\"; the sub-commands are " << names
                      << " (campaign --help tells more)\n";
            return 2;
        }
    }
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // --help is a success; any wrong use of the options is exit status 2, as a wrong line is.
        return app.exit(e) == 0 ? 0 : 2;
    }

    if (runCommand->parsed()) {
        if (*runProfileOption) run.profilePath = runProfile;
        if (*runJUnitOption) run.junitPath = runJUnit;
        if (*runFilterOption) run.filter = runFilter;
        if (*runReportOption) run.reportPath = runReport;
        return runner::runScenarios(run, std::cout);
    }
    if (autoplayCommand->parsed()) {
        if (*autoplayMissionsOption && !autoplay::parseMissions(autoplayMissions, autoplayOptions)) {
            std::cerr << "campaign: --missions takes A-B with 1 <= A <= B <= 30, not \"" << autoplayMissions << "\"\n";
            return 2;
        }
        if (*autoplayDaysOption) autoplayOptions.days = autoplayDays;
        if (*autoplayReportOption) autoplayOptions.reportFolder = autoplayReport;
        if (*autoplayRecordOption) autoplayOptions.recordPath = autoplayRecord;
        if (*autoplayProfileOption) autoplayOptions.profilePath = autoplayProfile;
        if (*autoplayTuningOption) autoplayOptions.tuningPath = autoplayTuning;
        if (*autoplayPerDayOption) autoplayOptions.missionsPerDay = autoplayPerDay;
        if (*autoplayCompareOption) autoplayOptions.comparePath = autoplayCompare;
        if (*autoplaySweepOption) autoplayOptions.sweep = autoplaySweep;
        for (const std::string& m : autoplayMerge) autoplayOptions.mergeFolders.emplace_back(m);
        if (*autoplayShardOption) {
            char slash = 0, extra = 0;
            std::istringstream in(autoplayShard);
            if (!(in >> autoplayOptions.shard >> slash >> autoplayOptions.shards) || slash != '/' || (in >> extra)) {
                std::cerr << "campaign: --shard takes I/N, not \"" << autoplayShard << "\"\n";
                return 2;
            }
        }
        return autoplay::runAutoplay(autoplayOptions, std::cout, std::cerr);
    }
    if (*playProfileOption) play.profilePath = playProfile;
    if (*playRecordOption) play.recordPath = playRecord;
    if (*playClockOption) play.clock = playClock;
    return play::playGame(play);
}
