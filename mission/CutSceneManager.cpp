#include "mission/CutSceneManager.h"

#include "platform/GameObject.h"
#include "profile/Profile.h"

namespace mission {

namespace {
void show(platform::GameObject* o, bool shown) {
    if (o) o->setActive(shown);
}
}  // namespace

// The count stops at the largest value instead of wrapping round to meet 900 once more.
void CutSceneManager::fixedUpdate() {
    time = profile::saturatingAdd(time, 1);
    if (time != kCutSceneSteps) return;
    show(crossHair, true);
    show(gamePlay, true);
    show(cutScene, false);
    show(environment, false);
}

void CutSceneManager::inspect(platform::Inspector& in) {
    in.field("crossHair", crossHair);
    in.field("cutScene", cutScene);
    in.field("gamePlay", gamePlay);
    in.field("environment", environment);
    in.field("time", time);
}

}  // namespace mission
