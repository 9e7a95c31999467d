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
    if (!Instance.claim(*this)) return;
    engine().keepAcrossLoads(gameObject());
}

bool RewardedVideoManager::IsVideoReady() const {
    return engine().device().networkReachability() != platform::NetworkReachability::NotReachable;
}

void RewardedVideoManager::ShowVideoAd() { (void)IsVideoReady(); }

void RewardedVideoManager::ShowRewardedVideoAd() { (void)IsVideoReady(); }

void RewardedVideoManager::VideoReward() {
    engine().log().write("视频接受成功");
    auto* menu = frontend::MainMenuManager::Instance.get();
    // The pending rewards belong to the main menu; outside it there is nothing to pay.
    if (!menu) return;
    auto& store = engine().store();
    if (menu->freeCash) {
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
    menu->UpdateText();
    menu->ShowPanel_S();
}

void RewardedVideoManager::bindMembers(platform::Binder<RewardedVideoManager>& b) {
    b.call("IsVideoReady", [](RewardedVideoManager& self) { (void)self.IsVideoReady(); });
    b.method("ShowVideoAd", &RewardedVideoManager::ShowVideoAd);
    b.method("ShowRewardedVideoAd", &RewardedVideoManager::ShowRewardedVideoAd);
    b.method("VideoReward", &RewardedVideoManager::VideoReward);
}

}  // namespace ads
