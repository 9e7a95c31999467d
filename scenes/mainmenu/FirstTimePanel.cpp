/*
 * Fills the welcome panel, which lists the starting supplies and has one button to collect them.
 */
#include <cstdint>
#include <string>

#include "frontend/MainMenuManager.h"
#include "profile/EconomyCatalogue.h"
#include "scenes/mainmenu/internal/MainMenuPanels.h"
#include "scenes/internal/LocalisedLabels.h"
#include "scenes/SceneKit.h"

namespace scenes {

void fillFirstTimePanel(platform::Engine& e, platform::GameObject& panel, const MainMenuRefs& refs) {
    titled(localisedText(e, "FirstTimeTitle", &panel, "Welcome, soldier!", "欢迎你，士兵！"));
    using frontend::MainMenuManager;
    auto n = [](std::int32_t amount) { return std::to_string(amount); };
    // These amounts are only displayed here; collecting them is the work of the manager's handler.
    // They come from the same catalogue record, read while the scene is built, so both languages
    // show the same figures.
    const std::string cash = n(profile::EconomyCatalogue::values().startingCash), gold = n(profile::EconomyCatalogue::values().startingGold),
                      energy = n(profile::EconomyCatalogue::values().startingEnergy), grenades = n(profile::EconomyCatalogue::values().startingGrenades),
                      kits = n(profile::EconomyCatalogue::values().startingHealthKits);
    // "*" starts a new line.
    localisedText(e, "FirstTimeRewardText", &panel,
                  "Your starting supplies:*" + cash + " Cash, " + gold + " Gold, " + energy + " Energy*" + grenades +
                      " Grenades, " + kits + " Health Kits",
                  "你的初始补给:*" + cash + " 钞票, " + gold + " 黄金, " + energy + " 能量*" + grenades + " 手雷, " + kits +
                      " 医疗包");
    // The panel has no Back button, so collecting is the only action it offers.
    localisedButton(e, "CollectRewardButton", &panel, refs.manager, "_CollectFirstTimeRewardButton", "Collect", "领取");
}

}  // namespace scenes
