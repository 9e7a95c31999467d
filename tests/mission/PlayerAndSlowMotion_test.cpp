/*
 * Checks slow motion, damage and the camera on the player of a real level run. Slow motion is
 * timed by the real clock while game time crawls, and its end leaves alone a freeze that came
 * later. Damage goes from hurtPlayer to the hit points and on to the manager's health bar; death
 * also ends slow motion and starts the fail sequence.
 */
#include <gtest/gtest.h>

#include "platform/fps/SlowMotion.h"
#include "platform/ui/Camera.h"
#include "tests/mission/GameRun.h"

namespace {

using testing_support::GameRun;

TEST(SlowMotion, EndsAfterItsMomentOfRealTimeWhateverTheGameTime) {
    GameRun r;
    r.play(1);
    fps::SlowMotion& slow = *r.player().slowMotion;
    slow.realSeconds = 0.5f;
    slow.beginEffect();
    double gameAtStart = r.e.time();
    r.runFor(0.45);
    EXPECT_TRUE(slow.active);
    r.runFor(0.1);
    EXPECT_FALSE(slow.active);
    EXPECT_EQ(r.e.timeScale(), 1);
    // About 0.55 real seconds have passed, but the slowed game clock moved by less than 0.2.
    EXPECT_LT(r.e.time() - gameAtStart, 0.2);
}

TEST(SlowMotion, ALaterFreezeIsNotUndoneWhenTheMomentEnds) {
    GameRun r;
    auto& m = r.play(1);
    r.player().slowMotion->beginEffect();
    // The pause sets the scale to 0 during the effect; restoring 1 when the moment ends would
    // unfreeze a paused game.
    m.onPauseButton();
    r.runFor(2);
    EXPECT_FALSE(r.player().slowMotion->active);
    EXPECT_EQ(r.e.timeScale(), 0);
}

TEST(SlowMotion, BeginningAgainStartsTheMomentAfresh) {
    GameRun r;
    r.play(1);
    fps::SlowMotion& slow = *r.player().slowMotion;
    slow.beginEffect();
    r.runFor(0.8);
    // A restart 0.8 s in must count from zero: 1.6 s after the first call the effect still runs,
    // and it is over 1.1 s after the second.
    slow.beginEffect();
    r.runFor(0.8);
    EXPECT_TRUE(slow.active);
    r.runFor(0.3);
    EXPECT_EQ(r.e.timeScale(), 1);
}

TEST(PlayerDamage, IsAppliedUnchangedThenReported) {
    GameRun r;
    auto& m = r.play(1);
    fps::hurtPlayer(r.e, 12.25f);
    EXPECT_FLOAT_EQ(r.player().hitPoints, 87.75f);
    EXPECT_FLOAT_EQ(m.healthFillImage->fillAmount(), 0.8775f);
    EXPECT_FLOAT_EQ(m.num, 87.75f);
}

TEST(PlayerDamage, AnInvulnerablePlayerKeepsItsHitPointsButTheHealthIsStillReported) {
    GameRun r;
    auto& m = r.play(1);
    // A planted value, so that the full bar read below proves a report was made although no damage
    // was taken.
    m.healthFillImage->setFillAmount(0.5f);
    r.player().invulnerable = true;
    fps::hurtPlayer(r.e, 50);
    EXPECT_FLOAT_EQ(r.player().hitPoints, 100);
    EXPECT_FLOAT_EQ(m.healthFillImage->fillAmount(), 1);
    EXPECT_FALSE(m.tig->activeSelf());
}

TEST(PlayerDamage, DeathStartsTheFailSequenceOnceAndLaterDamageIsDropped) {
    GameRun r;
    auto& m = r.play(1);
    r.player().slowMotion->beginEffect();
    fps::hurtPlayer(r.e, 100);
    EXPECT_TRUE(r.player().isDead);
    EXPECT_FALSE(r.player().movementInput);
    EXPECT_FALSE(r.player().slowMotion->active);
    EXPECT_TRUE(m.isLevelFail);
    m.hideTig();
    // Planted again, this time to show that nothing overwrites it.
    m.healthFillImage->setFillAmount(0.7f);
    fps::hurtPlayer(r.e, 5);
    EXPECT_FLOAT_EQ(r.player().hitPoints, 0);
    EXPECT_FLOAT_EQ(m.healthFillImage->fillAmount(), 0.7f);  // no report for a dropped hit
    r.runFor(0.6);
    EXPECT_TRUE(m.levelFailPanel->activeSelf());
    std::size_t lost = 0;
    // Counted from the start of the run, so a second fail sequence would give 2.
    for (const auto& c : r.commandsSince(0)) lost += c == "ADShowNative 104" ? 1 : 0;
    EXPECT_EQ(lost, 1u);
    int deathSounds = 0;
    for (const auto& s : r.e.sounds()) deathSounds += s.clip == "player-death" ? 1 : 0;
    EXPECT_EQ(deathSounds, 1);
}

TEST(PlayerDamage, HitPointsJustAboveOneStillTakeDamage) {
    GameRun r;
    auto& m = r.play(1);
    fps::hurtPlayer(r.e, 99);
    m.hideTig();
    EXPECT_FALSE(r.player().isDead);
    // The first hit left exactly 1 point, which is still alive. This one leaves 0.5, and that
    // already counts as death although it is above zero.
    fps::hurtPlayer(r.e, 0.5f);
    EXPECT_TRUE(r.player().isDead);
    EXPECT_FLOAT_EQ(r.player().hitPoints, 0.5f);
}

TEST(PlayerCamera, FollowsThePlayerAtEyeHeight) {
    GameRun r;
    r.play(5);
    r.e.runFrame();
    platform::GameObject& eye = r.player().mainCamera->gameObject();
    platform::Vec3 expected = r.player().gameObject().position + platform::Vec3{0, r.player().eyeHeight, 0};
    EXPECT_EQ(eye.position, expected);
    EXPECT_EQ(eye.tag(), "MainCamera");
    EXPECT_EQ(r.player().weaponCamera->gameObject().tag(), "WeaponCam");
}

}  // namespace
