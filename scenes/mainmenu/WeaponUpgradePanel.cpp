#include "scenes/MainMenuPanels.h"
#include "scenes/mainmenu/PlaceholderPanel.h"

namespace scenes {

// Placeholder contents until the panel's controller is written.
void fillWeaponUpgradePanel(platform::Engine& e, platform::GameObject& panel, const MainMenuRefs& refs) {
    fillPlaceholderPanel(e, panel, refs, "Weapon Upgrades", "武器升级");
}

}  // namespace scenes
