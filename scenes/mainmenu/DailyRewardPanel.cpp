#include "scenes/MainMenuPanels.h"
#include "scenes/mainmenu/PlaceholderPanel.h"

namespace scenes {

// Placeholder contents until the panel's controller is written.
void fillDailyRewardPanel(platform::Engine& e, platform::GameObject& panel, const MainMenuRefs& refs) {
    fillPlaceholderPanel(e, panel, refs, "Daily Reward", "每日奖励");
}

}  // namespace scenes
