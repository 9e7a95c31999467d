#include "ads/AdAndroidMessage.h"
#include "ads/BannerAdManager.h"
#include "platform/Services.h"
#include "scenes/SceneKit.h"
#include "scenes/Scenes.h"

namespace scenes {

// The rewarded-video manager joins these in addLocaleAudio's file.
void addAdServices(platform::Engine& e) {
    object(e, std::string(platform::kHostReceiverObject), nullptr).addComponent<ads::AdAndroidMessage>();
    object(e, "BannerAdManager", nullptr).addComponent<ads::BannerAdManager>();
}

}  // namespace scenes
