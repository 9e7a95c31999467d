#include "scenes/MainMenuPanels.h"
#include "scenes/mainmenu/PlaceholderPanel.h"

namespace scenes {

// Placeholder contents until the panel's controller is written.
void fillMissionSelectionPanel(platform::Engine& e, platform::GameObject& panel, const MainMenuRefs& refs) {
    fillPlaceholderPanel(e, panel, refs, "Mission Briefing", "任务简报");
}

}  // namespace scenes
