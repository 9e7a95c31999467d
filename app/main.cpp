#include <CLI/CLI.hpp>

#include <cerrno>
#include <csignal>
#include <exception>
#include <cstdlib>
#include <string>
#include <iostream>
#include <new>
#include <sstream>

#include "app/Version.h"
#include "app/autoplay/AutoplayCommand.h"
#include "app/play/PlayCommand.h"
#include "app/runner/RunCommand.h"
#include "app/explore/ExploreCommand.h"

namespace {

// A whole number from `least` up, said plainly when it is not one (CLI11's own range check
// prints the limits of a double).
CLI::Validator wholeNumberFrom(long least, long most = 1'000'000'000) {
    return CLI::Validator(
        [least, most](std::string& text) -> std::string {
            char* end = nullptr;
            errno = 0;
            const long value = std::strtol(text.c_str(), &end, 10);
            if (text.empty() || *end != '\0' || errno == ERANGE || value < least || value > most)
                return "takes a whole number from " + std::to_string(least) +
                       (most == 1'000'000'000 ? " up" : " to " + std::to_string(most)) + ", not \"" + text + "\"";
            return {};
        },
        "N>=" + std::to_string(least));
}

// A seed: any 64-bit unsigned number, and nothing past it. strtoull would take "-1" as the
// largest and clamp what is too large to it, so two different seeds would play one run.
CLI::Validator seedNumber() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            char* end = nullptr;
            errno = 0;
            const bool digits = !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
            if (digits) std::strtoull(text.c_str(), &end, 10);
            if (!digits || errno == ERANGE)
                return "takes a whole number from 0 to 18446744073709551615, not \"" + text + "\"";
            return {};
        },
        "0..18446744073709551615");
}

// A time in seconds above 0, said plainly when it is not one.
CLI::Validator positiveSeconds() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            char* end = nullptr;
            const double value = std::strtod(text.c_str(), &end);
            if (text.empty() || *end != '\0' || !(value > 0) || value > 1e9)
                return "takes a number of seconds above 0, not \"" + text + "\"";
            return {};
        },
        "SECONDS>0");
}

// Every wrong use of the options said as the program says its other refusals.
std::string failureMessage(const CLI::App* app, const CLI::Error& e) {
    std::string text = "campaign: " + std::string(e.what()) + "\n";
    std::string command = "campaign";
    for (const CLI::App* sub : app->get_subcommands()) command += " " + sub->get_name();
    return text + "(" + command + " --help tells more)\n";
}

int runCampaign(int argc, char** argv) {
    // Past a file-size limit a write fails with EFBIG instead of ending the program, so a save
    // fails as on a full disk: the game goes on and says what was not saved.
    std::signal(SIGXFSZ, SIG_IGN);
    // Named here, not after argv[0]: usage lines say "campaign", not the path it was started by.
    CLI::App app{"Frontline Campaign: the game logic of a phone FPS campaign, played and checked from the command line.",
                 "campaign"};
    app.failure_message(failureMessage);
    app.require_subcommand(1);
    app.set_version_flag("--version", std::string("campaign ") + campaign::kVersion);

    runner::RunOptions run;
    std::string runProfile;
    CLI::App* runCommand = app.add_subcommand(
        "run", "Run scenario files, each in a fresh run of the game; exit 0 when all pass, 1 when an expectation "
               "failed, 2 on an error");
    // Required of people, not of -j's workers, which take their files as they go.
    CLI::Option* runFilesOption =
        runCommand->add_option("FILE", run.files, "scenario files, or folders whose .scn files run in sorted order");
    CLI::Option* runProfileOption =
        runCommand->add_option("--profile", runProfile, "run every file on this profile instead of a temporary one");
    runCommand->add_flag("--verbose", run.verbose, "copy the game's log to stderr and print each file's time");
    std::string runJUnit, runSuiteName, runWorker;
    CLI::Option* runJUnitOption = runCommand->add_option("--junit", runJUnit, "write a JUnit XML report to this file");
    runCommand->add_flag("--json", run.json, "print a JSON line per file instead of the text line");
    CLI::Option* runSuiteNameOption =
        runCommand->add_option("--suite-name", runSuiteName, "the JUnit report's suite name (default \"campaign run\")");
    runCommand->add_option("-j,--jobs", run.jobs, "run the files in N processes at once")->check(wholeNumberFrom(1));
    runCommand->add_option("--filter", run.filters,
                           "run only the files that match: a glob over the path's end (spin/*.scn), or text the path "
                           "holds; may repeat, a file matching any runs")
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
        ->allow_extra_args(false);
    runCommand->add_option("--exclude", run.excludes, "leave out the files that match, as --filter matches; may repeat")
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
        ->allow_extra_args(false);
    std::string runTuning;
    CLI::Option* runTuningOption = runCommand->add_option(
        "--tuning", runTuning, "run every file with the game's values from this tuning file (campaign autoplay --print-tuning)");
    // How -j's worker processes are started; not for people.
    CLI::Option* runWorkerOption = runCommand->add_option("--worker", runWorker)->group("");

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
        ->check(wholeNumberFrom(1, 2147483647));
    std::string playClock;
    CLI::Option* playClockOption = playCommand->add_option(
        "--clock", playClock, "start the device clock at \"YYYY-MM-DD HH:MM:SS\" instead of the machine's time");
    std::int32_t playSeed = 0;
    CLI::Option* playSeedOption = playCommand->add_option(
        "--seed", playSeed, "seed the random draws with N (0 to 2147483647) instead of one from the machine")
        ->check(wholeNumberFrom(0, 2147483647));
    std::string playTuning;
    CLI::Option* playTuningOption = playCommand->add_option(
        "--tuning", playTuning, "play with the game's values from this tuning file (campaign autoplay --print-tuning)");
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
            ->check(wholeNumberFrom(1));
    autoplayCommand->add_option("--seed", autoplayOptions.seed, "the seed of the player's choices (default 1)")
        ->check(seedNumber());
    autoplayCommand->add_flag("--no-videos", autoplayOptions.noVideos, "a player who never watches a video");
    autoplayCommand->add_option("--runs", autoplayOptions.runs, "runs, with seeds from --seed upward (default 1)")
        ->check(wholeNumberFrom(1));
    autoplayCommand->add_option("-j,--jobs", autoplayOptions.jobs, "play N runs at once, each in a process of its own")
        ->check(wholeNumberFrom(1));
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
            ->check(wholeNumberFrom(1));
    autoplayCommand->add_option("--sessions-per-day", autoplayOptions.sessionsPerDay, "... over this many starts of the app (default 1)")
        ->check(wholeNumberFrom(1));
    CLI::Option* autoplayCompareOption = autoplayCommand->add_option(
        "--compare", autoplayCompare, "play the tuning (or the defaults) and this tuning file on the same seeds, side by side");
    CLI::Option* autoplaySweepOption = autoplayCommand->add_option(
        "--sweep", autoplaySweep, "play each value of a tuning key: KEY=V1,V2,... or KEY=FROM:TO:STEP");
    CLI::Option* autoplayShardOption =
        autoplayCommand->add_option("--shard", autoplayShard, "play the I-th of N shares of the runs into --report, for --merge");
    autoplayCommand->add_option("--merge", autoplayMerge, "make one --report from these shards' report folders");

    explore::ExploreOptions exploreOptions;
    std::int64_t exploreMoves = 0;
    std::string exploreReport;
    CLI::App* exploreCommand = app.add_subcommand(
        "explore", "Search the game's screens toward every handler, from fresh starts; exit 0 when no fault was found, 1 "
                   "when one was (each shrunk to a scenario), 2 on an error");
    exploreCommand->add_option("--seconds", exploreOptions.search.seconds, "search this long (default 60)")
        ->check(positiveSeconds());
    CLI::Option* exploreMovesOption =
        exploreCommand->add_option("--moves", exploreMoves, "search this many moves instead: the same seed gives the same files")
            ->check(wholeNumberFrom(1));
    exploreCommand->add_option("--seed", exploreOptions.search.seed, "the seed of the search's choices (default 1)")
        ->check(seedNumber());
    CLI::Option* exploreReportOption = exploreCommand->add_option(
        "--report", exploreReport, "write coverage.csv, map.html, paths/*.scn and faults/*.scn into this folder");
    exploreCommand->add_option("-j,--jobs", exploreOptions.jobs, "N searches at once, each in a process of its own")
        ->check(wholeNumberFrom(1, explore::mostJobs()));
    exploreCommand->add_option("--move-seconds", exploreOptions.moveSeconds,
                               "a move that runs longer than this on the machine's clock is a hang (default 10)")
        ->check(positiveSeconds());

    // CLI11 would only say that the word was not expected, or that a sub-command is required; a
    // player who mistyped the command needs to hear which word and what the commands are.
    std::string names;
    bool known = false;
    for (const CLI::App* sub : app.get_subcommands([](CLI::App*) { return true; })) {
        names += (names.empty() ? "" : ", ") + sub->get_name();
        known = known || (argc >= 2 && sub->get_name() == argv[1]);
    }
    if (argc >= 2 && !known) {
        const std::string first = argv[1];
        if (!first.starts_with('-')) {
            std::cerr << "campaign: unknown sub-command \"" << first << "\"; the sub-commands are " << names
                      << " (campaign --help tells more)\n";
            return 2;
        }
        if (first != "-h" && first != "--help" && first != "--version") {
            std::cerr << "campaign: unknown option \"" << first << "\"; a sub-command comes first: " << names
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
        if (*runSuiteNameOption) run.suiteName = runSuiteName;
        if (*runTuningOption) run.tuningPath = runTuning;
        if (*runWorkerOption) run.workerFolder = runWorker;
        else if (!*runFilesOption) {
            std::cerr << "campaign: run needs a scenario file or folder (campaign run --help tells more)\n";
            return 2;
        }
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
    if (exploreCommand->parsed()) {
        if (*exploreMovesOption) exploreOptions.search.moves = exploreMoves;
        if (*exploreReportOption) exploreOptions.reportFolder = exploreReport;
        return app::runExploreCommand(exploreOptions, std::cout, std::cerr);
    }
    if (*playProfileOption) play.profilePath = playProfile;
    if (*playRecordOption) play.recordPath = playRecord;
    if (*playClockOption) play.clock = playClock;
    if (*playSeedOption) play.seed = playSeed;
    if (*playTuningOption) play.tuningPath = playTuning;
    return play::playGame(play);
}

}  // namespace

// What the machine could not give (memory, a thread) ends the program with a message and
// status 2, as any other error does, never with an abort.
int main(int argc, char** argv) {
    try {
        return runCampaign(argc, argv);
    } catch (const std::bad_alloc&) {
        std::cerr << "campaign: there is not enough memory\n";
    } catch (const std::exception& error) {
        std::cerr << "campaign: " << error.what() << "\n";
    }
    return 2;
}
