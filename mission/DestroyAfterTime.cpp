#include "mission/DestroyAfterTime.h"

#include "platform/GameObject.h"

namespace mission {

void DestroyAfterTime::onEnable() {
    invoke([this] { Hide(); }, kShownSeconds);
}

void DestroyAfterTime::Hide() { gameObject().setActive(false); }

void DestroyAfterTime::inspect(platform::Inspector& in) { in.method("Hide", [this] { Hide(); }); }

}  // namespace mission
