#include "scenes/MainMenuPanels.h"
#include "scenes/mainmenu/PlaceholderPanel.h"

namespace scenes {

// Placeholder contents until the panel's controller is written.
void fillLevelSelectionPanel(platform::Engine& e, platform::GameObject& panel, const MainMenuRefs& refs) {
    fillPlaceholderPanel(e, panel, refs, "Select a Mission", "选择任务");
}

}  // namespace scenes
