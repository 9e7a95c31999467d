/*
 * Enables another trigger when something enters this one; nothing here disables it again, and an
 * unset trigger is simply skipped.
 */
#include "mission/internal/EdgeClimbTriggerActivate.h"

#include "platform/Physics.h"

namespace mission {

void EdgeClimbTriggerActivate::onTriggerEnter(platform::Collider&) {
    if (triggerToActivate) triggerToActivate->setEnabled(true);
}

void EdgeClimbTriggerActivate::bindMembers(platform::Binder<EdgeClimbTriggerActivate>& b) {
    b.field("triggerToActivate", &EdgeClimbTriggerActivate::triggerToActivate);
}

}  // namespace mission
