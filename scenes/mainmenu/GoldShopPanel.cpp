/*
 * Fills the gold shop panel with its title, a button for a rewarded video and a way back, leaving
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

void fillGoldShopPanel(platform::Engine& e, platform::GameObject& panel, const MainMenuRefs& refs) {
    titled(localisedText(e, "GoldShopTitle", &panel, "Gold Shop", "黄金商店"));
    // Converted once and used in both captions, so the two languages cannot show different
    // amounts.
    const std::string amount = std::to_string(profile::EconomyCatalogue::values().freeVideoGold);
    localisedButton(e, "FreeGoldButton", &panel, refs.manager, "_FreeGoldButton",
                    "Free Gold (video): +" + amount + " Gold", "免费黄金(看视频):黄金+" + amount);
    localisedButton(e, "GoldShopBackButton", &panel, refs.manager, "_BackFromGoldShopButton", "Back", "返回");
}

}  // namespace scenes
