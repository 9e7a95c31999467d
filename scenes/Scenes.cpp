/*
 * Hands the engine one builder function per scene name, running none here.
 */
#include "scenes/Scenes.h"

namespace scenes {

void registerScenes(platform::Engine& e) {
    e.registerScene(kBootScene, buildBootScene);
    e.registerScene(kMainMenuScene, buildMainMenuScene);
    e.registerScene(kGameScene, buildGameScene);
}

}  // namespace scenes
