#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace runner {

// A worker process as the pool sees it (the program's own processes are one kind).
class WorkerChannel {
public:
    virtual ~WorkerChannel() = default;
    // The descriptor to wait on for what the worker writes.
    virtual int channel() const = 0;
    // Writes all of `data` to the worker's input; false when the worker is gone.
    virtual bool send(std::string_view data) = 0;
    // Appends what the worker wrote (a signal may leave it with nothing); false once its output is closed.
    virtual bool receive(std::string& into) = 0;
    // Sends the worker a signal.
    virtual void signal(int signal) = 0;
    // Waits for the worker to end; how it ended, for a message, or "" when it ended well.
    virtual std::string wait() = 0;
};

// A task's end: the worker's answer, or why there is none.
struct TaskOutcome {
    std::optional<std::string> answer;
    std::string failure;    // "ended on signal 11 (Segmentation fault)", "took longer than 60 s", ...
    bool timedOut = false;  // the worker was ended because the task outlived its time
};

// Hands tasks to at most `workers` worker processes at once, each taking task after task: a
// task is a message on the worker's input, its answer a message on its output, each framed by
// its length. A worker that ends during a task, or takes longer than `taskSeconds` of machine
// time over one, is ended and the task fails with the reason; a new worker takes the tasks left,
// so one file that crashes or hangs costs only itself.
class WorkerPool {
public:
    using Start = std::function<std::unique_ptr<WorkerChannel>(std::string& error)>;
    WorkerPool(Start start, std::size_t workers, std::optional<double> taskSeconds = std::nullopt)
        : start_(std::move(start)), workers_(workers), taskSeconds_(taskSeconds) {}

    // Runs tasks 0 to count-1, `ask(i)` being task i's message, calling `done(i, outcome)` as
    // each ends (in any order). Once `stop()` holds no task is handed out, the workers under way
    // are sent SIGTERM and waited for, and run() returns false.
    bool run(std::size_t count, const std::function<std::string(std::size_t)>& ask,
             const std::function<void(std::size_t, TaskOutcome)>& done, const std::function<bool()>& stop);

private:
    Start start_;
    std::size_t workers_;
    std::optional<double> taskSeconds_;
};

// A message framed for the channel: its length on a line, then its bytes.
std::string framed(std::string_view message);
// The first whole message cut from the front of `buffer`; nothing while none is whole. A
// length that is no length leaves `malformed` set.
std::optional<std::string> unframe(std::string& buffer, bool& malformed);

// A worker's side: each message read from `in` answered on `out`, until the input ends or
// `stop()` holds; false when an answer could not be written.
bool serveTasks(int in, int out, const std::function<std::string(const std::string&)>& answer,
                const std::function<bool()>& stop);

}  // namespace runner
