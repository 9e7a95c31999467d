#pragma once

#include <iostream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tools/runner/ScenarioFileRunner.h"

namespace runner {

struct RunOptions {
    std::vector<std::string> files;          // files, and folders whose .scn files run in sorted order
    std::optional<std::string> profilePath;  // --profile: every file runs on this profile
    bool verbose = false;                    // the log to stderr, and each file's time
    bool json = false;                       // a JSON line per file instead of the text line
    std::optional<std::string> junitPath;    // --junit FILE: a JUnit XML report
    std::optional<std::string> suiteName;    // --suite-name: the JUnit suite's name
    int jobs = 1;                            // -j N: files run in N processes at once
    // --filter PATTERN (any of them) and --exclude PATTERN (none of them): a pattern with * ? or
    // [ is a glob over the path or any of its trailing parts (spin/*.scn); else text the path holds.
    std::vector<std::string> filters;
    std::vector<std::string> excludes;
    // --tuning FILE: every file runs with the game's values from this tuning file.
    std::optional<std::string> tuningPath;
    // A worker process that -j started: takes files from its standard input, writes what each
    // prints into this folder and each outcome's JSON line to its standard output.
    std::optional<std::string> workerFolder;
};

// `campaign run FILE...`: one line per file, then "N passed, M failed". Returns the exit
// status: 0 when all passed, 2 when any file stopped on an error, else 1. SIGINT, SIGTERM,
// SIGHUP and SIGPIPE stop the run at the next frame; the workers end, the temporary folders
// and reports under way are removed, and the program ends by that signal.
int runScenarios(const RunOptions& options, std::ostream& out);
// The same with the runner's settings given (scenes, profiles), for tests.
int runScenarios(const std::vector<std::string>& files, const RunSettings& settings, std::ostream& out);

// How the outcomes are shown and reported, whoever ran the files.
struct Reporting {
    bool json = false;
    bool verbose = false;
    std::optional<std::string> junitPath;
    std::optional<std::string> suiteName;
};
// With --json only JSON lines go to `out`; the closing line then goes to `human` as well.
int runScenarios(const std::vector<std::string>& files, const RunSettings& settings, const Reporting& reporting,
                 std::ostream& out, std::ostream& human = std::cerr);

// The files a run takes from its arguments, filtered; false and the reason when that is none
// or a folder holds no scenario.
bool scenarioFiles(const RunOptions& options, std::vector<std::string>& files, std::string& error);

}  // namespace runner
