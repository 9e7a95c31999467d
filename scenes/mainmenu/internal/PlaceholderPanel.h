#pragma once

#include <string>

#include "scenes/mainmenu/internal/MainMenuPanels.h"

namespace scenes {

// A panel whose contents are still to come: its title and a way back to the main menu.
void fillPlaceholderPanel(platform::Engine& e, platform::GameObject& panel, const MainMenuRefs& refs,
                          const std::string& englishTitle, const std::string& chineseTitle);

}  // namespace scenes
