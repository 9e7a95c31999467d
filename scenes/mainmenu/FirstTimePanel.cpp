#include <cstdint>
#include <string>

#include "frontend/MainMenuManager.h"
#include "scenes/mainmenu/MainMenuPanels.h"
#include "scenes/LocalisedLabels.h"

namespace scenes {

void fillFirstTimePanel(platform::Engine& e, platform::GameObject& panel, const MainMenuRefs& refs) {
    localisedText(e, "FirstTimeTitle", &panel, "Welcome, soldier!", "欢迎你，士兵！");
    using frontend::MainMenuManager;
    auto n = [](std::int32_t amount) { return std::to_string(amount); };
    const std::string cash = n(MainMenuManager::kStartingCash), gold = n(MainMenuManager::kStartingGold),
                      energy = n(MainMenuManager::kStartingEnergy), grenades = n(MainMenuManager::kStartingGrenades),
                      kits = n(MainMenuManager::kStartingHealthKits);
    // "*" starts a new line.
    localisedText(e, "FirstTimeRewardText", &panel,
                  "Your starting supplies:*" + cash + " Cash, " + gold + " Gold, " + energy + " Energy*" + grenades +
                      " Grenades, " + kits + " Health Kits",
                  "你的初始补给:*" + cash + " 钞票, " + gold + " 黄金, " + energy + " 能量*" + grenades + " 手雷, " + kits +
                      " 医疗包");
    localisedButton(e, "CollectRewardButton", &panel, refs.manager, "_CollectFirstTimeRewardButton", "Collect", "领取");
}

}  // namespace scenes
