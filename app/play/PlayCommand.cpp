#include "app/play/PlayCommand.h"

#include <CLI/CLI.hpp>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "tools/prompt/LiveCompletion.h"
#include "tools/prompt/SessionFiles.h"
#include "tools/prompt/MachineClock.h"
#include "tools/prompt/PromptSession.h"
#include "tools/prompt/StreamLineReader.h"
#include "tools/prompt/TerminalLineReader.h"
#include "app/common/OptionChecks.h"
#include "app/common/ProfileFiles.h"
#include "tools/tuning/Tuning.h"
#include "tools/inspect/ValueText.h"
#include "platform/fps/EnemyAttack.h"
#include "platform/store/SqliteStore.h"
#include "scenes/Scenes.h"
#include "tools/explore/ProfileInvariants.h"

namespace app {

namespace fs = std::filesystem;

namespace {

int fail(const std::string& message) {
    std::cerr << "campaign: " << message << '\n';
    return 2;
}

// The advice under a refusal: moving a file aside helps only one that is damaged or not a
// profile, and only when --new-profile has not just done so.
std::string adviceFor(platform::SqliteStore::Refusal refusal, bool newProfileGiven) {
    switch (refusal) {
        case platform::SqliteStore::Refusal::Damaged:
            if (!newProfileGiven) return "\nThe file was left as it is; --new-profile moves it aside and starts a new one.";
            return "\nThe file was left as it is.";
        case platform::SqliteStore::Refusal::LeftAsItIs: return "\nThe file was left as it is.";
        case platform::SqliteStore::Refusal::NoFile: break;
    }
    return {};
}

// A seed from the machine's entropy, within what `random seed` and --seed take.
std::int32_t machineSeed() {
    std::random_device device;
    return static_cast<std::int32_t>(device() & 0x7FFFFFFFu);
}

}  // namespace

CLI::App* PlayCommand::addTo(CLI::App& program) {
    CLI::App* play = program.add_subcommand("play", "Play at the interactive prompt on your own profile");
    play->add_option("--profile", options_.profilePath, "play on this profile file instead of your own");
    play->add_flag("--verbose", options_.verbose, "copy the game's log to stderr instead of campaign.log");
    play->add_flag("--new-profile", options_.newProfile, "move the profile aside (kept as NAME.damaged-N) and start a new one");
    play->add_option("--commit-report-fd", options_.commitReportFd,
                     "write a \"committed frame N\" line to this open file descriptor after each save")
        ->check(wholeNumberFrom(1, 2147483647));
    play->add_option("--clock", options_.clock,
                     "start the device clock at \"YYYY-MM-DD HH:MM:SS\" instead of the machine's time");
    play->add_option("--seed", options_.seed, "seed the random draws with N (0 to 2147483647) instead of one from the machine")
        ->check(wholeNumberFrom(0, 2147483647));
    play->add_option("--tuning", options_.tuningPath,
                     "play with the game's values from this tuning file (campaign autoplay --print-tuning)");
    play->add_option("--record", options_.recordPath, "keep the session as a scenario file that campaign run replays");
    return play;
}

int playGame(const PlayOptions& options) {
    const bool ownProfile = !options.profilePath;
    std::optional<fs::path> path = options.profilePath ? std::optional<fs::path>(*options.profilePath)
                                                       : platform::defaultProfilePath();
    if (options.commitReportFd) {
        // A descriptor open for reading only would take no report, and the reader would wait in vain.
        const int mode = fcntl(*options.commitReportFd, F_GETFL);
        if (mode == -1)
            return fail("--commit-report-fd " + std::to_string(*options.commitReportFd) + " is not an open file descriptor");
        if ((mode & O_ACCMODE) == O_RDONLY)
            return fail("--commit-report-fd " + std::to_string(*options.commitReportFd) +
                        " is open for reading only; the reports need a descriptor open for writing");
    }
    if (!path)
        return fail("no data folder for the profile: set XDG_DATA_HOME or HOME, or give --profile PATH");
    // A session starts at the machine's own time, so that days and hours pass between sessions
    // as they do for the player; --clock sets another start.
    int machineOffset = 0;
    platform::LocalDateTime clockStart = prompt::machineLocalTime(&machineOffset);
    if (machineOffset != clockStart.utcOffsetMinutes)
        std::cerr << "campaign: the machine's time zone is " << std::abs(machineOffset) / 60 << " h "
                  << std::abs(machineOffset) % 60 << " min " << (machineOffset < 0 ? "behind" : "ahead of")
                  << " UTC, farther than any place; the game keeps its time at " << (machineOffset < 0 ? "-" : "+")
                  << prompt::kFarthestUtcOffsetMinutes / 60 << ":00, the farthest it takes\n";
    if (options.clock) {
        std::optional<platform::LocalDateTime> given = prompt::parseClockOption(*options.clock, clockStart.utcOffsetMinutes);
        if (!given)
            return fail("--clock " + inspect::quoted(*options.clock) +
                        " is not a date and time of the form \"YYYY-MM-DD HH:MM:SS\"");
        clockStart = *given;
    }
    // A tuning that cannot be played is refused before the profile is touched.
    std::optional<tuning::Tuning> tuning;
    if (options.tuningPath) {
        tuning::TuningRead read = tuning::readPlayableTuning(*options.tuningPath);
        if (!read.tuning) return fail("--tuning: " + read.error);
        tuning = std::move(read.tuning);
    }
    // A recording that could not be kept is refused before anything is played.
    if (options.recordPath && !std::ofstream(*options.recordPath, std::ios::binary | std::ios::trunc))
        return fail("cannot write the recording to " + inspect::quoted(*options.recordPath));

    std::error_code ec;
    if (options.newProfile && fs::exists(*path, ec)) {
        auto moved = platform::SqliteStore::moveAside(*path);
        if (!moved.movedTo) return fail(moved.error);
        std::cout << "The old profile is kept as " << moved.movedTo->string() << "; starting a new one.\n";
    }
    app::OpenedProfile profile = app::openProfileAt(*path, ownProfile);
    if (!profile.store) return fail(profile.error + adviceFor(profile.refusal, options.newProfile));
    if (options.commitReportFd && profile.file)
        profile.file->onDurable([fd = *options.commitReportFd](std::int64_t frame) { prompt::reportCommit(fd, frame); });

    prompt::LogFile logFile;
    std::FILE* logCopy = stderr;
    if (!options.verbose) {
        logFile = prompt::openLog(path->parent_path() / "campaign.log");
        logCopy = logFile.get();
    }

    // A reader that went away, of the screen or of the commit reports, must not end the game
    // before its exit commit; a closed standard output ends the session below instead.
    std::signal(SIGPIPE, SIG_IGN);
    int status = 0;
    bool outputClosed = false;
    {
        // The tuned values hold for the whole session and go back with it.
        std::optional<tuning::TunedCatalogues> tuned;
        if (tuning) tuned.emplace(*tuning);
        script::GameSession session(std::move(profile.store), scenes::registerScenes, logCopy);
        session.setProfileRules(explore::gameProfileRules());
        session.platform().device.setUtcOffset(clockStart.utcOffsetMinutes);
        session.platform().device.setClock(clockStart);
        // Each session draws differently, as on a phone; the seed goes into a recording, so the
        // session replays.
        const std::int32_t seed = options.seed ? *options.seed : machineSeed();
        session.platform().random.reseed(static_cast<unsigned>(seed));
        // A player at the prompt is fired at; a scenario file is not unless it asks (fps attacks on).
        fps::setEnemyAttacks(true);
        const bool interactive = isatty(STDIN_FILENO) == 1;
        if (interactive)
            std::cout << "Playing on the profile " << path->string() << " (random seed " << seed
                      << "; --seed " << seed << " draws the same). Type help for the commands, quit to leave.\n";
        prompt::PromptSession prompt(session, std::cout, interactive);
        if (std::string error; options.recordPath && !prompt.startRecording(*options.recordPath, error)) return fail(error);
        prompt.boot();
        if (interactive) {
            prompt::TerminalLineReader reader([&session] { return prompt::promptLine(session); }, prompt::historyFile(platform::defaultProfilePath()),
                                      [&session](std::string_view line) {
                                          return prompt::promptCandidates(session.engine(), line);
                                      });
            prompt::UntilOutputCloses lines(reader, std::cout);
            prompt.run(lines);
        } else {
            prompt::StreamLineReader reader(std::cin);
            prompt::UntilOutputCloses lines(reader, std::cout);
            prompt.run(lines);
        }
        status = prompt.exitStatus();
        outputClosed = !(std::cout << std::flush);
        // Waits for the writer: whatever it commits now is reported as the last frame's.
        platform::CommitResult saved = session.platform().store().commit();
        if (!saved.ok) status = fail("the profile " + inspect::quoted(path->string()) + " was not saved: " + saved.error);
    }
    if (outputClosed) status = fail("the standard output was closed, so the game ended there");
    std::cout << std::flush;
    return status;
}

}  // namespace app
