/*
 * Checks what the campaign program does when the profile's directory entry is not what it expects.
 * One test deletes or replaces the file while a game has it open, then looks at the exit status,
 * the error text and what is left on disk. The other gives the file a second hard link and expects
 * a refusal under both names with the folder unchanged. Each test works in a temporary folder of
 * its own.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/common/TemporaryFolder.h"
#include "platform/store/SqliteStore.h"
#include "tests/reliability/CampaignProgram.h"
#include "tests/reliability/PlayingGame.h"

namespace reliability {
namespace {

namespace fs = std::filesystem;

const std::string kBigText(20000, 'b');

// A failed ASSERT returns from this helper alone, so the caller runs on with the failure recorded.
void writeOtherProfile(const fs::path& path) {
    auto other = platform::SqliteStore::open(path);
    ASSERT_TRUE(other.store) << other.error;
    other.store->setText("BIG", kBigText);
    other.store->setInt("GOLD", 500);
    ASSERT_TRUE(other.store->commit().ok);
}

class ProfileUnderTheGame : public testing::Test {
protected:
    void SetUp() override {
        std::string error;
        folder_ = app::TemporaryFolder::create(error);
        // A fatal failure in SetUp keeps the test body from running, so the tests may use folder_
        // without checking it.
        ASSERT_TRUE(folder_) << error;
        profile_ = folder_->path() / "profile.db";
    }
    std::unique_ptr<app::TemporaryFolder> folder_;
    fs::path profile_;
};

// One way to lose the file, with the words the game must give as the cause after the profile's
// path.
struct Loss {
    const char* name;
    std::function<void(const fs::path& profile, const fs::path& folder)> lose;
    const char* reason;
};

// `rm profile.db` under a running game once went on reporting commits and ended with status 0.
TEST_F(ProfileUnderTheGame, DeletedOrReplacedStopsTheSavesAndTheGameEndsSayingSoWithStatusTwo) {
    const Loss losses[] = {
        {"deleted", [](const fs::path& p, const fs::path&) { fs::remove(p); },
         "the file was deleted while the game was running"},
        {"replaced",
         [](const fs::path& p, const fs::path& f) {
             // The file is built under another name in the same folder, so the rename swaps it in
             // as one step. The running game's open descriptor still refers to the old file.
             writeOtherProfile(f / "other.db");
             fs::rename(f / "other.db", p);
         },
         "another file was put in its place while the game was running"},
    };
    for (const Loss& loss : losses) {
        // Each case starts from an empty folder, so no log of the case before is met. The error
        // file lies outside it and is truncated when the next game starts.
        fs::remove_all(folder_->path() / "game");
        fs::create_directory(folder_->path() / "game");
        const fs::path profile = folder_->path() / "game" / "profile.db";
        PlayingGame game(profile, folder_->path() / "game.err");
        // The loss must come after the first commit report: by then the game has the profile open
        // and has saved to it.
        ASSERT_TRUE(game.playing()) << game.errors();
        loss.lose(profile, profile.parent_path());
        // These lines are sent after the loss, so the write of GOLD has to be committed to a file
        // that is no longer there under its name. quit() may follow at once, since a pipe delivers
        // what it holds before end of file.
        game.type("profile set GOLD 77\nframes 2\n");
        EXPECT_EQ(game.quit(), 2) << loss.name << "\n" << game.errors();
        EXPECT_NE(game.errors().find(std::string("profile: commit failed, keeping the writes for the next frame: ") +
                                     "cannot save profile \"" + profile.string() + "\": " + loss.reason),
                  std::string::npos)
            << game.errors();
        EXPECT_NE(game.errors().find("the profile \"" + profile.string() + "\" was not saved"), std::string::npos)
            << game.errors();
        if (std::string(loss.name) == "replaced") {
            // The file put in its place is as it came: nothing of the old session laid over it.
            auto reopened = platform::SqliteStore::open(profile);
            ASSERT_TRUE(reopened.store) << reopened.error;
            EXPECT_EQ(reopened.store->getText("BIG"), kBigText);
            EXPECT_EQ(reopened.store->getInt("GOLD"), 500);
        } else if (const fs::path log = profile.string() + "-wal"; fs::exists(log)) {
            // Either no log or an empty one passes.
            EXPECT_EQ(fs::file_size(log), 0u) << "a log left for the next new profile to take in";
        }
    }
}

// Played through a second name, a killed game's log beside the first is not seen, and a later
// game under the first name lays that stale log over what was played through the second.
TEST_F(ProfileUnderTheGame, AProfileWithAHardLinkIsRefusedUnderEitherName) {
    writeOtherProfile(profile_);
    const fs::path link = folder_->path() / "h2.db";
    ASSERT_EQ(::link(profile_.c_str(), link.c_str()), 0);
    // Taken after the link is made, so both names belong to the expected state, and compared once
    // after both refusals.
    const FolderSnapshot before = snapshot(folder_->path());
    for (const fs::path& name : {link, profile_}) {
        const ProgramRun run = runCampaign({"play", "--profile", name.string()}, "profile set GOLD 9\n");
        EXPECT_EQ(run.status, 2) << run.err;
        // The whole error text is compared, so one extra line would fail the test.
        EXPECT_EQ(run.err, "campaign: cannot open profile \"" + name.string() +
                               "\": it has 2 names (hard links), and a profile is played under one name only: remove "
                               "the other names\nThe file was left as it is.\n");
    }
    EXPECT_TRUE(snapshot(folder_->path()) == before) << "a refused game wrote beside the profile";
}

}  // namespace
}  // namespace reliability
