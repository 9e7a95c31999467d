/*
 * Answers whether a video could be shown and pays out the rewards the main menu has marked as
 * pending. The menu sets out what is owed through its three flags; videoReward adds the amounts to
 * the profile store and then refreshes the menu.
 */
#include "ads/RewardedVideoManager.h"

#include "frontend/MainMenuManager.h"
#include "platform/Engine.h"
#include "platform/RunStatics.h"
#include "profile/Profile.h"
#include "profile/ProfileKeys.h"

namespace ads {

namespace {
}  // namespace

void RewardedVideoManager::awake() {
    if (!instance.claim(*this)) return;
    engine().keepAcrossLoads(gameObject());
}

bool RewardedVideoManager::isVideoReady() const {
    // Tests the network only; it says nothing about a video being loaded.
    return engine().device().networkReachability() != platform::NetworkReachability::NotReachable;
}

void RewardedVideoManager::showVideoAd() { (void)isVideoReady(); }

void RewardedVideoManager::showRewardedVideoAd() { (void)isVideoReady(); }

void RewardedVideoManager::videoReward() {
    engine().log().write("视频接受成功");
    auto* menu = frontend::MainMenuManager::instance.get();
    // The pending rewards belong to the main menu; outside it there is nothing to pay.
    if (!menu) return;
    auto& store = engine().store();
    if (menu->freeCash) {
        // Each flag is cleared as it is paid, so a second call does not pay it again. The flags
        // are independent, and one call can pay all three.
        menu->freeCash = false;
        profile::addInt(store, profile::keys::kCash, frontend::MainMenuManager::kFreeCashAmount);
    }
    if (menu->freeGold) {
        menu->freeGold = false;
        profile::addInt(store, profile::keys::kGold, frontend::MainMenuManager::kFreeGoldAmount);
    }
    if (menu->freeEnergy) {
        menu->freeEnergy = false;
        profile::addInt(store, profile::keys::kEnergy, frontend::MainMenuManager::kFreeEnergyAmount);
    }
    // Comes after the payments, and runs even when no flag was set.
    menu->updateText();
    menu->showPanelS();
}

void RewardedVideoManager::bindMembers(platform::Binder<RewardedVideoManager>& b) {
    b.call("IsVideoReady", [](RewardedVideoManager& self) { (void)self.isVideoReady(); });
    b.method("ShowVideoAd", &RewardedVideoManager::showVideoAd);
    b.method("ShowRewardedVideoAd", &RewardedVideoManager::showRewardedVideoAd);
    b.method("VideoReward", &RewardedVideoManager::videoReward);
}

}  // namespace ads
