/*
 * Gives a panel just a title and a Back button to the main menu, with object names derived from
 * the panel's own name.
 */
#include "scenes/mainmenu/internal/PlaceholderPanel.h"

#include "frontend/MainMenuManager.h"
#include "scenes/internal/LocalisedLabels.h"
#include "scenes/SceneKit.h"

namespace scenes {

void fillPlaceholderPanel(platform::Engine& e, platform::GameObject& panel, const MainMenuRefs& refs,
                          const std::string& englishTitle, const std::string& chineseTitle) {
    std::string prefix = panel.name();
    // "DailyRewardPanel" becomes "DailyReward", giving "DailyRewardTitle". A name without the
    // suffix is used whole.
    if (prefix.ends_with("Panel")) prefix.resize(prefix.size() - 5);
    titled(localisedText(e, prefix + "Title", &panel, englishTitle, chineseTitle));
    localisedButton(e, prefix + "BackButton", &panel, refs.manager, "_BackToMainMenu", "Back", "返回");
}

}  // namespace scenes
