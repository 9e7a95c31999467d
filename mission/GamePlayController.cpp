#include "mission/GamePlayController.h"

#include "platform/GameObject.h"

namespace mission {

namespace {
void show(platform::GameObject* o, bool shown) {
    if (o) o->setActive(shown);
}
}  // namespace

void GamePlayController::awake() {
    show(gamePlay, true);
    show(cutScene, false);
    show(crossHair, true);
}

void GamePlayController::_SkipButton() {
    show(gamePlay, true);
    show(crossHair, true);
    show(cutScene, false);
}

void GamePlayController::inspect(platform::Inspector& in) {
    in.field("crossHair", crossHair);
    in.field("cutScene", cutScene);
    in.field("gamePlay", gamePlay);
    in.method("_SkipButton", [this] { _SkipButton(); });
}

}  // namespace mission
