#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <memory>
#include <string>

#include "app/common/TemporaryFolder.h"
#include "platform/store/SqliteStore.h"

// The prompt as a person meets it: the program on a pseudo-terminal, typed at key by key.
namespace reliability {
namespace {

namespace fs = std::filesystem;

// A bound on waiting for the program's screen, far above what it takes: a hang fails the test
// instead of holding it up.
constexpr auto kPatience = std::chrono::seconds(30);

class Terminal {
public:
    // A failed fork leaves pid_ at -1, which started() reports; the tests check it before anything
    // else.
    Terminal(const fs::path& dataHome, const std::vector<std::string>& arguments) {
        pid_ = forkpty(&fd_, nullptr, nullptr, nullptr);
        if (pid_ == 0) {
            setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
            std::vector<char*> argv{const_cast<char*>(CAMPAIGN_PROGRAM)};
            for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            execv(CAMPAIGN_PROGRAM, argv.data());
            _exit(127);
        }
    }
    ~Terminal() {
        // A status still below 0 means finish() has not collected the process, as when an ASSERT
        // left the test early. It is killed and waited for, so that no game outlives its test.
        if (pid_ > 0 && status_ < 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (fd_ >= 0) ::close(fd_);
    }

    bool started() const { return pid_ > 0; }
    // Reads the screen until it shows `text` after what was read before; false after kPatience.
    bool waitFor(const std::string& text) {
        const auto until = std::chrono::steady_clock::now() + kPatience;
        while (screen_.find(text, looked_) == std::string::npos) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
            if (left.count() <= 0 || !readSome(static_cast<int>(left.count()))) return false;
        }
        looked_ = screen_.find(text, looked_) + text.size();
        return true;
    }
    void type(const std::string& keys) { (void)!::write(fd_, keys.data(), keys.size()); }
    // Waits for the program to end, reading its screen to the end; its exit status. A program
    // still there once its screen has been silent for kPatience is killed (128 + SIGKILL), so a
    // prompt that failed to leave fails the test instead of holding it up.
    int finish() {
        while (readSome(static_cast<int>(std::chrono::milliseconds(kPatience).count()))) {
        }
        int status = 0;
        // The screen's end (the terminal closed) means the program is leaving: wait for it.
        if (silent_) kill(pid_, SIGKILL);
        while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return status_;
    }
    const std::string& screen() const { return screen_; }

private:
    bool readSome(int milliseconds) {
        pollfd p{fd_, POLLIN, 0};
        silent_ = false;
        if (poll(&p, 1, milliseconds) == 0) silent_ = true;
        if (silent_ || !(p.revents & (POLLIN | POLLHUP | POLLERR))) return false;
        char buffer[4096];
        const ssize_t n = ::read(fd_, buffer, sizeof buffer);
        if (n <= 0) return false;
        screen_.append(buffer, static_cast<std::size_t>(n));
        return true;
    }

    pid_t pid_ = -1;
    int fd_ = -1;
    int status_ = -1;
    bool silent_ = false;  // the last read waited kPatience and nothing came
    std::string screen_;
    // Where in screen_ the next waitFor() starts to look.
    std::size_t looked_ = 0;
};

class PromptAtATerminal : public testing::Test {
protected:
    void SetUp() override {
        std::string error;
        folder_ = app::TemporaryFolder::create(error);
        ASSERT_TRUE(folder_) << error;
        profile_ = folder_->path() / "profile.db";
    }
    std::vector<std::string> play() const {
        return {"play", "--profile", profile_.string(), "--clock", "2030-02-03 04:05:06"};
    }
    std::unique_ptr<app::TemporaryFolder> folder_;
    fs::path profile_;
};

TEST_F(PromptAtATerminal, ThePromptShowsTheSceneAndTheDeviceClock) {
    Terminal t(folder_->path(), play());
    ASSERT_TRUE(t.started());
    // The seconds are left out because the clock may have moved on from :06 before the prompt is
    // drawn.
    ASSERT_TRUE(t.waitFor("campaign (MainMenu, 2030-02-03 04:05:")) << t.screen();
    t.type("quit\n");
    EXPECT_EQ(t.finish(), 0) << t.screen();
}

TEST_F(PromptAtATerminal, CtrlCCancelsTheLineBeingTypedAndTheGameGoesOn) {
    Terminal t(folder_->path(), play());
    ASSERT_TRUE(t.started());
    ASSERT_TRUE(t.waitFor("campaign (MainMenu")) << t.screen();
    t.type("profile set GOLD 999");
    // The echo shows that the whole line has reached the prompt before it is cancelled.
    ASSERT_TRUE(t.waitFor("999")) << t.screen();
    // The byte a terminal sends for Ctrl-C.
    t.type("\x03");
    ASSERT_TRUE(t.waitFor("^C")) << t.screen();
    ASSERT_TRUE(t.waitFor("campaign (MainMenu")) << "a new line, the game still running:\n" << t.screen();
    t.type("profile show GOLD\n");
    ASSERT_TRUE(t.waitFor("GOLD")) << t.screen();
    t.type("quit\n");
    EXPECT_EQ(t.finish(), 0) << t.screen();
    auto opened = platform::SqliteStore::open(profile_);
    ASSERT_TRUE(opened.store) << opened.error;
    // Looks in the saved file as well as at the screen: had the cancelled line run, GOLD would be
    // 999.
    EXPECT_NE(opened.store->getInt("GOLD"), 999) << "the cancelled line did not run";
}

TEST_F(PromptAtATerminal, TwoCtrlCsOnAnEmptyLineLeaveWithTheProfileSaved) {
    Terminal t(folder_->path(), play());
    ASSERT_TRUE(t.started());
    ASSERT_TRUE(t.waitFor("campaign (MainMenu")) << t.screen();
    t.type("press MainMenuManager._CollectFirstTimeRewardButton\n");
    ASSERT_TRUE(t.waitFor("campaign (MainMenu")) << t.screen();
    t.type("\x03");
    // The first Ctrl-C only brings up this message; the second is sent once it shows, so that the
    // two are not taken together.
    ASSERT_TRUE(t.waitFor("Ctrl-C again")) << t.screen();
    t.type("\x03");
    EXPECT_EQ(t.finish(), 0) << t.screen();
    auto opened = platform::SqliteStore::open(profile_);
    ASSERT_TRUE(opened.store) << opened.error;
    // The reward was collected before the keys were pressed, so finding it here shows that leaving
    // this way keeps it.
    EXPECT_EQ(opened.store->getInt("CASH"), 200);
}

}  // namespace
}  // namespace reliability
