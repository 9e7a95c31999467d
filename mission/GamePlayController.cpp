/*
 * Switches between play and the cutscene: waking shows the gameplay objects and the crosshair and
 * hides the cutscene, and the skip button restores exactly that state, so pressing it repeatedly
 * changes nothing more.
 */
#include "mission/internal/GamePlayController.h"

#include "platform/GameObject.h"

namespace mission {

using platform::setShown;

void GamePlayController::awake() {
    setShown(gamePlay, true);
    setShown(cutScene, false);
    setShown(crossHair, true);
}

void GamePlayController::onSkipButton() {
    setShown(gamePlay, true);
    setShown(crossHair, true);
    setShown(cutScene, false);
}

void GamePlayController::bindMembers(platform::Binder<GamePlayController>& b) {
    b.field("crossHair", &GamePlayController::crossHair);
    b.field("cutScene", &GamePlayController::cutScene);
    b.field("gamePlay", &GamePlayController::gamePlay);
    b.method("_SkipButton", &GamePlayController::onSkipButton);
}

}  // namespace mission
