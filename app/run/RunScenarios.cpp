#include "app/run/RunScenarios.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "app/common/ProfileFiles.h"
#include "app/common/ReplacedFile.h"
#include "tools/runner/FileSelection.h"
#include "tools/runner/StopSignals.h"
#include "tools/runner/RunReports.h"
#include "app/run/Workers.h"
#include "tools/tuning/Tuning.h"
#include "tools/inspect/ValueText.h"
#include "scenes/Scenes.h"
#include "tools/explore/ProfileInvariants.h"

namespace app {

namespace {

int fail(const std::string& message) {
    std::cerr << "campaign: " << message << '\n';
    return 2;
}

bool stopAsked() { return script::GameSession::stopSignal != 0; }

// The closing line, the JUnit report put in place, and the exit status.
int closed(runner::RunResults& results, ReplacedFile* junit, const runner::Reporting& reporting) {
    const int status = results.close();
    // A signal during the closing line leaves the earlier report in place.
    if (stopAsked() || !junit) return status;
    results.writeJUnit(junit->stream());
    if (std::string error; !junit->commit(error))
        return fail("cannot write the JUnit report to " + inspect::quoted(*reporting.junitPath) + ": " + error);
    return status;
}

// Opened before any file runs, so that a report that cannot be written stops the run first.
std::unique_ptr<ReplacedFile> openJUnit(const runner::Reporting& reporting, std::string& error) {
    if (!reporting.junitPath) return nullptr;
    std::string why;
    std::unique_ptr<ReplacedFile> file = ReplacedFile::open(*reporting.junitPath, why);
    if (!file) error = "cannot write the JUnit report to " + inspect::quoted(*reporting.junitPath) + ": " + why;
    return file;
}

int runAll(const RunOptions& options, std::ostream& out) {
    std::vector<std::string> files;
    if (std::string error; !runner::selectFiles({options.files, options.filters, options.excludes}, files, error))
        return fail(error);
    if (options.shard) {
        std::size_t i = 0, n = 0;
        char slash = 0, extra = 0;
        std::istringstream in(*options.shard);
        if (!(in >> i >> slash >> n) || slash != '/' || (in >> extra) || i < 1 || i > n)
            return fail("--shard takes I/N with 1 <= I <= N, not " + inspect::quoted(*options.shard));
        std::vector<std::string> share;
        for (std::size_t k = i - 1; k < files.size(); k += n) share.push_back(files[k]);
        if (share.empty()) return fail("--shard " + *options.shard + " leaves none of the files: nothing would be checked");
        files = std::move(share);
    }
    if (options.list) {
        for (const std::string& file : files) out << file << '\n';
        return 0;
    }
    const runner::Reporting reporting{options.json, options.verbose, options.junitPath, options.suiteName,
                                      options.durations};
    if (options.jobs > 1 && options.profilePath)
        return fail("-j runs the files at once, each on a profile of its own: it cannot share --profile");

    std::string error;
    std::unique_ptr<ReplacedFile> junit = openJUnit(reporting, error);
    if (!error.empty()) return fail(error);
    runner::RunResults results(reporting, out, std::cerr);
    // What the files print goes where the serial run sends it: stdout, or stderr beside JSON lines.
    if (const int status = runInWorkers(options, files, results, reporting.json ? std::cerr : out);
        status != 0 || stopAsked())
        return status;
    return closed(results, junit.get(), reporting);
}

}  // namespace

namespace {

script::SceneRegistration& runScenes() {
    static script::SceneRegistration scenes = scenes::registerScenes;
    return scenes;
}

}  // namespace

void setRunScenes(script::SceneRegistration scenes) { runScenes() = std::move(scenes); }

runner::RunSettings settingsFor(const RunOptions& options) {
    runner::RunSettings settings;
    settings.registerScenes = runScenes();
    settings.profileRules = explore::gameProfileRules;
    if (options.profilePath) {
        const std::string path = *options.profilePath;
        settings.openProfile = [path] { return forRun(openProfileAt(path)); };
    } else {
        settings.openProfile = [] { return forRun(openTemporaryProfile()); };
    }
    if (options.verbose) settings.logCopy = stderr;
    return settings;
}

int runScenarios(const std::vector<std::string>& files, const runner::RunSettings& settings, const runner::Reporting& reporting,
                 std::ostream& out, std::ostream& human) {
    std::string error;
    std::unique_ptr<ReplacedFile> junit = openJUnit(reporting, error);
    if (!error.empty()) return fail(error);
    // JSON Lines stay readable line by line: what the files print goes to stderr then.
    runner::ScenarioFileRunner runner(settings, reporting.json ? std::cerr : out);
    runner::RunResults results(reporting, out, human);
    for (const std::string& file : files) {
        if (stopAsked()) return 2;
        results.add(runner.runFile(file));
    }
    return closed(results, junit.get(), reporting);
}

int runScenarios(const std::vector<std::string>& files, const runner::RunSettings& settings, std::ostream& out) {
    return runScenarios(files, settings, runner::Reporting{}, out);
}

int runScenarios(const RunOptions& options, std::ostream& out) {
    // A tuning that cannot be played is refused before any file runs; a good one holds for
    // every file, each of which starts a fresh game with its values.
    std::optional<tuning::Tuning> tuning;
    if (options.tuningPath) {
        tuning::TuningRead read = tuning::readPlayableTuning(*options.tuningPath);
        if (!read.tuning) return fail("--tuning: " + read.error);
        tuning = std::move(read.tuning);
    }
    std::optional<tuning::TunedCatalogues> tuned;
    if (tuning) tuned.emplace(*tuning);
    int status = 0;
    {
        runner::StopSignals signals;
        try {
            status = options.workerFolder ? runAsWorker(options) : runAll(options, out);
        } catch (const script::StopRequested&) {
            // Everything the run made (profiles' folders, the report under way) is gone by now.
        }
    }
    if (const int signal = script::GameSession::stopSignal; signal != 0) runner::endBySignal(signal);
    return status;
}

}  // namespace app
