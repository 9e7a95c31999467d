/*
 * Builds the loading panel under the given parent, with artwork, a title marked as the screen's
 * title and a loading line, both worded in two languages, and puts the LoadingManager on the panel
 * itself.
 */
#include "frontend/LoadingManager.h"
#include "scenes/internal/LoadingText.h"
#include "scenes/internal/LocalisedLabels.h"
#include "scenes/SceneKit.h"
#include "scenes/Scenes.h"

namespace scenes {

platform::GameObject& addLoadingPanel(platform::Engine& e, platform::GameObject* parent) {
    platform::GameObject& loading = panel(e, "LoadingPanel", parent);
    image(e, "LoadingArtwork", &loading, "loading_artwork");
    titled(localisedText(e, "LoadingTitle", &loading, "Frontline Campaign", "前线战役"));
    localisedLoadingText(e, &loading);
    loading.addComponent<frontend::LoadingManager>();
    return loading;
}

}  // namespace scenes
