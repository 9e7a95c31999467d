#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "app/common/TemporaryFolder.h"
#include "tests/reliability/CampaignProgram.h"

// `campaign play` keeps the player's time: the machine's clock and zone, or the one --clock
// gives; `campaign run` keeps its fixed start (the scenario files pin that).
namespace reliability {
namespace {

constexpr const char* kCollectAndOpenTheDailyReward =
    "press MainMenuManager._CollectFirstTimeRewardButton\npress MainMenuManager._DailyBonusButton\nprofile show\n";

// The line "KEY = VALUE" of `profile show`, or "" when the key is not listed.
std::string shownValue(const std::string& out, const std::string& key) {
    const std::size_t at = out.find("\n" + key + " = ");
    if (at == std::string::npos) return "";
    const std::size_t from = at + key.size() + 4;
    return out.substr(from, out.find('\n', from) - from);
}

// The date at UTC+08:00 (TZ "CST-8", a zone that needs no time-zone files) of an instant.
std::string dateAtPlusEight(std::time_t when) {
    when += 8 * 3600;
    std::tm t{};
    gmtime_r(&when, &t);
    char buf[16];
    std::strftime(buf, sizeof buf, "%Y-%m-%d", &t);
    return buf;
}

class PlayClock : public testing::Test {
protected:
    void SetUp() override {
        std::string error;
        folder_ = app::TemporaryFolder::create(error);
        ASSERT_TRUE(folder_) << error;
    }
    ProgramRun play(const std::vector<std::string>& extra, const std::string& input) {
        std::vector<std::string> arguments{"play", "--profile", (folder_->path() / "profile.db").string()};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        ProgramOptions options;
        options.input = input;
        options.environment["TZ"] = "CST-8";
        return runCampaign(arguments, options);
    }
    std::unique_ptr<app::TemporaryFolder> folder_;
};

TEST_F(PlayClock, ASessionStartsAtTheMachinesDateInItsTimeZone) {
    const std::time_t before = std::time(nullptr);
    const ProgramRun run = play({}, kCollectAndOpenTheDailyReward);
    const std::time_t after = std::time(nullptr);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string playDate = shownValue(run.out, "PLAYDATE");
    ASSERT_FALSE(playDate.empty()) << run.out;
    // Today, in the machine's zone, whichever side of midnight the session ran on.
    const std::string date = playDate.substr(1, 10);
    EXPECT_TRUE(date == dateAtPlusEight(before) || date == dateAtPlusEight(after)) << playDate;
    EXPECT_NE(playDate.find("+08:00"), std::string::npos) << playDate;
}

TEST_F(PlayClock, TheClockOptionSetsTheStartAndTheNextDayOffersDayTwo) {
    ProgramRun first = play({"--clock", "2030-02-03 04:05:06"}, kCollectAndOpenTheDailyReward +
                                                                   std::string("press DailyRewardManager._ReceiveDailyRewardButton\n"));
    ASSERT_EQ(first.status, 0) << first.err << first.out;
    EXPECT_EQ(shownValue(first.out, "PLAYDATE").substr(0, 17), "\"2030-02-03T04:05") << first.out;

    const ProgramRun sameDay = play({"--clock", "2030-02-03 20:00:00"}, "press MainMenuManager._DailyBonusButton\nprofile show\n");
    EXPECT_NE(shownValue(sameDay.out, "DAY02"), "1") << "less than 24 hours later:\n" << sameDay.out;

    const ProgramRun nextDay = play({"--clock", "2030-02-04 04:06:00"}, "press MainMenuManager._DailyBonusButton\nprofile show\n");
    ASSERT_EQ(nextDay.status, 0) << nextDay.err;
    EXPECT_EQ(shownValue(nextDay.out, "DAY02"), "1") << "the player who comes back tomorrow is offered day 2:\n" << nextDay.out;
}

TEST_F(PlayClock, AClockThatIsNoMomentIsRefusedBeforeAnythingIsPlayed) {
    for (const char* wrong : {"2030-02-30 10:00:00", "2030-02-03", "tomorrow", "2030-02-03T10:00:00"}) {
        SCOPED_TRACE(wrong);
        const ProgramRun run = play({"--clock", wrong}, "");
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find("is not a date and time of the form \"YYYY-MM-DD HH:MM:SS\""), std::string::npos) << run.err;
        EXPECT_FALSE(std::filesystem::exists(folder_->path() / "profile.db"));
    }
}

// A machine zone farther from UTC than the game takes (glibc reads UTC+25 as 24 hours behind,
// UTC-25 as ahead): the session says so, keeps its time at the farthest offset the game takes,
// and its recording replays, the day's moment read back where it was written.
TEST_F(PlayClock, AZoneBeyondEighteenHoursIsPinnedSaidAndItsRecordingReplays) {
    for (const char* zone : {"UTC+25", "UTC-25", "UTC+18:30"}) {
        SCOPED_TRACE(zone);
        const std::string recording = (folder_->path() / "zone.scn").string();
        std::filesystem::remove(folder_->path() / "profile.db");
        ProgramOptions options;
        options.input = kCollectAndOpenTheDailyReward;
        options.environment["TZ"] = zone;
        const ProgramRun played = runCampaign(
            {"play", "--profile", (folder_->path() / "profile.db").string(), "--record", recording}, options);
        ASSERT_EQ(played.status, 0) << played.err << played.out;
        EXPECT_NE(played.err.find("the game keeps its time at "), std::string::npos) << played.err;
        const std::string playDate = shownValue(played.out, "PLAYDATE");
        EXPECT_TRUE(playDate.find("-18:00") != std::string::npos || playDate.find("+18:00") != std::string::npos)
            << playDate;
        const std::string text = readBytes(recording);
        EXPECT_EQ(text.find("left out"), std::string::npos) << text;

        const ProgramRun replayed = runCampaign({"run", recording});
        EXPECT_EQ(replayed.status, 0) << replayed.out << replayed.err << text;
    }
}

}  // namespace
}  // namespace reliability
