/*
 * Plays a script into a child campaign process and records the frames it reports as committed, so
 * a test can kill it at a chosen moment and know how far it got. One poll loop serves both pipes,
 * feeding the script and collecting report text that is parsed line by line. Each way to the
 * child's end goes through reap, which waits for it, notes how it ended and reads what is left in
 * the report pipe. Once it has been reaped, running or killing it again does nothing.
 */
#include "tests/reliability/ChildGame.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>
#include <utility>

extern char** environ;

namespace killtest {

namespace {

constexpr int kChildReportFd = 3;

// -1 marks an end that is not open, so closeFd can be called on a pipe that was never made.
struct Pipe {
    int read = -1;
    int write = -1;
};

bool makePipe(Pipe& p) {
    int fds[2];
    // Close-on-exec keeps the parent's ends out of the child. If the child inherited the write end
    // of its own input, it would never see that input end.
    if (pipe2(fds, O_CLOEXEC) != 0) return false;
    p.read = fds[0];
    p.write = fds[1];
    return true;
}

void closeFd(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
}

}  // namespace

std::unique_ptr<ChildGame> ChildGame::start(const std::filesystem::path& campaign, const std::filesystem::path& profile,
                                            const std::filesystem::path& errorLog, std::string script,
                                            std::string& error) {
    Pipe input, report;
    if (!makePipe(input) || !makePipe(report)) {
        // The message is built before the descriptors are closed, since closing may change errno.
        error = std::string("cannot make a pipe: ") + std::strerror(errno);
        closeFd(input.read), closeFd(input.write), closeFd(report.read), closeFd(report.write);
        return nullptr;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input.read, STDIN_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorLog.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Comes after the input has been copied to descriptor 0: if the input pipe's read end happens
    // to be number 3, this step replaces it.
    posix_spawn_file_actions_adddup2(&actions, report.write, kChildReportFd);

    const std::string program = campaign.string();
    const std::string profileText = profile.string();
    const std::string fdText = std::to_string(kChildReportFd);
    std::vector<char*> argv{const_cast<char*>(program.c_str()),     const_cast<char*>("play"),
                            const_cast<char*>("--profile"),         const_cast<char*>(profileText.c_str()),
                            const_cast<char*>("--commit-report-fd"), const_cast<char*>(fdText.c_str()),
                            nullptr};
    pid_t pid = -1;
    // The error number is the return value; errno is not used for it.
    const int failure = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    closeFd(input.read);
    // The parent must give up its copy of the write end, or the report pipe would never reach its
    // end when the child leaves.
    closeFd(report.write);
    if (failure != 0) {
        error = "cannot start " + program + ": " + std::strerror(failure);
        closeFd(input.write);
        closeFd(report.read);
        return nullptr;
    }
    // Neither end may block, since a full script pipe would otherwise stop the reading of reports,
    // and an empty report pipe the feeding of the script.
    fcntl(input.write, F_SETFL, fcntl(input.write, F_GETFL) | O_NONBLOCK);
    fcntl(report.read, F_SETFL, fcntl(report.read, F_GETFL) | O_NONBLOCK);
    return std::unique_ptr<ChildGame>(new ChildGame(pid, input.write, report.read, std::move(script)));
}

ChildGame::ChildGame(pid_t pid, int scriptFd, int reportFd, std::string script)
    : pid_(pid), scriptFd_(scriptFd), reportFd_(reportFd), script_(std::move(script)) {}

ChildGame::~ChildGame() {
    // Kills and reaps a child that is still running, so that none is left behind as a zombie.
    if (!reaped_) kill();
    closeFd(scriptFd_);
    closeFd(reportFd_);
}

void ChildGame::runUntil(Clock::time_point deadline) {
    while (!reaped_) {
        const auto left = deadline - Clock::now();
        if (left <= Clock::duration::zero()) return;
        const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(left).count();
        // Splits the remaining time into seconds and nanoseconds: 2,500,000 microseconds become 2
        // s and 500,000,000 ns.
        const timespec timeout{static_cast<time_t>(micros / 1'000'000), static_cast<long>(micros % 1'000'000) * 1000};
        pollfd fds[2] = {{reportFd_, POLLIN, 0}, {scriptFd_, POLLOUT, 0}};
        // The script's entry stands last so that it can be left out once the script has been
        // closed.
        const nfds_t count = scriptFd_ >= 0 ? 2 : 1;
        if (ppoll(fds, count, &timeout, nullptr) < 0) {
            if (errno == EINTR) continue;
            return;
        }
        if (count == 2 && (fds[1].revents & (POLLOUT | POLLERR | POLLHUP))) {
            // The pipe may take just a part; sent_ remembers where the next write goes on.
            const ssize_t n = ::write(scriptFd_, script_.data() + sent_, script_.size() - sent_);
            if (n > 0) sent_ += static_cast<std::size_t>(n);
            // Closing after the last byte gives the child the end of its input. An empty script is
            // closed on the first pass, as zero bytes sent already equal its size.
            if ((n < 0 && errno != EAGAIN && errno != EINTR) || sent_ == script_.size()) closeScript();
        }
        if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) {
            // The end of the report pipe is taken as the child's departure, and reap then waits
            // without a deadline.
            if (!readReports()) reap(false);
        }
    }
}

void ChildGame::finish() { runUntil(Clock::time_point::max()); }

void ChildGame::kill() {
    if (reaped_) return;
    ::kill(pid_, SIGKILL);
    reap(true);
}

// Drains the pipe until it is empty for now, which returns true, or at its end, which returns
// false. A read error other than these also counts as the end.
bool ChildGame::readReports() {
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(reportFd_, buffer, sizeof buffer);
        if (n > 0) {
            reportText_.append(buffer, static_cast<std::size_t>(n));
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        parseReports();
        return n < 0 && errno == EAGAIN;
    }
}

// Takes whole lines and leaves an unfinished one for the next read: "committed frame 12\ncommitted
// fr" yields frame 12 and keeps "committed fr".
void ChildGame::parseReports() {
    static constexpr std::string_view kPrefix = "committed frame ";
    std::size_t end;
    while ((end = reportText_.find('\n')) != std::string::npos) {
        const std::string line = reportText_.substr(0, end);
        reportText_.erase(0, end + 1);
        // The line must be longer than the prefix and go on with digits alone, so the conversion
        // below never meets an empty text or a sign.
        const bool wellFormed = line.size() > kPrefix.size() && line.compare(0, kPrefix.size(), kPrefix) == 0 &&
                                line.find_first_not_of("0123456789", kPrefix.size()) == std::string::npos;
        if (!wellFormed) {
            // Keeps the first fault, as later ones may merely follow from it; good lines after it
            // are still counted.
            if (reportFault_.empty()) reportFault_ = "unexpected report line \"" + line + "\"";
            continue;
        }
        frames_.push_back(std::stoll(line.substr(kPrefix.size())));
    }
}

void ChildGame::closeScript() { closeFd(scriptFd_); }

void ChildGame::reap(bool killed) {
    // Closed before the wait, so a child still reading its script meets the end of input instead
    // of waiting for more.
    closeScript();
    int status = 0;
    while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    reaped_ = true;
    // A child that had exited before SIGKILL reached it still counts as leaving by itself, as does
    // one ended by a signal that was not sent from here.
    exitedByItself_ = WIFEXITED(status) || (WIFSIGNALED(status) && !killed);
    exitStatus_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    // The child is gone, so every write end is closed: what is left in the pipe ends with it.
    fcntl(reportFd_, F_SETFL, fcntl(reportFd_, F_GETFL) & ~O_NONBLOCK);
    readReports();
    // Text still left here has no line end and can no longer get one, so it is reported as a fault
    // unless an earlier one was noted.
    if (!reportText_.empty() && reportFault_.empty()) reportFault_ = "a report line without its end: \"" + reportText_ + "\"";
}

}  // namespace killtest
