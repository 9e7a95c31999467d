/*
 * Compares the mission catalogue with a second copy of its data, kept here as a table. One test
 * looks up each row by its number and compares it field by field; another walks the catalogue
 * itself and checks that objective kinds agree with the English texts. The rest cover texts by
 * line and language, numbers outside 1 to 30, and values that look like mistakes but are meant to
 * stay. A deliberate change to a mission has to be made in the table as well, and in the last test
 * if that names the value.
 */
#include "profile/MissionCatalogue.h"

#include <gtest/gtest.h>

#include <string>

namespace profile {
namespace {

// One expected mission in plain values. The kinds of the two objectives are not stored by line:
// timeObjective and the two thresholds say which kinds occur, and another test ties each kind to
// its line.
struct MissionRow {
    std::int32_t number;
    std::array<const char*, 4> texts;  // second English, second Chinese, third English, third Chinese
    float timeLimit;
    bool timeObjective;
    std::int32_t healthAtLeast;     // -1: none
    std::int32_t headShotsAtLeast;  // -1: none
    std::int32_t enemies;
    std::int32_t cash;
    std::int32_t gold;
};

// The texts are compared exactly, so their uneven spelling matters: missions 1 to 10 write the
// target time after a colon, later ones after an arrow, and missions 18 and 19 have a leading zero
// in English but not in Chinese.
const MissionRow kMissions[] = {
    {1, {"Target Time: 4:30", "完成时间: 4:30", "Over 60% HP", "剩余 60% 血量"}, 100, true, 60, -1, 8, 150, 5},
    {2, {"Over 60% HP", "剩余 60% 血量", "3 HeadShots", "3 次爆头"}, 120, false, 60, 3, 8, 170, 7},
    {3, {"Target Time: 3:30", "完成时间: 3:30", "4 HeadShots", "4 次爆头"}, 180, true, -1, 4, 8, 150, 10},
    {4, {"Target Time: 3:00", "完成时间: 3:00", "Over 55% HP", "剩余 55% 血量"}, 240, true, 55, -1, 6, 170, 12},
    {5, {"Over 50% HP", "剩余 50% 血量", "4 HeadShots", "4 次爆头"}, 300, false, 50, 4, 8, 200, 14},
    {6, {"Over 60% HP", "剩余 60% 血量", "4 HeadShots", "4 次爆头"}, 360, false, 60, 4, 8, 210, 16},
    {7, {"Target Time: 2:30", "完成时间: 2:30", "Over 60% HP", "剩余 60% 血量"}, 420, true, 60, -1, 10, 220, 18},
    {8, {"Over 60% HP", "剩余 60% 血量", "5 HeadShots", "5 次爆头"}, 480, false, 60, 5, 12, 230, 20},
    {9, {"Target Time: 2:30", "完成时间: 2:30", "5 HeadShots", "5 次爆头"}, 480, true, -1, 5, 12, 240, 21},
    {10, {"Over 60% HP", "剩余 60% 血量", "5 HeadShots", "5 次爆头"}, 480, false, 60, 5, 12, 250, 22},
    {11, {"Target Time->3:30", "完成时间->3:30", "Over 40% HP", "剩余 40% 血量"}, 500, true, 40, -1, 13, 260, 24},
    {12, {"Target Time->2:30", "完成时间->2:30", "5 HeadShots", "5 次爆头"}, 510, true, -1, 5, 13, 270, 26},
    {13, {"Target Time->3:30", "完成时间->3:30", "Over 40% HP", "剩余 40% 血量"}, 520, true, 40, -1, 13, 280, 28},
    {14, {"Target Time->4:00", "完成时间->4:00", "Over 40% HP", "剩余 40% 血量"}, 530, true, 40, -1, 16, 290, 30},
    {15, {"Target Time->3:30", "完成时间->3:30", "5 HeadShots", "5 次爆头"}, 540, true, -1, 5, 13, 300, 32},
    {16, {"Target Time->3:00", "完成时间->3:00", "Over 40% HP", "剩余 40% 血量"}, 550, true, 40, -1, 15, 310, 34},
    {17, {"5 HeadShots", "5 次爆头", "Over 35% HP", "剩余 35% 血量"}, 560, false, 35, 5, 18, 320, 36},
    {18, {"Target Time->02:30", "完成时间->2:30", "5 HeadShots", "5 次爆头"}, 570, true, -1, 5, 14, 330, 38},
    {19, {"Target Time->02:00", "完成时间->2:00", "Over 30% HP", "剩余 30% 血量"}, 580, true, 30, -1, 15, 340, 40},
    {20, {"Target Time->2:00", "完成时间->2:00", "4 HeadShots", "4 次爆头"}, 590, true, -1, 4, 19, 350, 42},
    {21, {"Target Time->2:30", "完成时间->2:30", "5 HeadShots", "5 次爆头"}, 600, true, -1, 5, 21, 360, 44},
    {22, {"Target Time->2:00", "完成时间->2:00", "Over 30% HP", "剩余 30% 血量"}, 610, true, 30, -1, 21, 370, 46},
    {23, {"Target Time->2:30", "完成时间->2:30", "6 HeadShots", "6 次爆头"}, 620, true, -1, 6, 18, 380, 48},
    {24, {"Target Time->2:00", "完成时间->2:00", "Over 30% HP", "剩余 30% 血量"}, 630, true, 30, -1, 8, 390, 12},
    {25, {"Target Time->2:00", "完成时间->2:00", "6 HeadShots", "6 次爆头"}, 640, true, -1, 6, 15, 400, 52},
    {26, {"Target Time->2:30", "完成时间->2:30", "Over 30% HP", "剩余 30% 血量"}, 650, true, 30, -1, 25, 410, 54},
    {27, {"Target Time->2:30", "完成时间->2:30", "7 HeadShots", "7 次爆头"}, 660, true, -1, 7, 18, 420, 56},
    {28, {"Target Time->2:30", "完成时间->2:30", "Over 20% HP", "剩余 20% 血量"}, 670, true, 20, -1, 24, 430, 58},
    {29, {"Target Time->3:30", "完成时间->3:30", "8 HeadShots", "8 次爆头"}, 700, true, -1, 8, 24, 450, 60},
    {30, {"Target Time->3:30", "完成时间->3:30", "Over 20% HP", "剩余 20% 血量"}, 700, true, 20, -1, 27, 500, 70},
};

// Turns the table's -1 into the empty optional that thresholdOf gives for a missing kind. For
// mission 1, 60 stays 60 for health and -1 becomes no value for head shots. Zero would count as a
// real threshold.
std::optional<std::int32_t> noneWhenNegative(std::int32_t value) {
    return value < 0 ? std::nullopt : std::optional<std::int32_t>(value);
}

TEST(MissionCatalogue, EveryMissionMatchesItsRow) {
    // The loop visits only the numbers in the table, so an extra mission in the catalogue would go
    // unnoticed without this check.
    ASSERT_EQ(MissionCatalogue::all().size(), std::size(kMissions));
    for (const MissionRow& row : kMissions) {
        SCOPED_TRACE("mission " + std::to_string(row.number));
        const auto mission = MissionCatalogue::byNumber(row.number);
        // Stops the test on a missing mission, since the lines below dereference the result.
        ASSERT_TRUE(mission);
        EXPECT_EQ(mission->number, row.number);
        // Exact comparison of floats is fine here because the limits are whole numbers that a
        // float holds exactly.
        EXPECT_EQ(mission->timeLimit, row.timeLimit);
        EXPECT_EQ(mission->secondObjective.text.english, row.texts[0]);
        EXPECT_EQ(mission->secondObjective.text.chinese, row.texts[1]);
        EXPECT_EQ(mission->thirdObjective.text.english, row.texts[2]);
        EXPECT_EQ(mission->thirdObjective.text.chinese, row.texts[3]);
        EXPECT_EQ(mission->hasObjective(ObjectiveKind::Time), row.timeObjective);
        // Checks absence as well as value: mission 2 must give 60 here and 3 below, while mission
        // 3 must give no health threshold at all.
        EXPECT_EQ(mission->thresholdOf(ObjectiveKind::Health), noneWhenNegative(row.healthAtLeast));
        EXPECT_EQ(mission->thresholdOf(ObjectiveKind::HeadShots), noneWhenNegative(row.headShotsAtLeast));
        EXPECT_EQ(mission->enemyTotal, row.enemies);
        EXPECT_EQ(mission->cashReward, row.cash);
        EXPECT_EQ(mission->goldReward, row.gold);
    }
}

// Works out the kind from the words alone: "3 HeadShots" gives HeadShots, "Over 60% HP" gives
// Health, and whatever names neither counts as Time. That fallback suits the second and third
// lines but would also take "Mission Complete" for a time objective.
ObjectiveKind kindNamedBy(std::string_view english) {
    if (english.find("HeadShots") != std::string_view::npos) return ObjectiveKind::HeadShots;
    if (english.find("HP") != std::string_view::npos) return ObjectiveKind::Health;
    return ObjectiveKind::Time;
}

TEST(MissionCatalogue, EachLineJudgesTheKindItsTextNamesAndTheTwoKindsDiffer) {
    for (const MissionInfo& mission : MissionCatalogue::all()) {
        SCOPED_TRACE("mission " + std::to_string(mission.number));
        EXPECT_EQ(mission.secondObjective.kind, kindNamedBy(mission.secondObjective.text.english));
        EXPECT_EQ(mission.thirdObjective.kind, kindNamedBy(mission.thirdObjective.text.english));
        // A lookup by kind, such as thresholdOf, could not tell two lines of the same kind apart.
        EXPECT_NE(mission.secondObjective.kind, mission.thirdObjective.kind);
    }
}

TEST(MissionCatalogue, ObjectiveTextsByLineAndLanguage) {
    struct Case {
        std::int32_t mission;
        ObjectiveLine line;
        bool chinese;
        std::string_view expected;
    };
    // The first line reads the same for missions 1 and 30. Mission 17 has head shots where mission
    // 1 has a time, and mission 19 shows that the two languages are stored separately, with 02:00
    // in one and 2:00 in the other.
    const Case cases[] = {
        {1, ObjectiveLine::First, false, "Mission Complete"},
        {30, ObjectiveLine::First, true, "完成任务"},
        {1, ObjectiveLine::Second, false, "Target Time: 4:30"},
        {1, ObjectiveLine::Third, false, "Over 60% HP"},
        {1, ObjectiveLine::Second, true, "完成时间: 4:30"},
        {1, ObjectiveLine::Third, true, "剩余 60% 血量"},
        {17, ObjectiveLine::Second, false, "5 HeadShots"},
        {17, ObjectiveLine::Third, false, "Over 35% HP"},
        {19, ObjectiveLine::Second, false, "Target Time->02:00"},
        {19, ObjectiveLine::Second, true, "完成时间->2:00"},
    };
    for (const auto& c : cases) {
        // The result is optional, and an empty one compares unequal to the expected text, so a
        // missing text fails the check without being dereferenced.
        EXPECT_EQ(MissionCatalogue::objectiveText(c.mission, c.line, c.chinese), c.expected) << c.expected;
    }
}

TEST(MissionCatalogue, NumbersOutsideTheCampaignHaveNoMission) {
    // 0 and 31 lie directly outside the valid range. The smallest integer would overflow in a
    // lookup that subtracts one before checking the range.
    for (std::int32_t number : {0, 31, -1, std::numeric_limits<std::int32_t>::min()}) {
        EXPECT_FALSE(MissionCatalogue::byNumber(number)) << number;
        // The first line does not depend on the mission in the cases above, yet an unknown number
        // must still get no text.
        EXPECT_FALSE(MissionCatalogue::objectiveText(number, ObjectiveLine::First, false)) << number;
    }
}

// Guards odd values against being tidied up. Mission 24 gives 12 gold between neighbours with 48
// and 52, mission 3 pays 150 after the 170 of mission 2, and mission 17 is the one from 11 on
// without a time objective.
TEST(MissionCatalogue, ValuesThatLookLikeSlipsStandAsTheyAre) {
    EXPECT_EQ(MissionCatalogue::byNumber(24)->goldReward, 12);
    EXPECT_EQ(MissionCatalogue::byNumber(24)->enemyTotal, 8);
    // The limit jumps from 670 in mission 28 to 700 and then stays there for mission 30.
    EXPECT_EQ(MissionCatalogue::byNumber(29)->timeLimit, 700.0F);
    EXPECT_EQ(MissionCatalogue::byNumber(30)->timeLimit, 700.0F);
    EXPECT_EQ(MissionCatalogue::byNumber(3)->cashReward, 150);
    EXPECT_EQ(MissionCatalogue::byNumber(29)->cashReward, 450);
    EXPECT_FALSE(MissionCatalogue::byNumber(17)->hasObjective(ObjectiveKind::Time));
}

}  // namespace
}  // namespace profile
