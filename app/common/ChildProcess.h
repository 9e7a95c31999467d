#pragma once

#include <sys/types.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tools/runner/WorkerPool.h"

namespace app {

// This program started again as a child process: the one way the program spawns. The child's
// standard input and output are one socket whose other end this holds; its standard error is
// this process's; the stop signals (SIGINT, SIGTERM, SIGHUP, SIGPIPE) start at their defaults
// in it whatever this process catches. A command that hands work to children gives them a
// hidden option of its own that reads the work from standard input and writes the result to
// standard output (runner::WorkerPool hands out the work; runner::serveTasks takes it).
class ChildProcess : public runner::WorkerChannel {
public:
    // Started with these arguments after the program's name; null and why in `error` when not.
    static std::unique_ptr<ChildProcess> start(const std::vector<std::string>& arguments, std::string& error);
    // The program children are started as, instead of this one: tests that run a command in
    // their own process name the built program, so that its children are not the tests.
    static void setProgram(std::string path);
    // A child still running is killed (SIGKILL) and waited for, so none outlives its parent.
    ~ChildProcess() override;
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // The socket, for poll(); -1 once closed.
    int channel() const override { return fd_; }
    pid_t pid() const { return pid_; }

    // Writes all of `data` to the child's input; false when the child is gone or a signal
    // interrupted the write.
    bool send(std::string_view data) override;
    // Appends what the child has written, waiting for some when nothing is there yet (a signal
    // may end the wait with nothing); false once its output is closed.
    bool receive(std::string& into) override;
    // Everything the child writes until it closes its output (a signal does not interrupt it).
    std::string receiveAll();
    // Closes this end: a child reading its input sees the end of it.
    void closeChannel();
    // Sends the child a signal, while it has not been waited for.
    void signal(int signal) override;
    // Closes the channel and waits for the child to end: "" when it ended with status 0, else
    // endedHow(status()).
    std::string wait() override;
    // How it ended, as waitpid() gives it, once waited for.
    int status() const { return status_; }

private:
    ChildProcess(pid_t pid, int fd) : pid_(pid), fd_(fd) {}

    pid_t pid_;
    int fd_;
    int status_ = 0;
};

// How a child that gave no result ended, for a message: "ended on signal 11 (Segmentation
// fault)" or "ended with status 3".
std::string endedHow(int status);

}  // namespace app
