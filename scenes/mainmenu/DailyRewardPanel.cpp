/*
 * Builds the daily reward panel and fills the fields of the DailyRewardManager it adds to that
 * panel. One loop makes all the day slots, reaching the manager's separately named fields through
 * two arrays of pointers. The reward wording comes from the economy catalogue, while which marker
 * or button is visible is left to the controller.
 */
#include <array>
#include <string>

#include "frontend/DailyRewardManager.h"
#include "frontend/MainMenuManager.h"
#include "profile/EconomyCatalogue.h"
#include "scenes/mainmenu/internal/MainMenuPanels.h"
#include "scenes/SceneKit.h"
#include "scenes/internal/LocalisedLabels.h"

namespace scenes {

// Six day slots, each with its reward, a received marker and a collect button; both are hidden
// until the controller shows them from the stored day states.
void fillDailyRewardPanel(platform::Engine& e, platform::GameObject& panel, const MainMenuRefs& refs) {
    auto& manager = panel.addComponent<frontend::DailyRewardManager>();
    titled(localisedText(e, "DailyRewardTitle", &panel, "Daily Reward", "每日奖励"));

    // Index 0 is day 1, so the fields must be listed in day order. If kDays grew without new
    // entries here, the extra pointers would be null and the loop would dereference them.
    std::array<platform::Ref<platform::GameObject>*, frontend::DailyRewardManager::kDays> received{
        &manager.day01Received, &manager.day02Received, &manager.day03Received,
        &manager.day04Received, &manager.day05Received, &manager.day06Received};
    std::array<platform::Ref<platform::GameObject>*, frontend::DailyRewardManager::kDays> buttons{
        &manager.day01ReceiveButton, &manager.day02ReceiveButton, &manager.day03ReceiveButton,
        &manager.day04ReceiveButton, &manager.day05ReceiveButton, &manager.day06ReceiveButton};

    for (std::size_t i = 0; i < frontend::DailyRewardManager::kDays; ++i) {
        // Days count from 1: index 0 gives "Day1Slot", the title "Day 1" and the catalogue's
        // reward for day 1.
        const std::string day = std::to_string(i + 1);
        const std::string prefix = "Day" + day;
        platform::GameObject& slot = object(e, prefix + "Slot", &panel);
        titled(localisedText(e, prefix + "Title", &slot, "Day " + day, "第" + day + "天"));
        const auto reward = profile::EconomyCatalogue::dailyReward(static_cast<int>(i) + 1);
        const Wording label = amountOf(reward.key, reward.amount);
        localisedText(e, prefix + "RewardText", &slot, label.english, label.chinese);

        // Every day's button calls the same handler without an argument, so the press itself does
        // not say which day it was.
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

    // Back goes to the main menu's manager, not to the daily reward controller used above.
    localisedButton(e, "DailyRewardBackButton", &panel, refs.manager, "_BackToMainMenu", "Back", "返回");
}

}  // namespace scenes
