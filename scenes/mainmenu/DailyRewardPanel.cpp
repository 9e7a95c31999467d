#include <array>
#include <string>

#include "frontend/DailyRewardManager.h"
#include "frontend/MainMenuManager.h"
#include "scenes/MainMenuPanels.h"
#include "scenes/SceneKit.h"
#include "scenes/mainmenu/LocalisedLabels.h"

namespace scenes {

namespace {

struct DaySlotTexts {
    const char* english;
    const char* chinese;
};

constexpr std::array<DaySlotTexts, frontend::DailyRewardManager::kDays> kRewardTexts{{
    {"200 Cash", "钞票 200"},
    {"300 Cash", "钞票 300"},
    {"500 Cash", "钞票 500"},
    {"50 Gold", "黄金 50"},
    {"700 Gold", "黄金 700"},
    {"1000 Gold", "黄金 1000"},
}};

}  // namespace

// Six day slots, each with its reward, a received marker and a collect button; both are hidden
// until the controller shows them from the stored day states.
void fillDailyRewardPanel(platform::Engine& e, platform::GameObject& panel, const MainMenuRefs& refs) {
    auto& manager = panel.addComponent<frontend::DailyRewardManager>();
    localisedText(e, "DailyRewardTitle", &panel, "Daily Reward", "每日奖励");

    std::array<platform::Ref<platform::GameObject>*, frontend::DailyRewardManager::kDays> received{
        &manager.day01Received, &manager.day02Received, &manager.day03Received,
        &manager.day04Received, &manager.day05Received, &manager.day06Received};
    std::array<platform::Ref<platform::GameObject>*, frontend::DailyRewardManager::kDays> buttons{
        &manager.day01ReceiveButton, &manager.day02ReceiveButton, &manager.day03ReceiveButton,
        &manager.day04ReceiveButton, &manager.day05ReceiveButton, &manager.day06ReceiveButton};

    for (std::size_t i = 0; i < kRewardTexts.size(); ++i) {
        const std::string day = std::to_string(i + 1);
        const std::string prefix = "Day" + day;
        platform::GameObject& slot = object(e, prefix + "Slot", &panel);
        localisedText(e, prefix + "Title", &slot, "Day " + day, "第" + day + "天");
        localisedText(e, prefix + "RewardText", &slot, kRewardTexts[i].english, kRewardTexts[i].chinese);

        platform::Button& collect = localisedButton(e, prefix + "ReceiveButton", &slot, manager,
                                                    "_ReceiveDailyRewardButton", "Collect", "领取");
        collect.gameObject().setActive(false);
        *buttons[i] = &collect.gameObject();

        // Drawn over the collect button, which the collection leaves as it was.
        platform::Text& marker = localisedText(e, prefix + "Received", &slot, "Received", "已领取");
        marker.gameObject().addComponent<platform::Image>().sprite = "daily_received_tick";
        marker.gameObject().setActive(false);
        *received[i] = &marker.gameObject();
    }

    localisedButton(e, "DailyRewardBackButton", &panel, refs.manager, "_BackToMainMenu", "Back", "返回");
}

}  // namespace scenes
