#pragma once

#include "platform/Component.h"
#include "platform/Singleton.h"

namespace ads {

// Stands beside the placements for the whole run. Banners are the host's business, so the
// banner operations do nothing; the interstitial falls back on the common placement.
class BannerAdManager : public platform::Component {
    CAMPAIGN_COMPONENT(BannerAdManager)
public:
    static inline platform::Singleton<BannerAdManager> Instance;

    void awake() override;
    void start() override {}
    static void bindMembers(platform::Binder<BannerAdManager>& b);

    void MakeSingleton();
    void ShowBanner() {}
    void HideBanner() {}
    void ShowLargeBanner() {}
    void HideLargeBanner() {}
    void ShowInterstitial();
};

}  // namespace ads
