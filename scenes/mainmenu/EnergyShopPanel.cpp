#include "frontend/MainMenuManager.h"
#include "scenes/MainMenuPanels.h"
#include "scenes/mainmenu/LocalisedLabels.h"

namespace scenes {

void fillEnergyShopPanel(platform::Engine& e, platform::GameObject& panel, const MainMenuRefs& refs) {
    localisedText(e, "EnergyShopTitle", &panel, "Energy Shop", "能量商店");
    localisedText(e, "EnergyShopHint", &panel, "Every mission costs 5 Energy", "每个任务消耗 5 能量");
    localisedButton(e, "FreeEnergyButton", &panel, refs.manager, "_FreeEnergyButton",
                    "Free Energy (video): +10 Energy", "免费能量(看视频):能量+10");
    localisedButton(e, "BuyEnergyButton", &panel, refs.manager, "_BuyEnergyButton", "Buy 50 Energy for 15 Gold",
                    "花 15 黄金购买 50 能量");
    localisedButton(e, "EnergyShopBackButton", &panel, refs.manager, "_BackFromEnergyShopButton", "Back", "返回");
}

}  // namespace scenes
