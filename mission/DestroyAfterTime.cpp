#include "mission/DestroyAfterTime.h"

#include "platform/GameObject.h"

namespace mission {

void DestroyAfterTime::onEnable() {
    invoke([this] { Hide(); }, kShownSeconds);
}

void DestroyAfterTime::Hide() { gameObject().setActive(false); }

void DestroyAfterTime::bindMembers(platform::Binder<DestroyAfterTime>& b) {
    b.method("Hide", &DestroyAfterTime::Hide);
}

}  // namespace mission
