/*
 * Runs the ad placements and the banner manager against a headless platform and reads back what
 * the host was sent. Every test builds its own AdRun and loads the scene first, since the receiver
 * and the manager come from that load. A count of commands taken before a call shows what that
 * call alone added.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ads/internal/AdShow.h"
#include "ads/BannerAdManager.h"
#include "tests/ads/AdTestRun.h"

using ads::AdShow;
using ads::BannerAdManager;

namespace {

// One row per placement: the call, then the host method and argument it has to produce. The name
// labels failures.
struct Placement {
    const char* name;
    std::function<void()> call;
    std::string command;
    std::string parameter;
};

TEST(AdShowPlacements, EachSendsExactlyItsCommandAndCode) {
    const std::vector<Placement> table{
        {"AdCom", AdShow::adCom, "ADShowNative", "101"},
        {"AdLoad", AdShow::adLoad, "ADShowNative", "102"},
        {"AdLoadEnd", AdShow::adLoadEnd, "ADShowNative", "144"},
        {"AdWin", AdShow::adWin, "ADShowNative", "103"},
        {"AdLost", AdShow::adLost, "ADShowNative", "104"},
        {"AdLevelChoose", AdShow::adLevelChoose, "ADShowNative", "105"},
        {"AdHome", AdShow::adHome, "ADShowNative", "106"},
        {"AdOther", AdShow::adOther, "ADShowNative", "107"},
        {"AdQuit", AdShow::adQuit, "ADShowQuit", ""},
        {"AdYscl", AdShow::adYscl, "YinSiZhengCe", ""},
        {"AdMore", AdShow::adMore, "ADShowMoreExciting", ""},
    };
    for (const Placement& p : table) {
        // A fresh run for each row keeps one placement's commands and log lines out of the next
        // row's counts.
        ads_test::AdRun run;
        run.loadScene();
        std::size_t before = run.commands().size();
        p.call();
        // ASSERT rather than EXPECT, because back() below needs an entry to read.
        ASSERT_EQ(run.commands().size(), before + 1) << p.name;
        EXPECT_EQ(run.commands().back().method, p.command) << p.name;
        EXPECT_EQ(run.commands().back().argument, p.parameter) << p.name;
        EXPECT_EQ(run.logged("============== Cell: " + p.command + "parame: " + p.parameter + " ============"), 1)
            << p.name;
    }
}

TEST(AdShowPlacements, PlacementsLeaveAPendingVideoAlone) {
    ads_test::AdRun run;
    run.loadScene();
    int answered = 0;
    // The lambda ignores the result and counts calls, so a callback dropped or answered twice by
    // the placements in between would show as 0 or 2.
    ads::AdvertisingSystem::control("ADShowVideo", "Cash", ads::VideoCallback([&](bool) { ++answered; }));
    AdShow::adCom();
    AdShow::adQuit();
    run.receiver().callMsg("ok");
    EXPECT_EQ(answered, 1);
}

TEST(AdShowPlacements, FailingHostIsNotTheCallersProblem) {
    ads_test::AdRun run;
    run.loadScene();
    run.platform->host.removeMethod("ADShowNative");
    EXPECT_NO_THROW(AdShow::adWin());
    // The command is recorded even though the host has no such method; the failure shows in its
    // flag.
    EXPECT_TRUE(run.commands().back().failed);
}

TEST(BannerAdManagerTest, FirstCopyLivesTheWholeRunAndLaterCopiesRemoveThemselves) {
    ads_test::AdRun run;
    run.loadScene();
    BannerAdManager* first = BannerAdManager::instance;
    // Without this check, two null pointers would compare equal below.
    ASSERT_NE(first, nullptr);
    // Loading the scene again runs scenes::addAdServices a second time, and the count is taken one
    // frame later.
    run.engine.loadSceneNow("AdTest");
    run.frames(1);
    EXPECT_EQ(BannerAdManager::instance, first);
    EXPECT_EQ(run.engine.findObjectsOfType<BannerAdManager>(true).size(), 1u);
}

TEST(BannerAdManagerTest, BannerOperationsDoNothingAndInterstitialIsTheCommonPlacement) {
    ads_test::AdRun run;
    run.loadScene();
    BannerAdManager& banner = *BannerAdManager::instance;
    // Objects are counted too, so a banner built in the scene without a host command would be
    // noticed.
    std::size_t objects = run.engine.objects().size();
    std::size_t before = run.commands().size();
    banner.showBanner();
    banner.hideBanner();
    banner.showLargeBanner();
    banner.hideLargeBanner();
    run.frames(1);
    EXPECT_EQ(run.commands().size(), before);
    EXPECT_EQ(run.engine.objects().size(), objects);
    banner.showInterstitial();
    ASSERT_EQ(run.commands().size(), before + 1);
    EXPECT_EQ(run.commands().back().method, "ADShowNative");
    EXPECT_EQ(run.commands().back().argument, "101");
}

}  // namespace
