#include "scenes/Scenes.h"

namespace scenes {

// Placeholder until its owner fills it.
void buildBootScene(platform::Engine&) {}

}  // namespace scenes
