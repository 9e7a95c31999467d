/*
 * Converts a world position to screen coordinates and sends them to the host as one text
 * parameter, "x_y".
 */
#include "ads/internal/IconAdPosition.h"

#include "ads/AD.h"
#include "ads/AdvertisingSystem.h"
#include "ads/internal/FloatText.h"
#include "platform/Engine.h"
#include "platform/ui/Camera.h"

namespace ads {

std::string iconAdParameter(float x, float fromTop) { return floatText(x) + "_" + floatText(fromTop); }

void reportIconAdPosition(platform::Vec3 anchorWorld, const platform::Camera& camera) {
    platform::Engine& e = camera.engine();
    platform::Vec3 screen = camera.worldToScreenPoint(anchorWorld);
    // Screen y grows upwards, but the host gets the distance from the top: height 1920 and y 1800
    // give 120, so x 540.5 is sent as "540.5_120".
    float fromTop = static_cast<float>(e.device().screenHeight()) - screen.y;
    std::string parameter = iconAdParameter(screen.x, fromTop);
    e.log().write("初始化图标广告:" + parameter);
    AdvertisingSystem::control(AD::iconNative, parameter);
}

}  // namespace ads
