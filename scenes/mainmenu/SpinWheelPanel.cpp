#include "scenes/MainMenuPanels.h"
#include "scenes/mainmenu/PlaceholderPanel.h"

namespace scenes {

// Placeholder contents until the panel's controller is written.
void fillSpinWheelPanel(platform::Engine& e, platform::GameObject& panel, const MainMenuRefs& refs) {
    fillPlaceholderPanel(e, panel, refs, "Spin Wheel", "幸运转盘");
}

}  // namespace scenes
