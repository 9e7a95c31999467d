#include "app/play/PlayCommand.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>

#include "app/play/LiveCompletion.h"
#include "app/play/PromptSession.h"
#include "app/play/StreamLineReader.h"
#include "app/play/TerminalLineReader.h"
#include "app/runner/ProfileOpener.h"
#include "app/runner/ValueText.h"
#include "platform/store/SqliteStore.h"
#include "scenes/Scenes.h"

namespace play {

namespace fs = std::filesystem;

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const {
        if (f) std::fclose(f);
    }
};
using LogFile = std::unique_ptr<std::FILE, FileCloser>;

int fail(const std::string& message) {
    std::cerr << "campaign: " << message << '\n';
    return 2;
}

// The prompt's history lives in the program's own data folder, whichever profile is played.
std::optional<fs::path> historyFile() {
    std::optional<fs::path> own = platform::defaultProfilePath();
    std::error_code ec;
    if (!own || !fs::is_directory(own->parent_path(), ec)) return std::nullopt;
    return own->parent_path() / "history";
}

}  // namespace

int playGame(const PlayOptions& options) {
    const bool ownProfile = !options.profilePath;
    std::optional<fs::path> path = options.profilePath ? std::optional<fs::path>(*options.profilePath)
                                                       : platform::defaultProfilePath();
    if (!path)
        return fail("no data folder for the profile: set XDG_DATA_HOME or HOME, or give --profile PATH");

    std::error_code ec;
    if (options.newProfile && fs::exists(*path, ec)) {
        auto moved = platform::SqliteStore::moveAside(*path);
        if (!moved.movedTo) return fail(moved.error);
        std::cout << "The old profile is kept as " << moved.movedTo->string() << "; starting a new one.\n";
    }
    runner::OpenedProfile profile = runner::openProfileAt(*path, ownProfile);
    if (!profile.store)
        return fail(profile.error + "\nThe file was left as it is; --new-profile moves it aside and starts a new one.");

    LogFile logFile;
    std::FILE* logCopy = stderr;
    if (!options.verbose) {
        const fs::path logPath = path->parent_path() / "campaign.log";
        logFile.reset(std::fopen(logPath.c_str(), "a"));
        if (!logFile) std::cerr << "campaign: cannot write the log to " << runner::quoted(logPath.string()) << '\n';
        logCopy = logFile.get();
    }

    int status = 0;
    {
        runner::GameSession session(std::move(profile.store), scenes::registerScenes, logCopy);
        const bool interactive = isatty(STDIN_FILENO) == 1;
        if (interactive)
            std::cout << "Playing on the profile " << path->string() << ". Type help for the commands, quit to leave.\n";
        PromptSession prompt(session, std::cout, interactive);
        prompt.boot();
        if (interactive) {
            TerminalLineReader reader("campaign> ", historyFile(),
                                      [&session](std::string_view line) {
                                          return promptCandidates(session.engine(), line);
                                      });
            prompt.run(reader);
        } else {
            StreamLineReader reader(std::cin);
            prompt.run(reader);
        }
        status = prompt.exitStatus();
        platform::CommitResult saved = session.platform().store().commit();
        if (!saved.ok) status = fail("the profile " + runner::quoted(path->string()) + " was not saved: " + saved.error);
    }
    std::cout << std::flush;
    return status;
}

}  // namespace play
