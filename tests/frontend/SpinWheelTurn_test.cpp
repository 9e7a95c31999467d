#include <gtest/gtest.h>

#include "frontend/SpinWheelManager.h"
#include "tests/frontend/MainMenuTestSupport.h"

namespace {

using frontend::SpinWheelManager;
using testing_support::MainMenuRun;

// The wheel on the real main-menu scene, with a frame step that game time adds up exactly.
class SpinWheelTurnTest : public ::testing::Test {
protected:
    SpinWheelTurnTest() {
        r.initialisedProfile();
        r.e.setFrameStep(0.25);
        r.open();
        r.menu().onSpinWheelButton();
        r.e.runFrame();
        wheel = r.menu().spinWheelPanel->child("Wheel")->getComponent<SpinWheelManager>();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) r.e.runFrame();
    }
    float angle() const { return wheel->gameObject().angleZ(); }

    MainMenuRun r;
    SpinWheelManager* wheel = nullptr;
};

TEST_F(SpinWheelTurnTest, TurnsAlongTheEasingCurveInGameTimeAndRestsExactlyOnTheSector) {
    ASSERT_EQ(wheel->sectorAngle(), 45);
    r.run->random.forceNext(3);
    wheel->onFreeButton();
    EXPECT_TRUE(wheel->isSpinning());
    EXPECT_FLOAT_EQ(angle(), 0);

    // Half the time is half the turn on a curve that eases in and out symmetrically.
    frames(10);
    EXPECT_NEAR(angle(), 1935.0f / 2 - 720, 0.01);
    EXPECT_TRUE(wheel->isSpinning());

    // The game stands still: so does the wheel, after the step it had already counted.
    r.e.setTimeScale(0);
    frames(1);
    const float frozen = angle();
    frames(40);
    EXPECT_FLOAT_EQ(angle(), frozen);
    EXPECT_TRUE(wheel->isSpinning());
    r.e.setTimeScale(1);

    frames(9);
    EXPECT_TRUE(wheel->isSpinning());
    EXPECT_FALSE(wheel->rewardPanel->activeSelf());
    frames(1);
    EXPECT_FALSE(wheel->isSpinning());
    EXPECT_FLOAT_EQ(angle(), 135);
    EXPECT_TRUE(wheel->rewardPanel->activeSelf());
}

TEST_F(SpinWheelTurnTest, ASecondSpinStartsFromWhereTheFirstRested) {
    r.store().setInt("GOLD", 20);
    r.run->random.forceNext(3);
    wheel->onSpinButton();
    frames(25);
    ASSERT_FLOAT_EQ(angle(), 135);
    wheel->onCollectButton();

    r.run->random.forceNext(1);
    wheel->onSpinButton();
    EXPECT_FLOAT_EQ(angle(), 135);
    frames(10);
    // Halfway from 135 to 1845.
    EXPECT_NEAR(angle(), 135 + (1845.0f - 135) / 2 - 720, 0.01);
    frames(15);
    EXPECT_FLOAT_EQ(angle(), 45);
    EXPECT_EQ(r.store().getInt("GOLD"), 0);
}

TEST_F(SpinWheelTurnTest, TheCountdownFollowsTheInstantThroughATimeZoneChange) {
    // The device clock moves only when told to.
    r.e.setFrameStep(0);
    wheel->onFreeButton();
    frames(1);
    EXPECT_EQ(wheel->timeText->text, "11:59:59");

    // Ten hours east: the wall clock jumps, the wait does not.
    r.run->device.setUtcOffset(600);
    frames(1);
    EXPECT_EQ(wheel->timeText->text, "11:59:59");
    EXPECT_EQ(r.store().getInt("FREESPIN"), 0);

    // Five hours west of the start: the wall clock reads earlier than the spin.
    r.run->device.setUtcOffset(-300);
    r.run->device.moveClock(12 * 3600 - 1);
    frames(1);
    EXPECT_EQ(wheel->timeText->text, "00:00:00");
    EXPECT_EQ(r.store().getInt("FREESPIN"), 0);
    r.run->device.moveClock(1);
    frames(1);
    EXPECT_EQ(r.store().getInt("FREESPIN"), 1);
}

TEST_F(SpinWheelTurnTest, TheStartStepRunsWhenTheWheelIsFirstShown) {
    MainMenuRun fresh;
    fresh.initialisedProfile();
    fresh.open();
    EXPECT_FALSE(fresh.store().hasKey("FIRSTTIMESPIN"));
    fresh.menu().onSpinWheelButton();
    // Its start comes with the next frame.
    EXPECT_FALSE(fresh.store().hasKey("FREESPIN"));
    fresh.e.runFrame();
    EXPECT_EQ(fresh.store().getInt("FIRSTTIMESPIN"), 1);
    EXPECT_EQ(fresh.store().getInt("FREESPIN"), 1);
}

}  // namespace
