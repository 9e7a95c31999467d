#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace killtest {

// `campaign play --profile FILE --commit-report-fd 3` as a child process: the script goes
// in on its standard input through a pipe, and its "committed frame N" lines come back on
// another pipe.
class ChildGame {
public:
    using Clock = std::chrono::steady_clock;

    // Nothing, with the error filled in, when the child cannot be started.
    static std::unique_ptr<ChildGame> start(const std::filesystem::path& campaign, const std::filesystem::path& profile,
                                            const std::filesystem::path& errorLog, std::string script,
                                            std::string& error);
    ~ChildGame();
    ChildGame(const ChildGame&) = delete;
    ChildGame& operator=(const ChildGame&) = delete;

    // Feeds the script and reads reports until the deadline or until the child has left.
    void runUntil(Clock::time_point deadline);
    // SIGKILL, unless it has left already; then reads what it reported before it died.
    void kill();
    // Waits for the child to leave by itself.
    void finish();

    bool exitedByItself() const { return exitedByItself_; }
    int exitStatus() const { return exitStatus_; }  // when it exited by itself
    const std::vector<std::int64_t>& committedFrames() const { return frames_; }
    // A report line that was not "committed frame N"; empty when all were.
    const std::string& reportFault() const { return reportFault_; }

private:
    ChildGame(pid_t pid, int scriptFd, int reportFd, std::string script);
    // Returns false once the report pipe is at its end (the child is gone).
    bool readReports();
    void parseReports();
    void closeScript();
    void reap(bool killed);

    pid_t pid_;
    int scriptFd_;
    int reportFd_;
    std::string script_;
    std::size_t sent_ = 0;
    std::string reportText_;
    std::vector<std::int64_t> frames_;
    std::string reportFault_;
    bool reaped_ = false;
    bool exitedByItself_ = false;
    int exitStatus_ = -1;
};

}  // namespace killtest
