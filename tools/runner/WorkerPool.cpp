/*
 * Spreads numbered tasks over worker processes and collects their outcomes. WorkerPool::run is the
 * parent's side: it hands a worker one task at a time, polls the channels, and replaces a worker
 * that dies or overruns its time while tasks are left. serveTasks is the worker's side, a loop
 * that reads a request and writes the reply. Both speak through framed and unframe, so these two
 * must change together.
 */
#include "tools/runner/WorkerPool.h"

#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <vector>

namespace runner {

namespace {

using Clock = std::chrono::steady_clock;

// How long a stopped worker has to end by itself.
constexpr int kStopGraceSeconds = 3;

// One worker slot. It outlives its worker: with `worker` empty it is filled again while tasks are
// left, and `task` empty means no answer is due.
struct Busy {
    std::unique_ptr<WorkerChannel> worker;
    std::optional<std::size_t> task;
    Clock::time_point deadline;
    std::string received;
};

std::string secondsText(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", seconds);
    return text;
}

}  // namespace

// The length counts bytes, so a message may itself hold newlines: "hello" travels as 5, a newline
// and hello.
std::string framed(std::string_view message) { return std::to_string(message.size()) + "\n" + std::string(message); }

// Takes one message off the front and leaves the rest for the next call; an incomplete message
// stays untouched. `malformed` is set but never cleared, so the caller passes it in as false.
std::optional<std::string> unframe(std::string& buffer, bool& malformed) {
    const std::size_t end = buffer.find('\n');
    if (end == std::string::npos) {
        malformed = malformed || buffer.size() > 20;
        return std::nullopt;
    }
    const std::string length = buffer.substr(0, end);
    // Digits alone are accepted, since stoull would take a sign, and 18 of them fit in 64 bits, so
    // it cannot throw.
    if (length.empty() || length.size() > 18 || length.find_first_not_of("0123456789") != std::string::npos) {
        malformed = true;
        return std::nullopt;
    }
    const std::size_t size = std::stoull(length);
    if (buffer.size() - end - 1 < size) return std::nullopt;
    std::string message = buffer.substr(end + 1, size);
    buffer.erase(0, end + 1 + size);
    return message;
}

// `done` is called in the order tasks finish, which need not be their number order. False means
// the run ended early; tasks without an outcome by then get no `done` call.
bool WorkerPool::run(std::size_t count, const std::function<std::string(std::size_t)>& ask,
                     const std::function<void(std::size_t, TaskOutcome)>& done, const std::function<bool()>& stop) {
    std::vector<Busy> busy;
    std::size_t next = 0, finished = 0;
    std::string startError;
    // Gives the worker the next task, or lets it go when none is left.
    auto assign = [&](Busy& b) {
        b.task.reset();
        if (next >= count || stop()) return;
        b.task = next++;
        if (taskSeconds_)
            b.deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(*taskSeconds_));
        // The task stays set, so the loop below still reports it as failed once the worker is
        // gone.
        if (!b.worker->send(framed(ask(*b.task)))) b.worker->signal(SIGKILL);
    };
    auto end = [&](Busy& b, TaskOutcome outcome) {
        const std::string how = b.worker->wait();
        b.worker.reset();
        // Bytes left over would otherwise be taken for the start of the next worker's answer in
        // this slot.
        b.received.clear();
        if (!b.task) return;
        if (outcome.failure.empty() && !outcome.answer) outcome.failure = how.empty() ? "ended with no result" : how;
        const std::size_t task = *b.task;
        b.task.reset();
        ++finished;
        done(task, std::move(outcome));
    };
    while (finished < count) {
        if (stop()) break;
        // Workers up to the limit, each with a task while tasks are left.
        for (Busy& b : busy)
            if (!b.worker && next < count && (b.worker = start_(startError))) assign(b);
        while (busy.size() < std::min(workers_, count) && next < count) {
            busy.push_back({start_(startError), std::nullopt, {}, {}});
            if (busy.back().worker) assign(busy.back());
        }
        std::vector<pollfd> fds;
        std::vector<Busy*> polled;
        Clock::time_point soonest = Clock::time_point::max();
        for (Busy& b : busy)
            if (b.worker && b.task) {
                fds.push_back({b.worker->channel(), POLLIN, 0});
                polled.push_back(&b);
                if (taskSeconds_) soonest = std::min(soonest, b.deadline);
            }
        if (fds.empty()) {
            // No worker could be started: the tasks left fail with the reason.
            for (; next < count; ++next, ++finished)
                done(next, {std::nullopt, "could not be started in a worker process: " + startError, false});
            continue;
        }
        int wait = -1;
        // The cast rounds down, so 0.4 ms left would be 0 and poll would spin; the added 1 makes
        // it wait past the deadline. With no time limit, -1 waits until a worker or a signal wakes
        // it.
        if (soonest != Clock::time_point::max())
            wait = static_cast<int>(std::max<std::int64_t>(
                0, std::chrono::duration_cast<std::chrono::milliseconds>(soonest - Clock::now()).count() + 1));
        const int ready = ::poll(fds.data(), fds.size(), wait);
        // A caught signal gives EINTR: the round goes on to the deadlines and then back to the
        // stop check.
        if (ready < 0 && errno != EINTR) break;
        for (std::size_t k = 0; k < fds.size(); ++k) {
            Busy& b = *polled[k];
            if (ready > 0 && fds[k].revents != 0) {
                if (!b.worker->receive(b.received)) {
                    end(b, {});
                    continue;
                }
                bool malformed = false;
                std::optional<std::string> answer = unframe(b.received, malformed);
                if (malformed) {
                    b.worker->signal(SIGKILL);
                    end(b, {std::nullopt, "gave no readable result", false});
                } else if (answer) {
                    const std::size_t task = *b.task;
                    ++finished;
                    done(task, {std::move(answer), {}, false});
                    assign(b);
                    if (!b.task) end(b, {});
                }
            } else if (taskSeconds_ && Clock::now() >= b.deadline) {
                b.worker->signal(SIGKILL);
                end(b, {std::nullopt, "took longer than " + secondsText(*taskSeconds_) + " s and was ended", true});
            }
        }
    }
    // On a stop, workers under way are told to stop (they remove their own folders) and waited
    // for; one whose game hangs, and so never sees the stop, is killed after a grace.
    const Clock::time_point grace = Clock::now() + std::chrono::seconds(kStopGraceSeconds);
    for (Busy& b : busy)
        if (b.worker && b.task) b.worker->signal(SIGTERM);
    // The grace is one point in time shared by all, so several hanging workers take about 3 s
    // together, not 3 s each.
    for (Busy& b : busy) {
        if (!b.worker) continue;
        // Ended by itself once its output closes; else killed when the grace is over.
        bool ended = !b.task;
        // The output is read and dropped, so a worker blocked on writing can go on to its end.
        for (std::string ignored; !ended;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(grace - Clock::now()).count();
            if (left <= 0) break;
            pollfd fd{b.worker->channel(), POLLIN, 0};
            if (::poll(&fd, 1, static_cast<int>(left)) > 0) ended = !b.worker->receive(ignored);
        }
        if (!ended) b.worker->signal(SIGKILL);
        b.worker->wait();
    }
    return finished >= count;
}

// False only when a reply cannot be written. A stop, malformed input, a read error and the end of
// the input all give true.
bool serveTasks(int in, int out, const std::function<std::string(const std::string&)>& answer,
                const std::function<bool()>& stop) {
    std::string pending;
    char buffer[4096];
    while (!stop()) {
        bool malformed = false;
        if (std::optional<std::string> message = unframe(pending, malformed)) {
            const std::string reply = framed(answer(*message));
            for (std::size_t at = 0; at < reply.size();) {
                const ssize_t n = ::write(out, reply.data() + at, reply.size() - at);
                if (n < 0 && errno == EINTR) continue;
                if (n <= 0) return false;
                at += static_cast<std::size_t>(n);
            }
            continue;
        }
        if (malformed) return true;
        const ssize_t n = ::read(in, buffer, sizeof buffer);
        // Back to the stop check, which is how a caught signal ends a worker waiting for its next
        // task.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return true;
        pending.append(buffer, static_cast<std::size_t>(n));
    }
    return true;
}

}  // namespace runner
