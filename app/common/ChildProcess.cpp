/*
 * Starts this program again as a child and talks to it over one stream socket pair. start() finds
 * the program path, spawns it with one end as the child's standard input and output, and hands the
 * other end to the new object. From then on pid_ and fd_ carry the state: each becomes -1 once it
 * is given up, which makes later calls on it do nothing or fail. wait() closes the channel before
 * it reaps the child, and the destructor goes through it too.
 */
#include "app/common/ChildProcess.h"

#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

extern char** environ;

namespace app {

namespace {

std::string& givenProgram() {
    static std::string program;
    return program;
}

// The program as the kernel knows it, so that a child is this build whatever PATH says.
std::string thisProgram(std::string& error) {
    if (!givenProgram().empty()) return givenProgram();
    char self[4096];
    const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) {
        error = "cannot find this program to start a process of it: " + std::string(std::strerror(errno));
        return {};
    }
    // readlink() adds no terminating zero, so the length it returned bounds the string.
    return std::string(self, static_cast<std::size_t>(n));
}

}  // namespace

void ChildProcess::setProgram(std::string path) { givenProgram() = std::move(path); }

std::unique_ptr<ChildProcess> ChildProcess::start(const std::vector<std::string>& arguments, std::string& error) {
    const std::string program = thisProgram(error);
    if (program.empty()) return nullptr;
    int pair[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0) {
        error = "cannot make a channel to a process: " + std::string(std::strerror(errno));
        return nullptr;
    }
    std::vector<std::string> args = {program};
    args.insert(args.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // The pointers lead into the strings of args, so they are taken only once args has stopped
    // growing.
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pair[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, pair[1], STDOUT_FILENO);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    // An ignored signal stays ignored across exec, so without this a child of a parent that
    // ignores SIGPIPE would ignore it as well.
    for (int s : {SIGINT, SIGTERM, SIGHUP, SIGPIPE}) sigaddset(&defaults, s);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    // The two signal sets count only when their flags are set here.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    pid_t pid = -1;
    const int rc = ::posix_spawn(&pid, program.c_str(), &actions, &attributes, argv.data(), environ);
    // The child's end is closed here on success and failure alike: while this process held it,
    // receive() would never see the stream end.
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    ::close(pair[1]);
    if (rc != 0) {
        ::close(pair[0]);
        error = "cannot start a process: " + std::string(std::strerror(rc));
        return nullptr;
    }
    return std::unique_ptr<ChildProcess>(new ChildProcess(pid, pair[0]));
}

ChildProcess::~ChildProcess() {
    // Killed first, because wait() has no time limit.
    if (pid_ > 0) signal(SIGKILL);
    wait();
}

bool ChildProcess::send(std::string_view data) {
    while (!data.empty()) {
        if (fd_ < 0) return false;
        // MSG_NOSIGNAL turns a vanished reader into an error return instead of a SIGPIPE. The
        // socket may take only part: of 10000 bytes, 4096 taken leave 5904 for the next turn.
        const ssize_t n = ::send(fd_, data.data(), data.size(), MSG_NOSIGNAL);
        if (n <= 0) return false;
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

bool ChildProcess::receive(std::string& into) {
    if (fd_ < 0) return false;
    char buffer[4096];
    const ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
    if (n < 0 && errno == EINTR) return true;
    if (n <= 0) return false;
    into.append(buffer, static_cast<std::size_t>(n));
    return true;
}

std::string ChildProcess::receiveAll() {
    std::string text;
    while (receive(text)) {
    }
    return text;
}

void ChildProcess::closeChannel() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

void ChildProcess::signal(int signal) {
    // After wait() pid_ is -1, and kill(-1) would reach every process this one may signal.
    if (pid_ > 0) ::kill(pid_, signal);
}

std::string ChildProcess::wait() {
    // A child that reads its input to the end finishes only once this end is closed, so waiting
    // first could block both.
    closeChannel();
    if (pid_ > 0) {
        int status = 0;
        while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
        status_ = status;
        // The kernel may give a reaped pid to another process, so it is forgotten; status_ stays,
        // and a second wait() gives the same answer.
        pid_ = -1;
    }
    return WIFEXITED(status_) && WEXITSTATUS(status_) == 0 ? std::string() : endedHow(status_);
}

std::string endedHow(int status) {
    if (WIFSIGNALED(status))
        return "ended on signal " + std::to_string(WTERMSIG(status)) + " (" + ::strsignal(WTERMSIG(status)) + ")";
    return "ended with status " + std::to_string(WEXITSTATUS(status));
}

}  // namespace app
