/*
 * Keeps the claimed instance across scene loads and sends an interstitial request as the common
 * placement, code "101". The empty banner operations are still bound, so calls by name find them.
 */
#include "ads/BannerAdManager.h"

#include "ads/internal/AdShow.h"
#include "platform/Engine.h"
#include "platform/RunStatics.h"

namespace ads {

namespace {
}  // namespace

void BannerAdManager::awake() { makeSingleton(); }

void BannerAdManager::makeSingleton() {
    // Keeping the object comes after the claim, so an instance that fails it goes away with its
    // scene.
    if (!instance.claim(*this)) return;
    engine().keepAcrossLoads(gameObject());
}

void BannerAdManager::showInterstitial() { AdShow::adCom(); }

void BannerAdManager::bindMembers(platform::Binder<BannerAdManager>& b) {
    b.method("MakeSingleton", &BannerAdManager::makeSingleton);
    b.method("ShowBanner", &BannerAdManager::showBanner);
    b.method("HideBanner", &BannerAdManager::hideBanner);
    b.method("ShowLargeBanner", &BannerAdManager::showLargeBanner);
    b.method("HideLargeBanner", &BannerAdManager::hideLargeBanner);
    b.method("ShowInterstitial", &BannerAdManager::showInterstitial);
}

}  // namespace ads
