/*
 * Fills the energy shop panel, which states what a mission costs and offers energy for a video or
 * for gold. All amounts are read from the economy catalogue while the scene is built, so the
 * captions follow its values. The presses go to the main menu manager.
 */
#include "frontend/MainMenuManager.h"
#include "frontend/MissionSelectionManager.h"
#include "profile/EconomyCatalogue.h"
#include "profile/ProfileKeys.h"
#include "scenes/mainmenu/internal/MainMenuPanels.h"
#include "scenes/internal/LocalisedLabels.h"
#include "scenes/SceneKit.h"

namespace scenes {

void fillEnergyShopPanel(platform::Engine& e, platform::GameObject& panel, const MainMenuRefs& refs) {
    titled(localisedText(e, "EnergyShopTitle", &panel, "Energy Shop", "能量商店"));
    using frontend::MainMenuManager;
    namespace keys = profile::keys;
    const Wording perMission = priceOf(keys::kEnergy, profile::EconomyCatalogue::values().energyPerMission);
    localisedText(e, "EnergyShopHint", &panel, "Every mission costs " + perMission.english,
                  "每个任务消耗 " + perMission.chinese);
    // A bare number, since the caption adds its own plus sign and unit.
    const std::string free = std::to_string(profile::EconomyCatalogue::values().freeVideoEnergy);
    localisedButton(e, "FreeEnergyButton", &panel, refs.manager, "_FreeEnergyButton",
                    "Free Energy (video): +" + free + " Energy", "免费能量(看视频):能量+" + free);
    // priceOf puts the amount first in both languages, which lets it fit inside the sentence: a
    // price of 10 gold reads "for 10 Gold" and "花 10 黄金".
    const Wording bought = priceOf(keys::kEnergy, profile::EconomyCatalogue::values().energyBought);
    const Wording price = priceOf(keys::kGold, profile::EconomyCatalogue::values().energyPriceInGold);
    localisedButton(e, "BuyEnergyButton", &panel, refs.manager, "_BuyEnergyButton",
                    "Buy " + bought.english + " for " + price.english, "花 " + price.chinese + "购买 " + bought.chinese);
    localisedButton(e, "EnergyShopBackButton", &panel, refs.manager, "_BackFromEnergyShopButton", "Back", "返回");
}

}  // namespace scenes
