#include "mission/EdgeClimbTriggerActivate.h"

#include "platform/Physics.h"

namespace mission {

void EdgeClimbTriggerActivate::onTriggerEnter(platform::Collider&) {
    if (triggerToActivate) triggerToActivate->setEnabled(true);
}

void EdgeClimbTriggerActivate::inspect(platform::Inspector& in) { in.field("triggerToActivate", triggerToActivate); }

}  // namespace mission
