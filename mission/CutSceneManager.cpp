#include "mission/internal/CutSceneManager.h"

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

void CutSceneManager::bindMembers(platform::Binder<CutSceneManager>& b) {
    b.field("crossHair", &CutSceneManager::crossHair);
    b.field("cutScene", &CutSceneManager::cutScene);
    b.field("gamePlay", &CutSceneManager::gamePlay);
    b.field("environment", &CutSceneManager::environment);
    b.field("time", &CutSceneManager::time);
}

}  // namespace mission
