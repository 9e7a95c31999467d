#include "scenes/mainmenu/PlaceholderPanel.h"

#include "frontend/MainMenuManager.h"
#include "scenes/mainmenu/LocalisedLabels.h"

namespace scenes {

void fillPlaceholderPanel(platform::Engine& e, platform::GameObject& panel, const MainMenuRefs& refs,
                          const std::string& englishTitle, const std::string& chineseTitle) {
    localisedText(e, "Title", &panel, englishTitle, chineseTitle);
    localisedButton(e, "BackButton", &panel, refs.manager, "_BackToMainMenu", "Back", "返回");
}

}  // namespace scenes
