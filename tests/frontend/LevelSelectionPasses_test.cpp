/*
 * Tests how showing the level list turns stored unlocks and star results into lock images, star
 * images and a running total. The fixture builds a small scene with its panel hidden; a test then
 * writes keys to the store and calls showPanel, which makes the manager go over its buttons. The
 * images live as long as the scene, while BIGSTAR lives in the store, and several tests rest on
 * that difference.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/LevelSelectionManager.h"
#include "platform/ui/Ui.h"
#include "tests/platform/EngineTestSupport.h"

namespace {

using frontend::LevelSelectionManager;
using platform::GameObject;

// A level list as short as the lock pass's reach matters for: three buttons on one page.
class LevelSelectionPassesTest : public ::testing::Test {
protected:
    LevelSelectionPassesTest() {
        // Runs at every load of the scene, so c points to the new manager after a reload. Locks
        // start shown and stars hidden, and the passes change them from there.
        e.registerScene("Levels", [this](platform::Engine& en) {
            GameObject& panel = en.createObject("LevelSelectionPanel");
            panel.setActive(false);
            c = &panel.addComponent<LevelSelectionManager>();
            c->levelSelectionPanel = &panel;
            c->totalStarsText = &en.createObject("TotalStarsText", &panel).addComponent<platform::Text>();
            for (int mission = 1; mission <= 3; ++mission) {
                GameObject& b = en.createObject("Level" + std::to_string(mission) + "Button", &panel);
                en.createObject("LockImage", &b);
                for (int star = 1; star <= 3; ++star)
                    en.createObject("StarFilled-" + std::to_string(star), &b).setActive(false);
                c->levels.push_back(&b);
            }
        });
        e.loadSceneNow("Levels");
    }
    // Hides the panel first, because activating one that is already active would not set off the
    // passes again.
    void showPanel() {
        c->levelSelectionPanel->setActive(false);
        c->levelSelectionPanel->setActive(true);
    }
    // Missions count from 1 and the list from 0.
    bool lockShown(int mission) { return c->levels[mission - 1]->child("LockImage")->activeSelf(); }
    bool starShown(int mission, int star) {
        return c->levels[mission - 1]->child("StarFilled-" + std::to_string(star))->activeSelf();
    }

    // Must stay ahead of e and store, which are references taken from it, since members are
    // initialised in the order they are declared.
    std::unique_ptr<platform::HeadlessPlatform> run = testing_support::freshRun();
    platform::Engine& e = run->engine();
    platform::KeyValueStore& store = run->store();
    LevelSelectionManager* c = nullptr;
};

TEST_F(LevelSelectionPassesTest, TheLockPassReachesTheLastButtonOfTheList) {
    store.setInt("LEVEL-3", 1);
    showPanel();
    EXPECT_TRUE(lockShown(1));
    EXPECT_TRUE(lockShown(2));
    EXPECT_FALSE(lockShown(3));
}

TEST_F(LevelSelectionPassesTest, OnlyExactlyOneUnlocks) {
    // Neither 2 nor -1 opens a mission, so the lock pass compares with 1 and does not merely look
    // for a value above or other than 0.
    store.setInt("LEVEL-2", 2);
    store.setInt("LEVEL-3", -1);
    showPanel();
    EXPECT_TRUE(lockShown(2));
    EXPECT_TRUE(lockShown(3));
}

// What a showing changed stays changed until the scene is loaded again.
TEST_F(LevelSelectionPassesTest, ThePassesNeverPutALockBackNorTakeAStarAway) {
    store.setInt("LEVEL-2", 1);
    store.setInt("LEVEL-2STAR", 3);
    showPanel();
    store.setInt("LEVEL-2", 0);
    store.setInt("LEVEL-2STAR", 1);
    showPanel();
    EXPECT_FALSE(lockShown(2));
    EXPECT_TRUE(starShown(2, 3));
    // 3 then 1: two distinct results, each counted once.
    EXPECT_EQ(store.getInt("BIGSTAR"), 4);
    // The reload builds new images, so the lock returns and only the stored result of 1 star
    // shows. The total stays at 3 + 1 = 4, because both results were already counted in the store.
    e.loadSceneNow("Levels");
    showPanel();
    EXPECT_TRUE(lockShown(2));
    EXPECT_FALSE(starShown(2, 2));
    EXPECT_EQ(store.getInt("BIGSTAR"), 4);
}

TEST_F(LevelSelectionPassesTest, EveryStarResultOfAMissionAddsOnceUpToSix) {
    // The first three showings add 1 + 2 + 3 = 6, and the repeats add nothing.
    for (int stars : {1, 2, 3, 2, 1, 3}) {
        store.setInt("LEVEL-1STAR", stars);
        showPanel();
    }
    EXPECT_EQ(store.getInt("BIGSTAR"), 6);
    EXPECT_EQ(c->totalStarsText->text, "6");
}

TEST_F(LevelSelectionPassesTest, TheStarCountKeptIsTheLastMissionsAndMissionOneIsWrittenUnlockedAfterThePass) {
    store.setInt("LEVEL-1STAR", 3);
    store.setInt("LEVEL-3STAR", 1);
    showPanel();
    // Holds mission 3's single star and not the sum of 3 + 1, because each mission in the pass
    // overwrites the one before.
    EXPECT_EQ(c->totalStars, 1);
    EXPECT_EQ(store.getInt("LEVEL-1"), 1);
    // Mission 1's own key plays no part in its lock.
    EXPECT_TRUE(lockShown(1));
}

}  // namespace
