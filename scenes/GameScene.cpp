#include "scenes/Scenes.h"

namespace scenes {

// Placeholder until its owner fills it.
void buildGameScene(platform::Engine&) {}

}  // namespace scenes
