#pragma once

#include <cstdint>
#include <vector>

#include "platform/Component.h"
#include "platform/ui/Ui.h"

namespace frontend {

// On the level selection panel: each showing hides the locks of unlocked missions, shows
// their best stars and adds every new star result to "BIGSTAR", which opens pages 2 and 3.
// A press on an unlocked mission stores it and opens its briefing.
class LevelSelectionManager : public platform::Component {
    CAMPAIGN_COMPONENT(LevelSelectionManager)
public:
    // A page opens at more star points than these.
    static constexpr std::int32_t kStarsBeforePage2 = 21;
    static constexpr std::int32_t kStarsBeforePage3 = 43;
    // Every this many page presses calls the common ad placement.
    static constexpr std::int32_t kPagePressesPerAd = 3;

    platform::Ref<platform::GameObject> levelSelectionPanel;
    platform::Ref<platform::GameObject> missionSelectionPanel;
    platform::Ref<platform::GameObject> level1To10Panel;
    platform::Ref<platform::GameObject> level11To20Panel;
    platform::Ref<platform::GameObject> level21To30Panel;
    platform::Ref<platform::GameObject> level11To20LockPanel;
    platform::Ref<platform::GameObject> level21To30LockPanel;
    platform::Ref<platform::GameObject> nextButton;
    platform::Ref<platform::GameObject> previousButton;
    platform::Ref<platform::Text> totalStarsText;
    // The level buttons in mission order: entry 0 is mission 1's.
    std::vector<platform::Ref<platform::GameObject>> levels;

    // The star count of the mission the star pass is on.
    std::int32_t totalStars = 0;
    // Page presses, next and previous together, since the scene was loaded.
    std::int32_t num = 0;

    void onEnable() override;
    static void bindMembers(platform::Binder<LevelSelectionManager>& b);

    void initLevels();
    void initStars();
    void showPanel(platform::GameObject* panel);

    void onNextButton();
    void onPreviousButton();
    void onLevelButton(int index);
    // Why _LevelButton with that mission does nothing: the mission is locked.
    std::optional<platform::NoChangeReason> whyLevelButtonDoesNothing(const platform::FieldValue& mission) const;

private:
    void countPagePress();
    void showStars(platform::GameObject& levelButton, std::int32_t stars);
    void awardStarResult(std::int32_t mission, std::int32_t stars);
};

}  // namespace frontend
