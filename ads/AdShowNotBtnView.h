#pragma once

#include "platform/Component.h"

namespace platform {
class Camera;
}

namespace ads {

// Tells the host where on screen to place the icon ad: the anchor under "AndroidObject"
// (its first child's first child), as the scene's main camera sees it.
class AdShowNotBtnView : public platform::Component {
    CAMPAIGN_COMPONENT(AdShowNotBtnView)
public:
    platform::Ref<platform::Camera> iconCamera;  // used when the scene has no main camera

    void start() override;
    static void bindMembers(platform::Binder<AdShowNotBtnView>& b);

private:
    platform::GameObject* anchor() const;
};

}  // namespace ads
