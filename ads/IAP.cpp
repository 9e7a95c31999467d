#include "ads/IAP.h"

#include "platform/Engine.h"
#include "platform/ui/Ui.h"

namespace ads {

namespace {
constexpr int kPromotedTitles = 3;
}  // namespace

void IAP::onEnable() {
    // No picture is set here; the first change comes after delayTime and shows index 1.
    adIndex = 0;
    startRoutine(randomAd());
}

// The engine stops a component's routines only when its object is hidden or destroyed; a banner
// switched off by itself must stop turning too, or enabling it again would run two rotations.
void IAP::onDisable() { stopAllRoutines(); }

platform::Routine IAP::randomAd() {
    for (;;) {
        // Real time: the banner keeps turning while the game is paused.
        co_await platform::waitRealSeconds(delayTime);
        ++adIndex;
        // Wraps after the last title: 0, 1, 2, 0.
        if (adIndex >= kPromotedTitles) adIndex = 0;
        showPicture();
    }
}

void IAP::showPicture() {
    if (!ad) return;
    auto* image = ad->getComponent<platform::Image>();
    // With too few pictures the old one stays while adIndex moves on.
    if (!image || adIndex < 0 || static_cast<std::size_t>(adIndex) >= ads.size()) return;
    image->sprite = ads[static_cast<std::size_t>(adIndex)];
}

void IAP::onIAPButton() {
    if (auto url = storeLinks.promotedTitleURL(adIndex)) engine().device().openURL(*url);
}

void IAP::bindMembers(platform::Binder<IAP>& b) {
    b.field("delayTime", &IAP::delayTime);
    b.field("ad", &IAP::ad);
    b.field("adIndex", &IAP::adIndex);
    b.method("_IAPButton", &IAP::onIAPButton);
}

}  // namespace ads
