// The one file of the explorer that starts processes: forks, since a search runs the scenes it
// was given (a test's fixture as well as the game's), which a new program could not be handed.
#include "tools/explore/SearchProcesses.h"

#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "tools/explore/Findings.h"
#include "tools/explore/Trail.h"

namespace explore {

namespace {

// Derives a job's seed from the shared one by multiplying and folding high bits into low ones, so
// neighbouring job numbers get unlike seeds. The arithmetic is unsigned and wraps, and nothing
// else goes in, so the same seed and job give the same result on every run.
std::uint64_t seedOf(std::uint64_t seed, int job) {
    std::uint64_t z = seed + 0x9E3779B97F4A7C15ull * static_cast<std::uint64_t>(job);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    return z ^ (z >> 27);
}

// One write() to a pipe may take only part of the text, so the loop goes on from `done`, and a
// call broken off by a signal is tried again. False means the text may have gone out in part.
bool writeAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

class PipeSink : public FindingsSink {
public:
    explicit PipeSink(int fd) : fd_(fd) {}
    // The reader splits the stream at newlines, so a record must hold none, and a record of just
    // "X" is taken as the end of the search.
    void found(const std::string& record) override {
        if (!writeAll(fd_, record + '\n')) std::_Exit(4);  // the explorer is gone
    }

private:
    int fd_;
};

// In the child: what a search process does before its work, whatever that is.
void becomeChild(Trail* trail) {
    // The explorer ends its searches itself; a terminal's ^C or a hang-up is for it alone, and
    // a search outlives no explorer.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    std::signal(SIGINT, SIG_IGN);
    std::signal(SIGHUP, SIG_IGN);
    // A fork inherits the parent's signal handlers. SIGTERM goes back to its default so that it
    // ends the child instead of running the explorer's handler there.
    std::signal(SIGTERM, SIG_DFL);
    // With SIGPIPE ignored, writing to a pipe nobody reads returns an error, which PipeSink turns
    // into an exit with status 4 rather than a death by signal.
    std::signal(SIGPIPE, SIG_IGN);
    // A restarted job reuses its trail, which still holds the dead process's moves and counts.
    // They are wiped here, in the child, before the search writes its own.
    trail->clear();
    Trail::setCurrent(trail);
}

double secondsSince(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

// strsignal() may give null, and then the number stands alone; otherwise the text is like "signal
// 11 (Segmentation fault)".
std::string signalName(int signal) {
    const char* name = strsignal(signal);
    return "signal " + std::to_string(signal) + (name ? std::string(" (") + name + ")" : std::string());
}

// A process running lines, watched: ended, crashed, or stopped making progress.
struct Watched {
    pid_t pid = -1;
    int fd = -1;
    Trail* trail = nullptr;
    // The trail's line count when last looked at, and below it the time that count last changed; a
    // hang is a count that stays the same for too long.
    std::uint64_t beat = 0;
    Clock::time_point beatAt = Clock::now();
    // Set just before the watcher sends SIGKILL, so that the death it causes is told as a hang and
    // not as a crash on signal 9.
    bool hung = false;
    // Bytes read but not yet ended by a newline; a read may stop in the middle of a record.
    std::string received{};
};

// Waits for the process to end; `onLine` takes each line it writes. False when `stop` was set.
bool watch(Watched& w, double moveSeconds, volatile std::sig_atomic_t* stop, const std::function<void(const std::string&)>& onLine,
           const std::function<void()>& tick, int& status) {
    auto lastTick = Clock::now();
    bool open = true;
    while (open) {
        pollfd p{w.fd, POLLIN, 0};
        // The 50 ms limit lets the stop flag, the hang check and the tick have their turn even
        // while the process writes nothing.
        const int ready = ::poll(&p, 1, 50);
        if (stop && *stop) {
            ::kill(w.pid, SIGKILL);
            ::waitpid(w.pid, &status, 0);
            return false;
        }
        if (ready > 0) {
            char buffer[65536];
            const ssize_t n = ::read(w.fd, buffer, sizeof buffer);
            if (n > 0) {
                w.received.append(buffer, static_cast<std::size_t>(n));
                std::size_t from = 0;
                for (std::size_t at; (at = w.received.find('\n', from)) != std::string::npos; from = at + 1)
                    onLine(w.received.substr(from, at - from));
                w.received.erase(0, from);
            } else if (n == 0 || errno != EINTR) {
                // End of file, or an error other than an interruption. The write end closes when
                // the process dies, so this is also how a killed process leaves the loop.
                open = false;
            }
        }
        // Progress is judged by lines run, not by output: a search that finds nothing for a long
        // while is still alive as long as this count moves.
        if (w.trail->linesRun() != w.beat) {
            w.beat = w.trail->linesRun();
            w.beatAt = Clock::now();
        } else if (open && secondsSince(w.beatAt) > moveSeconds) {
            w.hung = true;
            ::kill(w.pid, SIGKILL);
        }
        if (tick && secondsSince(lastTick) >= 0.5) {
            tick();
            lastTick = Clock::now();
        }
    }
    // Reaps the process, so no zombie is left, and gives the caller its status. The descriptor
    // stays open for the caller to close.
    while (::waitpid(w.pid, &status, 0) < 0 && errno == EINTR) {
    }
    return true;
}

// The fault a dead search process leaves: the moves on its trail, the last the one it was making.
Fault faultOf(const Watched& w, int status, double moveSeconds) {
    Fault fault;
    std::vector<std::string> boot;
    const bool whole = w.trail->read(boot, fault.path);
    // An empty path means that the process died before its first move, while booting; otherwise
    // the last move on the trail is the one that was running.
    const std::string at = fault.path.empty() ? std::string("the start") : "\"" + fault.path.back().lines.front() + "\"";
    // Asked before the signal: a hung process was killed by the watcher, so its status would read
    // as a crash on SIGKILL.
    if (w.hung) {
        fault.ending = Ending::Hung;
        // to_string() gives six decimals and the cut keeps four characters: 10 becomes "10.0" and
        // 2 becomes "2.00".
        fault.what = "a hang: the game ran " + at + " for more than " + std::to_string(moveSeconds).substr(0, 4) +
                     " s of the machine's clock";
    } else if (WIFSIGNALED(status)) {
        fault.ending = Ending::Crashed;
        fault.signal = WTERMSIG(status);
        fault.what = "a crash: the game ended on " + signalName(fault.signal) + " at " + at;
    } else {
        fault.ending = Ending::Crashed;
        fault.what = "a crash: the game ended the process with status " + std::to_string(WEXITSTATUS(status)) + " at " + at;
    }
    if (!whole) fault.what += " (its path was too long to keep whole)";
    return fault;
}

// One search process and what it sent.
struct Job {
    int number = 0;
    SearchOptions options;
    Watched process;
    SearchResult found;   // from the current process
    SearchResult before;  // from the processes of this job that ended before it
    // The "X" line came, so search() returned; `ended` below means the process was reaped and none
    // took its place.
    bool finished = false;
    bool ended = false;
    int restarts = 0;
};

bool start(Job& job, std::string& error) {
    int fds[2];
    if (::pipe(fds) != 0) {
        error = std::string("cannot make a pipe to a search process: ") + std::strerror(errno);
        return false;
    }
    // The child gets a copy of any unwritten stdio buffers; emptied first, they cannot be printed
    // a second time from there.
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0) {
        error = std::string("cannot start a search process: ") + std::strerror(errno);
        ::close(fds[0]);
        ::close(fds[1]);
        return false;
    }
    if (pid == 0) {
        ::close(fds[0]);
        becomeChild(job.process.trail);
        int status = 0;
        try {
            PipeSink sink(fds[1]);
            search(job.options, &sink);
            // Sent only once search() has returned. A game that calls exit(0) in mid-search never
            // gets here, and the parent can tell the two apart.
            sink.found("X");
        } catch (...) {
            // An exception ends the child without the "X" and with a status that is not zero, so
            // the parent counts it as a crash.
            status = 3;
        }
        // Leaves without running the exit handlers and static destructors inherited from the
        // explorer, which belong to the parent.
        std::_Exit(status);
    }
    ::close(fds[1]);
    job.process.pid = pid;
    job.process.fd = fds[0];
    // Starts from whatever the reused trail counts now, with a fresh time, so the new process gets
    // its full allowance before it can be called hung.
    job.process.beat = job.process.trail->linesRun();
    job.process.beatAt = Clock::now();
    job.process.hung = false;
    job.process.received.clear();
    job.found = SearchResult();
    job.finished = false;
    return true;
}

}  // namespace

bool endsAsFault(const SearchOptions& options, const Path& path, const Fault& fault, double moveSeconds) {
    // Both paths are needed: the last move of the fault is compared below, and an empty candidate
    // has no move to end on.
    if (path.empty() || fault.path.empty()) return false;
    Trail* trail = Trail::shared(std::size_t{1} << 20);
    int fds[2];
    if (::pipe(fds) != 0) {
        Trail::release(trail);
        return false;
    }
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        Trail::release(trail);
        return false;
    }
    if (pid == 0) {
        ::close(fds[0]);
        becomeChild(trail);
        const LineResult result = replayPath(options, path);
        // Either status makes the answer false, since only a hang or a signal can match the fault;
        // a replay that merely fails is no match.
        std::_Exit(result.kind == LineResult::Kind::Done ? 0 : 1);
    }
    ::close(fds[1]);
    Watched w;
    w.pid = pid;
    w.fd = fds[0];
    w.trail = trail;
    int status = 0;
    watch(w, moveSeconds, nullptr, [](const std::string&) {}, {}, status);
    ::close(fds[0]);
    std::vector<std::string> boot;
    Path ran;
    // The trail outlives the child because the memory is shared; it must be read before it is
    // released.
    trail->read(boot, ran);
    Trail::release(trail);
    // The same ending on another move is another fault, so the last move that ran must begin with
    // the same line as the fault's.
    if (ran.empty() || ran.back().lines.front() != fault.path.back().lines.front()) return false;
    if (fault.ending == Ending::Hung) return w.hung;
    return !w.hung && WIFSIGNALED(status) && WTERMSIG(status) == fault.signal;
}

std::optional<SearchResult> searchInProcesses(const SearchOptions& options, const ProcessOptions& processes,
                                              std::string& error) {
    SearchOptions base = options;
    if (!base.registerScenes) base.registerScenes = gameScenes();
    std::vector<Job> jobs(static_cast<std::size_t>(processes.jobs));
    for (int n = 0; n < processes.jobs; ++n) {
        Job& job = jobs[static_cast<std::size_t>(n)];
        job.number = n;
        job.options = base;
        // A single job keeps the seed as given; with several, even job 0 gets a derived one.
        if (processes.jobs > 1) job.options.seed = seedOf(base.seed, n);
        // Shares the budget out whole, the remainder going one each to the first jobs: 10 moves
        // among 3 jobs are 4, 3 and 3.
        if (base.moves)
            job.options.moves = *base.moves / processes.jobs + (n < *base.moves % processes.jobs ? 1 : 0);
        job.process.trail = Trail::shared();
    }
    auto releaseAll = [&] {
        for (Job& job : jobs) {
            // A job that never started still has pid -1, and kill(-1) would signal every process
            // it may reach; one already reaped must be left out too, as its pid may belong to
            // another by now.
            if (job.process.pid > 0 && !job.ended) {
                ::kill(job.process.pid, SIGKILL);
                ::waitpid(job.process.pid, nullptr, 0);
            }
            if (job.process.fd >= 0) ::close(job.process.fd);
            Trail::release(job.process.trail);
        }
    };
    for (Job& job : jobs)
        if (!start(job, error)) {
            releaseAll();
            return std::nullopt;
        }
    auto merged = [&] {
        SearchResult all;
        for (const Job& job : jobs) {
            all.merge(job.before);
            all.merge(job.found);
        }
        return all;
    };
    bool stopped = false;
    auto lastTick = Clock::now();
    std::vector<Fault> deaths;
    while (!stopped) {
        std::vector<pollfd> polls;
        std::vector<Job*> polled;
        for (Job& job : jobs)
            if (!job.ended) {
                polls.push_back({job.process.fd, POLLIN, 0});
                polled.push_back(&job);
            }
        if (polls.empty()) break;
        const int ready = ::poll(polls.data(), polls.size(), 50);
        if (processes.stop && *processes.stop) {
            stopped = true;
            break;
        }
        for (std::size_t i = 0; i < polls.size() && ready > 0; ++i) {
            // A hang-up may come with data still in the pipe. Each pass reads one buffer, and the
            // end is taken only when read() gives nothing more.
            if (!(polls[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            Job& job = *polled[i];
            char buffer[65536];
            const ssize_t n = ::read(job.process.fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n > 0) {
                std::string& received = job.process.received;
                received.append(buffer, static_cast<std::size_t>(n));
                std::size_t from = 0;
                for (std::size_t at; (at = received.find('\n', from)) != std::string::npos; from = at + 1) {
                    const std::string line = received.substr(from, at - from);
                    if (line == "X") job.finished = true;
                    else applyRecord(job.found, line);
                }
                received.erase(0, from);
                continue;
            }
            // The process closed its end: it ended, one way or another.
            int status = 0;
            while (::waitpid(job.process.pid, &status, 0) < 0 && errno == EINTR) {
            }
            ::close(job.process.fd);
            // Keeps releaseAll() from closing a number that may have been reused since.
            job.process.fd = -1;
            job.ended = true;
            // A clean end needs both the "X" and status 0; anything else becomes a fault.
            if (job.finished && WIFEXITED(status) && WEXITSTATUS(status) == 0) continue;
            Fault fault = faultOf(job.process, status, processes.moveSeconds);
            // The counts in the records may lag behind the death; those on the trail are current
            // to the end.
            job.found.moves = static_cast<std::int64_t>(job.process.trail->moves());
            job.found.states = job.process.trail->states();
            job.found.faults.push_back(fault);
            // Moved into `before`, because start() empties `found` for the next process.
            job.before.merge(job.found);
            job.found = SearchResult();
            // The search goes on without the move that ended it, while faults may still be kept.
            const std::int64_t made = static_cast<std::int64_t>(job.process.trail->moves());
            const bool budgetLeft = job.options.moves ? *job.options.moves > made
                                                      : !job.options.searchUntil || Clock::now() < *job.options.searchUntil;
            // With an empty path there is no move to leave out, and the search would only die
            // again in the same place.
            if (!fault.path.empty() && budgetLeft && job.restarts < static_cast<int>(base.mostFaults)) {
                ++job.restarts;
                job.options.avoided.insert(fault.path.back().lines.front());
                job.options.seed = seedOf(job.options.seed, 1000 + job.restarts);
                // The earlier process's moves are paid for: 500 with 120 made leaves 380.
                if (job.options.moves) job.options.moves = *job.options.moves - made;
                job.ended = false;
                if (!start(job, error)) {
                    // The old process is reaped already and no new one exists, so releaseAll()
                    // must not kill by its pid.
                    job.ended = true;
                    releaseAll();
                    return std::nullopt;
                }
            }
        }
        for (Job& job : jobs) {
            if (job.ended) continue;
            Watched& w = job.process;
            if (w.trail->linesRun() != w.beat) {
                w.beat = w.trail->linesRun();
                w.beatAt = Clock::now();
            } else if (!w.hung && secondsSince(w.beatAt) > processes.moveSeconds) {
                w.hung = true;
                ::kill(w.pid, SIGKILL);  // its pipe closes, and the loop above takes it
            }
        }
        if (processes.progress && secondsSince(lastTick) >= 0.5) {
            // merged() holds only the counts that came through the pipes, so the difference to
            // each live trail is added: 100 reported and 130 on the trail adds 30.
            SearchResult sofar = merged();
            for (const Job& job : jobs)
                if (!job.ended) {
                    sofar.moves += static_cast<std::int64_t>(job.process.trail->moves()) - job.found.moves;
                    sofar.states += job.process.trail->states() - job.found.states;
                }
            processes.progress(sofar);
            lastTick = Clock::now();
        }
    }
    // The trails go with releaseAll(), so the latest counts are copied out first.
    if (stopped)
        for (Job& job : jobs)
            if (!job.ended) {
                job.found.moves = static_cast<std::int64_t>(job.process.trail->moves());
                job.found.states = job.process.trail->states();
            }
    releaseAll();
    SearchResult result = merged();
    if (stopped) {
        result.partial = true;
        return result;
    }
    // The faults of crashes and hangs, shrunk each in processes of their own.
    const double shrinkLimit = std::min(processes.moveSeconds, 2.0);
    for (Fault& fault : result.faults) {
        if (fault.ending == Ending::Failed || fault.path.empty()) continue;
        if (processes.stop && *processes.stop) {
            result.partial = true;
            break;
        }
        // Candidates are compared with the fault as first seen, whatever becomes of its path.
        const Fault original = fault;
        // Once stop is set each candidate is refused without starting a process. Under a move
        // budget no deadline is passed, so the machine's speed does not decide how far a path is
        // shrunk.
        fault.path = shorten(
            fault.path,
            [&](const Path& candidate) {
                return !(processes.stop && *processes.stop) && endsAsFault(base, candidate, original, shrinkLimit);
            },
            base.moves ? 400 : SIZE_MAX, base.moves ? std::nullopt : processes.shrinkUntil);
    }
    return result;
}

}  // namespace explore
