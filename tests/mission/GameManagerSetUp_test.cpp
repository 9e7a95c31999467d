/*
 * Checks what the level scene looks like once a mission has started: which spawner, environment
 * and sky are in use, where the player stands, and what the counters and objective lines say. The
 * selected mission number goes into the store, the scene is loaded, and the controller sets
 * everything up in the first frame. Anything the start reads, such as language, version or
 * supplies, therefore has to be set before play is called. The expected places come from
 * LevelArrangement, which is first tested by itself against separately written rules.
 */
#include <gtest/gtest.h>

#include "mission/LevelArrangement.h"
#include "platform/fps/Enemy.h"
#include "platform/fps/EnemySpawner.h"
#include "platform/fps/Skybox.h"
#include "profile/MissionCatalogue.h"
#include "tests/mission/GameRun.h"

namespace {

using mission::GameManager;
using mission::LevelArrangement;
using testing_support::GameRun;

// Gives the index of the one object switched on, -1 when none is and -2 when several are. Neither
// negative value can match an index of the arrangement, so a comparison fails in both cases.
int shownIndex(const std::vector<platform::Ref<platform::GameObject>>& objects) {
    int found = -1;
    for (std::size_t i = 0; i < objects.size(); ++i)
        if (objects[i]->activeSelf()) {
            if (found != -1) return -2;  // more than one
            found = static_cast<int>(i);
        }
    return found;
}

TEST(LevelArrangement, FollowsTheRulesOfTheTable) {
    const int earlySpawns[] = {2, 4, 5, 0, 1, 3};
    const int earlyEnvironments[] = {2, 4, 5, 1, 0, 3, 6};
    for (int n = 1; n <= 30; ++n) {
        auto a = LevelArrangement::forMission(n);
        ASSERT_TRUE(a) << n;
        int spawn = n <= 6 ? earlySpawns[n - 1] : n - 1;
        // Missions 8 to 28 go round the seven environments, so mission 20 gives (20 - 8) % 7 = 5.
        // Missions 29 and 30 leave the round, which would have given 0 and 1, and the first seven
        // have their own list.
        int environment = n == 29 ? 5 : n == 30 ? 6 : n >= 8 ? (n - 8) % 7 : earlyEnvironments[n - 1];
        EXPECT_EQ(a->spawn, spawn) << n;
        EXPECT_EQ(a->environment, environment) << n;
        int sky = a->environment == 1 ? 1 : (a->environment == 2 || a->environment == 4) ? 2 : 0;
        EXPECT_EQ(a->sky, sky) << n;
        // The way back from a spawn index must lead to the same mission, which also shows that no
        // two missions share a spawn.
        EXPECT_EQ(LevelArrangement::missionAtSpawn(a->spawn), n);
    }
    EXPECT_EQ(LevelArrangement::forMission(4), (LevelArrangement{0, 1, 1}));
    EXPECT_EQ(LevelArrangement::forMission(7), (LevelArrangement{6, 6, 0}));
    EXPECT_FALSE(LevelArrangement::forMission(0));
    EXPECT_FALSE(LevelArrangement::forMission(31));
    // The smallest 32-bit number, written as a subtraction because 2147483648 does not fit an int
    // literal. Taking one from it for an index would overflow.
    EXPECT_FALSE(LevelArrangement::forMission(-2147483647 - 1));
}

TEST(GameManagerSetUp, EveryMissionSwitchesOnExactlyItsOwnPlaceAndPutsThePlayerThere) {
    for (int n = 1; n <= 30; ++n) {
        GameRun r;
        GameManager& m = r.play(n);
        auto a = *LevelArrangement::forMission(n);
        auto info = *profile::MissionCatalogue::byNumber(n);
        EXPECT_EQ(shownIndex(m.enemySpawners), a.spawn) << n;
        EXPECT_EQ(shownIndex(m.environments), a.environment) << n;
        EXPECT_EQ(r.e.findObjectOfType<fps::Skybox>(true)->material, m.skyboxMaterials[a.sky]->name()) << n;
        EXPECT_EQ(r.player().gameObject().position, m.playerSpawnPoints[a.spawn]->position) << n;
        EXPECT_EQ(m.totalEnemies, info.enemyTotal) << n;
        // play has already run one frame, so that frame's time is gone from the limit.
        EXPECT_FLOAT_EQ(m.remainingTime, info.timeLimit - static_cast<float>(r.e.deltaTime())) << n;
        r.e.runFrame();
        int living = 0;
        for (auto* enemy : r.e.findObjectsOfType<fps::Enemy>(false)) living += enemy->isDead() ? 0 : 1;
        EXPECT_EQ(living, info.enemyTotal) << n;
    }
}

TEST(GameManagerSetUp, ThePlayersFacingIsLeftAsItWas) {
    GameRun r;
    r.store().setInt("SELECTEDLEVELINDEX", 9);
    // The steps of play are done by hand here, because the facing must be changed after the load
    // and before the frame in which the start step runs.
    r.e.loadSceneNow(scenes::kGameScene);
    r.player().gameObject().forward = {1, 0, 0};
    r.e.runFrame();
    EXPECT_EQ(r.player().gameObject().forward, (platform::Vec3{1, 0, 0}));
}

TEST(GameManagerSetUp, ASecondControllerInTheSameSceneRemovesItsOwnObject) {
    GameRun r;
    GameManager& first = r.play(1);
    platform::GameObject& other = r.e.createObject("SecondGameManager");
    auto& second = other.addComponent<GameManager>();
    EXPECT_EQ(GameManager::instance, &first);
    // The second controller's object is already marked destroyed when addComponent returns. The
    // frame that follows shows that its removal neither clears the shared instance nor disturbs
    // the first controller.
    EXPECT_TRUE(other.destroyed());
    r.e.runFrame();
    EXPECT_EQ(GameManager::instance, &first);
    EXPECT_EQ(first.totalEnemies, 8);
    (void)second;
}

TEST(GameManagerSetUp, AReloadedLevelGetsItsOwnControllerWithFreshCounters) {
    GameRun r;
    GameManager& first = r.play(2);
    r.kill(3);
    EXPECT_EQ(first.enemyKilled, 3);
    // The counter of the first controller is read before this reload and not after it, since its
    // scene is replaced here.
    GameManager& again = r.play(2);
    EXPECT_EQ(again.enemyKilled, 0);
    EXPECT_EQ(again.enemyKilledText->text, "0/8");
}

TEST(GameManagerSetUp, TheObjectiveLinesFollowTheLanguageAtTheStart) {
    GameRun r;
    r.run->device.setLanguage(platform::SystemLanguage::ChineseSimplified);
    GameManager& m = r.play(2);
    EXPECT_EQ(m.firstObjectiveText->text, "完成任务");
    EXPECT_EQ(m.secondObjectiveText->text, "剩余 60% 血量");
    EXPECT_EQ(m.thirdObjectiveText->text, "3 次爆头");
}

TEST(GameManagerSetUp, TheCountersShowTheProfilesKitsAndGrenades) {
    GameRun r;
    r.store().setInt("HEALTHKIT", 7);
    // The largest 32-bit number has to be printed in full.
    r.store().setInt("GRENADE", 2147483647);
    GameManager& m = r.play(1);
    EXPECT_EQ(m.healthKitAmountText->text, "7");
    EXPECT_EQ(m.grenadeAmountText->text, "2147483647");
    EXPECT_EQ(m.enemyKilledText->text, "0/8");
}

TEST(GameManagerSetUp, TheLevelStartEventCarriesTheVersionAndTheMission) {
    GameRun r;
    r.run->device.setVersion("1.2");
    r.play(3);
    EXPECT_EQ(r.run->analytics.events(), std::vector<std::string>{"1.2_LevelStart_3"});
}

}  // namespace
