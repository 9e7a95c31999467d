#pragma once

#include <string>

#include "ads/StoreLinks.h"
#include "platform/Component.h"

namespace ads {

// Shares the game through Android's share sheet: the product name as the subject and the
// address of this app's store page as the text.
class SocialNetworks : public platform::Component {
    CAMPAIGN_COMPONENT(SocialNetworks)
public:
    StoreLinks storeLinks;

    void start() override;
    static void bindMembers(platform::Binder<SocialNetworks>& b);

    // Bound to the share button. Does nothing without a network connection.
    void shareURL();

private:
    platform::Routine shareAndroidText();
    void readAppIdentity();

    std::string gameName;
    std::string gameURL;
};

}  // namespace ads
