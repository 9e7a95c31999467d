#pragma once

#include "platform/Component.h"

namespace platform {
class BoxCollider;
}

namespace mission {

// Switches on a trigger volume the first time any body enters its own; never switches it off.
class EdgeClimbTriggerActivate : public platform::Component {
    CAMPAIGN_COMPONENT(EdgeClimbTriggerActivate)
public:
    platform::Ref<platform::BoxCollider> triggerToActivate;

    void onTriggerEnter(platform::Collider& other) override;
    static void bindMembers(platform::Binder<EdgeClimbTriggerActivate>& b);
};

}  // namespace mission
