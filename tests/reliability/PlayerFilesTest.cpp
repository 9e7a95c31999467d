/*
 * Checks how the program treats the files it keeps for the player: who may read them, and what
 * happens when something else stands in their place. Each test points XDG_DATA_HOME at a folder of
 * its own, optionally plants a link or a pipe there, runs the program and then looks at its
 * messages and at the files. The log is tested through runCampaign, but the prompt's history needs
 * a terminal, so playAtATerminal runs the program on a pseudo-terminal. Links are refused for the
 * log and the history, yet followed for a profile the player names.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <pty.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <string>

#include "app/common/TemporaryFolder.h"
#include "platform/store/SqliteStore.h"
#include "tests/reliability/CampaignProgram.h"

namespace reliability {
namespace {

namespace fs = std::filesystem;

// Uses lstat, so a link is judged itself and not by its target. The mask drops the file type and
// keeps the permission and special bits: 0100600 becomes 0600. A missing file gives 0, which no
// test here expects, so it fails the comparison.
unsigned modeOf(const fs::path& path) {
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0) return 0;
    return status.st_mode & 07777;
}

// What the program keeps for the player in its own data folder, with XDG_DATA_HOME set to
// a folder of the test's.
class PlayerFiles : public testing::Test {
protected:
    // Only the paths are set here; the folders are left unmade, so that the program has to create
    // them and their modes are its own doing.
    void SetUp() override {
        std::string error;
        folder_ = app::TemporaryFolder::create(error);
        ASSERT_TRUE(folder_) << error;
        dataHome_ = folder_->path() / "data";
        own_ = dataHome_ / "campaign";
    }
    ProgramOptions inOwnFolder(const std::string& input = "") const {
        ProgramOptions options;
        options.input = input;
        options.environment["XDG_DATA_HOME"] = dataHome_.string();
        return options;
    }
    // A file of the player's that a link planted in the log's or the history's place points at.
    fs::path plantLink(const std::string& name) {
        fs::create_directories(own_);
        const fs::path target = folder_->path() / "someone-elses-file";
        writeBytes(target, "not the game's\n");
        fs::create_symlink(target, own_ / name);
        return target;
    }

    std::unique_ptr<app::TemporaryFolder> folder_;
    fs::path dataHome_, own_;
};

TEST_F(PlayerFiles, TheProgramsOwnFoldersAndFilesAreThePlayersAloneWhateverTheUmask) {
    ProgramOptions options = inOwnFolder("press MainMenuManager._CollectFirstTimeRewardButton\n");
    // With nothing masked, the modes come from the program alone. Under a umask of 077 a file
    // created with 0666 would end up as 0600 and the test would pass by luck.
    options.umask = 0;
    const ProgramRun run = runCampaign({"play"}, options);

    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(modeOf(dataHome_), 0700u);
    EXPECT_EQ(modeOf(own_), 0700u);
    EXPECT_EQ(modeOf(own_ / "profile.db"), 0600u);
    EXPECT_EQ(modeOf(own_ / "campaign.log"), 0600u);
}

TEST_F(PlayerFiles, ALinkStandingAsTheLogIsRefusedWithAMessageAndNotFollowed) {
    const fs::path target = plantLink("campaign.log");

    const ProgramRun run = runCampaign({"play"}, inOwnFolder("press MainMenuManager._CollectFirstTimeRewardButton\n"));

    EXPECT_EQ(run.status, 0) << run.err;
    // The whole error output is compared, so the message must come once and nothing may come with
    // it. The status stays 0: a game without its log is still played.
    EXPECT_EQ(run.err, "campaign: cannot write the log to \"" + (own_ / "campaign.log").string() +
                           "\": it is a symbolic link\n");
    EXPECT_EQ(readBytes(target), "not the game's\n");
    EXPECT_TRUE(fs::is_symlink(own_ / "campaign.log"));
}

TEST_F(PlayerFiles, APipeStandingAsTheLogHoldsNothingUp) {
    fs::create_directories(own_);
    // Opening a pipe for writing normally waits until someone reads it, and nobody does here, so a
    // plain open would hang the program at its start.
    ASSERT_EQ(mkfifo((own_ / "campaign.log").c_str(), 0600), 0);

    const ProgramRun run = runCampaign({"play"}, inOwnFolder());

    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("cannot write the log to"), std::string::npos) << run.err;
}

// The prompt at a terminal: the program on a pseudo-terminal, its errors to a file.
struct TerminalRun {
    // Stays -1 when no child could be started, which no exit status equals.
    int status = -1;
    std::string err;
};

// Types the whole input at once, reads the screen until the program ends, and only then collects
// its status. Waiting first could block for good, with the program stuck writing to a full
// terminal that nobody reads.
TerminalRun playAtATerminal(const fs::path& dataHome, const fs::path& errors, const std::string& typed) {
    int terminal = -1;
    const pid_t pid = forkpty(&terminal, nullptr, nullptr, nullptr);
    if (pid < 0) return {};
    if (pid == 0) {
        const int err = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // forkpty puts all three standard streams on the terminal, so errors are moved to a file
        // to keep them apart from the screen. A failure here or in execl leaves with 127, through
        // _exit, so that the child does not run the test program's exit handlers.
        if (err < 0 || dup2(err, STDERR_FILENO) < 0) _exit(127);
        // Set after the fork, so the test process keeps its own environment.
        setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
        execl(CAMPAIGN_PROGRAM, CAMPAIGN_PROGRAM, "play", static_cast<char*>(nullptr));
        _exit(127);
    }
    (void)!::write(terminal, typed.data(), typed.size());
    // Its screen is read to the end, so that it never waits to write.
    char buffer[4096];
    for (;;) {
        // On Linux the read fails with EIO, rather than returning 0, once the program's side of
        // the terminal is closed; either ends the loop, and only an interrupted read is tried
        // again.
        const ssize_t n = ::read(terminal, buffer, sizeof buffer);
        if (n > 0 || (n < 0 && errno == EINTR)) continue;
        break;
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    ::close(terminal);
    // A death by signal is given as 128 plus the signal's number, as a shell does, so an abort
    // would read 134.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), readBytes(errors)};
}

TEST_F(PlayerFiles, ThePromptsHistoryIsKeptForThePlayerAlone) {
    const TerminalRun run = playAtATerminal(dataHome_, folder_->path() / "errors", "screen\nquit\n");

    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(modeOf(own_ / "history"), 0600u);
    EXPECT_NE(readBytes(own_ / "history").find("screen"), std::string::npos) << readBytes(own_ / "history");
}

TEST_F(PlayerFiles, ALinkStandingAsTheHistoryIsRefusedWithAMessageAndNotFollowed) {
    const fs::path target = plantLink("history");

    const TerminalRun run = playAtATerminal(dataHome_, folder_->path() / "errors", "screen\nquit\n");

    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "campaign: cannot keep the prompt's history in \"" + (own_ / "history").string() +
                           "\": it is a symbolic link\n");
    // The target's text is unchanged, so the history was not written through the link either.
    EXPECT_EQ(readBytes(target), "not the game's\n");
    EXPECT_TRUE(fs::is_symlink(own_ / "history"));
}

TEST_F(PlayerFiles, ALinkGivenAsTheProfileIsFollowedToTheFileItNames) {
    fs::create_directories(folder_->path() / "saves");
    const fs::path real = folder_->path() / "saves" / "mine.db";
    const fs::path link = folder_->path() / "profile.db";
    // The link's target is relative, so it counts from the link's own folder and not from the
    // working directory. The file does not exist yet, and the first game has to create it through
    // the link.
    fs::create_symlink("saves/mine.db", link);

    const ProgramRun first = runCampaign({"play", "--profile", link.string()},
                                         "press MainMenuManager._CollectFirstTimeRewardButton\n");
    ASSERT_EQ(first.status, 0) << first.err;
    // The link must still be one afterwards: a program that replaced the path with a new file
    // would leave the player's real file behind.
    EXPECT_TRUE(fs::is_symlink(link));
    ASSERT_TRUE(fs::is_regular_file(real));

    const ProgramRun again = runCampaign({"play", "--profile", link.string()}, "profile show CASH\n");
    EXPECT_EQ(again.status, 0) << again.err;
    EXPECT_NE(again.out.find("CASH = 200"), std::string::npos) << again.out;
    // Opened by its real path, to show that both games used that file and not one beside the link.
    auto opened = platform::SqliteStore::open(real);
    ASSERT_TRUE(opened.store) << opened.error;
    EXPECT_EQ(opened.store->getInt("CASH"), 200);
}

}  // namespace
}  // namespace reliability
