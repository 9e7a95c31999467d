/*
 * Damages enemies in running missions and checks what the level controller, the profile and the
 * time scale make of it. Hits go in either through GameRun's kill helper or straight through a
 * body part's takeHit. The results are then read from the enemy, from the controller's counters
 * and from the engine. Most cases start a fresh GameRun, because kills add up towards the
 * mission's total and reaching it ends the level.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/fps/BodyPart.h"
#include "platform/fps/Enemy.h"
#include "platform/fps/EnemySpawner.h"
#include "platform/fps/SlowMotion.h"
#include "tests/mission/GameRun.h"

namespace {

using fps::BodyPartKind;
using testing_support::GameRun;

// Takes the first enemy the engine lists that is not dead, so a call after some kills gives one
// still standing. It throws when none is left, which stops a miscounted test with a message
// instead of handing on a bad reference.
fps::Enemy& nextEnemy(platform::Engine& e) {
    for (auto* enemy : e.findObjectsOfType<fps::Enemy>(false))
        if (!enemy->isDead()) return *enemy;
    throw std::logic_error("no living enemy");
}

// A profile that notes, when the star result is written, whether the last enemy already lies
// as a rag doll.
class WatchingStore : public platform::MemoryStore {
public:
    void setInt(std::string_view key, std::int32_t value) override {
        // The rag doll state is read before the write is passed on, at the moment of judgement.
        // While watched is null, nothing is noted.
        if (key == "LEVEL-1STAR" && watched) ragdollWhenJudged = watched->isRagdoll;
        platform::MemoryStore::setInt(key, value);
    }
    fps::Enemy* watched = nullptr;
    std::optional<bool> ragdollWhenJudged;
};

TEST(EnemyDamage, TheLastDeathIsReportedBeforeTheFrameworksOwnDeathEffects) {
    auto owned = std::make_unique<WatchingStore>();
    // The reference is taken before the move. Moving the unique_ptr hands over ownership but
    // leaves the store at the same address, so it stays valid while the run lives.
    WatchingStore& store = *owned;
    GameRun r(std::move(owned));
    r.play(1);
    r.kill(7);
    // Mission 1 has eight enemies, so after seven kills the one found here is the last.
    fps::Enemy& last = nextEnemy(r.e);
    store.watched = &last;
    r.kill(1);
    // An empty optional would mean that the star result was never written, which the next check
    // could not tell from a false.
    ASSERT_TRUE(store.ragdollWhenJudged);
    EXPECT_FALSE(*store.ragdollWhenJudged);
    EXPECT_TRUE(last.isRagdoll);
    EXPECT_EQ(last.deathEvents, 1);
}

TEST(EnemyDamage, AnEnemyDiesOnceAndIgnoresLaterHits) {
    GameRun r;
    auto& m = r.play(2);
    fps::Enemy& enemy = nextEnemy(r.e);
    fps::BodyPart& body = *enemy.part(false);
    body.takeHit({60, {}, false});
    EXPECT_FLOAT_EQ(enemy.hitPoints, 40);
    EXPECT_EQ(m.enemyKilled, 0);
    body.takeHit({40, {}, false});  // exactly to 0 kills
    EXPECT_TRUE(enemy.isDead());
    EXPECT_EQ(m.enemyKilled, 1);
    body.takeHit({500, {}, false});
    enemy.part(true)->takeHit({500, {}, false});
    EXPECT_FLOAT_EQ(enemy.hitPoints, 0);
    EXPECT_EQ(m.enemyKilled, 1);
    EXPECT_EQ(enemy.deathEvents, 1);
    // applyDamage answers false for an enemy already dead, so a caller can tell that the hit did
    // nothing.
    EXPECT_FALSE(enemy.applyDamage(10));
}

TEST(EnemyDamage, WhatCountsAsAHeadShot) {
    struct Case {
        const char* what;
        bool head;
        float damage, distance;
        bool explosion, counted;
    };
    const Case cases[] = {
        {"a killing head shot close by", true, 100, 2, false, true},
        {"just inside the range", true, 100, 14.99f, false, true},
        {"at the range", true, 100, 15, false, false},
        {"beyond the range", true, 100, 40, false, false},
        {"not killing", true, 99, 2, false, false},
        {"an explosion", true, 100, 2, true, false},
        {"a killing body shot", false, 100, 2, false, false},
    };
    for (const Case& c : cases) {
        GameRun r;
        auto& m = r.play(3);
        fps::BodyPart& part = *nextEnemy(r.e).part(c.head);
        // The shot starts straight back along z from the part, so the length between the two is
        // the row's distance. The rows at 14.99 and 15 show that the limit itself is outside the
        // range.
        platform::Vec3 from = part.gameObject().position - platform::Vec3{0, 0, c.distance};
        part.takeHit({c.damage, from, c.explosion});
        EXPECT_EQ(m.headShots, c.counted ? 1 : 0) << c.what;
        EXPECT_EQ(part.headShotCounted, c.counted) << c.what;
        EXPECT_EQ(m.headShotText->activeSelf(), c.counted) << c.what;
    }
}

TEST(EnemyDamage, AHeadThatDidNotKillCountsWhenALaterShotToItKills) {
    GameRun r;
    auto& m = r.play(3);
    fps::BodyPart& head = *nextEnemy(r.e).part(true);
    platform::Vec3 close = head.gameObject().position - platform::Vec3{0, 0, 3};
    // Two hits of 50 add up to the 100 hit points, so the second one kills. The first must not use
    // up the head's single count.
    head.takeHit({50, close, false});
    head.takeHit({50, close, false});
    EXPECT_EQ(m.headShots, 1);
}

TEST(EnemyDamage, OnlyTheLastEnemysHeadShotIsCertainToSlowTime) {
    GameRun r;
    auto& m = r.play(1);
    r.kill(6, BodyPartKind::Head);
    EXPECT_EQ(r.e.timeScale(), 1);  // the scene's heads carry no chance of their own
    // Six head kills and this body kill leave one of the eight enemies. That one is fetched now,
    // since its head is inspected after it has died.
    r.kill(1);
    fps::BodyPart& head = *nextEnemy(r.e).part(true);
    r.kill(1, BodyPartKind::Head);
    EXPECT_FLOAT_EQ(head.slowMotionChance, 1);
    EXPECT_TRUE(r.player().slowMotion->active);
    EXPECT_DOUBLE_EQ(r.e.timeScale(), static_cast<double>(r.player().slowMotion->slowTimeScale));
    EXPECT_EQ(m.headShots, 7);
    EXPECT_EQ(r.store().getInt("LEVEL-1STAR"), 3);
}

TEST(EnemyDamage, ASpawnerBringsItsNumberOnceAndNoMore) {
    GameRun r;
    auto& m = r.play(4);
    platform::GameObject& spawner = *m.enemySpawners[0];
    EXPECT_EQ(spawner.getComponent<fps::EnemySpawner>()->spawned, 6);
    // Switching the object off and on again would start a second batch if the spawner did not
    // remember that it had finished. The count must stay at six.
    spawner.setActive(false);
    spawner.setActive(true);
    r.e.runFrame();
    EXPECT_EQ(r.e.findObjectsOfType<fps::Enemy>(false).size(), 6u);
    for (auto* enemy : r.e.findObjectsOfType<fps::Enemy>(false)) {
        ASSERT_EQ(enemy->parts().size(), 2u);
        for (fps::BodyPart* part : enemy->parts()) {
            EXPECT_EQ(part->gameObject().tag(), "Flesh");
            EXPECT_EQ(part->gameObject().layer(), 13);
        }
    }
}

}  // namespace
