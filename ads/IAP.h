#pragma once

#include <string>
#include <vector>

#include "ads/StoreLinks.h"
#include "platform/Component.h"

namespace ads {

// The cross-promotion banner: cycles through the pictures of three other titles in real time
// and opens the store page of the one it shows when tapped.
class IAP : public platform::Component {
    CAMPAIGN_COMPONENT(IAP)
public:
    float delayTime = 3;
    platform::Ref<platform::GameObject> ad;  // carries the banner's image; may be unset
    std::vector<std::string> ads;        // picture names, one per promoted title, in StoreLinks order
    StoreLinks storeLinks;

    void onEnable() override;
    void onDisable() override;
    static void bindMembers(platform::Binder<IAP>& b);

    void onIAPButton();

private:
    platform::Routine randomAd();
    void showPicture();

    int adIndex = 0;
};

}  // namespace ads
