#include "mission/GamePlayController.h"

#include "platform/GameObject.h"

namespace mission {

using platform::setShown;

void GamePlayController::awake() {
    setShown(gamePlay, true);
    setShown(cutScene, false);
    setShown(crossHair, true);
}

void GamePlayController::_SkipButton() {
    setShown(gamePlay, true);
    setShown(crossHair, true);
    setShown(cutScene, false);
}

void GamePlayController::inspect(platform::Inspector& in) {
    in.field("crossHair", crossHair);
    in.field("cutScene", cutScene);
    in.field("gamePlay", gamePlay);
    in.method("_SkipButton", [this] { _SkipButton(); });
}

}  // namespace mission
