#include "scenes/SceneKit.h"
#include "scenes/Scenes.h"

namespace scenes {

// Placeholder until its owner fills it.
platform::GameObject& addLoadingPanel(platform::Engine& e, platform::GameObject* parent) {
    return panel(e, "LoadingPanel", parent);
}

}  // namespace scenes
