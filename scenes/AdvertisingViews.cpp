#include "scenes/Scenes.h"

namespace scenes {

// Placeholder until its owner fills it.
void addAdvertisingViews(platform::Engine&, platform::GameObject&) {}

}  // namespace scenes
