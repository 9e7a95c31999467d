/*
 * Tests when the daily reward unlocks, what it pays and what it writes, by moving a simulated
 * clock and reading the profile store. An unlock depends on the real time since PLAYDATE, which is
 * stored with its UTC offset, and not on the reading of the local clock. The fixture's visit()
 * loads the main menu and presses the daily bonus button, which triggers the check, so the clock
 * and store have to be set before it is called. The table test builds a separate run for each day.
 */
#include <gtest/gtest.h>

#include "frontend/DailyRewardManager.h"
#include "tests/frontend/MainMenuTestSupport.h"

namespace {

using frontend::DailyRewardManager;
using testing_support::MainMenuRun;

// The daily reward against the device's clock and time zone. Each visit is a fresh start of
// the main-menu scene, where the panel's set-up runs when the panel is first shown.
class DailyRewardClockTest : public ::testing::Test {
protected:
    DailyRewardClockTest() { r.initialisedProfile(); }

    // The manager belongs to the scene just opened, so use the reference before the next visit.
    DailyRewardManager& visit() {
        r.open();
        r.menu().onDailyBonusButton();
        return *r.menu().dailyRewardPanel->getComponent<DailyRewardManager>();
    }
    // Takes local wall time, with the offset in minutes east of UTC. The device's zone and the
    // clock's own offset are set together so that they agree.
    void clockAt(int y, int mo, int d, int h, int mi, int s, int offsetMinutes) {
        r.run->device.setUtcOffset(offsetMinutes);
        r.run->device.setClock({y, mo, d, h, mi, s, offsetMinutes});
    }
    // Reads 0 while day n is locked and 1 once it can be collected. The key has a fixed zero in
    // front, so n must be a single digit.
    int day(int n) const { return r.run->store().getInt("DAY0" + std::to_string(n)); }

    MainMenuRun r;
};

TEST_F(DailyRewardClockTest, AFlightAcrossTimeZonesNeitherUnlocksEarlyNorHoldsBack) {
    clockAt(2026, 6, 1, 10, 0, 0, 0);
    // The first visit makes day 1 ready, and collecting it points NEXTDAY at day 2.
    visit().onReceiveDailyRewardButton();
    ASSERT_EQ(r.store().getInt("NEXTDAY"), 2);

    // Eastwards: the local clock reads a day and seven hours later, but 23 hours have passed.
    r.run->device.moveClock(23 * 3600);
    // It is now 09:00 UTC on 2 June, which reads 17:00 at +08:00.
    r.run->device.setUtcOffset(8 * 60);
    visit();
    EXPECT_EQ(day(2), 0);
    // A visit that unlocks nothing leaves the stamp alone, so looking in early does not start the
    // wait again.
    EXPECT_EQ(r.store().getText("PLAYDATE"), "2026-06-01T10:00:00+00:00");

    // Westwards: the local clock reads 19 hours after the unlock, but a whole day has passed.
    r.run->device.moveClock(3600);
    r.run->device.setUtcOffset(-5 * 60);
    DailyRewardManager& d = visit();
    EXPECT_EQ(day(2), 1);
    EXPECT_TRUE(d.day02ReceiveButton->activeSelf());
    // The unlock stamps the present moment in the new zone: 05:00 at -05:00 is 10:00 UTC, exactly
    // 24 hours after the first stamp.
    EXPECT_EQ(r.store().getText("PLAYDATE"), "2026-06-02T05:00:00-05:00");
}

TEST_F(DailyRewardClockTest, DaylightSavingChangesCountRealHours) {
    // Spring forward: 10:00 to 10:00 on the wall is only 23 hours.
    r.store().setInt("NEXTDAY", 3);
    r.store().setText("PLAYDATE", "2026-03-28T10:00:00+00:00");
    // 10:59:59 at +01:00 is 09:59:59 UTC, one second short of 24 hours. The next visit, at
    // 11:00:00, falls exactly on them and unlocks.
    clockAt(2026, 3, 29, 10, 59, 59, 60);
    visit();
    EXPECT_EQ(day(3), 0);
    clockAt(2026, 3, 29, 11, 0, 0, 60);
    visit();
    EXPECT_EQ(day(3), 1);

    // Fall back: 09:00 on the next day's wall is already 24 hours.
    r.store().setInt("NEXTDAY", 4);
    r.store().setText("PLAYDATE", "2026-10-24T10:00:00+01:00");
    // The stamp, 10:00 at +01:00, is 09:00 UTC, so 08:59:59 at offset 0 is again one second short.
    clockAt(2026, 10, 25, 8, 59, 59, 0);
    visit();
    EXPECT_EQ(day(4), 0);
    clockAt(2026, 10, 25, 9, 0, 0, 0);
    visit();
    EXPECT_EQ(day(4), 1);
}

TEST_F(DailyRewardClockTest, TheSetUpRunsWhenThePanelIsFirstShownNotAtSceneStart) {
    r.open();
    EXPECT_FALSE(r.store().hasKey("FIRSTTIMEREWARD"));
    EXPECT_FALSE(r.store().hasKey("PLAYDATE"));
    r.menu().onDailyBonusButton();
    EXPECT_EQ(r.store().getInt("FIRSTTIMEREWARD"), 1);
    EXPECT_EQ(day(1), 1);
    EXPECT_EQ(r.store().getText("PLAYDATE"), "2026-06-01T10:00:00+00:00");

    // Shown again in the same scene: no second check, even a day later.
    r.store().setInt("NEXTDAY", 2);
    // Well past the 24 hours, so only the check not running again can keep day 2 locked.
    r.run->device.moveClock(2 * 86400);
    r.menu().onBackToMainMenu();
    r.menu().onDailyBonusButton();
    EXPECT_EQ(day(2), 0);
}

TEST_F(DailyRewardClockTest, CollectingDaySixWritesInOrderAndRestartsTheCycle) {
    for (int n = 1; n <= 5; ++n) r.store().setInt("DAY0" + std::to_string(n), -1);
    r.store().setInt("DAY06", 1);
    r.store().setInt("FIRSTTIMEREWARD", 1);
    // Only 10 below the largest 32-bit value, so the reward of 1000 has to stop at the maximum
    // instead of wrapping round.
    r.store().setInt("GOLD", 2147483647 - 10);
    DailyRewardManager& d = visit();
    auto& memory = dynamic_cast<platform::MemoryStore&>(r.store());
    // Cleared after the visit, so that the log holds only the writes of the button press.
    memory.clearWriteLog();
    d.onReceiveDailyRewardButton();

    std::vector<std::string> order;
    for (const auto& w : memory.writeLog()) order.push_back(w.key);
    // DAY06 comes twice: first when it is collected, before the gold, and again when all six days
    // are reset.
    EXPECT_EQ(order, (std::vector<std::string>{"DAY06", "GOLD", "DAY01", "DAY02", "DAY03", "DAY04", "DAY05", "DAY06",
                                               "NEXTDAY"}));
    EXPECT_EQ(r.store().getInt("GOLD"), 2147483647);
    EXPECT_EQ(r.menu().goldText->text, "2147483647");
    EXPECT_EQ(r.store().getInt("NEXTDAY"), 1);
    for (platform::GameObject* o : {d.day01Received, d.day02Received, d.day03Received, d.day04Received, d.day05Received,
                    d.day06Received, d.day01ReceiveButton, d.day02ReceiveButton, d.day03ReceiveButton,
                    d.day04ReceiveButton, d.day05ReceiveButton, d.day06ReceiveButton})
        EXPECT_FALSE(o->activeSelf()) << o->name();
}

TEST(DailyRewardTable, PaysTheGrowingRewardOfEachDay) {
    struct Case {
        int day;
        std::string_view key;
        std::int32_t amount;
    };
    for (const Case& c : std::vector<Case>{{1, "CASH", 200}, {2, "CASH", 300}, {3, "CASH", 500}, {4, "GOLD", 50},
                                           {5, "GOLD", 700}, {6, "GOLD", 1000}}) {
        // A new run for each case keeps the days and balances of one case out of the next.
        MainMenuRun r;
        r.initialisedProfile();
        // Marks the first-time set-up as done, since otherwise it would make day 1 ready as well.
        r.store().setInt("FIRSTTIMEREWARD", 1);
        r.store().setInt("DAY0" + std::to_string(c.day), 1);
        // Starting from 7 shows that the reward is added to the balance and does not replace it.
        r.store().setInt(c.key, 7);
        r.open();
        r.menu().onDailyBonusButton();
        r.menu().dailyRewardPanel->getComponent<DailyRewardManager>()->onReceiveDailyRewardButton();
        EXPECT_EQ(r.store().getInt(c.key), 7 + c.amount) << "day " << c.day;
        // Day 5 gives 5 % 6 + 1 = 6, and day 6 gives 6 % 6 + 1 = 1, back to the start.
        EXPECT_EQ(r.store().getInt("NEXTDAY"), c.day % 6 + 1) << "day " << c.day;
    }
}

}  // namespace
