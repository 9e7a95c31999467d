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
    b()._StartButton();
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
    b()._StartButton();
    r.runSeconds(0.3);
    b()._StartButton();
    EXPECT_EQ(r.store().getInt("ENERGY"), 15);
    r.runSeconds(0.3);
    EXPECT_TRUE(b().loadingPanel->activeSelf());
    EXPECT_EQ(r.e.runningRoutines(), 1u);  // the loading panel's own load
}

// A paid start always loads its mission: what would leave the briefing does nothing until then.
TEST_F(MissionSelectionStartTest, NothingLeavesTheBriefingDuringAPaidStart) {
    b()._StartButton();
    r.runSeconds(0.2);
    b()._BackToLevelSelection();
    b()._WeaponShopButton();
    b()._UpgradePrimaryWeaponButton();
    b()._UpgradeSecondaryWeaponButton();
    r.menu()._CashShopButton();
    EXPECT_TRUE(b().missionSelectionPanel->activeSelf());
    EXPECT_TRUE(b().enabled());
    r.runSeconds(0.35);
    EXPECT_TRUE(b().loadingPanel->activeSelf());
    r.levels()._LevelButton(2);
    EXPECT_EQ(r.store().getInt("SELECTEDLEVELINDEX"), 1);
    EXPECT_EQ(r.store().getInt("ENERGY"), 15);
}

// A start stopped anyway (its panel hidden from outside within the wait) gives the energy back
// and leaves nothing of itself behind, so the next start is charged and runs as usual.
TEST_F(MissionSelectionStartTest, AStartStoppedWithinTheWaitGivesTheEnergyBack) {
    b()._StartButton();
    r.runSeconds(0.2);
    r.menu().ShowPanel(r.menu().mainMenuPanel);
    EXPECT_EQ(r.store().getInt("ENERGY"), 20);
    EXPECT_FALSE(r.menu().missionStarting);
    r.runSeconds(1);
    EXPECT_FALSE(b().loadingPanel->activeSelf());
    r.levels()._LevelButton(1);
    EXPECT_FALSE(b().energyAnim->activeSelf());
    b()._StartButton();
    EXPECT_EQ(r.store().getInt("ENERGY"), 15);
    r.runSeconds(0.55);
    EXPECT_TRUE(b().loadingPanel->activeSelf());
}

TEST_F(MissionSelectionStartTest, TheLevelSceneLoadsAfterTheLoadingPanel) {
    b()._StartButton();
    r.runSeconds(0.5 + 2.1 + 0.1);
    EXPECT_EQ(r.e.activeSceneName(), "Game");
    EXPECT_EQ(r.store().getInt("ENERGY"), 15);
}

}  // namespace
