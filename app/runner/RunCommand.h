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
    bool verbose = false;
};

// `campaign run FILE...`: one line per file, then "N passed, M failed". Returns the exit
// status: 0 when all passed, 2 when any file stopped on an error, else 1.
int runScenarios(const RunOptions& options, std::ostream& out);
// The same with the runner's settings given (scenes, profiles), for tests.
int runScenarios(const std::vector<std::string>& files, const RunSettings& settings, std::ostream& out);

}  // namespace runner
