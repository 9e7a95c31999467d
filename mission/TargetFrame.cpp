#include "mission/TargetFrame.h"

#include "platform/Engine.h"

namespace mission {

void TargetFrame::start() { engine().vSyncCount = 0; }

void TargetFrame::update() {
    if (engine().targetFrameRate != rate) engine().targetFrameRate = rate;
}

void TargetFrame::inspect(platform::Inspector& in) { in.field("rate", rate); }

}  // namespace mission
