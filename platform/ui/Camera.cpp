/*
 * Picks the scene's main camera and projects world points to pixels with a pinhole model. The
 * object's forward direction yields a right and up axis, the point's offset is measured along all
 * three, and the sideways parts are divided by depth and scaled by a focal length in pixels.
 */
#include "platform/ui/Camera.h"

#include <cmath>

#include "platform/Engine.h"

namespace platform {

Camera* Camera::main(Engine& engine) {
    for (Camera* c : engine.findObjectsOfType<Camera>(false))
        if (c->isActiveAndEnabled() && c->gameObject().tag() == "MainCamera") return c;
    return nullptr;
}

Vec3 Camera::worldToScreenPoint(Vec3 world) const {
    const Device& device = engine().device();
    float w = static_cast<float>(device.screenWidth()), h = static_cast<float>(device.screenHeight());
    Vec3 f = gameObject().forward.normalized();
    Vec3 up0{0, 1, 0};
    // right = up0 x f, up = f x right
    Vec3 right{up0.y * f.z - up0.z * f.y, up0.z * f.x - up0.x * f.z, up0.x * f.y - up0.y * f.x};
    // Looking straight up or down makes forward parallel to up0 and the cross product vanish, so
    // world x stands in.
    if (right.length() < 1e-6f) right = {1, 0, 0};
    right = right.normalized();
    Vec3 up{f.y * right.z - f.z * right.y, f.z * right.x - f.x * right.z, f.x * right.y - f.y * right.x};
    Vec3 d = world - gameObject().position;
    float depth = d.dot(f);
    // Half the angle in radians is degrees * pi / 360: at 60 degrees and height 1080, focal is 540
    // / tan(30 degrees), about 935 pixels.
    float focal = (h / 2) / std::tan(verticalFieldOfView * 3.14159265358979f / 360.0f);
    // A point level with the camera would divide by nearly zero; it maps to the centre with depth
    // 0.
    if (std::fabs(depth) < 1e-6f) return {w / 2, h / 2, 0};
    return {w / 2 + d.dot(right) / depth * focal, h / 2 + d.dot(up) / depth * focal, depth};
}

void Camera::bindMembers(Binder<Camera>& b) {
    b.field("verticalFieldOfView", &Camera::verticalFieldOfView);
}

}  // namespace platform
