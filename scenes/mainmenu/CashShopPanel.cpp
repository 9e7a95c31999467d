#include "frontend/MainMenuManager.h"
#include "scenes/MainMenuPanels.h"
#include "scenes/mainmenu/LocalisedLabels.h"

namespace scenes {

void fillCashShopPanel(platform::Engine& e, platform::GameObject& panel, const MainMenuRefs& refs) {
    localisedText(e, "CashShopTitle", &panel, "Cash Shop", "钞票商店");
    localisedButton(e, "FreeCashButton", &panel, refs.manager, "_FreeCashButton", "Free Cash (video): +50 Cash",
                    "免费钞票(看视频):钞票+50");
    localisedButton(e, "CashShopBackButton", &panel, refs.manager, "_BackFromCashShopButton", "Back", "返回");
}

}  // namespace scenes
