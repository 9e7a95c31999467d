#pragma once

#include "platform/Engine.h"
#include "profile/SceneNames.h"

namespace scenes {

// Registers the game's three scenes, the boot scene first (the platform loads it at app start).
void registerScenes(platform::Engine& e);

// The scene builders, one file each.
void buildBootScene(platform::Engine& e);
void buildMainMenuScene(platform::Engine& e);
void buildGameScene(platform::Engine& e);

// The run-long singletons each scene holds; only the first copy of each survives.
// The host receiver and the banner manager.
void addAdServices(platform::Engine& e);
// The language holder, the sound-effect player and the rewarded-video manager.
void addLocaleAudio(platform::Engine& e);

}  // namespace scenes

namespace scenes {

// The main menu's loading panel carrying the level-scene loader; created hidden.
platform::GameObject& addLoadingPanel(platform::Engine& e, platform::GameObject* parent);
// On the main-menu panel: the advertising view (privacy policy, more games, support e-mail),
// the share button, the cross-promotion banner and "AndroidObject" for the icon ad.
void addAdvertisingViews(platform::Engine& e, platform::GameObject& mainMenuPanel);

}  // namespace scenes
