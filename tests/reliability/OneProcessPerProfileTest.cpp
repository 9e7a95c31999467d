/*
 * Starts real game processes on one profile file and checks that only one of them gets to play it.
 * A PlayingGame holds the profile while further programs are run against it, and their exit status
 * and messages are compared with the holder's process id. The tests cover a profile already in
 * play, one whose game was killed, and one that two games try to create at the same time. Where
 * the file's content matters in the end, the games quit first and the store is then opened
 * directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/common/TemporaryFolder.h"
#include "platform/store/SqliteStore.h"
#include "profile/ProfileKeys.h"
#include "tests/reliability/CampaignProgram.h"
#include "tests/reliability/PlayingGame.h"

namespace reliability {
namespace {

namespace fs = std::filesystem;

// The profile sits in a subfolder of its own, so that a snapshot of that folder sees whatever
// appears beside it, while error files and scenarios lie one level up and do not disturb the
// comparison.
class OneProcessPerProfile : public testing::Test {
protected:
    void SetUp() override {
        std::string error;
        folder_ = app::TemporaryFolder::create(error);
        ASSERT_TRUE(folder_) << error;
        fs::create_directory(folder_->path() / "player");
        profile_ = folder_->path() / "player" / "profile.db";
    }
    fs::path errorFile(const std::string& name) const { return folder_->path() / name; }

    std::unique_ptr<app::TemporaryFolder> folder_;
    fs::path profile_;
};

TEST_F(OneProcessPerProfile, ASecondGameOnAProfileInPlayIsRefusedAtOnceNamingTheFirstAndWritesNothing) {
    PlayingGame first(profile_, errorFile("first.err"));
    ASSERT_TRUE(first.playing()) << first.errors();
    // Taken only once the first game is playing, so the files it makes at its start count as the
    // state before.
    const FolderSnapshot before = snapshot(profile_.parent_path());
    const std::string refusal = "campaign: cannot open profile \"" + profile_.string() +
                                "\": another process has it open (campaign, pid " + std::to_string(first.pid()) +
                                ")\nThe file was left as it is.\n";

    // The input would set GOLD to 9 if the refused game got as far as reading it; the empty output
    // and the missing key at the end show that it did not.
    const ProgramRun played = runCampaign({"play", "--profile", profile_.string()}, "profile set GOLD 9\n");
    EXPECT_EQ(played.status, 2);
    EXPECT_EQ(played.err, refusal);
    EXPECT_EQ(played.out, "");

    // Asking for a new profile would move the old file away from under the running game, so this
    // too is refused, with a message of its own.
    const ProgramRun fresh = runCampaign({"play", "--profile", profile_.string(), "--new-profile"});
    EXPECT_EQ(fresh.status, 2);
    EXPECT_EQ(fresh.err, "campaign: cannot move \"" + profile_.string() + "\" aside: another process has it open (campaign, pid " +
                             std::to_string(first.pid()) + ")\n");

    const fs::path scenario = folder_->path() / "buy.scn";
    writeBytes(scenario, "start\nprofile set GOLD 9\n");
    const ProgramRun run = runCampaign({"run", "--profile", profile_.string(), scenario.string()});
    EXPECT_EQ(run.status, 2);
    // `run` is expected to give its refusal on standard output, unlike `play`, which uses standard
    // error.
    EXPECT_NE(run.out.find("another process has it open"), std::string::npos) << run.out;

    EXPECT_TRUE(snapshot(profile_.parent_path()) == before) << "a refused game wrote beside the profile in play";
    // The first game has to end before the store is opened below, as it holds the profile until
    // then.
    EXPECT_EQ(first.quit(), 0) << first.errors();
    auto reopened = platform::SqliteStore::open(profile_);
    ASSERT_TRUE(reopened.store) << reopened.error;
    EXPECT_FALSE(reopened.store->hasKey("GOLD"));
}

TEST_F(OneProcessPerProfile, AKilledGameLeavesNoLockBehind) {
    PlayingGame first(profile_, errorFile("first.err"));
    ASSERT_TRUE(first.playing()) << first.errors();
    // The game gets no chance to tidy up, so the next start works only if the lock goes away with
    // the process that held it.
    first.kill();

    const ProgramRun next = runCampaign({"play", "--profile", profile_.string()}, "profile show FIRSTTIME\n");
    EXPECT_EQ(next.status, 0) << next.err;
    EXPECT_NE(next.out.find("FIRSTTIME = 1"), std::string::npos) << next.out;
}

// Both start on a profile that does not exist yet: one makes it and plays, the other meets
// the first's lock, never a half-made file ("table ... already exists", "database is locked").
TEST_F(OneProcessPerProfile, TwoGamesCreatingANewProfileAtOnceEndWithOneProfileAndOneClearRefusal) {
    constexpr int kRounds = 8;
    for (int round = 0; round < kRounds; ++round) {
        // A new name each round, since the race is about a file that does not exist yet.
        const fs::path profile = folder_->path() / "player" / ("race-" + std::to_string(round) + ".db");
        // Both are constructed before either is asked whether it plays, so that their starts can
        // overlap.
        PlayingGame one(profile, errorFile("one.err")), other(profile, errorFile("other.err"));
        const bool onePlays = one.playing(), otherPlays = other.playing();
        // Exactly one may play: two winners fail here as well as two losers. Which one wins is
        // left open, and the references below sort them out.
        ASSERT_NE(onePlays, otherPlays) << "round " << round << ": " << one.errors() << other.errors();
        PlayingGame& winner = onePlays ? one : other;
        PlayingGame& loser = onePlays ? other : one;
        EXPECT_EQ(loser.quit(), 2);
        EXPECT_NE(loser.errors().find("\": another process has it open (campaign, pid " + std::to_string(winner.pid()) + ")"),
                  std::string::npos)
            << "round " << round << ": " << loser.errors();
        EXPECT_EQ(winner.quit(), 0) << winner.errors();

        auto opened = platform::SqliteStore::open(profile);
        ASSERT_TRUE(opened.store) << opened.error;
        EXPECT_EQ(opened.store->getInt(profile::keys::kFirstTime), 1);
    }
}

}  // namespace
}  // namespace reliability
