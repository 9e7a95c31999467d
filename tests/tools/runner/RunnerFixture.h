#pragma once

#include <sstream>
#include <string>
#include <string_view>

#include "platform/store/MemoryStore.h"
#include "tools/runner/RunnerTestScenes.h"
#include "tools/runner/ScenarioFileRunner.h"

namespace runner_test {

struct ScriptResult {
    runner::Verdict verdict;
    std::string line;    // the file's result line
    std::string output;  // what screen, profile show and help printed
};

inline runner::RunSettings testSettings() {
    runner::RunSettings settings;
    settings.registerScenes = registerTestScenes;
    settings.openProfile = [] { return runner::RunProfile{nullptr, std::make_unique<platform::MemoryStore>(), {}}; };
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
