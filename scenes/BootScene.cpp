#include "frontend/Preloader.h"
#include "scenes/internal/LoadingText.h"
#include "scenes/SceneKit.h"
#include "scenes/Scenes.h"

namespace scenes {

void buildBootScene(platform::Engine& e) {
    // The run-long singletons first, so the host hears "onReady" before the first placement.
    addAdServices(e);
    addLocaleAudio(e);

    platform::GameObject& backdrop = object(e, "BootBackdrop", nullptr);
    image(e, "Splash", &backdrop, "boot_splash");
    localisedLoadingText(e, &backdrop);

    object(e, "Preloader", nullptr).addComponent<frontend::Preloader>();
}

}  // namespace scenes
