#pragma once

#include "platform/Component.h"
#include "platform/Singleton.h"

namespace ads {

// Answers whether a video can be shown (the network), and pays the main menu's pending free
// reward when a video service reports a finished video directly.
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
};

}  // namespace ads
