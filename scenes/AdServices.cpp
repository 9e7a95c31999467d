#include "scenes/Scenes.h"

namespace scenes {

// Placeholder until its owner fills it.
void addAdServices(platform::Engine&) {}

}  // namespace scenes
