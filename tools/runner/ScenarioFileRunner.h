#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "tools/script/GameSession.h"
#include "platform/KeyValueStore.h"

namespace runner {

// The profile a file runs on, opened afresh for each file: the store, or why there is none.
struct RunProfile {
    // Declared first so that it goes last, after the store: what the store stands in (a
    // throw-away folder).
    std::shared_ptr<void> keeper;
    std::unique_ptr<platform::KeyValueStore> store;
    std::string error;
};
using ProfileOpener = std::function<RunProfile()>;

enum class Verdict { Pass, Failed, Error };

struct FileOutcome {
    Verdict verdict = Verdict::Pass;
    std::string line;  // "PASS file", "FILE:LINE: expected ..., got ..." or "FILE:LINE: error: ..."
    // The same, taken apart for reports that a CI system reads.
    std::string file;
    std::optional<std::size_t> lineNumber;  // the line that failed; none for a pass or a fault of the whole file
    std::string message;                    // "expected ..., got ..." or what the error says; empty for a pass
    double seconds = 0;                     // how long the file ran, on the machine's clock
    std::int64_t frames = 0;                // the frames the game ran
};

struct RunSettings {
    script::SceneRegistration registerScenes;
    ProfileOpener openProfile;  // the program gives a temporary profile file, tests one in memory
    std::FILE* logCopy = nullptr;  // --verbose: the log goes here too
    std::function<std::unique_ptr<script::ProfileRules>()> profileRules;  // what `expect profile rules` checks
    // Told each line's number as it starts to run: what a worker keeps where its parent can read
    // it, should the game crash or hang on that line.
    std::function<void(std::size_t line)> onLine;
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
    FileOutcome runParsed(std::string_view name, std::string_view text);

    RunSettings settings_;
    std::ostream& out_;
};

}  // namespace runner
