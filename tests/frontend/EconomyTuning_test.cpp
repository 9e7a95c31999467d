/*
 * Checks that economy values replaced for one run reach the menu's controllers, and that the next
 * run is back at the defaults, enemy attack values included. The catalogues are shared static
 * state, so a test constructs its run first, replaces the values next and only then opens the
 * menu.
 */
#include <gtest/gtest.h>

#include "frontend/DailyRewardManager.h"
#include "frontend/SpinWheelManager.h"
#include "mission/EnemyAttackTable.h"
#include "profile/EconomyCatalogue.h"
#include "tests/frontend/MainMenuTestSupport.h"

namespace {

using profile::EconomyCatalogue;
using profile::EconomyValues;
using testing_support::MainMenuRun;

// Values no default has, so a controller that kept a copy of its own shows.
EconomyValues tuned() {
    EconomyValues v;
    v.startingCash = 1234;
    v.startingEnergy = 7;
    v.energyPriceInGold = 3;
    v.energyBought = 11;
    v.wheelCash = {"CASH", 999};
    // Index 0 is day 1, as the dailyReward(1) check shows.
    v.dailyRewards[0] = {"GOLD", 42};
    return v;
}

TEST(EconomyTuning, TheControllersPayAndChargeWhatTheRunWasGiven) {
    MainMenuRun r;
    EconomyCatalogue::replaceForThisRun(tuned());
    frontend::MainMenuManager& m = r.open();  // a new profile: the first-time reward is offered
    m.onCollectFirstTimeRewardButton();
    EXPECT_EQ(r.store().getInt("CASH"), 1234);
    EXPECT_EQ(r.store().getInt("ENERGY"), 7);
    r.store().setInt("GOLD", 5);
    m.onBuyEnergyButton();
    // From 5 gold the tuned price of 3 leaves 2, and the reward's 7 energy plus 11 bought makes
    // 18.
    EXPECT_EQ(r.store().getInt("GOLD"), 2);
    EXPECT_EQ(r.store().getInt("ENERGY"), 18);
    EXPECT_EQ(frontend::SpinWheelManager::payoutOf(frontend::SpinWheelManager::Prize::Cash),
              (profile::Goods{"CASH", 999}));
    EXPECT_EQ(EconomyCatalogue::dailyReward(1), (profile::Goods{"GOLD", 42}));
}

TEST(EconomyTuning, EachRunStartsFromTheDefaults) {
    {
        // The inner block destroys this run before the next is built.
        MainMenuRun r;
        EconomyCatalogue::replaceForThisRun(tuned());
        mission::EnemyAttackValues hard;
        hard.damageByPage = {9, 9, 9};
        mission::EnemyAttackTable::replaceForThisRun(hard);
        // Proves that the replacement took hold; without it the return to 2 below would show
        // nothing.
        EXPECT_EQ(mission::EnemyAttackTable::forMission(1).damage, 9);
    }
    MainMenuRun next;
    EXPECT_EQ(EconomyCatalogue::values().startingCash, 200);
    EXPECT_EQ(EconomyCatalogue::dailyReward(1), (profile::Goods{"CASH", 200}));
    EXPECT_EQ(mission::EnemyAttackTable::forMission(1).damage, 2);
}

TEST(EconomyTuning, DaysOutsideTheCyclePayNothing) {
    // Days count from 1 to 6, so these are the neighbours on both sides and a negative.
    for (int day : {0, 7, -1}) EXPECT_EQ(EconomyCatalogue::dailyReward(day).amount, 0) << day;
    EXPECT_EQ(EconomyCatalogue::dailyReward(6), (profile::Goods{"GOLD", 1000}));
}

}  // namespace
