#include "app/run/Workers.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>

#include "app/common/ChildProcess.h"
#include "app/common/TemporaryFolder.h"
#include "tools/runner/RunReports.h"
#include "tools/runner/WorkerPool.h"

namespace app {

namespace fs = std::filesystem;

namespace {

bool stopAsked() { return script::GameSession::stopSignal != 0; }

// What a file printed in its worker, taken from the folder.
std::string printedBy(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    in.close();
    std::error_code ec;
    fs::remove(file, ec);
    return text.str();
}

runner::FileOutcome missing(const std::string& file, const std::string& why) {
    runner::FileOutcome o;
    o.verdict = runner::Verdict::Error;
    o.file = file;
    o.message = "the run of this file " + why;
    o.line = runner::outcomeLine(o);
    return o;
}

}  // namespace

int runInWorkers(const RunOptions& options, const std::vector<std::string>& files, runner::RunResults& results,
                 std::ostream& printed) {
    std::string error;
    std::unique_ptr<TemporaryFolder> folder = TemporaryFolder::create(error);
    if (!folder) {
        std::cerr << "campaign: " << error << '\n';
        return 2;
    }
    std::vector<std::string> args = {"run", "--worker", folder->path().string()};
    if (options.verbose) args.push_back("--verbose");
    if (options.tuningPath) {
        std::error_code ec;
        const fs::path tuning = fs::absolute(*options.tuningPath, ec);
        args.insert(args.end(), {"--tuning", ec ? *options.tuningPath : tuning.string()});
    }
    const auto printedFile = [&](std::size_t i) { return folder->path() / (std::to_string(i) + ".out"); };
    runner::WorkerPool pool([&](std::string& why) { return ChildProcess::start(args, why); },
                            static_cast<std::size_t>(options.jobs));
    // Shown in the order the files were given, each once it and those before it are done.
    std::vector<std::optional<runner::FileOutcome>> done(files.size());
    std::size_t shown = 0;
    pool.run(
        files.size(), [&](std::size_t i) { return std::to_string(i) + '\0' + files[i]; },
        [&](std::size_t i, runner::TaskOutcome outcome) {
            std::optional<runner::FileOutcome> o = outcome.answer ? runner::outcomeFromJson(*outcome.answer) : std::nullopt;
            if (o) {
                // The name as given, byte for byte: JSON carries only UTF-8.
                o->file = files[i];
                o->line = runner::outcomeLine(*o);
            }
            done[i] = o ? *o : missing(files[i], outcome.answer ? "gave no readable result" : outcome.failure);
            for (; shown < files.size() && done[shown]; ++shown) {
                printed << printedBy(printedFile(shown)) << std::flush;
                results.add(*done[shown]);
            }
        },
        stopAsked);
    return 0;
}

int runAsWorker(const RunOptions& options) {
    const runner::RunSettings settings = settingsFor(options);
    const bool served = runner::serveTasks(STDIN_FILENO, STDOUT_FILENO, [&](const std::string& task) {
        const std::size_t split = task.find('\0');
        const std::string index = task.substr(0, split), file = task.substr(split + 1);
        std::ofstream printed(fs::path(*options.workerFolder) / (index + ".out"), std::ios::binary);
        const runner::FileOutcome outcome = runner::ScenarioFileRunner(settings, printed).runFile(file);
        return runner::jsonLine(outcome);
    }, stopAsked);
    return served ? 0 : 2;
}

}  // namespace app
