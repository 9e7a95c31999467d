#include "app/run/Workers.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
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

runner::FileOutcome missing(const std::string& file, const std::string& why, std::size_t line) {
    runner::FileOutcome o;
    o.verdict = runner::Verdict::Error;
    o.file = file;
    if (line > 0) o.lineNumber = line;
    o.message = "the run of this file " + why;
    o.line = runner::outcomeLine(o);
    return o;
}

// The number of the line a worker's file is running, in a file of the run's folder that the
// worker maps into its memory: a store per line costs nothing, and the number outlives a crash.
class LineReached {
public:
    explicit LineReached(const fs::path& file) {
        const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0) return;
        if (::ftruncate(fd, sizeof(std::uint64_t)) == 0) {
            void* at = ::mmap(nullptr, sizeof(std::uint64_t), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
            if (at != MAP_FAILED) line_ = static_cast<volatile std::uint64_t*>(at);
        }
        ::close(fd);
    }
    ~LineReached() {
        if (line_) ::munmap(const_cast<std::uint64_t*>(line_), sizeof(std::uint64_t));
    }
    LineReached(const LineReached&) = delete;
    LineReached& operator=(const LineReached&) = delete;
    void set(std::size_t line) {
        if (line_) *line_ = line;
    }
    // What a worker that is gone left in the file; 0 when nothing.
    static std::size_t read(const fs::path& file) {
        std::uint64_t line = 0;
        std::ifstream in(file, std::ios::binary);
        in.read(reinterpret_cast<char*>(&line), sizeof line);
        std::error_code ec;
        fs::remove(file, ec);
        return in ? static_cast<std::size_t>(line) : 0;
    }

private:
    volatile std::uint64_t* line_ = nullptr;
};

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
    if (options.profilePath) args.insert(args.end(), {"--profile", fs::absolute(*options.profilePath).string()});
    if (options.tuningPath) {
        std::error_code ec;
        const fs::path tuning = fs::absolute(*options.tuningPath, ec);
        args.insert(args.end(), {"--tuning", ec ? *options.tuningPath : tuning.string()});
    }
    const auto printedFile = [&](std::size_t i) { return folder->path() / (std::to_string(i) + ".out"); };
    runner::WorkerPool pool([&](std::string& why) { return ChildProcess::start(args, why); },
                            static_cast<std::size_t>(options.jobs), options.timeoutSeconds);
    // Shown in the order the files were given, each once it and those before it are done.
    std::vector<std::optional<runner::FileOutcome>> done(files.size());
    std::size_t shown = 0;
    bool failed = false;
    pool.run(
        files.size(), [&](std::size_t i) { return std::to_string(i) + '\0' + files[i]; },
        [&](std::size_t i, runner::TaskOutcome outcome) {
            std::optional<runner::FileOutcome> o = outcome.answer ? runner::outcomeFromJson(*outcome.answer) : std::nullopt;
            if (o) {
                // The name as given, byte for byte: JSON carries only UTF-8.
                o->file = files[i];
                o->line = runner::outcomeLine(*o);
            }
            const std::size_t reached = LineReached::read(folder->path() / (std::to_string(i) + ".line"));
            done[i] = o ? *o : missing(files[i], outcome.answer ? "gave no readable result" : outcome.failure, reached);
            failed = failed || done[i]->verdict != runner::Verdict::Pass;
            for (; shown < files.size() && done[shown]; ++shown) {
                printed << printedBy(printedFile(shown)) << std::flush;
                results.add(*done[shown]);
            }
        },
        [&] { return stopAsked() || (options.failFast && failed); });
    return 0;
}

int runAsWorker(const RunOptions& options) {
    // The files' throw-away profiles inside the run's folder, which the run removes: a file
    // whose game crashed or was ended leaves nothing behind.
    ::setenv("TMPDIR", options.workerFolder->c_str(), 1);
    runner::RunSettings settings = settingsFor(options);
    const bool served = runner::serveTasks(STDIN_FILENO, STDOUT_FILENO, [&](const std::string& task) {
        const std::size_t split = task.find('\0');
        const std::string index = task.substr(0, split), file = task.substr(split + 1);
        LineReached reached(fs::path(*options.workerFolder) / (index + ".line"));
        settings.onLine = [&reached](std::size_t line) { reached.set(line); };
        std::ofstream printed(fs::path(*options.workerFolder) / (index + ".out"), std::ios::binary);
        const runner::FileOutcome outcome = runner::ScenarioFileRunner(settings, printed).runFile(file);
        return runner::jsonLine(outcome);
    }, stopAsked);
    return served ? 0 : 2;
}

}  // namespace app
