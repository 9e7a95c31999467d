#pragma once

#include <memory>

#include "ads/ChannelObj.h"
#include "platform/Component.h"

namespace platform {
class Button;
class Text;
}  // namespace platform

namespace ads {

// On a menu panel: asks the host for the channel information and shows the privacy-policy
// button, the more-games button and the support e-mail text as it says.
class AdShowView : public platform::Component {
    CAMPAIGN_COMPONENT(AdShowView)
public:
    platform::Ref<platform::Button> policyButton;
    platform::Ref<platform::Button> moreButton;
    platform::Ref<platform::Text> emailText;

    void start() override;
    void onDestroy() override;
    static void bindMembers(platform::Binder<AdShowView>& b);

    void onClickPolicyButton();
    void onClickMoreButton();

    void applyChannel(const ChannelObj& info);

private:
    // The receiver outlives this view; its pending callback reaches the view only while it lives.
    std::shared_ptr<AdShowView*> alive_ = std::make_shared<AdShowView*>(this);
};

}  // namespace ads
