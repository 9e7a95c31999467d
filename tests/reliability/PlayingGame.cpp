/*
 * Starts the campaign program as a child, with one pipe into its standard input and another out of
 * its descriptor 3, so that a test can feed it lines and wait for its commit reports. The child
 * ends either by end of input in quit() or by SIGKILL in kill(), and both go through reap(), which
 * collects it once and keeps the status. Its error text goes to a file, which can be read whether
 * or not the child still runs.
 */
#include "tests/reliability/PlayingGame.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

#include "tests/reliability/CampaignProgram.h"

extern char** environ;

namespace reliability {

PlayingGame::PlayingGame(const std::filesystem::path& profile, const std::filesystem::path& errorFile,
                         const std::vector<std::string>& moreArguments)
    : errorFile_(errorFile) {
    int input[2], reports[2];
    // Close-on-exec keeps the parent's ends out of the child. Were the write end of its own input
    // inherited, closing ours in quit() would not give it end of file.
    if (pipe2(input, O_CLOEXEC) != 0 || pipe2(reports, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, reports[1], 3);
    std::vector<std::string> words{CAMPAIGN_PROGRAM, "play", "--profile", profile.string(), "--commit-report-fd", "3",
                                   "--verbose"};
    words.insert(words.end(), moreArguments.begin(), moreArguments.end());
    std::vector<char*> argv;
    for (auto& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    const int failure = posix_spawn(&pid_, CAMPAIGN_PROGRAM, &actions, nullptr, argv.data(), environ);
    // The child has its own copies by now. If the parent kept reports[1] open, the read in
    // playing() would never see end of file once the child had left.
    posix_spawn_file_actions_destroy(&actions);
    ::close(input[0]);
    ::close(reports[1]);
    input_ = input[1];
    reports_ = reports[0];
    if (failure != 0) throw std::runtime_error("cannot start " CAMPAIGN_PROGRAM);
    running_ = true;
}

PlayingGame::~PlayingGame() {
    kill();
    if (input_ >= 0) ::close(input_);
    if (reports_ >= 0) ::close(reports_);
}

bool PlayingGame::playing() {
    static const std::string kReport = "committed frame ";
    std::string seen;
    char c = 0;
    while (::read(reports_, &c, 1) == 1) {
        seen += c;
        // A search from position 0 backwards can match only at the start, so this tests a prefix,
        // and one line decides the answer.
        if (c == '\n') return seen.rfind(kReport, 0) == 0;
    }
    return false;
}

void PlayingGame::type(const std::string& lines) {
    std::size_t written = 0;
    while (written < lines.size()) {
        const ssize_t n = ::write(input_, lines.data() + written, lines.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) throw std::runtime_error("the game took no more input");
        written += static_cast<std::size_t>(n);
    }
}

int PlayingGame::quit() {
    if (input_ >= 0) ::close(input_);
    input_ = -1;
    return reap();
}

void PlayingGame::kill() {
    if (running_) ::kill(pid_, SIGKILL);
    reap();
}

int PlayingGame::reap() {
    // Once reaped, the pid may belong to another process, so a later call returns the kept status
    // and kill() sends no signal.
    if (!running_) return status_;
    int status = 0;
    while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    running_ = false;
    // An exit with 2 gives 2; death by SIGKILL (9) gives 128 + 9 = 137.
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return status_;
}

std::string PlayingGame::errors() const { return readBytes(errorFile_); }

}  // namespace reliability
