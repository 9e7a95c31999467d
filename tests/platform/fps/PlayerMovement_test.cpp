/*
 * Drives a player through a headless engine and checks turning, aiming, stick walking, ordered
 * walks and collisions by the position and angles that result. Input is given first, then frames
 * are run until the engine's clock has advanced far enough, and only then is the position read.
 * Turning needs no frame: its results are read straight after the call. Table cases build a fresh
 * ground each, so every case starts at the origin with yaw and pitch at zero.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

#include "platform/Physics.h"
#include "platform/fps/FpsActions.h"
#include "platform/fps/Player.h"
#include "platform/ui/Camera.h"
#include "tests/platform/EngineTestSupport.h"

namespace {

// A player at the origin facing +z with its main camera, on open ground; tests add colliders.
struct Ground {
    // The player pointer is filled in by the scene builder, so it stays null until the scene has
    // been loaded. One frame is run before a test acts.
    Ground() {
        e.registerScene("Ground", [&](platform::Engine& en) {
            platform::GameObject& body = en.createObject("Player");
            player = &body.addComponent<fps::Player>();
            platform::GameObject& eye = en.createObject("MainCamera", &body);
            player->mainCamera = &eye.addComponent<platform::Camera>();
        });
        e.loadSceneNow("Ground");
        e.runFrame();
    }
    platform::Vec3 at() const { return player->gameObject().position; }
    platform::Vec3 facing() const { return player->gameObject().forward; }
    // Runs whole frames until the clock reaches the end time. The small tolerance keeps rounding
    // in the summed frame times from adding one frame too many, which would lengthen every walk by
    // a stride. It relies on the clock advancing.
    void runFor(double seconds) {
        const double end = e.time() + seconds;
        while (e.time() + 1e-9 < end) e.runFrame();
    }
    platform::GameObject& sphere(platform::Vec3 at, float radius, bool trigger = false) {
        platform::GameObject& o = e.createObject("Sphere");
        o.position = at;
        auto& c = o.addComponent<platform::SphereCollider>();
        c.radius = radius;
        c.isTrigger = trigger;
        return o;
    }
    platform::GameObject& box(platform::Vec3 at, platform::Vec3 size) {
        platform::GameObject& o = e.createObject("Box");
        o.position = at;
        o.addComponent<platform::BoxCollider>().size = size;
        return o;
    }

    // Must stay above the engine reference, which is initialised from it.
    std::unique_ptr<platform::HeadlessPlatform> run = testing_support::freshRun();
    platform::Engine& e = run->engine();
    fps::Player* player = nullptr;
};

// The tolerance applies to each axis separately, not to the distance between the points.
void expectNear(platform::Vec3 got, platform::Vec3 want, float within = 1e-4f) {
    EXPECT_NEAR(got.x, want.x, within);
    EXPECT_NEAR(got.y, want.y, within);
    EXPECT_NEAR(got.z, want.z, within);
}

TEST(PlayerMovement, TurningTurnsTheFacingAndTheCameraThePitchStoppingAtItsLimits) {
    struct Case {
        const char* what;
        float yaw, pitch;
        float wantYaw, wantPitch;
    };
    // Yaw wraps while pitch is clamped: -200 comes out as -200 + 360 = 160, but a pitch of 120
    // ends at the limit.
    const Case cases[] = {
        {"a quarter turn right", 90, 0, 90, 0},
        {"left past the back", -200, 0, 160, 0},
        {"up a little", 0, 30, 0, 30},
        {"up past the limit", 10, 120, 10, fps::Player::kPitchLimit},
        {"down past the limit", 0, -95, 0, -fps::Player::kPitchLimit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Ground g;
        fps::look(g.e, c.yaw, c.pitch);
        EXPECT_NEAR(g.player->yaw, c.wantYaw, 1e-3f);
        EXPECT_NEAR(g.player->pitch, c.wantPitch, 1e-3f);
        const float y = c.wantYaw * std::numbers::pi_v<float> / 180, p = c.wantPitch * std::numbers::pi_v<float> / 180;
        // Yaw 0 faces +z and positive yaw turns towards +x, while positive pitch looks up. A yaw
        // of 90 with no pitch gives (1, 0, 0).
        const platform::Vec3 want{std::sin(y) * std::cos(p), std::sin(p), std::cos(y) * std::cos(p)};
        expectNear(g.facing(), want);
        // The camera follows at once: a shot right after the turn goes the new way.
        expectNear(g.player->mainCamera->gameObject().forward, want);
    }
}

TEST(PlayerMovement, ATurnAfterAimingStartsFromWhereTheAimLeftTheView) {
    Ground g;
    fps::look(g.e, 45, 0);
    g.player->aimAtNothing();  // straight up: no direction on the ground, the yaw kept
    EXPECT_NEAR(g.player->pitch, 90, 1e-3f);
    // Down from straight up, not from the limit: the view moves as far as it was turned.
    fps::look(g.e, 0, -20);
    EXPECT_NEAR(g.player->yaw, 45, 1e-3f);
    EXPECT_NEAR(g.player->pitch, 70, 1e-3f);
    // The point lies level with the eye on the +z axis, so yaw and pitch both return to 0 and the
    // next turn of 10 must end at exactly 10.
    g.player->aimAt({0, 1.6f, 10}, 5);  // along +z again
    fps::look(g.e, 10, 0);
    EXPECT_NEAR(g.player->yaw, 10, 1e-3f);
    EXPECT_NEAR(g.player->pitch, 0, 1e-3f);
}

TEST(PlayerMovement, TurningTowardsAPointPutsItAheadOfTheEyeWithoutMovingThePlayer) {
    struct Case {
        const char* what;
        platform::Vec3 point;
        float wantYaw, wantPitch;
    };
    // Angles are measured from the eye, 1.6 above the ground. For the first point the yaw is
    // atan2(70, -40), about 119.74 degrees, and the pitch comes from a rise of 0.2 over about 80.6
    // units, about 0.14 degrees.
    const Case cases[] = {
        {"an enemy's head far to the right and behind", {70, 1.8f, -40}, 119.74488f, 0.14213f},
        {"a point below and to the left", {-10, 0, 10}, -45, -6.45483f},
        {"straight above: the pitch stops at its limit", {0, 50, 0}, 0, fps::Player::kPitchLimit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Ground g;
        g.player->turnTowards(c.point);
        EXPECT_NEAR(g.player->yaw, c.wantYaw, 1e-2f);
        EXPECT_NEAR(g.player->pitch, c.wantPitch, 1e-2f);
        expectNear(g.at(), {0, 0, 0});
        // A pitch held at its limit cannot point straight at the target, so the direction is
        // compared just for the other cases.
        if (c.wantPitch != fps::Player::kPitchLimit) {
            const platform::Vec3 eye = g.player->mainCamera->gameObject().position;
            const platform::Vec3 to = (c.point - eye).normalized();
            expectNear(g.player->mainCamera->gameObject().forward, to, 1e-3f);
        }
    }
}

TEST(PlayerMovement, TheStickWalksAtTheWalkingSpeedWhereThePlayerFacesOnTheGround) {
    struct Case {
        const char* what;
        float turn, pitch, right, forward;
        platform::Vec3 after1s;  // with the default 6 units a second
    };
    // A push to the corner is cut to length 1, giving 6 / sqrt(2), about 4.24, on each axis. A
    // half push is not stretched to full length, so it covers 3.
    const Case cases[] = {
        {"forward", 0, 0, 0, 1, {0, 0, 6}},
        {"back", 0, 0, 0, -1, {0, 0, -6}},
        {"right", 0, 0, 1, 0, {6, 0, 0}},
        {"forward, turned right", 90, 0, 0, 1, {6, 0, 0}},
        {"forward, looking down: still on the ground", 0, -60, 0, 1, {0, 0, 6}},
        {"pushed to the corner: no faster than straight", 0, 0, 1, 1, {6 / std::sqrt(2.0f), 0, 6 / std::sqrt(2.0f)}},
        {"half a push", 0, 0, 0, 0.5f, {0, 0, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Ground g;
        fps::look(g.e, c.turn, c.pitch);
        g.player->setWalkInput(c.right, c.forward);
        g.runFor(1.0);
        expectNear(g.at(), c.after1s, 1e-3f);
        // Letting go of the stick must stop the walk: another half second may add no distance.
        g.player->setWalkInput(0, 0);
        g.runFor(0.5);
        expectNear(g.at(), c.after1s, 1e-3f);
    }
}

TEST(PlayerMovement, NothingWalksOrTurnsWhileFrozenOrDead) {
    Ground frozen;
    frozen.player->setWalkInput(0, 1);
    frozen.e.setTimeScale(0);
    // Frames are counted here instead of using runFor, which would not return if the clock stood
    // still.
    for (int i = 0; i < 30; ++i) frozen.e.runFrame();
    expectNear(frozen.at(), {0, 0, 0});

    Ground dead;
    dead.player->setWalkInput(0, 1);
    dead.player->applyDamage(200);
    dead.runFor(1.0);
    expectNear(dead.at(), {0, 0, 0});
    fps::look(dead.e, 90, 0);
    expectNear(dead.facing(), {0, 0, 1});
    // The order is refused at once, so no frame is needed before asking whether a walk is under
    // way.
    fps::walk(dead.e, 0, 1, 5);
    EXPECT_FALSE(fps::isWalking(dead.e));
}

TEST(PlayerMovement, AnOrderedWalkGoesItsDistanceAndEnds) {
    Ground g;
    fps::look(g.e, -90, 0);
    fps::walk(g.e, 0, 1, 2.5f);  // forward, now along -x
    EXPECT_TRUE(fps::isWalking(g.e));
    // At 6 units a second, 2.5 units take about 0.42 s, so the walk is still going after 0.2 s and
    // over by 1.2 s.
    g.runFor(0.2);
    EXPECT_TRUE(fps::isWalking(g.e));
    g.runFor(1.0);
    EXPECT_FALSE(fps::isWalking(g.e));
    expectNear(g.at(), {-2.5f, 0, 0}, 1e-3f);
}

TEST(PlayerMovement, ASolidColliderStopsTheBodyATriggerOrItsOwnColliderDoesNot) {
    struct Case {
        const char* what;
        bool trigger;
        bool onThePlayer;
        bool stops;
    };
    const Case cases[] = {
        {"an enemy's body ahead", false, false, true},
        {"a trigger ahead", true, false, false},
        {"a collider the player carries", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Ground g;
        // A body part as the spawner makes one: radius 0.5 at height 1, 5 ahead.
        platform::GameObject& part = g.sphere({0, 1, 5}, 0.5f, c.trigger);
        // As a child of the player, the part belongs to the walking body and must not block it,
        // though it is solid.
        if (c.onThePlayer) part.setParent(&g.player->gameObject());
        fps::walk(g.e, 0, 1, 10);
        g.runFor(3.0);
        // A blocked walk has to end as well, short of its 10 units, rather than stay under way
        // against the obstacle.
        EXPECT_FALSE(fps::isWalking(g.e));
        if (c.stops) {
            // Stopped short of touching: the body's radius and the part's apart, within one stride.
            const float gap = 5 - g.at().z;
            EXPECT_GE(gap, g.player->bodyRadius + 0.5f);
            // The 0.11 leaves room for the last stride, which is not taken because it would
            // overlap the part.
            EXPECT_LT(gap, g.player->bodyRadius + 0.5f + 0.11f);
        } else {
            EXPECT_NEAR(g.at().z, 10, 1e-3f);
        }
    }
}

TEST(PlayerMovement, TheStickSlidesAlongAWallAndPassesUnderWhatIsAboveTheHead) {
    Ground g;
    // A wall across the way ahead, from x -10 to 10, and a beam above the head to the right.
    g.box({0, 1, 3}, {20, 2, 1});
    // The beam spans heights 3.5 to 4.5 and x from 0 to 10, so the whole sideways walk passes
    // below it. A check that ignored height would stop the player here.
    g.box({5, 4, 0}, {10, 1, 10});
    g.player->setWalkInput(1, 1);
    g.runFor(1.5);
    // Stopped short of the wall in z, still walking to the right along it, under the beam.
    EXPECT_LT(g.at().z, 3 - 0.5f - g.player->bodyRadius + 1e-3f);
    // The lower bound shows the player did advance to the wall; one stuck at the start would pass
    // the check above.
    EXPECT_GT(g.at().z, 2);
    // The wall takes away the forward part alone: 1.5 s at about 4.24 a second gives x of about
    // 6.36.
    EXPECT_NEAR(g.at().x, 1.5f * 6 / std::sqrt(2.0f), 1e-2f);
    // The resting place must itself be free, or the player could be stuck in the wall.
    EXPECT_FALSE(g.player->bodyBlockedAt(g.at()));
}

}  // namespace
