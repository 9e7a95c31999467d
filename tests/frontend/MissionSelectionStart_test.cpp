#include <gtest/gtest.h>

#include "tests/frontend/MissionSelectionTestSupport.h"

namespace {

using testing_support::BriefingRun;

class MissionSelectionStartTest : public ::testing::Test {
protected:
    MissionSelectionStartTest() {
        r.store().setInt("ENERGY", 20);
        r.brief(1);
    }
    frontend::MissionSelectionManager& b() { return r.briefing(); }
    BriefingRun r;
};

TEST_F(MissionSelectionStartTest, TheStartWaitsInGameTimeSoAFrozenGameHoldsIt) {
    r.e.setTimeScale(0);
    b().onStartButton();
    EXPECT_EQ(r.store().getInt("ENERGY"), 15);
    r.runSeconds(2);
    EXPECT_TRUE(b().energyAnim->activeSelf());
    EXPECT_FALSE(b().loadingPanel->activeSelf());
    r.e.setTimeScale(1);
    r.runSeconds(0.55);
    EXPECT_FALSE(b().energyAnim->activeSelf());
    EXPECT_TRUE(b().loadingPanel->activeSelf());
}

TEST_F(MissionSelectionStartTest, APressDuringTheWaitChargesNothingAndTheLoadingPanelComesOnce) {
    b().onStartButton();
    r.runSeconds(0.3);
    b().onStartButton();
    EXPECT_EQ(r.store().getInt("ENERGY"), 15);
    r.runSeconds(0.3);
    EXPECT_TRUE(b().loadingPanel->activeSelf());
    EXPECT_EQ(r.e.runningRoutines(), 1u);  // the loading panel's own load
}

// A paid start always loads its mission: what would leave the briefing does nothing until then.
TEST_F(MissionSelectionStartTest, NothingLeavesTheBriefingDuringAPaidStart) {
    b().onStartButton();
    r.runSeconds(0.2);
    b().onBackToLevelSelection();
    b().onWeaponShopButton();
    b().onUpgradePrimaryWeaponButton();
    b().onUpgradeSecondaryWeaponButton();
    r.menu().onCashShopButton();
    EXPECT_TRUE(b().missionSelectionPanel->activeSelf());
    EXPECT_TRUE(b().enabled());
    r.runSeconds(0.35);
    EXPECT_TRUE(b().loadingPanel->activeSelf());
    r.levels().onLevelButton(2);
    EXPECT_EQ(r.store().getInt("SELECTEDLEVELINDEX"), 1);
    EXPECT_EQ(r.store().getInt("ENERGY"), 15);
}

// A start stopped anyway (its panel hidden from outside within the wait) gives the energy back
// and leaves nothing of itself behind, so the next start is charged and runs as usual.
TEST_F(MissionSelectionStartTest, AStartStoppedWithinTheWaitGivesTheEnergyBack) {
    b().onStartButton();
    r.runSeconds(0.2);
    r.menu().showPanel(r.menu().mainMenuPanel);
    EXPECT_EQ(r.store().getInt("ENERGY"), 20);
    EXPECT_FALSE(r.menu().missionStarting);
    r.runSeconds(1);
    EXPECT_FALSE(b().loadingPanel->activeSelf());
    r.levels().onLevelButton(1);
    EXPECT_FALSE(b().energyAnim->activeSelf());
    b().onStartButton();
    EXPECT_EQ(r.store().getInt("ENERGY"), 15);
    r.runSeconds(0.55);
    EXPECT_TRUE(b().loadingPanel->activeSelf());
}

TEST_F(MissionSelectionStartTest, TheLevelSceneLoadsAfterTheLoadingPanel) {
    b().onStartButton();
    r.runSeconds(0.5 + 2.1 + 0.1);
    EXPECT_EQ(r.e.activeSceneName(), "Game");
    EXPECT_EQ(r.store().getInt("ENERGY"), 15);
}

}  // namespace
