/*
 * Starts the app on the real boot scene and checks what it announces and when it gives way to the
 * main menu. BootRun registers the scenes and starts the app in its constructor, so the first
 * checks of a test see the state before any further time has run. Tests then move time on with
 * runFor() and look at the active scene, the native ad codes and the busy indicator count.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Ui.h"
#include "scenes/Scenes.h"
#include "tests/ads/AdTestRun.h"

namespace {

// The real boot scene, with a quiet main menu and level scene so only the boot path speaks.
struct BootRun : ads_test::AdRun {
    BootRun() {
        engine.registerScene(scenes::kBootScene, scenes::buildBootScene);
        engine.registerScene(scenes::kMainMenuScene, [](platform::Engine&) {});
        engine.registerScene(scenes::kGameScene, [](platform::Engine&) {});
        engine.startApp();
    }
    // Keeps only the ADShowNative arguments, in order, so other commands such as onReady don't
    // disturb the comparisons.
    std::vector<std::string> nativeCodes() const {
        std::vector<std::string> out;
        for (const auto& c : commands())
            if (c.method == "ADShowNative") out.push_back(c.argument);
        return out;
    }
};

TEST(PreloaderTest, AnnouncesTheLoadAtOnceAndOpensTheMainMenuThreeSecondsLater) {
    BootRun run;
    EXPECT_EQ(run.engine.activeSceneName(), "Boot");
    EXPECT_EQ(run.nativeCodes(), (std::vector<std::string>{"102"}));
    EXPECT_EQ(run.platform->device.busyIndicatorStarts(), 1);
    ASSERT_FALSE(run.commands().empty());
    EXPECT_EQ(run.commands().front().method, "onReady");

    // 2.95 seconds stops just short of the wait and the next 0.05 completes it, which pins the
    // change to the third second.
    run.runFor(2.95);
    EXPECT_EQ(run.engine.activeSceneName(), "Boot");
    EXPECT_EQ(run.nativeCodes(), (std::vector<std::string>{"102"}));
    run.runFor(0.05);
    EXPECT_EQ(run.engine.activeSceneName(), "MainMenu");
    EXPECT_EQ(run.nativeCodes(), (std::vector<std::string>{"102", "144"}));
    run.runFor(5);
    EXPECT_EQ(run.nativeCodes(), (std::vector<std::string>{"102", "144"}));
    EXPECT_EQ(run.platform->device.busyIndicatorStarts(), 1);
}

TEST(PreloaderTest, BootWaitsInGameTime) {
    BootRun run;
    // At scale 0 game time stands still, so a wait counted in real time would have ended well
    // within these ten seconds.
    run.engine.setTimeScale(0);
    run.runFor(10);
    EXPECT_EQ(run.engine.activeSceneName(), "Boot");
    run.engine.setTimeScale(1);
    run.runFor(3);
    EXPECT_EQ(run.engine.activeSceneName(), "MainMenu");
}

TEST(PreloaderTest, BootSceneShowsLoadingAndHoldsTheRunLongSingletons) {
    BootRun run;
    platform::GameObject* line = run.engine.find("LoadingText");
    ASSERT_NE(line, nullptr);
    ASSERT_NE(line->getComponent<platform::Text>(), nullptr);
    EXPECT_EQ(line->getComponent<platform::Text>()->text, "Loading...");
    ASSERT_NE(ads::AdAndroidMessage::instance, nullptr);
    run.runFor(3);
    // The main menu registered here is empty, so objects found now must have outlived the boot
    // scene.
    EXPECT_NE(run.engine.find("AdAndroidMessage"), nullptr);
    EXPECT_NE(run.engine.find("BannerAdManager"), nullptr);
}

}  // namespace
