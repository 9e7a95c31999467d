/*
 * Checks that a pool of workers gives an outcome for each task even when workers die, stall or
 * write nonsense, that it stops on request, and that message framing copes with odd bytes and
 * partial input. No process is spawned: pool and fake worker share a socket pair, the pool reading
 * one end while the fake writes its reply to the other from inside send. The text of a task thus
 * decides the worker's fate, and the outcomes handed to the callback are compared by task index.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <map>
#include <string>
#include <vector>

#include "tools/runner/WorkerPool.h"

namespace {

// A worker in this process: the test holds the other end of its socket and answers each task
// at once as the task's text says: "ok" answers, "crash" ends the worker, "hang" never answers,
// "garble" writes what is no framed message.
class ScriptedWorker : public runner::WorkerChannel {
public:
    explicit ScriptedWorker(int& started) {
        ++started;
        ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds_);
    }
    ~ScriptedWorker() override {
        ::close(fds_[0]);
        // end() may have closed this side already and left -1 in its place, so the descriptor is
        // not closed twice.
        if (fds_[1] >= 0) ::close(fds_[1]);
    }
    int channel() const override { return fds_[0]; }
    bool send(std::string_view data) override {
        std::string buffer(data);
        bool malformed = false;
        const std::string task = runner::unframe(buffer, malformed).value_or("");
        if (fds_[1] < 0) return false;
        std::string reply;
        if (task.rfind("ok", 0) == 0) reply = runner::framed("answer to " + task);
        if (task == "garble") reply = "not a length\n";
        if (task == "crash") end();
        // The reply is in the socket buffer before send returns, so a later receive finds it
        // without a second thread. For "crash" and "hang" the reply is empty and nothing is
        // written.
        if (!reply.empty()) (void)!::write(fds_[1], reply.data(), reply.size());
        return true;
    }
    bool receive(std::string& into) override {
        char buffer[256];
        const ssize_t n = ::read(fds_[0], buffer, sizeof buffer);
        // Once end() has closed the other side, read gives 0 and the pool learns from false that
        // the worker is gone.
        if (n <= 0) return false;
        into.append(buffer, static_cast<std::size_t>(n));
        return true;
    }
    void signal(int signal) override {
        if (signal == SIGKILL || signal == SIGTERM) end();
    }
    std::string wait() override { return ended_ ? "ended on signal 11 (Segmentation fault)" : ""; }

private:
    void end() {
        ended_ = true;
        if (fds_[1] >= 0) ::close(fds_[1]);
        fds_[1] = -1;
    }
    int fds_[2] = {-1, -1};
    bool ended_ = false;
};

TEST(WorkerPool, AWorkerThatCrashesOrHangsCostsOnlyItsTaskAndTheRestRunInANewOne) {
    const std::vector<std::string> tasks = {"ok 1", "crash", "ok 2", "hang", "garble", "ok 3"};
    for (std::size_t workers : {1u, 3u}) {
        SCOPED_TRACE(workers);
        int started = 0;
        runner::WorkerPool pool([&](std::string&) { return std::make_unique<ScriptedWorker>(started); }, workers, 0.05);
        std::map<std::size_t, runner::TaskOutcome> outcomes;
        EXPECT_TRUE(pool.run(tasks.size(), [&](std::size_t i) { return tasks[i]; },
                             [&](std::size_t i, runner::TaskOutcome o) { outcomes[i] = o; }, [] { return false; }));
        ASSERT_EQ(outcomes.size(), tasks.size());
        for (std::size_t i : {0u, 2u, 5u}) EXPECT_EQ(outcomes[i].answer.value_or(outcomes[i].failure), "answer to " + tasks[i]);
        EXPECT_EQ(outcomes[1].failure, "ended on signal 11 (Segmentation fault)");
        EXPECT_FALSE(outcomes[1].timedOut);
        EXPECT_TRUE(outcomes[3].timedOut);
        // The time limit has its own text, which must win over the signal text that wait() gives
        // for an ended worker.
        EXPECT_EQ(outcomes[3].failure, "took longer than 0.05 s and was ended");
        EXPECT_EQ(outcomes[4].failure, "gave no readable result");
        // Each of the three lost workers was replaced, and no more were started than needed.
        EXPECT_LE(started, static_cast<int>(workers) + 3);
        // One worker gives exactly 1 + 3 = 4 starts; with three, up to 6 are allowed, since a
        // spare worker may make a replacement needless.
        EXPECT_GE(started, 4);
    }
}

TEST(WorkerPool, AStopHandsOutNoMoreTasks) {
    int started = 0;
    runner::WorkerPool pool([&](std::string&) { return std::make_unique<ScriptedWorker>(started); }, 1);
    int done = 0;
    EXPECT_FALSE(pool.run(5, [](std::size_t) { return std::string("ok"); },
                          [&](std::size_t, runner::TaskOutcome) { ++done; }, [&] { return done >= 2; }));
    // A single worker has one task at a time, so a stop that turns true at the second result
    // leaves 2 of the 5 done.
    EXPECT_EQ(done, 2);
}

TEST(WorkerPool, MessagesOfAnyBytesComeBackWholeAndALengthThatIsNoneIsSaid) {
    std::string stream;
    // The explicit length 2 keeps the zero byte, at which a plain C string would end.
    for (const std::string& m : {std::string(), std::string("a\nb"), std::string("\0\x1f", 2)}) stream += runner::framed(m);
    bool malformed = false;
    EXPECT_EQ(runner::unframe(stream, malformed), std::string());
    EXPECT_EQ(runner::unframe(stream, malformed), "a\nb");
    EXPECT_EQ(runner::unframe(stream, malformed), std::string("\0\x1f", 2));
    EXPECT_FALSE(malformed);
    std::string cut = runner::framed("whole").substr(0, 4);
    EXPECT_FALSE(runner::unframe(cut, malformed));
    EXPECT_FALSE(malformed) << "a message not yet whole waits";
    std::string wrong = "-3\nabc";
    EXPECT_FALSE(runner::unframe(wrong, malformed));
    EXPECT_TRUE(malformed);
}

}  // namespace
