/*
 * Tests who may hold a profile, with real processes competing for it. Children made by fork open
 * the same path, report the result over one pipe and keep the store open until another pipe
 * closes, so the parent knows who holds the profile at each step. The last two tests turn to
 * opening itself: a link as the path, and the access rights of what gets created. Children that
 * finish leave through _exit, so they don't go on to run the remaining tests.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "platform/store/SqliteStore.h"
#include "platform/store/TempFolder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// A pipe whose reads block until something is written or every write end is closed: the
// parent and its children wait for each other on these, never on the clock.
struct Pipe {
    int read = -1, write = -1;
    Pipe() {
        int fds[2];
        if (pipe(fds) == 0) read = fds[0], write = fds[1];
    }
    ~Pipe() {
        closeRead();
        closeWrite();
    }
    void closeRead() {
        if (read >= 0) ::close(read);
        // Setting -1 makes a second close harmless; otherwise the destructor could close an
        // unrelated descriptor that has since taken the same number.
        read = -1;
    }
    void closeWrite() {
        if (write >= 0) ::close(write);
        write = -1;
    }
    void say(const std::string& line) const {
        // Text and newline go out in one write, so short lines from several children on a shared
        // pipe don't mix.
        const std::string text = line + "\n";
        (void)!::write(write, text.data(), text.size());
    }
    // Everything until the end of a line, or "" at the end.
    std::string hear() const {
        std::string line;
        // Reading byte by byte leaves the next line in the pipe for the next call.
        char c = 0;
        while (::read(read, &c, 1) == 1 && c != '\n') line += c;
        return line;
    }
    void waitForTheEnd() const {
        char c = 0;
        // read returns 0 only once no process holds a write end, so each process has to close the
        // copies it inherited.
        while (::read(read, &c, 1) > 0) {
        }
    }
};

// A child process that opens the profile, says how that went and holds it until released.
class HoldingChild {
public:
    explicit HoldingChild(const fs::path& path) {
        pid_ = fork();
        if (pid_ == 0) {
            ready_.closeRead();
            // A copy of this write end left open here would keep the child's own wait below from
            // ever ending.
            release_.closeWrite();
            auto opened = SqliteStore::open(path);
            if (opened.store) {
                opened.store->setInt("HOLDER", static_cast<std::int32_t>(getpid()));
                ready_.say(opened.store->commit().ok ? "ok" : "commit failed");
            } else {
                ready_.say("refused: " + opened.error);
            }
            release_.waitForTheEnd();
            _exit(0);
        }
        // Without this, hear would block forever if the child died before reporting; now it
        // returns an empty string.
        ready_.closeWrite();
        release_.closeRead();
    }
    ~HoldingChild() { kill(); }

    pid_t pid() const { return pid_; }
    std::string outcome() const { return ready_.hear(); }
    void release() {
        release_.closeWrite();
        reap();
    }
    void kill() {
        // A pid of -1 passed to ::kill would signal every process the user may signal, so a failed
        // fork or a child already reaped stops here.
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        reap();
    }

private:
    void reap() {
        if (pid_ <= 0) return;
        while (waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
        }
        pid_ = -1;
    }
    Pipe ready_, release_;
    pid_t pid_ = -1;
};

std::set<std::string> namesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

TEST(SqliteStoreLock, AProfileAnotherProcessHasOpenIsRefusedAtOnceNamingThatProcessAndLeftAsItIs) {
    TempFolder folder;
    const fs::path path = folder / "profile.db";
    HoldingChild holder(path);
    // Hearing "ok" means the child has opened and committed, so the open below is certain to meet
    // a held profile.
    ASSERT_EQ(holder.outcome(), "ok");
    const std::string bytes = readBytes(path);
    const auto names = namesIn(folder.path());

    auto opened = SqliteStore::open(path);
    ASSERT_FALSE(opened.store);
    EXPECT_NE(opened.error.find("cannot open profile \"" + path.string() + "\": another process has it open ("),
              std::string::npos)
        << opened.error;
    EXPECT_NE(opened.error.find("pid " + std::to_string(holder.pid()) + ")"), std::string::npos) << opened.error;
    EXPECT_EQ(opened.refusal, SqliteStore::Refusal::LeftAsItIs);

    // Moving a held file aside has to fail too; bytes and names are compared afterwards to show
    // that nothing moved.
    const auto moved = SqliteStore::moveAside(path);
    EXPECT_FALSE(moved.movedTo);
    EXPECT_NE(moved.error.find("another process has it open"), std::string::npos) << moved.error;
    EXPECT_EQ(readBytes(path), bytes);
    EXPECT_EQ(namesIn(folder.path()), names);
}

TEST(SqliteStoreLock, AKilledHoldersLockIsGoneWithIt) {
    TempFolder folder;
    const fs::path path = folder / "profile.db";
    HoldingChild holder(path);
    ASSERT_EQ(holder.outcome(), "ok");
    // kill sets the stored pid to -1, so it is saved first to compare with HOLDER.
    const pid_t killed = holder.pid();
    holder.kill();

    auto opened = SqliteStore::open(path);
    ASSERT_TRUE(opened.store) << opened.error;
    EXPECT_EQ(opened.store->getInt("HOLDER"), killed);
}

TEST(SqliteStoreLock, ASecondOpenInTheSameProcessIsRefusedTooAndTheFirstCloseFreesIt) {
    TempFolder folder;
    const fs::path path = folder / "profile.db";
    auto first = SqliteStore::open(path);
    ASSERT_TRUE(first.store) << first.error;

    auto second = SqliteStore::open(path);
    EXPECT_FALSE(second.store);
    EXPECT_NE(second.error.find("this process has it open already"), std::string::npos) << second.error;

    first.store.reset();
    auto third = SqliteStore::open(path);
    EXPECT_TRUE(third.store) << third.error;
}

TEST(SqliteStoreLock, ProcessesRacingToCreateANewProfileEndWithOneProfileAndClearRefusals) {
    constexpr int kRounds = 12;
    constexpr int kRacers = 6;
    for (int round = 0; round < kRounds; ++round) {
        TempFolder folder;
        const fs::path path = folder / "profile.db";
        // start holds the racers back, results carries one line from each, and release keeps the
        // winner's store open.
        Pipe start, results, release;
        std::vector<pid_t> racers;
        for (int i = 0; i < kRacers; ++i) {
            const pid_t pid = fork();
            ASSERT_NE(pid, -1);
            if (pid == 0) {
                start.closeWrite();
                release.closeWrite();
                start.waitForTheEnd();  // every racer goes at the same moment
                auto opened = SqliteStore::open(path);
                if (opened.store) {
                    opened.store->setInt("CREATOR", static_cast<std::int32_t>(getpid()));
                    results.say(opened.store->commit().ok ? "ok " + std::to_string(getpid()) : "commit failed");
                } else {
                    results.say("refused: " + opened.error);
                }
                release.waitForTheEnd();
                _exit(0);
            }
            racers.push_back(pid);
        }
        // With the parent's copy closed, reading ends with an empty line instead of hanging if
        // racers die without reporting.
        results.closeWrite();
        release.closeRead();
        start.closeWrite();

        std::vector<std::string> outcomes;
        for (int i = 0; i < kRacers; ++i) outcomes.push_back(results.hear());
        // Only after all six outcomes are in may the winner let go; an earlier release could let a
        // late racer open the profile too.
        release.closeWrite();
        for (pid_t pid : racers) waitpid(pid, nullptr, 0);

        std::string winner;
        for (const std::string& outcome : outcomes) {
            if (outcome.rfind("ok ", 0) == 0) {
                EXPECT_TRUE(winner.empty()) << "two processes had the profile in round " << round;
                // "ok 4711" gives "4711", which has to match the CREATOR value read back below.
                winner = outcome.substr(3);
            } else {
                EXPECT_NE(outcome.find("another process has it open"), std::string::npos)
                    << "round " << round << ": " << outcome;
            }
        }
        ASSERT_FALSE(winner.empty()) << "no process got the profile in round " << round;
        auto opened = SqliteStore::open(path);
        ASSERT_TRUE(opened.store) << opened.error;
        EXPECT_EQ(std::to_string(opened.store->getInt("CREATOR")), winner);
        EXPECT_EQ(opened.store->entries().size(), 1u);
    }
}

TEST(SqliteStoreOpen, ALinkGivenAsThePathOpensTheFileItNamesWithItsLogBesideThatFile) {
    TempFolder folder;
    fs::create_directory(folder / "real");
    const fs::path real = folder / "real" / "profile.db";
    const fs::path link = folder / "link.db";
    // The target is relative to the link's own folder, and the file doesn't exist yet, so opening
    // through the link has to create it there.
    fs::create_symlink("real/profile.db", link);
    {
        auto opened = SqliteStore::open(link);
        ASSERT_TRUE(opened.store) << opened.error;
        opened.store->setInt("CASH", 40);
        ASSERT_TRUE(opened.store->commit().ok);
        EXPECT_TRUE(fs::exists(real.string() + "-wal"));
        // symlink_status doesn't follow links, so even a dangling link under this name would be
        // noticed.
        EXPECT_FALSE(fs::exists(fs::symlink_status(link.string() + "-wal")));
        EXPECT_TRUE(fs::is_symlink(link));
    }
    // A game killed while it played through the link: its log is read with the file.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        auto opened = SqliteStore::open(link);
        if (!opened.store) _exit(2);
        opened.store->setInt("CASH", 41);
        // _exit skips the store's destructor, so the commit stays in the log; code 2 means the
        // open failed and 3 the commit.
        _exit(opened.store->commit().ok ? 0 : 3);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_TRUE(fs::exists(real.string() + "-wal"));

    auto reopened = SqliteStore::open(link);
    ASSERT_TRUE(reopened.store) << reopened.error;
    EXPECT_EQ(reopened.store->getInt("CASH"), 41);
    // reopened is still held here, so opening by the real name must meet the same lock.
    auto opened = SqliteStore::open(real);
    EXPECT_FALSE(opened.store) << "the link and the file are one profile";
}

TEST(SqliteStoreOpen, OnlyThePlayerMayLookIntoTheFoldersAndFilesItMakes) {
    TempFolder folder;
    // A mask of 0 removes nothing, so the modes checked below come from the store and not from the
    // environment.
    const mode_t before = umask(0);
    const fs::path path = folder / "data" / "campaign" / "profile.db";
    auto opened = SqliteStore::open(path, SqliteStore::MissingFolder::Create);
    umask(before);
    ASSERT_TRUE(opened.store) << opened.error;
    opened.store->setInt("CASH", 1);
    ASSERT_TRUE(opened.store->commit().ok);

    auto mode = [](const fs::path& p) {
        struct stat status {};
        stat(p.c_str(), &status);
        // The mask drops the file type bits: a regular file's 0100600 becomes 0600.
        return status.st_mode & 07777;
    };
    EXPECT_EQ(mode(folder / "data"), 0700u);
    EXPECT_EQ(mode(folder / "data" / "campaign"), 0700u);
    EXPECT_EQ(mode(path), 0600u);
    EXPECT_EQ(mode(path.string() + "-wal"), 0600u);
    EXPECT_EQ(mode(path.string() + "-shm"), 0600u);
}

}  // namespace
}  // namespace platform
