// The game bound to a platform of this project's own making, built against the installed
// campaign package: it boots the game, waits for the main menu, presses the first-time reward
// button through the binding table as a touch would, and checks the profile that was saved.
// Exit status 0 when everything is as the game promises, 1 otherwise.

#include <cstdint>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "ExampleServices.h"
#include "frontend/MainMenuManager.h"
#include "platform/Engine.h"
#include "platform/headless/Recorders.h"
#include "platform/ui/Ui.h"
#include "profile/ProfileKeys.h"
#include "scenes/Scenes.h"

namespace {

using frontend::MainMenuManager;

bool mainMenuUp(const platform::Engine& engine) {
    MainMenuManager* menu = MainMenuManager::instance;
    return engine.activeSceneName() == scenes::kMainMenuScene && menu && menu->firstTimePanel &&
           menu->firstTimePanel->activeInHierarchy();
}

// The shown button whose listener calls that handler. A touch on it goes through the target's
// binding table (Button::click looks the handler up by name), exactly as a real engine's would.
platform::Button* buttonCalling(const platform::Engine& engine, std::string_view handler) {
    for (platform::Button* button : engine.findObjectsOfType<platform::Button>(false))
        for (const platform::ButtonListener& listener : button->listeners)
            if (listener.handler == handler) return button;
    return nullptr;
}

int failures = 0;

void check(bool holds, const std::string& what) {
    if (holds) return;
    std::cerr << "consumer: " << what << '\n';
    ++failures;
}

}  // namespace

int main() {
    example::InMemoryStore store;
    example::FixedDevice device;
    example::SilentHost host;
    platform::MemoryLog log;
    platform::RecordingAnalytics analytics;
    platform::ScriptedRandom random;
    platform::HeadlessAndroid android;

    platform::Services services;
    services.store = &store;
    services.host = &host;
    services.device = &device;
    services.log = &log;
    services.analytics = &analytics;
    services.random = &random;
    services.android = &android;
    platform::Engine engine(services);
    device.followClockOf(engine);

    scenes::registerScenes(engine);
    engine.startApp();
    // The boot scene shows its preloader for a few seconds, then loads the main menu.
    constexpr double kBootAllowance = 10.0;
    while (!mainMenuUp(engine) && engine.time() < kBootAllowance) engine.runFrame();
    if (!mainMenuUp(engine)) {
        std::cerr << "consumer: no main menu with the first-time reward panel after " << engine.time()
                  << " s of game time (scene " << engine.activeSceneName() << ")\n";
        return 1;
    }

    platform::Button* collect = buttonCalling(engine, "_CollectFirstTimeRewardButton");
    if (!collect) {
        std::cerr << "consumer: no shown button calls _CollectFirstTimeRewardButton\n";
        return 1;
    }
    collect->click();
    // The profile reaches the store's disk at the end of the frame.
    engine.runFrame();

    namespace keys = profile::keys;
    // The first-time reward on a new profile.
    struct Expected {
        std::string_view key;
        std::int32_t value;
    };
    const Expected expected[] = {
        {keys::kCash, 200}, {keys::kGold, 20}, {keys::kEnergy, 80}, {keys::kGrenade, 5}, {keys::kHealthKit, 5},
    };
    for (const Expected& e : expected) {
        const std::optional<std::int32_t> saved = store.committedInt(std::string(e.key));
        check(saved == e.value, "saved " + std::string(e.key) + " is " + (saved ? std::to_string(*saved) : "absent") +
                                    ", expected " + std::to_string(e.value));
    }
    MainMenuManager* menu = MainMenuManager::instance;
    check(menu && menu->cashText && menu->cashText->text == "200", "the cash counter does not read 200");
    check(menu && menu->firstTimePanel && !menu->firstTimePanel->activeInHierarchy(), "the first-time reward panel is still shown");
    check(menu && menu->mainMenuPanel && menu->mainMenuPanel->activeInHierarchy(), "the main menu panel is not shown");

    if (failures) return 1;
    std::cout << "consumer: the first-time reward was saved after " << store.commits() << " commits; "
              << host.commands.size() << " host commands\n";
    return 0;
}
