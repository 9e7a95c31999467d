/*
 * Fills the quit question with its title and two answers, both handled by the main menu manager.
 */
#include "frontend/MainMenuManager.h"
#include "scenes/mainmenu/internal/MainMenuPanels.h"
#include "scenes/internal/LocalisedLabels.h"
#include "scenes/SceneKit.h"

namespace scenes {

void fillQuitPanel(platform::Engine& e, platform::GameObject& panel, const MainMenuRefs& refs) {
    titled(localisedText(e, "QuitQuestion", &panel, "Do you really want to quit?", "确定要退出游戏吗？"));
    localisedButton(e, "YesButton", &panel, refs.manager, "_YesButton", "Yes, quit", "确定退出");
    // Staying uses the same handler as the Back buttons of other panels, so it needs none of its
    // own.
    localisedButton(e, "NoButton", &panel, refs.manager, "_BackToMainMenu", "No, stay", "继续游戏");
}

}  // namespace scenes
