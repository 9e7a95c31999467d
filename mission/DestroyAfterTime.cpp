/*
 * Starts a timer on each enable that deactivates the object instead of destroying it, despite the
 * class name.
 */
#include "mission/DestroyAfterTime.h"

#include "platform/GameObject.h"

namespace mission {

void DestroyAfterTime::onEnable() {
    invoke([this] { hide(); }, kShownSeconds);
}

void DestroyAfterTime::hide() { gameObject().setActive(false); }

void DestroyAfterTime::bindMembers(platform::Binder<DestroyAfterTime>& b) {
    b.method("Hide", &DestroyAfterTime::hide);
}

}  // namespace mission
