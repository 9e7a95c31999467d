#pragma once

#include "platform/Engine.h"

namespace fps {
class Enemy;
class Player;
}  // namespace fps
namespace mission {
class GameManager;
}

namespace autoplay {

// The level controller while it lives; none in the menus or once its scene is gone.
mission::GameManager* liveGame();

// What the fighter sees of the level at one moment: taken once per step, decided on, then
// acted on; the next step takes a new one.
struct LevelView {
    mission::GameManager* game = nullptr;
    fps::Player* player = nullptr;
    fps::Enemy* enemy = nullptr;  // the next living enemy, the one the aim takes

    static LevelView of(platform::Engine& e);
    // Won, lost, or no level.
    bool over() const;
    // A living enemy in a level still being played.
    bool enemyInPlay() const { return enemy && !over(); }
};

}  // namespace autoplay
