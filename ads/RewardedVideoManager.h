#pragma once

#include <functional>

#include "platform/Component.h"
#include "platform/Singleton.h"

namespace ads {

// Answers whether a video can be shown (the network), and has the pending free rewards paid when
// a video service reports a finished video directly.
class RewardedVideoManager : public platform::Component {
    CAMPAIGN_COMPONENT(RewardedVideoManager)
public:
    static inline platform::Singleton<RewardedVideoManager> instance;

    void awake() override;
    static void bindMembers(platform::Binder<RewardedVideoManager>& b);

    bool isVideoReady() const;
    void showVideoAd();
    void showRewardedVideoAd();
    void videoReward();

    // Pays the pending free rewards of a video reported finished: installed by the screen that
    // keeps them (the main menu), which sits above this run-long manager. A run starts with none,
    // and without one a finished video pays nothing.
    static void installRewardPayer(std::function<void()> pay);
};

}  // namespace ads
