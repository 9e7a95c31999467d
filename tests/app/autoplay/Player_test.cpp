// The default player plays like one: runs differ by seed, and a wall is come back to the next day.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "app/autoplay/AutoplayCommand.h"
#include "platform/store/MemoryStore.h"
#include "tests/app/autoplay/AutoplayFixture.h"
#include "tools/autoplay/CampaignPlayer.h"
#include "tools/autoplay/MissionsCsv.h"

namespace {

using autoplay::AutoplayOptions;
using namespace autoplay_test;

TEST(Player, TwentySeedsOfTheDefaultPlayerEndTheCampaignWithDifferentWallets) {
    Folder f;
    AutoplayOptions o;  // the defaults: the average player, the survival strategy
    o.quiet = true;
    o.runs = 20;
    o.jobs = 4;
    o.reportFolder = f / "report";
    EXPECT_LE(autoplayInto(o), 1);
    const auto rows = autoplay::MissionsCsv::read(readFile(f / "report/missions.csv"));
    ASSERT_TRUE(rows);
    std::set<std::string> cash;
    for (const auto& row : *rows)
        if (row[3] == "30" && row.back() == "1") cash.insert(row[11]);
    EXPECT_GE(cash.size(), 5u);
}

TEST(Player, AWallIsComeBackToTheNextDayAsLongAsTheDaysAllow) {
    struct Case {
        std::int32_t days;
        const char* stuck;
        std::int32_t failuresAtMission9;
    };
    // The novice with nothing bought fails mission 9 twelve times on the first day (seed 13).
    const Case cases[] = {{1, "mission 9 failed 12 times", 12}, {2, "mission 9 failed 12 times on each of 2 days", 24}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.days);
        AutoplayOptions o;
        o.strategy = "none";
        o.player = "novice";
        o.lastMission = 12;
        o.days = c.days;
        autoplay::CampaignPlayer player(o, 13, std::make_unique<platform::MemoryStore>());
        const autoplay::RunResult run = player.play();
        EXPECT_EQ(run.stuck, c.stuck);
        EXPECT_EQ(run.days, c.days);
        std::int32_t failures = 0;
        for (const autoplay::AttemptRow& a : run.attempts) failures += a.mission == 9 && a.outcome != "completed" ? 1 : 0;
        EXPECT_EQ(failures, c.failuresAtMission9);
    }
}

}  // namespace
