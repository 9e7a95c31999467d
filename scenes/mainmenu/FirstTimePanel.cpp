#include "frontend/MainMenuManager.h"
#include "scenes/MainMenuPanels.h"
#include "scenes/mainmenu/LocalisedLabels.h"

namespace scenes {

void fillFirstTimePanel(platform::Engine& e, platform::GameObject& panel, const MainMenuRefs& refs) {
    localisedText(e, "FirstTimeTitle", &panel, "Welcome, soldier!", "欢迎你，士兵！");
    localisedText(e, "FirstTimeRewardText", &panel, "Your starting supplies:*200 Cash, 20 Gold, 80 Energy*5 Grenades, 5 Health Kits",
                  "你的初始补给:*200 钞票, 20 黄金, 80 能量*5 手雷, 5 医疗包");
    localisedButton(e, "CollectRewardButton", &panel, refs.manager, "_CollectFirstTimeRewardButton", "Collect", "领取");
}

}  // namespace scenes
