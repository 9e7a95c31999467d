#include "scenes/Scenes.h"

namespace scenes {

// Placeholder until its owner fills it.
void buildMainMenuScene(platform::Engine&) {}

}  // namespace scenes
