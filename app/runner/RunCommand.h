#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/runner/ScenarioFileRunner.h"

namespace runner {

struct RunOptions {
    std::vector<std::string> files;
    std::optional<std::string> profilePath;  // --profile: every file runs on this profile
    bool verbose = false;                    // the log to stderr, and each file's time
    bool json = false;                       // a JSON line per file instead of the text line
    std::optional<std::string> junitPath;    // --junit FILE: a JUnit XML report
    int jobs = 1;                            // -j N: files run in N processes at once
    std::optional<std::string> filter;       // --filter TEXT: only the files whose path holds it
    // A process that -j started: runs its file and writes the outcome's JSON line here, and
    // prints only what the file itself prints.
    std::optional<std::string> reportPath;
};

// `campaign run FILE...`: one line per file, then "N passed, M failed". Returns the exit
// status: 0 when all passed, 2 when any file stopped on an error, else 1.
int runScenarios(const RunOptions& options, std::ostream& out);
// The same with the runner's settings given (scenes, profiles), for tests.
int runScenarios(const std::vector<std::string>& files, const RunSettings& settings, std::ostream& out);

// How the outcomes are shown and reported, whoever ran the files.
struct Reporting {
    bool json = false;
    bool verbose = false;
    std::optional<std::string> junitPath;
};
int runScenarios(const std::vector<std::string>& files, const RunSettings& settings, const Reporting& reporting,
                 std::ostream& out);

}  // namespace runner
