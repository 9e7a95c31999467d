/*
 * Drives a promotion banner that turns through pictures and opens the store page of the title it
 * has reached. The banner keeps a position that advances every delayTime seconds of real time; the
 * picture and the tap's address both follow from it. Tests advance frames with runFor and then
 * look at the sprite or the last opened address.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/IAP.h"
#include "platform/ui/Ui.h"
#include "tests/ads/AdTestRun.h"

namespace {

const std::string kReferrer = "&referrer=utm_source%3Dfrontline_campaign";
const std::string kPage = "https://play.google.com/store/apps/details?id=";

struct BannerRun : ads_test::AdRun {
    ads::IAP* iap = nullptr;
    platform::Image* image = nullptr;

    // The first sprite is set by hand, as a scene would have it, because the rotation changes the
    // picture only after the first delay. An empty list leaves the sprite empty.
    explicit BannerRun(std::vector<std::string> pictures = {"p0", "p1", "p2"}, bool withImage = true) {
        loadScene([&](platform::Engine& e) {
            platform::GameObject& banner = e.createObject("PromotionBanner");
            if (withImage) {
                image = &banner.addComponent<platform::Image>();
                image->sprite = pictures.empty() ? "" : pictures[0];
            }
            iap = &banner.addComponent<ads::IAP>();
            iap->delayTime = 3;
            iap->ad = &banner;
            iap->ads = pictures;
        });
    }
    std::string opened() const {
        const auto& o = platform->device.opened();
        return o.empty() ? "" : o.back();
    }
};

TEST(IAPBanner, TurnsEveryDelayOfRealTimeEvenWhenTheGameIsFrozen) {
    BannerRun run;
    run.engine.setTimeScale(0);
    // Times count from the start, so the loop runs only the difference: 2.9 seconds are 174 frames
    // and the next 0.1 are 6, which puts the first turn exactly at frame 180.
    const std::vector<std::pair<double, std::string>> timeline{
        {2.9, "p0"}, {3.0, "p1"}, {6.0, "p2"}, {9.0, "p0"}, {12.0, "p1"}};
    double now = 0;
    for (const auto& [at, picture] : timeline) {
        run.runFor(at - now);
        now = at;
        EXPECT_EQ(run.image->sprite, picture) << "at " << at;
    }
    EXPECT_DOUBLE_EQ(run.engine.time(), 0.0);
}

TEST(IAPBanner, TapOpensThePageOfTheTitleShown) {
    BannerRun run;
    run.iap->onIAPButton();
    EXPECT_EQ(run.opened(), kPage + "com.frontline.sniperstrike" + kReferrer);
    run.runFor(3);
    run.iap->onIAPButton();
    EXPECT_EQ(run.opened(), kPage + "com.frontline.desertops" + kReferrer);
    run.runFor(3);
    run.iap->onIAPButton();
    EXPECT_EQ(run.opened(), kPage + "com.frontline.zombiefront" + kReferrer);
    EXPECT_EQ(run.platform->device.opened().size(), 3u);
}

TEST(IAPBanner, HidingStopsTheRotationAndShowingRestartsFromTheFirstTitle) {
    BannerRun run;
    run.runFor(3.5);
    EXPECT_EQ(run.image->sprite, "p1");
    run.iap->gameObject().setActive(false);
    run.runFor(10);
    EXPECT_EQ(run.image->sprite, "p1");
    run.iap->gameObject().setActive(true);
    // The position is back at the first title after showing again. Three seconds later the picture
    // is p1; a rotation that had carried on from p1 would show p2.
    run.iap->onIAPButton();
    EXPECT_EQ(run.opened(), kPage + "com.frontline.sniperstrike" + kReferrer);
    run.runFor(3);
    EXPECT_EQ(run.image->sprite, "p1");
}

TEST(IAPBanner, MissingPicturesOrImageAreSurvived) {
    // Two turns pass in 6.5 seconds. The position reaches the third title although only one
    // picture exists, so the sprite stays and the tap still opens the third page.
    BannerRun shortList({"only"});
    shortList.runFor(6.5);
    EXPECT_EQ(shortList.image->sprite, "only");
    shortList.iap->onIAPButton();
    EXPECT_EQ(shortList.opened(), kPage + "com.frontline.zombiefront" + kReferrer);

    BannerRun noImage({"p0", "p1", "p2"}, false);
    // With neither image nor banner object the position still advances: one turn in 3.5 seconds,
    // hence the second title.
    noImage.iap->ad = nullptr;
    noImage.runFor(3.5);
    noImage.iap->onIAPButton();
    EXPECT_EQ(noImage.opened(), kPage + "com.frontline.desertops" + kReferrer);
}

}  // namespace
