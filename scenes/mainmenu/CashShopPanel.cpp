/*
 * Fills the cash shop panel with its title, a button for a rewarded video and a way back, leaving
 * both presses to the main menu manager.
 */
#include <cstdint>
#include <string>

#include "frontend/MainMenuManager.h"
#include "profile/EconomyCatalogue.h"
#include "scenes/mainmenu/internal/MainMenuPanels.h"
#include "scenes/internal/LocalisedLabels.h"
#include "scenes/SceneKit.h"

namespace scenes {

void fillCashShopPanel(platform::Engine& e, platform::GameObject& panel, const MainMenuRefs& refs) {
    titled(localisedText(e, "CashShopTitle", &panel, "Cash Shop", "钞票商店"));
    // Read from the catalogue while the scene is built, so both captions follow a changed value.
    const std::string amount = std::to_string(profile::EconomyCatalogue::values().freeVideoCash);
    localisedButton(e, "FreeCashButton", &panel, refs.manager, "_FreeCashButton",
                    "Free Cash (video): +" + amount + " Cash", "免费钞票(看视频):钞票+" + amount);
    localisedButton(e, "CashShopBackButton", &panel, refs.manager, "_BackFromCashShopButton", "Back", "返回");
}

}  // namespace scenes
