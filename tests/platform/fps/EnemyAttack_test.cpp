/*
 * Checks when enemies shoot the player and when they must hold fire. Yard builds a player with a
 * spawner 10 units ahead, and AttackHooks supplies the attack rules and records the health left
 * after each hurt. A test runs frames up to a game time and compares the recorded list, so both
 * the number of shots and their damage show. The hooks and the attack switch are reached through
 * free functions, outside the engine object, which is why the order of set-up matters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/fps/Enemy.h"
#include "platform/fps/EnemyAttack.h"
#include "platform/fps/EnemySpawner.h"
#include "platform/fps/FpsActions.h"
#include "platform/fps/GameHooks.h"
#include "platform/fps/Player.h"
#include "platform/ui/Camera.h"
#include "tests/platform/EngineTestSupport.h"

namespace {

// Rules of the test's choosing, and every hurt the player took.
class AttackHooks : public fps::GameHooks {
public:
    // Returns the current rules at each call, so a test can change them after the yard is built.
    fps::AttackRules enemyAttack(const fps::Enemy&) override { return rules; }
    // The number is the health that remains, not the damage: a hurt of 3 from 100 is recorded as
    // 97.
    void playerHurt(fps::Player&, float hitPoints) override { hurts.push_back(hitPoints); }
    fps::AttackRules rules{20, 1, 0.5f, 3};
    std::vector<float> hurts;
};

// A player at the origin facing +z and a row of enemies 10 units ahead facing it (or away).
struct Yard {
    Yard(int enemies, platform::Vec3 facing, bool attacksOn) {
        // Members are built before this body, so freshRun has already put the default hooks back
        // and switched the attacks off; what is set here therefore lasts.
        fps::installHooks(hooks);
        e.registerScene("Yard", [&](platform::Engine& en) {
            platform::GameObject& body = en.createObject("Player");
            player = &body.addComponent<fps::Player>();
            platform::GameObject& eye = en.createObject("MainCamera", &body);
            player->mainCamera = &eye.addComponent<platform::Camera>();
            platform::GameObject& spawner = en.createObject("EnemySpawner");
            spawner.position = {0, 0, 10};
            spawner.forward = facing;
            spawner.addComponent<fps::EnemySpawner>().enemyCount = enemies;
        });
        e.loadSceneNow("Yard");
        fps::setEnemyAttacks(attacksOn);
    }
    ~Yard() { fps::uninstallHooks(hooks); }
    // Frames of 1/60 s until that much game time has passed since the scene was loaded.
    void runUntil(double seconds) {
        while (e.time() + 1e-9 < seconds) e.runFrame();
    }

    // Declared first, so it is destroyed last, after the run. The destructor has uninstalled it
    // before that.
    AttackHooks hooks;
    std::unique_ptr<platform::HeadlessPlatform> run = testing_support::freshRun();
    platform::Engine& e = run->engine();
    fps::Player* player = nullptr;
};

TEST(EnemyAttack, AnEnemyThatSeesThePlayerFiresAfterItsReactionThenOncePerInterval) {
    Yard y(1, {0, 0, -1}, true);
    y.runUntil(0.45);
    EXPECT_TRUE(y.hooks.hurts.empty());
    y.runUntil(0.6);  // reaction 0.5 s after the first frame that saw the player
    ASSERT_EQ(y.hooks.hurts, std::vector<float>{97});
    // With a reaction of 0.5 s and an interval of 1 s, shots fall shortly after 0.5, 1.5, 2.5 and
    // 3.5 s, which makes four.
    y.runUntil(3.6);
    EXPECT_EQ(y.hooks.hurts, (std::vector<float>{97, 94, 91, 88}));
    EXPECT_EQ(y.e.findObjectsOfType<fps::Enemy>(false).front()->shotsAtPlayer, 4);
}

TEST(EnemyAttack, NoShotWhenOffOutOfRangeBehindTheEnemyFrozenOrDead) {
    struct Case {
        const char* what;
        bool on;
        platform::Vec3 facing;
        float range;
        double timeScale;
    };
    // Each case spoils one condition for firing and leaves the others met. The range of 9, for
    // example, falls just short of the 10 units between spawner and player.
    const Case cases[] = {
        {"attacks off", false, {0, 0, -1}, 20, 1},
        {"the player out of range", true, {0, 0, -1}, 9, 1},
        {"the enemy facing away", true, {0, 0, 1}, 20, 1},
        {"the game frozen", true, {0, 0, -1}, 20, 0},
    };
    for (const Case& c : cases) {
        Yard y(1, c.facing, c.on);
        y.hooks.rules.range = c.range;
        y.e.runFrame();
        y.e.setTimeScale(c.timeScale);
        // 300 frames of 1/60 s are 5 s, well past the reaction and several intervals.
        for (int i = 0; i < 300; ++i) y.e.runFrame();
        EXPECT_TRUE(y.hooks.hurts.empty()) << c.what;
    }
    Yard dead(1, {0, 0, -1}, true);
    dead.e.runFrame();
    fps::killNext(dead.e, fps::BodyPartKind::Body, 5, false);
    dead.runUntil(3);
    EXPECT_TRUE(dead.hooks.hurts.empty()) << "a dead enemy";
}

TEST(EnemyAttack, ARowFiresInFourPhasesAndStopsAtThePlayersDeath) {
    Yard y(4, {0, 0, -1}, true);
    // A range of 30, an interval of 2 s, no reaction time and a damage of 30, so the fourth shot
    // takes the player from 10 to -20; the health is not held at 0.
    y.hooks.rules = {30, 2, 0, 30};
    // Phases 0, 1/4, 1/2, 3/4 of the 2 s interval: one shot every half second, never two at once.
    y.runUntil(1.55);
    EXPECT_EQ(y.hooks.hurts, (std::vector<float>{70, 40, 10, -20}));
    EXPECT_TRUE(y.player->isDead);
    // Living through this time would have brought more shots, as each enemy's next turn comes 2 s
    // after its last.
    y.runUntil(5);
    EXPECT_EQ(y.hooks.hurts.size(), 4u);
}

TEST(EnemyAttack, EveryRunStartsWithTheAttacksOff) {
    // Set while no run exists: the switch outlives a run, and it is the start of a fresh one that
    // turns it off.
    fps::setEnemyAttacks(true);
    auto fresh = testing_support::freshRun();
    EXPECT_FALSE(fps::enemyAttacksOn());
}

}  // namespace
