#include "ads/BannerAdManager.h"

#include "ads/AdShow.h"
#include "platform/Engine.h"
#include "platform/RunStatics.h"

namespace ads {

namespace {
}  // namespace

void BannerAdManager::awake() { MakeSingleton(); }

void BannerAdManager::MakeSingleton() {
    if (!Instance.claim(*this)) return;
    engine().keepAcrossLoads(gameObject());
}

void BannerAdManager::ShowInterstitial() { AdShow::AdCom(); }

void BannerAdManager::bindMembers(platform::Binder<BannerAdManager>& b) {
    b.method("MakeSingleton", &BannerAdManager::MakeSingleton);
    b.method("ShowBanner", &BannerAdManager::ShowBanner);
    b.method("HideBanner", &BannerAdManager::HideBanner);
    b.method("ShowLargeBanner", &BannerAdManager::ShowLargeBanner);
    b.method("HideLargeBanner", &BannerAdManager::HideLargeBanner);
    b.method("ShowInterstitial", &BannerAdManager::ShowInterstitial);
}

}  // namespace ads
