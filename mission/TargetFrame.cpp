/*
 * Sync goes off once, in start; the rate is compared every update, so a change on either side is
 * corrected then.
 */
#include "mission/internal/TargetFrame.h"

#include "platform/Engine.h"

namespace mission {

void TargetFrame::start() { engine().vSyncCount = 0; }

void TargetFrame::update() {
    if (engine().targetFrameRate != rate) engine().targetFrameRate = rate;
}

void TargetFrame::bindMembers(platform::Binder<TargetFrame>& b) {
    b.field("rate", &TargetFrame::rate);
}

}  // namespace mission
