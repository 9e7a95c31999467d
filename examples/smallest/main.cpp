// The game on the default services: boots, reaches the main menu, touches the button of the
// first-time reward and prints the cash the profile then holds (200 on a new profile).
#include <cstdio>
#include <string_view>

#include <campaign/platform/headless/DefaultServices.h>
#include <campaign/platform/ui/Ui.h>
#include <campaign/profile/ProfileKeys.h>
#include <campaign/scenes/Scenes.h>

// A touch on the shown button whose listener calls that handler; false when none is shown.
bool press(platform::Engine& engine, std::string_view handler) {
    for (platform::Button* button : engine.findObjectsOfType<platform::Button>(false))
        for (const platform::ButtonListener& listener : button->listeners)
            if (listener.handler == handler) {
                button->click();
                return true;
            }
    return false;
}

int main() {
    platform::DefaultServices defaults;
    auto engine = defaults.makeEngine();
    scenes::registerScenes(*engine);
    engine->startApp();
    while (engine->activeSceneName() != scenes::kMainMenuScene && engine->time() < 10) engine->runFrame();
    engine->runFrame();  // the menu's objects start
    if (!press(*engine, "_CollectFirstTimeRewardButton")) return 1;
    engine->runFrame();
    std::printf("cash %d\n", defaults.store.getInt(profile::keys::kCash));
    return engine->flushStore().ok ? 0 : 1;
}
