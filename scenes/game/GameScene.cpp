#include "mission/GameManager.h"
#include "mission/LevelHooks.h"
#include "scenes/SceneKit.h"
#include "scenes/Scenes.h"
#include "scenes/game/internal/GameSceneParts.h"

namespace scenes {

// The one level scene of the campaign: every environment, start point and spawner is here,
// switched off; the controller switches on what the chosen mission uses.
void buildGameScene(platform::Engine& e) {
    addAdServices(e);
    addLocaleAudio(e);

    auto& manager = object(e, "GameManager", nullptr).addComponent<mission::GameManager>();
    manager.gameObject().addComponent<mission::LevelHooks>();
    game::addWorld(e, manager);
    fps::Player& player = game::addPlayer(e, manager);
    platform::GameObject& ui = object(e, "UI", nullptr);
    game::addHud(e, ui, manager, player);
    game::addPanels(e, ui, manager);
}

}  // namespace scenes
