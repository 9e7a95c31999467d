#pragma once

#include <iostream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tools/runner/RunResults.h"
#include "tools/runner/ScenarioFileRunner.h"

namespace app {

struct RunOptions {
    std::vector<std::string> files;          // files, and folders whose .scn files run in sorted order
    std::optional<std::string> profilePath;  // --profile: every file runs on this profile
    bool verbose = false;                    // the log to stderr, and each file's time
    bool json = false;                       // a JSON line per file instead of the text line
    std::optional<std::string> junitPath;    // --junit FILE: a JUnit XML report
    std::optional<std::string> suiteName;    // --suite-name: the JUnit suite's name
    int jobs = 1;                            // -j N: files run in N processes at once
    // --filter PATTERN (any of them) and --exclude PATTERN (none of them), as runner::selectFiles takes them.
    std::vector<std::string> filters;
    std::vector<std::string> excludes;
    // --tuning FILE: every file runs with the game's values from this tuning file.
    std::optional<std::string> tuningPath;
    bool list = false;                   // --list: the files a run would take, one a line, none run
    bool failFast = false;               // -x, --fail-fast: no file is started after one failed
    std::optional<std::string> shard;    // --shard I/N: the I-th of every N files, as taken
    std::optional<int> durations;        // --durations N: the N slowest files after the closing line
    // --timeout SECONDS: a file that runs longer, in machine time, is ended and reported so.
    double timeoutSeconds = 60;
    // A worker process that the run started: takes files from its standard input, writes what each
    // prints into this folder and each outcome's JSON line to its standard output.
    std::optional<std::string> workerFolder;
};

// `campaign run FILE...`: one line per file, then "N passed, M failed". Each file runs in a
// worker process (-j of them at once), so that a file whose game crashes or outlives --timeout
// is reported with the line it reached and the run goes on. Returns the exit
// status: 0 when all passed, 2 when any file stopped on an error, else 1. SIGINT, SIGTERM,
// SIGHUP and SIGPIPE stop the run at the next frame; the workers end, the temporary folders
// and reports under way are removed, and the program ends by that signal.
int runScenarios(const RunOptions& options, std::ostream& out);
// The files run in this process with the runner's settings given (scenes, profiles), for tests.
// With --json only JSON lines go to `out`; the closing line then goes to `human` as well.
int runScenarios(const std::vector<std::string>& files, const runner::RunSettings& settings,
                 const runner::Reporting& reporting, std::ostream& out, std::ostream& human = std::cerr);
int runScenarios(const std::vector<std::string>& files, const runner::RunSettings& settings, std::ostream& out);

// The scenes the files of a run play: the game's, unless a test program gives others (scenes
// that crash or hang, which the program itself does not have).
void setRunScenes(script::SceneRegistration scenes);

// The settings a run of the program gives its files: the game's scenes, a temporary profile
// file each or --profile, the log copied with --verbose.
runner::RunSettings settingsFor(const RunOptions& options);

}  // namespace app
