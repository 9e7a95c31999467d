#pragma once

#include "platform/Engine.h"

namespace fps {
class Player;
}
namespace mission {
class GameManager;
}

// The pieces of the level scene, each wiring its part of the controller's fields.
namespace scenes::game {

// Sky, the seven environments, the thirty start points and the thirty enemy spawners.
void addWorld(platform::Engine& e, mission::GameManager& manager);
// The player with its cameras, its inventory of ten weapons and the grenade.
fps::Player& addPlayer(platform::Engine& e, mission::GameManager& manager);
// The HUD layer: counters, objectives, readouts, health bar, scope overlay, head-shot popup
// and the play controls.
void addHud(platform::Engine& e, platform::GameObject& ui, mission::GameManager& manager, fps::Player& player);
// The pause, level-complete, level-fail and loading panels and the damage prompt.
void addPanels(platform::Engine& e, platform::GameObject& ui, mission::GameManager& manager);

}  // namespace scenes::game
