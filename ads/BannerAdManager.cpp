#include "ads/BannerAdManager.h"

#include "ads/AdShow.h"
#include "platform/Engine.h"
#include "platform/RunStatics.h"

namespace ads {

namespace {
platform::RunStatic resetInstance([] { BannerAdManager::Instance = nullptr; });
}  // namespace

void BannerAdManager::awake() { MakeSingleton(); }

void BannerAdManager::MakeSingleton() {
    if (Instance && Instance != this) {
        engine().destroy(gameObject());
        return;
    }
    Instance = this;
    engine().keepAcrossLoads(gameObject());
}

void BannerAdManager::onDestroy() {
    if (Instance == this) Instance = nullptr;
}

void BannerAdManager::ShowInterstitial() { AdShow::AdCom(); }

void BannerAdManager::inspect(platform::Inspector& in) {
    in.method("MakeSingleton", [this] { MakeSingleton(); });
    in.method("ShowBanner", [this] { ShowBanner(); });
    in.method("HideBanner", [this] { HideBanner(); });
    in.method("ShowLargeBanner", [this] { ShowLargeBanner(); });
    in.method("HideLargeBanner", [this] { HideLargeBanner(); });
    in.method("ShowInterstitial", [this] { ShowInterstitial(); });
}

}  // namespace ads
