#include "frontend/MainMenuManager.h"
#include "scenes/MainMenuPanels.h"
#include "scenes/mainmenu/LocalisedLabels.h"

namespace scenes {

void fillGoldShopPanel(platform::Engine& e, platform::GameObject& panel, const MainMenuRefs& refs) {
    localisedText(e, "GoldShopTitle", &panel, "Gold Shop", "黄金商店");
    localisedButton(e, "FreeGoldButton", &panel, refs.manager, "_FreeGoldButton", "Free Gold (video): +10 Gold",
                    "免费黄金(看视频):黄金+10");
    localisedButton(e, "GoldShopBackButton", &panel, refs.manager, "_BackFromGoldShopButton", "Back", "返回");
}

}  // namespace scenes
