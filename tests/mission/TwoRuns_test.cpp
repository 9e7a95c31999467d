#include <gtest/gtest.h>

#include <string>

#include "locale_audio/LanguageManager.h"
#include "mission/GameManager.h"
#include "platform/fps/FpsActions.h"
#include "tests/mission/GameRun.h"

// Two engines in one process, used in turn on one thread: each is its own run, whatever the
// other one does (made, destroyed, playing, in another language).
namespace {

using testing_support::GameRun;

TEST(TwoRuns, AnEngineMadeAndDestroyedBesideAMissionLeavesItToComplete) {
    GameRun a;
    a.play(1);
    { GameRun b; }  // never started
    a.kill(8);
    EXPECT_EQ(a.manager().enemyKilledText->text, "8/8");
    EXPECT_TRUE(a.manager().isLevelComplete);
    EXPECT_EQ(a.store().getInt("LEVEL-2"), 1);
}

TEST(TwoRuns, TwoEnginesPlayTheirOwnMissionInTurn) {
    GameRun a;
    GameRun b;
    b.run->device.setLanguage(platform::SystemLanguage::Chinese);
    a.play(1);
    b.play(2);
    const int bEnemies = b.manager().totalEnemies;
    ASSERT_GT(bEnemies, 0);
    EXPECT_EQ(a.manager().totalEnemies, 8);
    // Kills alternate; each engine runs a frame after the other's kill.
    int aKilled = 0, bKilled = 0;
    while (aKilled < 8 || bKilled < bEnemies) {
        if (aKilled < 8) {
            a.kill(1);
            ++aKilled;
            b.e.runFrame();
        }
        if (bKilled < bEnemies && fps::hasLivingEnemy(b.e)) {
            b.kill(1);
            ++bKilled;
            a.e.runFrame();
        } else if (bKilled < bEnemies) {
            b.e.runFrame();
        }
        EXPECT_EQ(a.manager().enemyKilled, aKilled);
        EXPECT_EQ(b.manager().enemyKilled, bKilled);
        ASSERT_LT(b.e.frameCount(), 100000) << "mission 2 never brought its enemies";
    }
    EXPECT_TRUE(a.manager().isLevelComplete);
    EXPECT_TRUE(b.manager().isLevelComplete);
    EXPECT_EQ(a.store().getInt("LEVEL-2"), 1);
    EXPECT_FALSE(a.store().hasKey("LEVEL-3"));
    EXPECT_EQ(b.store().getInt("LEVEL-3"), 1);
    EXPECT_FALSE(b.store().hasKey("LEVEL-2"));
    // Each run keeps the language its own device gave it.
    a.e.makeCurrent();
    EXPECT_EQ(locale_audio::LanguageManager::mLanguage.get(), locale_audio::Language::English);
    b.e.makeCurrent();
    EXPECT_EQ(locale_audio::LanguageManager::mLanguage.get(), locale_audio::Language::Chinese);
}

}  // namespace
