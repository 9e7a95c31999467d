#include "app/runner/RunCommand.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>

#include "app/runner/RunReports.h"
#include "app/runner/TemporaryFolder.h"
#include "tools/inspect/ValueText.h"
#include "scenes/Scenes.h"

extern char** environ;

namespace runner {

namespace {

int fail(const std::string& message) {
    std::cerr << "campaign: " << message << '\n';
    return 2;
}

std::string secondsText(double s) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3f", s);
    return buf;
}

// Prints the outcomes in the order of the files as they come in, the closing line, the report.
class Results {
public:
    Results(const Reporting& reporting, std::ostream& out) : reporting_(reporting), out_(out) {}

    void add(const FileOutcome& outcome) {
        if (reporting_.json) {
            out_ << jsonLine(outcome) << '\n';
        } else {
            out_ << outcome.line << '\n';
            if (reporting_.verbose)
                out_ << "  " << secondsText(outcome.seconds) << " s, " << outcome.frames << " frames\n";
        }
        out_ << std::flush;
        outcomes_.push_back(outcome);
    }

    // The closing line, the JUnit report, and the exit status.
    int close(std::ofstream* junit) {
        int passed = 0, failed = 0;
        bool anyError = false;
        for (const FileOutcome& o : outcomes_) {
            if (o.verdict == Verdict::Pass) {
                ++passed;
            } else {
                ++failed;
                anyError = anyError || o.verdict == Verdict::Error;
            }
        }
        out_ << passed << " passed, " << failed << " failed\n" << std::flush;
        if (junit) {
            writeJUnit(outcomes_, *junit);
            junit->flush();
            if (!*junit) return fail("cannot write the JUnit report to " + runner::quoted(*reporting_.junitPath));
        }
        if (anyError) return 2;
        return failed > 0 ? 1 : 0;
    }

private:
    const Reporting& reporting_;
    std::ostream& out_;
    std::vector<FileOutcome> outcomes_;
};

// Opened before any file runs, so that a report that cannot be written stops the run first.
std::unique_ptr<std::ofstream> openJUnit(const Reporting& reporting, std::string& error) {
    if (!reporting.junitPath) return nullptr;
    auto file = std::make_unique<std::ofstream>(*reporting.junitPath, std::ios::binary | std::ios::trunc);
    if (!*file) error = "cannot write the JUnit report to " + runner::quoted(*reporting.junitPath);
    return file;
}

// Runs the files in up to `jobs` processes of this program at once, one file each: every file
// already runs in a fresh game, so a process of its own changes nothing but the wall time. What a
// file prints is kept and printed before its outcome, in the order the files were given.
class ParallelRun {
public:
    ParallelRun(const RunOptions& options, const std::vector<std::string>& files, Results& results, std::ostream& out)
        : options_(options), files_(files), results_(results), out_(out) {}

    int run() {
        std::string error;
        folder_ = TemporaryFolder::create(error);
        if (!folder_) return fail(error);
        char self[4096];
        const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
        if (n <= 0) return fail("cannot find this program to run the files in processes of their own");
        program_.assign(self, static_cast<std::size_t>(n));

        std::size_t next = 0, shown = 0;
        std::map<pid_t, std::size_t> running;
        std::vector<std::optional<FileOutcome>> done(files_.size());
        while (shown < files_.size()) {
            while (next < files_.size() && running.size() < static_cast<std::size_t>(options_.jobs)) {
                const pid_t pid = start(next);
                if (pid < 0) done[next] = missing(next, "could not be started: " + std::string(std::strerror(errno)));
                else running[pid] = next;
                ++next;
            }
            if (!running.empty()) {
                int status = 0;
                const pid_t pid = ::waitpid(-1, &status, 0);
                if (pid < 0 && errno == EINTR) continue;
                if (pid < 0) return fail("waiting for the files' processes failed: " + std::string(std::strerror(errno)));
                auto it = running.find(pid);
                if (it == running.end()) continue;
                done[it->second] = collect(it->second, status);
                running.erase(it);
            }
            while (shown < files_.size() && done[shown]) {
                out_ << printed(shown) << std::flush;
                results_.add(*done[shown]);
                ++shown;
            }
        }
        return 0;
    }

private:
    std::string path(std::size_t i, const char* what) const {
        return (folder_->path() / (std::to_string(i) + "." + what)).string();
    }

    pid_t start(std::size_t i) {
        const std::string outPath = path(i, "out");
        std::vector<std::string> args = {program_, "run", "--report", path(i, "json")};
        if (options_.verbose) args.push_back("--verbose");
        args.push_back("--");
        args.push_back(files_[i]);
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        pid_t pid = -1;
        const int rc = ::posix_spawn(&pid, program_.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (rc != 0) {
            errno = rc;
            return -1;
        }
        return pid;
    }

    FileOutcome missing(std::size_t i, const std::string& why) const {
        FileOutcome o;
        o.verdict = Verdict::Error;
        o.file = files_[i];
        o.message = "the run of this file " + why;
        o.line = o.file + ": error: " + o.message;
        return o;
    }

    FileOutcome collect(std::size_t i, int status) const {
        std::ifstream in(path(i, "json"));
        std::string line;
        if (std::getline(in, line))
            if (std::optional<FileOutcome> outcome = outcomeFromJson(line)) return *outcome;
        if (WIFSIGNALED(status)) return missing(i, "ended on signal " + std::to_string(WTERMSIG(status)));
        return missing(i, "ended with status " + std::to_string(WEXITSTATUS(status)) + " and no result");
    }

    std::string printed(std::size_t i) const {
        std::ifstream in(path(i, "out"), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    const RunOptions& options_;
    const std::vector<std::string>& files_;
    Results& results_;
    std::ostream& out_;
    std::unique_ptr<TemporaryFolder> folder_;
    std::string program_;
};

RunSettings settingsFor(const RunOptions& options) {
    RunSettings settings;
    settings.registerScenes = scenes::registerScenes;
    if (options.profilePath) {
        const std::string path = *options.profilePath;
        settings.openProfile = [path] { return openProfileAt(path); };
    }
    if (options.verbose) settings.logCopy = stderr;
    return settings;
}

// A process that -j started: its one outcome goes to the report file, what the file prints to stdout.
int runAsWorker(const RunOptions& options, std::ostream& out) {
    std::ofstream report(*options.reportPath, std::ios::binary | std::ios::trunc);
    if (!report) return fail("cannot write the report to " + runner::quoted(*options.reportPath));
    ScenarioFileRunner runner(settingsFor(options), out);
    for (const std::string& file : options.files) report << jsonLine(runner.runFile(file)) << '\n';
    out << std::flush;
    report.flush();
    return report ? 0 : 2;
}

}  // namespace

int runScenarios(const std::vector<std::string>& files, const RunSettings& settings, const Reporting& reporting,
                 std::ostream& out) {
    std::string error;
    std::unique_ptr<std::ofstream> junit = openJUnit(reporting, error);
    if (!error.empty()) return fail(error);
    // JSON Lines stay readable line by line: what the files print goes to stderr then.
    ScenarioFileRunner runner(settings, reporting.json ? std::cerr : out);
    Results results(reporting, out);
    for (const std::string& file : files) results.add(runner.runFile(file));
    return results.close(junit.get());
}

int runScenarios(const std::vector<std::string>& files, const RunSettings& settings, std::ostream& out) {
    return runScenarios(files, settings, Reporting{}, out);
}

int runScenarios(const RunOptions& options, std::ostream& out) {
    if (options.reportPath) return runAsWorker(options, out);
    std::vector<std::string> files;
    for (const std::string& f : options.files)
        if (!options.filter || f.find(*options.filter) != std::string::npos) files.push_back(f);
    if (files.empty())
        return fail("--filter " + runner::quoted(*options.filter) + " matches none of the files: nothing would be checked");
    const Reporting reporting{options.json, options.verbose, options.junitPath};
    if (options.jobs <= 1) return runScenarios(files, settingsFor(options), reporting, out);
    if (options.profilePath)
        return fail("-j runs the files at once, each on a profile of its own: it cannot share --profile");

    std::string error;
    std::unique_ptr<std::ofstream> junit = openJUnit(reporting, error);
    if (!error.empty()) return fail(error);
    Results results(reporting, out);
    // What the files print goes where the serial run sends it: stdout, or stderr beside JSON lines.
    ParallelRun parallel(options, files, results, reporting.json ? std::cerr : out);
    if (const int status = parallel.run(); status != 0) return status;
    return results.close(junit.get());
}

}  // namespace runner
