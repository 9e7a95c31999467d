#include "app/runner/RunCommand.h"

#include "scenes/Scenes.h"

namespace runner {

int runScenarios(const std::vector<std::string>& files, const RunSettings& settings, std::ostream& out) {
    ScenarioFileRunner runner(settings, out);
    int passed = 0, failed = 0;
    bool anyError = false;
    for (const std::string& file : files) {
        FileOutcome outcome = runner.runFile(file);
        out << outcome.line << '\n' << std::flush;
        if (outcome.verdict == Verdict::Pass) {
            ++passed;
        } else {
            ++failed;
            anyError = anyError || outcome.verdict == Verdict::Error;
        }
    }
    out << passed << " passed, " << failed << " failed\n" << std::flush;
    if (anyError) return 2;
    return failed > 0 ? 1 : 0;
}

int runScenarios(const RunOptions& options, std::ostream& out) {
    RunSettings settings;
    settings.registerScenes = scenes::registerScenes;
    if (options.profilePath) {
        const std::string path = *options.profilePath;
        settings.openProfile = [path] { return openProfileAt(path); };
    }
    if (options.verbose) settings.logCopy = stderr;
    return runScenarios(options.files, settings, out);
}

}  // namespace runner
