#include "app/run/Workers.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>

#include "app/common/ChildProcess.h"
#include "app/common/TemporaryFolder.h"
#include "tools/runner/RunReports.h"

namespace app {

namespace fs = std::filesystem;

namespace {

int fail(const std::string& message) {
    std::cerr << "campaign: " << message << '\n';
    return 2;
}

bool stopAsked() { return runner::GameSession::stopSignal != 0; }

class ParallelRun {
public:
    ParallelRun(const RunOptions& options, const std::vector<std::string>& files, runner::RunResults& results,
                std::ostream& out)
        : options_(options), files_(files), results_(results), out_(out) {}

    ~ParallelRun() { endWorkers(); }

    int run() {
        std::string error;
        folder_ = TemporaryFolder::create(error);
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
        std::unique_ptr<ChildProcess> child;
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
        w.child = ChildProcess::start(args, error);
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
        const ChildProcess::Received got = w.child->receive(w.received);
        if (got == ChildProcess::Received::Interrupted) return;
        if (got == ChildProcess::Received::Ended) {
            workerEnded(w);
            return;
        }
        for (std::size_t end; w.current && (end = w.received.find('\n')) != std::string::npos;) {
            const std::string line = w.received.substr(0, end);
            w.received.erase(0, end + 1);
            const std::size_t i = *w.current;
            std::optional<runner::FileOutcome> outcome = runner::outcomeFromJson(line);
            if (!outcome) {
                done_[i] = missing(i, "gave no readable result");
            } else {
                // The name as given, byte for byte: JSON carries only UTF-8.
                outcome->file = files_[i];
                outcome->line = runner::outcomeLine(*outcome);
                done_[i] = *outcome;
            }
            assignNext(w);
        }
    }

    // The worker's socket closed before its file's result came: its end becomes that file's
    // error, and a new worker takes the files that are left.
    void workerEnded(Worker& w) {
        const std::optional<std::size_t> file = w.current;
        const int status = closeWorker(w);
        if (!file) return;
        done_[*file] = missing(*file, endedHow(status) + (WIFSIGNALED(status) ? "" : " and no result"));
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

    runner::FileOutcome missing(std::size_t i, const std::string& why) const {
        runner::FileOutcome o;
        o.verdict = runner::Verdict::Error;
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
    runner::RunResults& results_;
    std::ostream& out_;
    std::unique_ptr<TemporaryFolder> folder_;
    std::vector<Worker> workers_;
    std::vector<std::optional<runner::FileOutcome>> done_;
    std::size_t next_ = 0;
};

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

}  // namespace

int runInWorkers(const RunOptions& options, const std::vector<std::string>& files, runner::RunResults& results,
                 std::ostream& printed) {
    return ParallelRun(options, files, results, printed).run();
}

int runAsWorker(const RunOptions& options) {
    const runner::RunSettings settings = settingsFor(options);
    std::string pending, file;
    std::size_t index = 0;
    while (!stopAsked() && nextAssignment(pending, index, file)) {
        std::ofstream printed(fs::path(*options.workerFolder) / (std::to_string(index) + ".out"), std::ios::binary);
        runner::FileOutcome outcome = runner::ScenarioFileRunner(settings, printed).runFile(file);
        printed.close();
        const std::string line = runner::jsonLine(outcome) + "\n";
        if (::write(STDOUT_FILENO, line.data(), line.size()) != static_cast<ssize_t>(line.size())) return 2;
    }
    return 0;
}

}  // namespace app
