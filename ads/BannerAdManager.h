#pragma once

#include "platform/Component.h"
#include "platform/Singleton.h"

namespace ads {

// Stands beside the placements for the whole run. Banners are the host's business, so the
// banner operations do nothing; the interstitial falls back on the common placement.
class BannerAdManager : public platform::Component {
    CAMPAIGN_COMPONENT(BannerAdManager)
public:
    static inline platform::Singleton<BannerAdManager> instance;

    void awake() override;
    void start() override {}
    static void bindMembers(platform::Binder<BannerAdManager>& b);

    void makeSingleton();
    void showBanner() {}
    void hideBanner() {}
    void showLargeBanner() {}
    void hideLargeBanner() {}
    void showInterstitial();
};

}  // namespace ads
