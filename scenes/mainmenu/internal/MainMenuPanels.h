#pragma once

#include "platform/Engine.h"

namespace frontend {
class MainMenuManager;
}

namespace scenes {

// Everything a panel's contents may need to reach in the main-menu scene. The panels exist
// (hidden) and the manager's fields are wired before any fill function runs, so a panel's
// contents can refer to any other panel.
struct MainMenuRefs {
    platform::GameObject& canvas;
    platform::GameObject& mainMenuPanel;
    platform::GameObject& firstTimePanel;
    platform::GameObject& settingPanel;
    platform::GameObject& quitPanel;
    platform::GameObject& cashShopPanel;
    platform::GameObject& goldShopPanel;
    platform::GameObject& energyShopPanel;
    platform::GameObject& weaponShopPanel;
    platform::GameObject& weaponUpgradePanel;
    platform::GameObject& missionSelectionPanel;
    platform::GameObject& dailyRewardPanel;
    platform::GameObject& spinWheelPanel;
    platform::GameObject& levelSelectionPanel;
    platform::GameObject& loadingPanel;
    frontend::MainMenuManager& manager;
};

// One function per panel, each in its own file scenes/mainmenu/<Name>Panel.cpp. Each fills the
// given panel (its controller, texts and buttons) and wires what it makes into the manager
// where the manager keeps it.
void fillMainMenuPanel(platform::Engine& e, platform::GameObject& panel, const MainMenuRefs& refs);
void fillFirstTimePanel(platform::Engine& e, platform::GameObject& panel, const MainMenuRefs& refs);
void fillSettingPanel(platform::Engine& e, platform::GameObject& panel, const MainMenuRefs& refs);
void fillQuitPanel(platform::Engine& e, platform::GameObject& panel, const MainMenuRefs& refs);
void fillCashShopPanel(platform::Engine& e, platform::GameObject& panel, const MainMenuRefs& refs);
void fillGoldShopPanel(platform::Engine& e, platform::GameObject& panel, const MainMenuRefs& refs);
void fillEnergyShopPanel(platform::Engine& e, platform::GameObject& panel, const MainMenuRefs& refs);
void fillDailyRewardPanel(platform::Engine& e, platform::GameObject& panel, const MainMenuRefs& refs);
void fillSpinWheelPanel(platform::Engine& e, platform::GameObject& panel, const MainMenuRefs& refs);
void fillLevelSelectionPanel(platform::Engine& e, platform::GameObject& panel, const MainMenuRefs& refs);
void fillMissionSelectionPanel(platform::Engine& e, platform::GameObject& panel, const MainMenuRefs& refs);
void fillWeaponShopPanel(platform::Engine& e, platform::GameObject& panel, const MainMenuRefs& refs);
void fillWeaponUpgradePanel(platform::Engine& e, platform::GameObject& panel, const MainMenuRefs& refs);

}  // namespace scenes
