/*
 * Finds the anchor by its place in the scene tree and has its position reported once, at start;
 * later movement of the anchor or camera is not sent.
 */
#include "ads/AdShowNotBtnView.h"

#include "ads/internal/IconAdPosition.h"
#include "platform/Engine.h"
#include "platform/ui/Camera.h"

namespace ads {

namespace {
constexpr const char* kAnchorRoot = "AndroidObject";

// Null in gives null out, so anchor() can nest two calls without checks: a missing root or an
// empty level ends as null. Destroyed children still in the list are passed over.
platform::GameObject* firstChild(const platform::GameObject* o) {
    if (!o) return nullptr;
    for (platform::GameObject* c : o->children())
        if (!c->destroyed()) return c;
    return nullptr;
}
}  // namespace

platform::GameObject* AdShowNotBtnView::anchor() const { return firstChild(firstChild(engine().find(kAnchorRoot))); }

void AdShowNotBtnView::start() {
    engine().log().write("首页广告UI初始化事件");
    platform::GameObject* icon = anchor();
    platform::Camera* camera = platform::Camera::main(engine());
    if (!camera) camera = iconCamera;
    // A scene without the anchor or any camera has no icon ad to place.
    if (!icon || !camera) return;
    reportIconAdPosition(icon->position, *camera);
}

void AdShowNotBtnView::bindMembers(platform::Binder<AdShowNotBtnView>& b) {
    b.field("iconCamera", &AdShowNotBtnView::iconCamera);
}

}  // namespace ads
