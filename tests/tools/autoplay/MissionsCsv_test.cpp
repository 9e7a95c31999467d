/*
 * Sends one run through its text form and back, and checks that the CSV reader turns away
 * malformed input. The run has two missions, with separators and quotes in its texts and more
 * decimals than the text keeps.
 */
#include <gtest/gtest.h>

#include "tools/autoplay/MissionsCsv.h"

namespace {

using autoplay::MissionRow;
using autoplay::RunResult;

RunResult awkwardRun() {
    RunResult run;
    run.run = 3;
    run.seed = 18446744073709551615ull;  // the largest seed survives the trip
    run.strategy = "best-weapon";
    run.stuck = "mission 23 failed 12 times, \"again\"";
    run.stuckMission = 23;
    run.days = 4;
    run.videos = 9;
    run.moves = 1234567;
    MissionRow m;
    m.mission = 22;
    m.attempts = 2;
    m.replays = 1;
    m.stars = 2;
    // The text keeps two decimals of this and one of hitPointsLeft, so 9.285 returns as 9.29 and
    // 16.04 as 16.0.
    m.gameSeconds = 9.285;
    m.headShots = 8;
    m.hitPointsLeft = 16.04;
    m.cashBefore = 5600;
    m.cashAfter = 5970;
    m.goldBefore = 524;
    m.goldAfter = 570;
    m.energyBefore = 30;
    m.energyAfter = 25;
    m.bought = "MP5 damage; \"M4\", health kit";
    m.day = 3;
    m.videos = 1;
    // The rows differ only in their mission number, which shows that both return in order.
    run.missions = {m, m};
    run.missions[1].mission = 23;
    return run;
}

TEST(MissionsCsv, ARunGoesThroughItsTextAndBackWithCommasAndQuotesInItsTexts) {
    const RunResult run = awkwardRun();
    auto back = autoplay::runFromText(autoplay::runToText(run));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->seed, run.seed);
    EXPECT_EQ(back->stuck, run.stuck);
    EXPECT_EQ(back->stuckMission, 23);
    EXPECT_FALSE(back->finished);
    ASSERT_EQ(back->missions.size(), 2u);
    EXPECT_EQ(back->missions[0].bought, run.missions[0].bought);
    EXPECT_EQ(back->missions[1].mission, 23);
    // Numbers keep the CSV's decimals: the text is what the report is drawn from.
    EXPECT_DOUBLE_EQ(back->missions[0].gameSeconds, 9.29);
    EXPECT_DOUBLE_EQ(back->missions[0].hitPointsLeft, 16.0);
    // Values already rounded are written the same again, so a second trip loses nothing more.
    EXPECT_EQ(autoplay::MissionsCsv::write({*back}), autoplay::MissionsCsv::write({run}));
}

TEST(MissionsCsv, ReadingRefusesAnotherHeaderOrARowOfTheWrongLength) {
    const std::string good = autoplay::MissionsCsv::write({awkwardRun()});
    // The unaltered text must be accepted first, so that the refusal of it with a three-cell row
    // added can be laid to that row.
    ASSERT_TRUE(autoplay::MissionsCsv::read(good));
    EXPECT_FALSE(autoplay::MissionsCsv::read("mission,stars\n1,3\n"));
    EXPECT_FALSE(autoplay::MissionsCsv::read(good + "1,2,3\n"));
    EXPECT_FALSE(autoplay::runFromText("garbage"));
}

}  // namespace
