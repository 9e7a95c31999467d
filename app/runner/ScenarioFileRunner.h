#pragma once

#include <cstdio>
#include <ostream>
#include <string>
#include <string_view>

#include "app/runner/GameSession.h"
#include "app/runner/ProfileOpener.h"

namespace runner {

enum class Verdict { Pass, Failed, Error };

struct FileOutcome {
    Verdict verdict = Verdict::Pass;
    std::string line;  // "PASS file", "FILE:LINE: expected ..., got ..." or "FILE:LINE: error: ..."
};

struct RunSettings {
    SceneRegistration registerScenes;
    ProfileOpener openProfile = openTemporaryProfile;
    std::FILE* logCopy = nullptr;  // --verbose: the log goes here too
};

// Runs scenario files, each in a fresh run of the game. What `screen`, `profile show` and
// `help` print goes to `out`.
class ScenarioFileRunner {
public:
    ScenarioFileRunner(RunSettings settings, std::ostream& out) : settings_(std::move(settings)), out_(out) {}

    FileOutcome runFile(const std::string& path);
    // A scenario given as text, named `name` in its lines.
    FileOutcome runText(std::string_view name, std::string_view text);

private:
    RunSettings settings_;
    std::ostream& out_;
};

}  // namespace runner
