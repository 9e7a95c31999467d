#pragma once

#include <sstream>
#include <string>
#include <string_view>

#include "RunnerTestScenes.h"
#include "app/runner/ScenarioFileRunner.h"

namespace runner_test {

struct ScriptResult {
    runner::Verdict verdict;
    std::string line;    // the file's result line
    std::string output;  // what screen, profile show and help printed
};

inline runner::RunSettings testSettings() {
    runner::RunSettings settings;
    settings.registerScenes = registerTestScenes;
    settings.openProfile = app::openMemoryProfile;
    return settings;
}

// Runs a scenario, given as text, on the small test scenes, named "t.scn".
inline ScriptResult runScript(std::string_view text) {
    std::ostringstream out;
    runner::ScenarioFileRunner runner(testSettings(), out);
    runner::FileOutcome outcome = runner.runText("t.scn", text);
    return {outcome.verdict, outcome.line, out.str()};
}

}  // namespace runner_test
