#pragma once

#include "platform/Component.h"
#include "platform/Vec3.h"

namespace platform {

// A perspective camera looking along its object's forward direction with the world's up
// axis as its up. Enabling and disabling it switches it on and off.
class Camera : public Component {
    CAMPAIGN_COMPONENT(Camera)
public:
    float verticalFieldOfView = 60;  // degrees
    // The camera tagged "MainCamera" that is enabled and shown, or nullptr.
    static Camera* main(Engine& engine);
    // Screen pixels of a world point, origin at the bottom left; z is the depth in front.
    Vec3 worldToScreenPoint(Vec3 world) const;
    static void bindMembers(Binder<Camera>& b);
};

}  // namespace platform
