/*
 * Drives the loading panel in a simulated engine and checks when it sends its ADShowNative
 * commands and when it loads the game scene. Each test builds a LoadingRun, shows the panel by
 * activating it, moves the game clock on, then reads the recorded arguments and the load counter.
 * The expected course is "102" about 0.1 s after the showing, then "144" and the load at about 2.1
 * s. Hiding the panel drops that course, and showing it again starts it from the beginning.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/LoadingManager.h"
#include "scenes/SceneKit.h"
#include "scenes/Scenes.h"
#include "tests/ads/AdTestRun.h"

namespace {

// A menu scene holding only the loading panel; "Game" counts its loads.
struct LoadingRun : ads_test::AdRun {
    platform::GameObject* panel = nullptr;
    int gameLoads = 0;

    LoadingRun() {
        // The game scene is built by a bare counter, so a load shows up as a number and brings in
        // no game code.
        engine.registerScene(scenes::kGameScene, [this](platform::Engine&) { ++gameLoads; });
        loadScene([this](platform::Engine& e) { panel = &scenes::addLoadingPanel(e, nullptr); }, scenes::kMainMenuScene);
    }
    std::vector<std::string> nativeCodes() const {
        std::vector<std::string> out;
        for (const auto& c : commands())
            if (c.method == "ADShowNative") out.push_back(c.argument);
        return out;
    }
    // Runs one frame at a time until the game scene loads or the limit passes; the game time then.
    double timeUntilGame(double limit) {
        while (engine.time() < limit && gameLoads == 0) engine.runFrame();
        return engine.time();
    }
};

TEST(LoadingManagerTest, PanelStartsHiddenAndDoesNothing) {
    LoadingRun run;
    ASSERT_NE(run.panel->getComponent<frontend::LoadingManager>(), nullptr);
    EXPECT_FALSE(run.panel->activeSelf());
    run.runFor(5);
    EXPECT_TRUE(run.nativeCodes().empty());
    EXPECT_EQ(run.gameLoads, 0);
}

// The steps add up to 0.09, 0.11 and 2.06 s, which brackets the first command and then stops just
// short of the load at 2.1 s.
TEST(LoadingManagerTest, AnnouncesAfterATenthThenLoadsTheGameTwoSecondsLater) {
    LoadingRun run;
    run.panel->setActive(true);
    run.runFor(0.09);
    EXPECT_TRUE(run.nativeCodes().empty());
    run.runFor(0.02);
    EXPECT_EQ(run.nativeCodes(), (std::vector<std::string>{"102"}));
    run.runFor(1.95);
    EXPECT_EQ(run.nativeCodes(), (std::vector<std::string>{"102"}));
    EXPECT_EQ(run.gameLoads, 0);
    double at = run.timeUntilGame(5);
    EXPECT_EQ(run.nativeCodes(), (std::vector<std::string>{"102", "144"}));
    EXPECT_EQ(run.gameLoads, 1);
    // The clock is read only after whole frames, so the load may be seen up to a sixtieth of a
    // second off; 1e-9 leaves room for rounding.
    EXPECT_NEAR(at, 2.1, 1.0 / 60 + 1e-9);
    EXPECT_EQ(run.engine.activeSceneName(), "Game");
}

TEST(LoadingManagerTest, ShowingAgainRestartsAndLoadsOnceAfterTheLastShowing) {
    LoadingRun run;
    run.panel->setActive(true);
    run.runFor(1.5);
    // No frame runs between hiding and showing. A wait that survived this would load 0.6 s later
    // instead of 2.1 s.
    run.panel->setActive(false);
    run.panel->setActive(true);
    double shownAgainAt = run.engine.time();
    double at = run.timeUntilGame(10);
    EXPECT_EQ(run.gameLoads, 1);
    EXPECT_NEAR(at - shownAgainAt, 2.1, 1.0 / 60 + 1e-9);
    EXPECT_EQ(run.nativeCodes(), (std::vector<std::string>{"102", "102", "144"}));
}

TEST(LoadingManagerTest, HidingAbandonsTheLoad) {
    LoadingRun run;
    run.panel->setActive(true);
    run.runFor(1);
    run.panel->setActive(false);
    run.runFor(5);
    EXPECT_EQ(run.gameLoads, 0);
    EXPECT_EQ(run.nativeCodes(), (std::vector<std::string>{"102"}));
}

TEST(LoadingManagerTest, DisablingAndEnablingTheComponentNeverLoadsTwice) {
    LoadingRun run;
    auto* manager = run.panel->getComponent<frontend::LoadingManager>();
    run.panel->setActive(true);
    run.runFor(1);
    manager->setEnabled(false);
    manager->setEnabled(true);
    run.timeUntilGame(10);
    // The extra three seconds give a second, leftover wait time to show itself as another load.
    run.runFor(3);
    EXPECT_EQ(run.gameLoads, 1);
}

TEST(LoadingManagerTest, WaitsInGameTime) {
    LoadingRun run;
    run.panel->setActive(true);
    run.engine.setTimeScale(0);
    run.runFor(10);
    EXPECT_TRUE(run.nativeCodes().empty());
    run.engine.setTimeScale(1);
    // The limit and the result are absolute game times, so 2.1 also proves that the ten frozen
    // seconds added nothing.
    EXPECT_NEAR(run.timeUntilGame(5), 2.1, 1.0 / 60 + 1e-9);
}

}  // namespace
