/*
 * Follows a share request from the button to the Android chooser as recorded by the headless
 * platform. Start reads the app's identity, shareURL begins a routine, and the chooser opens at
 * the end of the next frame, so each test runs a frame before and after sharing.
 */
#include <gtest/gtest.h>

#include "ads/SocialNetworks.h"
#include "tests/ads/AdTestRun.h"

namespace {

struct ShareRun : ads_test::AdRun {
    ads::SocialNetworks* share = nullptr;
    ShareRun() {
        loadScene([this](platform::Engine& e) { share = &e.createObject("ShareButton").addComponent<ads::SocialNetworks>(); });
        frames(1);
    }
    const std::vector<platform::SharedIntent>& shares() const { return platform->android.shares(); }
};

TEST(SocialNetworksShare, OpensTheChooserAtTheEndOfTheFrameWithTheStoreAddress) {
    ShareRun run;
    run.share->shareURL();
    EXPECT_TRUE(run.shares().empty());
    run.frames(1);
    ASSERT_EQ(run.shares().size(), 1u);
    EXPECT_EQ(run.shares()[0].subject, "Frontline Campaign");
    EXPECT_EQ(run.shares()[0].text, "https://play.google.com/store/apps/details?id=com.frontline.campaign");
    EXPECT_EQ(run.shares()[0].title, "Share Via");
    // Every Java object handle taken for the intent must be released again by the time the chooser
    // is open.
    EXPECT_EQ(run.platform->android.liveHandles(), 0);
}

TEST(SocialNetworksShare, WorksOnMobileDataAndDoesNothingWithoutANetwork) {
    ShareRun run;
    run.platform->device.setNetwork(platform::NetworkReachability::NotReachable);
    run.share->shareURL();
    run.frames(3);
    EXPECT_TRUE(run.shares().empty());
    // Without a network no routine is left waiting, so the request is dropped and not sent later;
    // the count of 1 below confirms it.
    EXPECT_EQ(run.engine.runningRoutines(), 0u);

    run.platform->device.setNetwork(platform::NetworkReachability::ReachableViaCarrierData);
    run.share->shareURL();
    run.frames(1);
    EXPECT_EQ(run.shares().size(), 1u);
}

TEST(SocialNetworksShare, StoreHostIsASetting) {
    ShareRun run;
    // The constructor's frame already ran start with the default host, so a changed host has no
    // effect until start runs again.
    run.share->storeLinks.storeHost = "store.example";
    run.share->start();  // reads the app's identity again with the new store host
    run.share->shareURL();
    run.frames(1);
    ASSERT_EQ(run.shares().size(), 1u);
    EXPECT_EQ(run.shares()[0].text, "https://store.example/store/apps/details?id=com.frontline.campaign");
}

}  // namespace
