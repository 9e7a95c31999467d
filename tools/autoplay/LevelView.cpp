/*
 * Gathers the live level controller, the player and the next living enemy into one snapshot, and
 * treats a missing controller as a level that is over.
 */
#include "tools/autoplay/LevelView.h"

#include "mission/GameManager.h"
#include "platform/fps/FpsActions.h"

namespace autoplay {

mission::GameManager* liveGame() {
    mission::GameManager* g = mission::GameManager::instance.get();
    return g && !g->destroyed() ? g : nullptr;
}

LevelView LevelView::of(platform::Engine& e) { return {liveGame(), fps::livePlayer(e), fps::nextLivingEnemy(e)}; }

bool LevelView::over() const { return !game || game->isLevelComplete || game->isLevelFail; }

}  // namespace autoplay
