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

// Leaving the briefing within the wait stops the start: the energy stays spent, as it was
// taken before the wait, but nothing of the stopped start is left on screen.
TEST_F(MissionSelectionStartTest, LeavingDuringTheWaitStopsTheStartAndLeavesNoAnimationBehind) {
    b()._StartButton();
    r.runSeconds(0.2);
    b()._BackToLevelSelection();
    r.runSeconds(1);
    EXPECT_FALSE(b().loadingPanel->activeSelf());
    EXPECT_EQ(r.store().getInt("ENERGY"), 15);
    r.levels()._LevelButton(1);
    EXPECT_FALSE(b().energyAnim->activeSelf());
    b()._StartButton();
    EXPECT_EQ(r.store().getInt("ENERGY"), 10);
    r.runSeconds(0.55);
    EXPECT_TRUE(b().loadingPanel->activeSelf());
}

TEST_F(MissionSelectionStartTest, AShopOpenedDuringTheWaitDoesNotStopTheStart) {
    b()._StartButton();
    r.menu()._CashShopButton();
    EXPECT_FALSE(b().enabled());
    r.runSeconds(0.55);
    EXPECT_TRUE(b().loadingPanel->activeSelf());
    EXPECT_FALSE(b().missionSelectionPanel->activeSelf());
}

TEST_F(MissionSelectionStartTest, TheLevelSceneLoadsAfterTheLoadingPanel) {
    b()._StartButton();
    r.runSeconds(0.5 + 2.1 + 0.1);
    EXPECT_EQ(r.e.activeSceneName(), "Game");
    EXPECT_EQ(r.store().getInt("ENERGY"), 15);
}

}  // namespace
