#include "app/runner/RunCommand.h"

#include <fcntl.h>
#include <fnmatch.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "app/common/ChildProcess.h"
#include "app/common/ProfileFiles.h"
#include "app/common/ReplacedFile.h"
#include "tools/runner/RunReports.h"
#include "app/common/TemporaryFolder.h"
#include "tools/tuning/Tuning.h"
#include "tools/inspect/ValueText.h"
#include "scenes/Scenes.h"

namespace runner {

namespace fs = std::filesystem;

namespace {

// Returns the same status as a run with an error verdict, so callers can return the result
// directly.
int fail(const std::string& message) {
    std::cerr << "campaign: " << message << '\n';
    return 2;
}

std::string secondsText(double s) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3f", s);
    return buf;
}

bool stopAsked() { return GameSession::stopSignal != 0; }

// The signals that stop a run, caught for as long as this lives: each asks the frame under way
// to stop (no SA_RESTART, so a wait for the workers wakes too), and the earlier handlers come back.
class StopSignals {
public:
    StopSignals() {
        struct sigaction stop {};
        stop.sa_handler = [](int signal) { GameSession::stopSignal = signal; };
        sigemptyset(&stop.sa_mask);
        for (std::size_t i = 0; i < kSignals.size(); ++i) sigaction(kSignals[i], &stop, &previous_[i]);
    }
    ~StopSignals() {
        for (std::size_t i = 0; i < kSignals.size(); ++i) sigaction(kSignals[i], &previous_[i], nullptr);
    }
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

private:
    static constexpr std::array<int, 4> kSignals = {SIGINT, SIGTERM, SIGHUP, SIGPIPE};
    std::array<struct sigaction, 4> previous_{};
};

// Once everything the run made is gone: ends the program as the signal would have, so that a
// shell or CI system sees the usual status (130 for SIGINT, 143 for SIGTERM, ...).
[[noreturn]] void endBySignal(int signal) {
    std::cout.flush();
    std::cerr.flush();
    std::signal(signal, SIG_DFL);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, signal);
    sigprocmask(SIG_UNBLOCK, &set, nullptr);
    ::raise(signal);
    std::_Exit(128 + signal);
}

// Prints the outcomes in the order of the files as they come in, the closing line, the report.
class Results {
public:
    Results(const Reporting& reporting, std::ostream& out, std::ostream& human)
        : reporting_(reporting), out_(out), human_(human) {}

    void add(const FileOutcome& outcome) {
        if (reporting_.json) {
            out_ << jsonLine(outcome) << '\n';
        } else {
            out_ << outcome.line << '\n';
            if (reporting_.verbose)
                out_ << "  " << secondsText(outcome.seconds) << " s, " << outcome.frames << " frames\n";
        }
        // Flushed after each outcome so that it can be seen while later files are still running.
        out_ << std::flush;
        outcomes_.push_back(outcome);
    }

    // The closing line, the JUnit report put in place, and the exit status.
    int close(app::ReplacedFile* junit) {
        int passed = 0, failed = 0, errors = 0;
        for (const FileOutcome& o : outcomes_) {
            if (o.verdict == Verdict::Pass) ++passed;
            else ++failed;
            errors += o.verdict == Verdict::Error;
        }
        const int status = errors > 0 ? 2 : failed > 0 ? 1 : 0;
        const std::string closing = std::to_string(passed) + " passed, " + std::to_string(failed) + " failed\n";
        if (reporting_.json) {
            out_ << jsonSummary(passed, failed, errors, status) << '\n' << std::flush;
            human_ << closing << std::flush;
        } else {
            out_ << closing << std::flush;
        }
        // A signal during the closing line leaves the earlier report in place.
        if (stopAsked()) return status;
        if (junit) {
            writeJUnit(outcomes_, junitSuiteNow(reporting_.suiteName.value_or("campaign run")), junit->stream());
            if (std::string error; !junit->commit(error))
                return fail("cannot write the JUnit report to " + runner::quoted(*reporting_.junitPath) + ": " + error);
        }
        return status;
    }

private:
    const Reporting& reporting_;
    std::ostream& out_;
    std::ostream& human_;
    std::vector<FileOutcome> outcomes_;
};

// Opened before any file runs, so that a report that cannot be written stops the run first.
std::unique_ptr<app::ReplacedFile> openJUnit(const Reporting& reporting, std::string& error) {
    if (!reporting.junitPath) return nullptr;
    std::string why;
    std::unique_ptr<app::ReplacedFile> file = app::ReplacedFile::open(*reporting.junitPath, why);
    if (!file) error = "cannot write the JUnit report to " + runner::quoted(*reporting.junitPath) + ": " + why;
    return file;
}

// Runs the files in up to `jobs` worker processes of this program at once, each taking file
// after file over a socket until none is left: every file already runs in a fresh game, so a
// process of its own changes nothing but the wall time, and a worker costs its start-up once.
// What a file prints is kept and printed before its outcome, in the order the files were given.
class ParallelRun {
public:
    ParallelRun(const RunOptions& options, const std::vector<std::string>& files, Results& results, std::ostream& out)
        : options_(options), files_(files), results_(results), out_(out) {}

    ~ParallelRun() { endWorkers(); }

    int run() {
        std::string error;
        folder_ = app::TemporaryFolder::create(error);
        if (!folder_) return fail(error);
        done_.assign(files_.size(), std::nullopt);
        const std::size_t workers = std::min<std::size_t>(static_cast<std::size_t>(options_.jobs), files_.size());
        for (std::size_t w = 0; w < workers; ++w) {
            workers_.push_back(Worker{});
            startWorker(workers_.back());
        }
        std::size_t shown = 0;
        while (shown < files_.size()) {
            if (stopAsked()) return 0;
            std::vector<pollfd> fds;
            std::vector<Worker*> polled;
            for (Worker& w : workers_)
                if (w.child && w.current) {
                    fds.push_back({w.child->channel(), POLLIN, 0});
                    polled.push_back(&w);
                }
            if (fds.empty()) {
                // Every worker is gone and files are left: they failed to start.
                for (std::size_t i = 0; i < files_.size(); ++i)
                    if (!done_[i]) done_[i] = missing(i, "could not be started in a worker process");
            } else if (::poll(fds.data(), fds.size(), -1) < 0) {
                if (errno != EINTR) return fail("waiting for the workers failed: " + std::string(std::strerror(errno)));
            } else {
                for (std::size_t k = 0; k < fds.size(); ++k)
                    if (fds[k].revents != 0) readFrom(*polled[k]);
            }
            while (shown < files_.size() && done_[shown]) {
                out_ << printed(shown) << std::flush;
                results_.add(*done_[shown]);
                ++shown;
            }
        }
        endWorkers();
        return 0;
    }

private:
    struct Worker {
        std::unique_ptr<app::ChildProcess> child;
        std::string received;
        std::optional<std::size_t> current;
    };

    std::string path(std::size_t i) const { return (folder_->path() / (std::to_string(i) + ".out")).string(); }

    void startWorker(Worker& w) {
        std::vector<std::string> args = {"run", "--worker", folder_->path().string()};
        if (options_.verbose) args.push_back("--verbose");
        if (options_.tuningPath) {
            std::error_code ec;
            const fs::path tuning = fs::absolute(*options_.tuningPath, ec);
            args.insert(args.end(), {"--tuning", ec ? *options_.tuningPath : tuning.string()});
        }
        std::string error;
        w.child = app::ChildProcess::start(args, error);
        if (!w.child) return;
        w.received.clear();
        assignNext(w);
    }

    // Hands the worker the next file, or lets it go when none is left.
    void assignNext(Worker& w) {
        w.current.reset();
        if (next_ >= files_.size()) {
            closeWorker(w);
            return;
        }
        const std::size_t i = next_++;
        w.current = i;
        // A path holds any byte but NUL.
        std::string message = std::to_string(i);
        message += '\0';
        message += files_[i];
        message += '\0';
        if (!w.child->send(message)) workerEnded(w);
    }

    void readFrom(Worker& w) {
        const app::ChildProcess::Received got = w.child->receive(w.received);
        if (got == app::ChildProcess::Received::Interrupted) return;
        if (got == app::ChildProcess::Received::Ended) {
            workerEnded(w);
            return;
        }
        for (std::size_t end; w.current && (end = w.received.find('\n')) != std::string::npos;) {
            const std::string line = w.received.substr(0, end);
            w.received.erase(0, end + 1);
            const std::size_t i = *w.current;
            std::optional<FileOutcome> outcome = outcomeFromJson(line);
            if (!outcome) {
                done_[i] = missing(i, "gave no readable result");
            } else {
                // The name as given, byte for byte: JSON carries only UTF-8.
                outcome->file = files_[i];
                done_[i] = rebuildLine(*outcome);
            }
            assignNext(w);
        }
    }

    static FileOutcome rebuildLine(FileOutcome o) {
        if (o.verdict == Verdict::Pass) o.line = "PASS " + o.file;
        else if (!o.lineNumber) o.line = o.file + ": error: " + o.message;
        else o.line = o.file + ":" + std::to_string(*o.lineNumber) + ": " + (o.verdict == Verdict::Error ? "error: " : "") + o.message;
        return o;
    }

    // The worker's socket closed before its file's result came: its end becomes that file's
    // error, and a new worker takes the files that are left.
    void workerEnded(Worker& w) {
        const std::optional<std::size_t> file = w.current;
        const int status = closeWorker(w);
        if (!file) return;
        done_[*file] = missing(*file, app::endedHow(status) + (WIFSIGNALED(status) ? "" : " and no result"));
        w.current.reset();
        if (next_ < files_.size() && !stopAsked()) startWorker(w);
    }

    // Closes the socket (a worker that waits for a file then ends) and waits for the process.
    int closeWorker(Worker& w) {
        if (!w.child) return 0;
        const int status = w.child->wait();
        w.child.reset();
        return status;
    }

    // On a stop, workers still running a file are told to stop (they remove their own
    // folders) and waited for, so that none outlives the run.
    void endWorkers() {
        for (Worker& w : workers_)
            if (w.child && w.current) w.child->signal(SIGTERM);
        for (Worker& w : workers_) closeWorker(w);
    }

    FileOutcome missing(std::size_t i, const std::string& why) const {
        FileOutcome o;
        o.verdict = Verdict::Error;
        o.file = files_[i];
        o.message = "the run of this file " + why;
        o.line = o.file + ": error: " + o.message;
        return o;
    }

    std::string printed(std::size_t i) const {
        std::ifstream in(path(i), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        in.close();
        std::error_code ec;
        fs::remove(path(i), ec);
        return text.str();
    }

    const RunOptions& options_;
    const std::vector<std::string>& files_;
    Results& results_;
    std::ostream& out_;
    std::unique_ptr<app::TemporaryFolder> folder_;
    std::vector<Worker> workers_;
    std::vector<std::optional<FileOutcome>> done_;
    std::size_t next_ = 0;
};

RunSettings settingsFor(const RunOptions& options) {
    RunSettings settings;
    settings.registerScenes = scenes::registerScenes;
    if (options.profilePath) {
        const std::string path = *options.profilePath;
        settings.openProfile = [path] { return app::forRun(app::openProfileAt(path)); };
    } else {
        settings.openProfile = [] { return app::forRun(app::openTemporaryProfile()); };
    }
    if (options.verbose) settings.logCopy = stderr;
    return settings;
}

// Reads "INDEX\0PATH\0" from the parent; false at the end of the input or on a stop.
bool nextAssignment(std::string& pending, std::size_t& index, std::string& file) {
    for (;;) {
        const std::size_t a = pending.find('\0');
        const std::size_t b = a == std::string::npos ? a : pending.find('\0', a + 1);
        if (b != std::string::npos) {
            index = std::stoul(pending.substr(0, a));
            file = pending.substr(a + 1, b - a - 1);
            pending.erase(0, b + 1);
            return true;
        }
        char buffer[4096];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR && !stopAsked()) continue;
        if (n <= 0) return false;
        pending.append(buffer, static_cast<std::size_t>(n));
    }
}

// A worker that -j started: file after file from the parent, what each prints into the folder,
// each outcome's line back.
int runAsWorker(const RunOptions& options) {
    const RunSettings settings = settingsFor(options);
    std::string pending, file;
    std::size_t index = 0;
    while (!stopAsked() && nextAssignment(pending, index, file)) {
        std::ofstream printed(fs::path(*options.workerFolder) / (std::to_string(index) + ".out"), std::ios::binary);
        FileOutcome outcome = ScenarioFileRunner(settings, printed).runFile(file);
        printed.close();
        const std::string line = jsonLine(outcome) + "\n";
        if (::write(STDOUT_FILENO, line.data(), line.size()) != static_cast<ssize_t>(line.size())) return 2;
    }
    return 0;
}

bool isPattern(const std::string& pattern) { return pattern.find_first_of("*?[") != std::string::npos; }

// A glob matches the whole path or any trailing part of it that starts after a '/'.
bool matches(const std::string& pattern, const std::string& path) {
    if (!isPattern(pattern)) return path.find(pattern) != std::string::npos;
    for (std::size_t from = 0;; ++from) {
        if (::fnmatch(pattern.c_str(), path.c_str() + from, 0) == 0) return true;
        from = path.find('/', from);
        if (from == std::string::npos) return false;
    }
}

bool anyMatches(const std::vector<std::string>& patterns, const std::string& path) {
    return std::any_of(patterns.begin(), patterns.end(), [&](const std::string& p) { return matches(p, path); });
}

std::string listed(const std::vector<std::string>& patterns, const char* option) {
    std::string text;
    for (const std::string& p : patterns) text += std::string(text.empty() ? "" : " ") + option + " " + runner::quoted(p);
    return text;
}

int runAll(const RunOptions& options, std::ostream& out) {
    std::vector<std::string> files;
    if (std::string error; !scenarioFiles(options, files, error)) return fail(error);
    const Reporting reporting{options.json, options.verbose, options.junitPath, options.suiteName};
    if (options.jobs <= 1) return runScenarios(files, settingsFor(options), reporting, out);
    if (options.profilePath)
        return fail("-j runs the files at once, each on a profile of its own: it cannot share --profile");

    std::string error;
    std::unique_ptr<app::ReplacedFile> junit = openJUnit(reporting, error);
    if (!error.empty()) return fail(error);
    Results results(reporting, out, std::cerr);
    // What the files print goes where the serial run sends it: stdout, or stderr beside JSON lines.
    ParallelRun parallel(options, files, results, reporting.json ? std::cerr : out);
    if (const int status = parallel.run(); status != 0 || stopAsked()) return status;
    return results.close(junit.get());
}

}  // namespace

bool scenarioFiles(const RunOptions& options, std::vector<std::string>& files, std::string& error) {
    for (const std::string& given : options.files) {
        std::error_code ec;
        if (!fs::is_directory(given, ec)) {
            files.push_back(given);
            continue;
        }
        std::vector<std::string> found;
        for (auto it = fs::recursive_directory_iterator(given, fs::directory_options::skip_permission_denied, ec);
             !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
            if (it->path().extension() == ".scn" && it->is_regular_file(ec)) found.push_back(it->path().string());
        if (ec) {
            error = "cannot read the folder " + runner::quoted(given) + ": " + ec.message();
            return false;
        }
        if (found.empty()) {
            error = runner::quoted(given) + " is a folder that holds no .scn file: nothing would be checked";
            return false;
        }
        std::sort(found.begin(), found.end());
        files.insert(files.end(), found.begin(), found.end());
    }
    std::erase_if(files, [&](const std::string& f) {
        return (!options.filters.empty() && !anyMatches(options.filters, f)) || anyMatches(options.excludes, f);
    });
    if (files.empty()) {
        error = listed(options.filters, "--filter") + (options.filters.empty() || options.excludes.empty() ? "" : " ") +
                listed(options.excludes, "--exclude") + " leaves none of the files: nothing would be checked";
        return false;
    }
    return true;
}

int runScenarios(const std::vector<std::string>& files, const RunSettings& settings, const Reporting& reporting,
                 std::ostream& out, std::ostream& human) {
    std::string error;
    std::unique_ptr<app::ReplacedFile> junit = openJUnit(reporting, error);
    if (!error.empty()) return fail(error);
    // JSON Lines stay readable line by line: what the files print goes to stderr then.
    ScenarioFileRunner runner(settings, reporting.json ? std::cerr : out);
    Results results(reporting, out, human);
    for (const std::string& file : files) {
        if (stopAsked()) return 2;
        results.add(runner.runFile(file));
    }
    return results.close(junit.get());
}

int runScenarios(const std::vector<std::string>& files, const RunSettings& settings, std::ostream& out) {
    return runScenarios(files, settings, Reporting{}, out);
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
        StopSignals signals;
        try {
            status = options.workerFolder ? runAsWorker(options) : runAll(options, out);
        } catch (const StopRequested&) {
            // Everything the run made (profiles' folders, the report under way) is gone by now.
        }
    }
    if (const int signal = GameSession::stopSignal; signal != 0) endBySignal(signal);
    return status;
}

}  // namespace runner
