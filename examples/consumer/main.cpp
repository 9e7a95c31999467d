// The game bound to a platform of this project's own making, built against the installed
// campaign package: it boots the game, waits for the main menu, presses the first-time reward
// button through the binding table as a touch would, and checks the profile that was saved.
// Exit status 0 when everything is as the game promises, 1 otherwise.

#include <cstdint>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <campaign/platform/BindingServices.h>
#include <campaign/platform/Engine.h>
#include <campaign/platform/Version.h>
#include <campaign/platform/headless/Recorders.h>
#include <campaign/platform/ui/Ui.h>
#include <campaign/profile/ProfileKeys.h>
#include <campaign/scenes/Scenes.h>

#include "ExampleServices.h"

namespace {

// The shown button whose listener calls that handler. A touch on it goes through the target's
// binding table (Button::click looks the handler up by name), exactly as a real engine's would.
platform::Button* buttonCalling(const platform::Engine& engine, std::string_view handler) {
    for (platform::Button* button : engine.findObjectsOfType<platform::Button>(false))
        for (const platform::ButtonListener& listener : button->listeners)
            if (listener.handler == handler) return button;
    return nullptr;
}

// What the screen shows, read as a binding draws it: shown objects by name.
bool shown(const platform::Engine& engine, std::string_view name) { return engine.find(name) != nullptr; }

std::string textOf(const platform::Engine& engine, std::string_view name) {
    const platform::GameObject* object = engine.find(name);
    const platform::Text* text = object ? object->getComponent<platform::Text>() : nullptr;
    return text ? text->text : "";
}

bool mainMenuUp(const platform::Engine& engine) {
    return engine.activeSceneName() == scenes::kMainMenuScene && shown(engine, "FirstTimePanel");
}

int failures = 0;

void check(bool holds, const std::string& what) {
    if (holds) return;
    std::cerr << "consumer: " << what << '\n';
    ++failures;
}

}  // namespace

int main() {
    // The library this program runs on is the one its headers describe.
    if (std::string_view(platform::libraryVersion()) != CAMPAIGN_VERSION_STRING) {
        std::cerr << "consumer: built with campaign " << CAMPAIGN_VERSION_STRING << " headers, running on "
                  << platform::libraryVersion() << '\n';
        return 1;
    }
    example::InMemoryStore store;
    example::FixedDevice device;
    example::NoAdsHost host;
    platform::MemoryLog log;
    platform::RecordingAnalytics analytics;
    platform::ScriptedRandom random;
    platform::HeadlessAndroid android;

    // makeEngine has the host answer into the engine it makes.
    std::unique_ptr<platform::Engine> made =
        platform::makeEngine({store, host, device, log, analytics, random, android});
    platform::Engine& engine = *made;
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
    check(textOf(engine, "CashText") == "200", "the cash counter reads \"" + textOf(engine, "CashText") + "\", not 200");
    check(!shown(engine, "FirstTimePanel"), "the first-time reward panel is still shown");
    check(shown(engine, "MainMenuPanel"), "the main menu panel is not shown");

    if (failures) return 1;
    std::cout << "consumer: campaign " << platform::libraryVersion() << ": the first-time reward was saved after "
              << store.commits() << " commits; " << host.commands.size() << " host commands\n";
    return 0;
}
