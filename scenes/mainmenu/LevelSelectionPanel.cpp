#include <string>

#include "frontend/LevelSelectionManager.h"
#include "frontend/MainMenuManager.h"
#include "scenes/mainmenu/internal/MainMenuPanels.h"
#include "scenes/SceneKit.h"
#include "scenes/internal/LocalisedLabels.h"

namespace scenes {

namespace {

constexpr int kMissionsPerPage = 10;

// A mission's button: a lock shown until the mission is unlocked, three stars hidden until earned.
platform::GameObject& levelButton(platform::Engine& e, platform::GameObject& page,
                                  frontend::LevelSelectionManager& controller, int mission) {
    const std::string number = std::to_string(mission);
    platform::Button& b = localisedButton(e, "Level" + number + "Button", &page, controller, "_LevelButton",
                                          "Mission " + number, "任务 " + number, std::int64_t{mission});
    platform::GameObject& o = b.gameObject();
    // The pictures carry a word too, so that the prompt tells locked missions and stars apart.
    platform::GameObject& lock = image(e, "LockImage", &o, "lock").gameObject();
    platform::Text& lockWord = lock.addComponent<platform::Text>();
    lockWord.text = "[locked]";
    localise(lockWord, "[locked]", "[未解锁]");
    // Mission 1 is always open and the lock pass starts at mission 2, so its lock is left out.
    if (mission == 1) lock.setActive(false);
    for (int star = 1; star <= 3; ++star) {
        platform::GameObject& filled = image(e, "StarFilled-" + std::to_string(star), &o, "star_filled").gameObject();
        filled.addComponent<platform::Text>().text = "*";
        filled.setActive(false);
    }
    return o;
}

}  // namespace

void fillLevelSelectionPanel(platform::Engine& e, platform::GameObject& panel, const MainMenuRefs& refs) {
    auto& c = panel.addComponent<frontend::LevelSelectionManager>();
    c.levelSelectionPanel = &panel;
    c.missionSelectionPanel = &refs.missionSelectionPanel;

    titled(localisedText(e, "LevelSelectionTitle", &panel, "Select a Mission", "选择任务"));
    localisedText(e, "TotalStarsLabel", &panel, "Stars", "星星");
    c.totalStarsText = &text(e, "TotalStarsText", &panel, "0");

    // The scene opens on the first page.
    platform::GameObject* pages[3] = {
        &scenes::panel(e, "Level1_10Panel", &panel, true),
        &scenes::panel(e, "Level11_20Panel", &panel),
        &scenes::panel(e, "Level21_30Panel", &panel),
    };
    for (int page = 0; page < 3; ++page)
        platform::markTitleKey(*pages[page], "missions " + std::to_string(page * kMissionsPerPage + 1) + " " +
                                                 std::to_string((page + 1) * kMissionsPerPage));
    c.level1To10Panel = pages[0];
    c.level11To20Panel = pages[1];
    c.level21To30Panel = pages[2];
    for (int mission = 1; mission <= 3 * kMissionsPerPage; ++mission)
        c.levels.push_back(&levelButton(e, *pages[(mission - 1) / kMissionsPerPage], c, mission));

    // Drawn over their pages; the controller shows them with the page.
    c.level11To20LockPanel = &scenes::panel(e, "Level11_20LockPanel", &panel);
    localisedText(e, "Level11_20LockText", c.level11To20LockPanel, "Locked: collect 22 stars to open missions 11-20",
                  "未解锁:收集 22 颗星星开启任务 11-20");
    c.level21To30LockPanel = &scenes::panel(e, "Level21_30LockPanel", &panel);
    localisedText(e, "Level21_30LockText", c.level21To30LockPanel, "Locked: collect 44 stars to open missions 21-30",
                  "未解锁:收集 44 颗星星开启任务 21-30");

    c.previousButton = &localisedButton(e, "PreviousButton", &panel, c, "_PreviousButton", "Previous", "上一页")
                            .gameObject();
    c.previousButton->setActive(false);
    c.nextButton = &localisedButton(e, "NextButton", &panel, c, "_NextButton", "Next", "下一页").gameObject();

    localisedButton(e, "LevelSelectionBackButton", &panel, refs.manager, "_BackToMainMenu", "Back", "返回");
}

}  // namespace scenes
