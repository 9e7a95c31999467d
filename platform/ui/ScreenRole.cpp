/*
 * Gives scene objects the mark that says how they are drawn, and turns a role into its word. The
 * mark functions all go through markOf, so repeated calls on one object change the same
 * ScreenMark.
 */
#include "platform/ui/ScreenRole.h"

namespace platform {

std::string_view screenRoleName(ScreenRole role) {
    switch (role) {
        case ScreenRole::Plain: return "";
        case ScreenRole::Button: return "button";
        case ScreenRole::Action: return "action";
        case ScreenRole::Switch: return "switch";
        case ScreenRole::Title: return "title";
        case ScreenRole::Bar: return "bar";
        case ScreenRole::Wheel: return "wheel";
        case ScreenRole::Picture: return "picture";
        case ScreenRole::Currency: return "currency";
        case ScreenRole::Overlay: return "overlay";
    }
    // Reached only by a value outside the enumerators, which then reads like Plain.
    return "";
}

namespace {

ScreenMark& markOf(GameObject& object) {
    if (auto* mark = object.getComponent<ScreenMark>()) return *mark;
    return object.addComponent<ScreenMark>();
}

}  // namespace

ScreenMark& markRole(GameObject& object, ScreenRole role) {
    ScreenMark& mark = markOf(object);
    mark.role = role;
    return mark;
}

// Leaves the role alone: a mark added here stays Plain until a role is set.
ScreenMark& markTitleKey(GameObject& object, std::string key) {
    ScreenMark& mark = markOf(object);
    mark.titleKey = std::move(key);
    return mark;
}

ScreenMark& markPicture(GameObject& object, std::string picture) {
    ScreenMark& mark = markRole(object, ScreenRole::Picture);
    mark.picture = std::move(picture);
    return mark;
}

}  // namespace platform
