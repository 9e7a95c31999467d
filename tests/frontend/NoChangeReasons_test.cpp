/*
 * Asks platform::whyPressDoesNothing about main menu handlers, by name, and compares the answer
 * word for word: a sentence while a rule blocks the press, nullopt once it does not. The fixture
 * opens the menu on an initialised profile. The first test then writes values straight into the
 * store and asks again, so a reason has to follow the store as it is at the time of the call. No
 * handler is pressed here.
 */
#include <gtest/gtest.h>

#include <string>

#include "armoury/WeaponShopManager.h"
#include "frontend/DailyRewardManager.h"
#include "frontend/LevelSelectionManager.h"
#include "frontend/MissionSelectionManager.h"
#include "frontend/SpinWheelManager.h"
#include "platform/ClassBinding.h"
#include "tests/frontend/MainMenuTestSupport.h"

namespace {

using platform::FieldValue;
using platform::NoChangeReason;
using testing_support::MainMenuRun;

template <class T>
T& live(MainMenuRun& r) {
    // The open menu must hold a T, because front() on an empty result is undefined.
    return *r.e.findObjectsOfType<T>(true).front();
}

std::optional<std::string> english(const platform::Component& c, const char* handler, FieldValue arg = {}) {
    auto why = platform::whyPressDoesNothing(c, handler, arg);
    return why ? std::optional(why->english) : std::nullopt;
}

class NoChangeReasons : public ::testing::Test {
protected:
    NoChangeReasons() {
        r.initialisedProfile();
        r.open();
    }
    MainMenuRun r;
};

TEST_F(NoChangeReasons, EachRuleSaysWhyWhileItHoldsAndNothingOnceItDoesNot) {
    auto& store = r.store();
    auto& levels = live<frontend::LevelSelectionManager>(r);
    store.setInt("LEVEL-1", 1);
    EXPECT_EQ(english(levels, "_LevelButton", std::int64_t{1}), std::nullopt);
    EXPECT_EQ(english(levels, "_LevelButton", std::int64_t{3}), "mission 3 is locked");

    auto& briefing = live<frontend::MissionSelectionManager>(r);
    // Energy 4 is one short of the 5 a mission takes, and exactly 5 is enough, so the two checks
    // pin the edge of the rule.
    store.setInt("ENERGY", 4);
    EXPECT_EQ(english(briefing, "_StartButton"), "not enough energy (a mission takes 5, you have 4)");
    store.setInt("ENERGY", 5);
    EXPECT_EQ(english(briefing, "_StartButton"), std::nullopt);

    auto& wheel = live<frontend::SpinWheelManager>(r);
    store.setInt("FREESPIN", 0);
    // The reason quotes this text as stored. FREESPIN alone decides whether there is a reason:
    // setting it to 1 below clears it while SPINTIME stays.
    store.setText("SPINTIME", "2024-03-01 10:00:00");
    EXPECT_EQ(english(wheel, "_FreeButton"), "the free spin was used; the next one comes 12 hours after 2024-03-01 10:00:00");
    store.setInt("FREESPIN", 1);
    EXPECT_EQ(english(wheel, "_FreeButton"), std::nullopt);

    auto& daily = live<frontend::DailyRewardManager>(r);
    // All six flags are cleared first, since a single one at 1 is enough to remove the reason, as
    // DAY02 shows below.
    for (const char* day : {"DAY01", "DAY02", "DAY03", "DAY04", "DAY05", "DAY06"}) store.setInt(day, 0);
    EXPECT_EQ(english(daily, "_ReceiveDailyRewardButton"), "Today's reward is collected");
    store.setInt("DAY02", 1);
    EXPECT_EQ(english(daily, "_ReceiveDailyRewardButton"), std::nullopt);

    auto& shop = live<armoury::WeaponShopManager>(r);
    store.setInt("CASH", 200);
    EXPECT_EQ(english(shop, "_BuyButton", std::string("AK47")), "not enough cash: 200 of 1500");
    store.setInt("CASH", 1500);
    EXPECT_EQ(english(shop, "_BuyButton", std::string("AK47")), std::nullopt);
}

TEST_F(NoChangeReasons, TheLockedMissionNamesTheOneToFinishInBothLanguages) {
    auto why = platform::whyPressDoesNothing(live<frontend::LevelSelectionManager>(r), "_LevelButton", std::int64_t{4});
    ASSERT_TRUE(why);
    // Compares the whole reason: the English and Chinese statement, then the English and Chinese
    // advice. The mission to finish is the one before the locked one, 4 - 1 = 3.
    EXPECT_EQ(*why, (NoChangeReason{"mission 4 is locked", "任务 4 未解锁", "finish mission 3", "先完成任务 3"}));
}

TEST_F(NoChangeReasons, NoReasonForAnArgumentTheHandlerDoesNotTakeOrAHandlerWithoutOne) {
    auto& levels = live<frontend::LevelSelectionManager>(r);
    // The text "3" is not converted to a mission number, although the integer 3 gets a reason in
    // the first test.
    EXPECT_EQ(english(levels, "_LevelButton", std::string("3")), std::nullopt);
    EXPECT_EQ(english(levels, "_LevelButton"), std::nullopt);
    EXPECT_EQ(english(levels, "NoSuchHandler"), std::nullopt);
    EXPECT_EQ(english(live<frontend::SpinWheelManager>(r), "_SpinButton"), std::nullopt);
}

}  // namespace
