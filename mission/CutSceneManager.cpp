#include "mission/CutSceneManager.h"

#include "platform/GameObject.h"
#include "profile/Profile.h"

namespace mission {

using platform::setShown;

// The count stops at the largest value instead of wrapping round to meet 900 once more.
void CutSceneManager::fixedUpdate() {
    time = profile::saturatingAdd(time, 1);
    if (time != kCutSceneSteps) return;
    setShown(crossHair, true);
    setShown(gamePlay, true);
    setShown(cutScene, false);
    setShown(environment, false);
}

void CutSceneManager::inspect(platform::Inspector& in) {
    in.field("crossHair", crossHair);
    in.field("cutScene", cutScene);
    in.field("gamePlay", gamePlay);
    in.field("environment", environment);
    in.field("time", time);
}

}  // namespace mission
