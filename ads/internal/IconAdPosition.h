#pragma once

#include <string>

#include "platform/Vec3.h"

namespace platform {
class Camera;
}

namespace ads {

// The icon-ad position parameter: x and the distance from the top of the screen, "540_120".
std::string iconAdParameter(float x, float fromTop);

// Projects the anchor's world position with the camera, logs it and sends it to the host as
// "showIconNavtive".
void reportIconAdPosition(platform::Vec3 anchorWorld, const platform::Camera& camera);

}  // namespace ads
