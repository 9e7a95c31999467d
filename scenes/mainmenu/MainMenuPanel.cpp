/*
 * Fills the main menu panel with its title, six buttons and the advertising views. Each button is
 * bound by handler name to the main menu manager taken from the refs, so that manager must exist
 * before this runs.
 */
#include "frontend/MainMenuManager.h"
#include "scenes/mainmenu/internal/MainMenuPanels.h"
#include "scenes/Scenes.h"
#include "scenes/internal/LocalisedLabels.h"
#include "scenes/SceneKit.h"

namespace scenes {

void fillMainMenuPanel(platform::Engine& e, platform::GameObject& panel, const MainMenuRefs& refs) {
    auto& m = refs.manager;
    titled(localisedText(e, "MainMenuTitle", &panel, "FRONTLINE CAMPAIGN", "前线战役"));
    // Play is the one button here that carries the Action role. The role goes on the game object,
    // hence the unwrapping.
    platform::markRole(localisedButton(e, "PlayButton", &panel, m, "_PlayButton", "Play", "开始游戏").gameObject(),
                       platform::ScreenRole::Action);
    localisedButton(e, "WeaponShopButton", &panel, m, "_WeaponShopButton", "Weapon Shop", "武器商店");
    localisedButton(e, "SpinWheelButton", &panel, m, "_SpinWheelButton", "Spin Wheel", "幸运转盘");
    localisedButton(e, "DailyBonusButton", &panel, m, "_DailyBonusButton", "Daily Bonus", "每日奖励");
    localisedButton(e, "SettingButton", &panel, m, "_SettingButton", "Settings", "设置");
    localisedButton(e, "QuitButton", &panel, m, "_QuitButton", "Quit", "退出");
    addAdvertisingViews(e, panel);
}

}  // namespace scenes
