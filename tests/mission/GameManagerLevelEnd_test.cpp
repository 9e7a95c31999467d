/*
 * Plays the real level scene headlessly through GameRun and checks what the end of a mission
 * leaves behind: stored stars, rewards and unlocks, the panels shown and the commands sent to the
 * host. Most cases call play, which loads the level and runs its first frame, then drive it with
 * kill, runFor or direct calls on the manager. Store values that the level starts from must
 * therefore be set before play. runFor counts real seconds, so cases that change the time scale
 * can tell game time from real time.
 */
#include <gtest/gtest.h>

#include "mission/internal/StarJudgement.h"
#include "platform/fps/EnemySpawner.h"
#include "platform/store/MemoryStore.h"
#include "tests/mission/GameRun.h"

namespace {

using mission::GameManager;
using mission::StarJudgement;
using testing_support::GameRun;

TEST(StarJudgement, EveryRowForEveryStoredResult) {
    struct Case {
        bool second, third;
        int stored, stars;
    };
    // A fresh result is one star plus one for each true flag, and a stored 1 to 3 can only raise
    // it: {false, true, 3} earns two but keeps 3. Stored values outside that range count for
    // nothing, so {false, false, 4} gives 1.
    const Case cases[] = {
        {true, true, 0, 3},   {true, true, 2, 3},   {true, true, 3, 3},   {true, false, 0, 2},
        {false, true, 1, 2},  {true, false, 2, 2},  {false, true, 3, 3},  {false, false, 0, 1},
        {false, false, 1, 1}, {false, false, 2, 2}, {false, false, 3, 3}, {false, false, 4, 1},
        {true, false, 4, 2},  {false, false, -1, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StarJudgement::stars(c.second, c.third, c.stored), c.stars)
            << c.second << c.third << " stored " << c.stored;
}

TEST(GameManagerLevelEnd, TheCompletionWritesStarsRewardsThenTheUnlockInThatOrder) {
    GameRun r;
    r.play(1);
    auto& memory = dynamic_cast<platform::MemoryStore&>(r.store());
    // Drops the writes made while the mission was being set up, so the log holds only what the
    // kills cause.
    memory.clearWriteLog();
    r.kill(8);
    std::vector<std::string> order;
    for (const auto& w : memory.writeLog()) order.push_back(w.key);
    EXPECT_EQ(order, (std::vector<std::string>{"LEVEL-1STAR", "CASH", "GOLD", "LEVEL-2"}));
    EXPECT_EQ(r.run->analytics.events().back(), "1.0_LevelComplete_1");
}

TEST(GameManagerLevelEnd, TheNextMissionsKeyIsComposedWithoutOverflow) {
    GameRun r;
    // The largest signed 32-bit number: adding one in that type would overflow, yet the key must
    // end in 2147483648.
    r.play(2147483647);
    r.e.findObjectsOfType<fps::EnemySpawner>(true).front()->gameObject().setActive(true);
    r.e.runFrame();
    r.kill(1);
    EXPECT_EQ(r.store().getInt("LEVEL-2147483648"), 1);
    // The next mission is unlocked even though this one pays no cash.
    EXPECT_FALSE(r.store().hasKey("CASH"));
}

TEST(GameManagerLevelEnd, KillsAfterCompletionDoNotPayTwiceEvenBeforeThePanel) {
    GameRun r;
    auto& m = r.play(1);
    r.kill(8);
    // Two more reports arrive before the win panel is up. Neither the rewards nor the count may
    // move, so the text stays at 8/8.
    m.onEnemyKilled();
    m.onEnemyKilled();
    EXPECT_EQ(r.store().getInt("CASH"), 150);
    EXPECT_EQ(r.store().getInt("GOLD"), 5);
    EXPECT_EQ(m.enemyKilled, 8);
    EXPECT_EQ(m.enemyKilledText->text, "8/8");
    r.runFor(2.1);
    std::size_t wins = 0;
    // Counts over the whole run from command 0, so a second win sequence would give 2.
    for (const auto& c : r.commandsSince(0)) wins += c == "ADShowNative 103" ? 1 : 0;
    EXPECT_EQ(wins, 1u);
}

TEST(GameManagerLevelEnd, TheFailPanelFollowsHalfASecondOfGameTimeAndWritesNothing) {
    GameRun r;
    auto& m = r.play(1);
    std::size_t eventsBefore = r.run->analytics.events().size();
    auto& memory = dynamic_cast<platform::MemoryStore&>(r.store());
    memory.clearWriteLog();
    m.startRoutine(m.showLevelFail());
    // No frame has run since the routine was started, so the flag is set before its first wait.
    EXPECT_TRUE(m.isLevelFail);
    r.e.setTimeScale(0.5);
    // At half speed 0.95 real seconds are 0.475 s of game time, just short of the half second; 0.1
    // more brings it to 0.525.
    r.runFor(0.95);
    EXPECT_FALSE(m.levelFailPanel->activeSelf());
    r.runFor(0.1);
    EXPECT_TRUE(m.levelFailPanel->activeSelf());
    EXPECT_FALSE(m.uiCanvas->activeSelf());
    EXPECT_EQ(r.e.timeScale(), 0);
    EXPECT_TRUE(memory.writeLog().empty());
    EXPECT_EQ(r.run->analytics.events().size(), eventsBefore);
}

TEST(GameManagerLevelEnd, ShowPanelHidesTheFixedListButNotTheGamePlayPanel) {
    GameRun r;
    auto& m = r.play(1);
    m.pausePanel->setActive(true);
    m.loadingPanel->setActive(true);
    m.showPanel(m.levelFailPanel);
    EXPECT_FALSE(m.uiCanvas->activeSelf());
    EXPECT_FALSE(m.pausePanel->activeSelf());
    EXPECT_FALSE(m.loadingPanel->activeSelf());
    EXPECT_TRUE(m.levelFailPanel->activeSelf());
    EXPECT_TRUE(m.gamePlayPanel->activeSelf());
    // A null panel is accepted: the listed panels are still hidden and nothing takes their place.
    m.showPanel(nullptr);
    EXPECT_FALSE(m.levelFailPanel->activeSelf());
}

TEST(GameManagerLoading, ASlowLoadShowsTheLoadingPanelAfterTwoSecondsUntilItIsDone) {
    GameRun r;
    auto& m = r.play(1);
    r.e.asyncLoadFrames = 200;  // 3.3 s at 60 frames a second
    std::size_t from = r.commandCount();
    m.onQuitButton();
    r.runFor(1.95);
    EXPECT_FALSE(m.loadingPanel->activeSelf());
    // The first command goes out without waiting for the panel; the second is sent only once the
    // wait has passed.
    EXPECT_EQ(r.commandsSince(from), std::vector<std::string>{"ADShowNative 106"});
    r.runFor(0.1);
    EXPECT_TRUE(m.loadingPanel->activeSelf());
    EXPECT_FALSE(m.uiCanvas->activeSelf());
    EXPECT_EQ(r.commandsSince(from), (std::vector<std::string>{"ADShowNative 106", "ADShowNative 144"}));
    // Together 3.35 real seconds have now run, just past the 200 frames of the load.
    r.runFor(1.3);
    EXPECT_EQ(r.e.activeSceneName(), scenes::kMainMenuScene);
}

TEST(GameManagerLoading, TheLoadingWaitIsInGameTime) {
    GameRun r;
    auto& m = r.play(1);
    // Far more frames than the test runs, so the load cannot end first and only the wait decides
    // about the panel.
    r.e.asyncLoadFrames = 100000;
    m.startRoutine(m.showLoading(scenes::kGameScene));
    r.e.setTimeScale(0);
    // Five real seconds at scale 0 add no game time, so the whole two seconds are still to come
    // afterwards.
    r.runFor(5);
    EXPECT_FALSE(m.loadingPanel->activeSelf());
    r.e.setTimeScale(1);
    r.runFor(2.05);
    EXPECT_TRUE(m.loadingPanel->activeSelf());
}

TEST(GameManagerHud, TheHealthBarIsHeldWithinItsFill) {
    GameRun r;
    auto& m = r.play(1);
    // Health is out of 100, so 150 would fill 1.5 and -20 would fill -0.2 if the bar were not
    // clamped to 0 and 1.
    m.updatePlayerHealth(150);
    EXPECT_FLOAT_EQ(m.healthFillImage->fillAmount(), 1);
    EXPECT_FALSE(m.tig->activeSelf());
    m.updatePlayerHealth(-20);
    EXPECT_FLOAT_EQ(m.healthFillImage->fillAmount(), 0);
    EXPECT_TRUE(m.tig->activeSelf());
}

TEST(GameManagerHud, TheScopeKeepsItsPictureForAWeaponOutsideTheSniperNumbers) {
    GameRun r;
    auto& m = r.play(1);
    m.scopeSprite->sprite = "earlier";
    m.enableScopeImage();  // nothing in hand
    EXPECT_TRUE(m.scopeImage->activeSelf());
    EXPECT_EQ(m.scopeSprite->sprite, "earlier");
    // These objects work the other way round from the scope image: hidden while it is up, shown
    // again when it goes.
    for (platform::GameObject* hidden : m.scopes) EXPECT_FALSE(hidden->activeSelf());
    m.disableScopeImage();
    EXPECT_FALSE(m.scopeImage->activeSelf());
    for (platform::GameObject* shown : m.scopes) EXPECT_TRUE(shown->activeSelf());
}

TEST(GameManagerHud, EachSniperWeaponShowsItsOwnScopePicture) {
    const char* pictures[] = {"AS50", "S32A", "KSR29", "DragonOv", "MSR"};
    for (int n = 6; n <= 10; ++n) {
        GameRun r;
        r.store().setInt("PRIMARYWEAPON", 1);
        r.store().setInt("SECONDARYWEAPON", n);
        auto& m = r.play(1);
        fps::selectWeapon(r.e, n);
        fps::setZoom(r.e, true);
        r.e.runFrame();
        // Weapon 6 takes the first picture, AS50, and weapon 10 the fifth, MSR.
        EXPECT_EQ(m.scopeSprite->sprite, pictures[n - 6]) << n;
    }
}

}  // namespace
