/*
 * Keeps one manager across scene loads and passes a finished video on to the installed reward
 * payer. The payer is held apart from the instance, so it can be installed before any manager has
 * awoken.
 */
#include "ads/RewardedVideoManager.h"

#include "platform/Engine.h"
#include "platform/RunStatics.h"

namespace ads {

namespace {
platform::RunStatic<std::function<void()>> gPayReward;
}  // namespace

// A new payer replaces the one before it.
void RewardedVideoManager::installRewardPayer(std::function<void()> pay) { gPayReward = std::move(pay); }

void RewardedVideoManager::awake() {
    if (!instance.claim(*this)) return;
    engine().keepAcrossLoads(gameObject());
}

bool RewardedVideoManager::isVideoReady() const {
    // Tests the network only; it does not tell whether a video is loaded.
    return engine().device().networkReachability() != platform::NetworkReachability::NotReachable;
}

void RewardedVideoManager::showVideoAd() { (void)isVideoReady(); }

void RewardedVideoManager::showRewardedVideoAd() { (void)isVideoReady(); }

void RewardedVideoManager::videoReward() {
    engine().log().write("视频接受成功");
    // The payer stays installed, so every report calls it again; it must itself track what is
    // still owed.
    if (const std::function<void()>& pay = gPayReward.get()) pay();
}

void RewardedVideoManager::bindMembers(platform::Binder<RewardedVideoManager>& b) {
    b.call("IsVideoReady", [](RewardedVideoManager& self) { (void)self.isVideoReady(); });
    b.method("ShowVideoAd", &RewardedVideoManager::showVideoAd);
    b.method("ShowRewardedVideoAd", &RewardedVideoManager::showRewardedVideoAd);
    b.method("VideoReward", &RewardedVideoManager::videoReward);
}

}  // namespace ads
