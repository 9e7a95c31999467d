#include "scenes/Scenes.h"

namespace scenes {

// Placeholder until its owner fills it.
void addLocaleAudio(platform::Engine&) {}

}  // namespace scenes
