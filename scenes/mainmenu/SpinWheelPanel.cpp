/*
 * Builds the spin wheel panel: the wheel with its sector labels, the free and the paid spin, and a
 * hidden reward panel with one picture per kind of prize. One list of prize codes feeds both the
 * manager and the labels, so what a sector says and what it stands for stay in step. Wordings come
 * from the manager's own payout lookup, which keeps the printed amounts equal to that table.
 */
#include <string>
#include <vector>

#include "frontend/MainMenuManager.h"
#include "frontend/SpinWheelManager.h"
#include "profile/EconomyCatalogue.h"
#include "profile/ProfileKeys.h"
#include "scenes/mainmenu/internal/MainMenuPanels.h"
#include "scenes/SceneKit.h"
#include "scenes/internal/LocalisedLabels.h"

namespace scenes {

namespace {

using frontend::SpinWheelManager;

// The wheel's sectors in the order of increasing angle: each prize twice, never two alike side
// by side. The artwork's sector i sits at i × 45 degrees.
const std::vector<int> kWheelPrizes{3, 2, 5, 1, 7, 4, 8, 6};

// A prize for which the lookup returns no payout is worded as "Nothing", so callers get a usable
// text for any prize.
Wording textsOf(SpinWheelManager::Prize p) {
    if (const auto payout = SpinWheelManager::payoutOf(p)) return amountOf(payout->key, payout->amount);
    return {"Nothing", "无"};
}

// Puts the caption and the sprite on one object, so a single activation shows both. It starts
// hidden, and the caller stores it in the manager.
platform::GameObject& prizePicture(platform::Engine& e, const std::string& name, platform::GameObject& parent,
                                   const std::string& sprite, SpinWheelManager::Prize p) {
    const Wording t = textsOf(p);
    platform::Text& caption = localisedText(e, name, &parent, t.english, t.chinese);
    caption.gameObject().addComponent<platform::Image>().sprite = sprite;
    caption.gameObject().setActive(false);
    return caption.gameObject();
}

}  // namespace

void fillSpinWheelPanel(platform::Engine& e, platform::GameObject& panel, const MainMenuRefs& refs) {
    titled(localisedText(e, "SpinWheelTitle", &panel, "Spin Wheel", "幸运转盘"));

    platform::GameObject& wheel = object(e, "Wheel", &panel);
    wheel.addComponent<platform::Image>().sprite = "spin_wheel";
    platform::markRole(wheel, platform::ScreenRole::Wheel);
    // The manager sits on the wheel object and not on the panel, beside the image of the wheel.
    auto& manager = wheel.addComponent<SpinWheelManager>();
    manager.prize = kWheelPrizes;
    // The curve runs from (0, 0) to (1, 1) with a slow start and a slow end.
    manager.animationCurve = platform::AnimationCurve::easeInOut(0, 0, 1, 1);
    for (std::size_t i = 0; i < kWheelPrizes.size(); ++i) {
        const Wording t = textsOf(SpinWheelManager::prizeOfCode(kWheelPrizes[i]));
        // Multiplying before the integer division keeps rounding loss small if the list's length
        // stops dividing 360. With eight entries, sector 3 gives 3 × 360 / 8 = 135.
        const std::string angle = std::to_string(i * 360 / kWheelPrizes.size());
        localisedText(e, "Sector" + std::to_string(i), &wheel, angle + "°: " + t.english, angle + "°: " + t.chinese);
    }

    localisedText(e, "FreeSpinLabel", &panel, "Next free spin in", "下次免费转动");
    // The zeros are a starting text; the manager holds this field for the countdown.
    manager.timeText = &text(e, "FreeSpinTimeText", &panel, "00:00:00");
    localisedButton(e, "FreeSpinButton", &panel, manager, "_FreeButton", "Free Spin", "免费转动");
    // The caption's price is read once, while the scene is built.
    const Wording spinPrice = priceOf(profile::keys::kGold, profile::EconomyCatalogue::values().spinPriceInGold);
    localisedButton(e, "PaidSpinButton", &panel, manager, "_SpinButton", "Spin: " + spinPrice.english, "转动:" + spinPrice.chinese);
    // Back goes to the main menu manager, while the spin and collect buttons go to the wheel's
    // manager.
    localisedButton(e, "SpinWheelBackButton", &panel, refs.manager, "_BackToMainMenu", "Back", "返回");

    // Last, so it is drawn over the wheel and its buttons.
    platform::GameObject& reward = object(e, "SpinRewardPanel", &panel, false);
    titled(localisedText(e, "SpinRewardTitle", &reward, "You won", "恭喜获得"));
    platform::markTitleKey(reward, "reward");
    manager.rewardPanel = &reward;
    // Each picture goes into the field of the same prize, and its wording follows from the enum
    // value. Swapping two values would show one prize's sprite with another's amount.
    manager.grenadePanel = &prizePicture(e, "GrenadePrize", reward, "prize_grenade", SpinWheelManager::Prize::Grenade);
    manager.cashPanel = &prizePicture(e, "CashPrize", reward, "prize_cash", SpinWheelManager::Prize::Cash);
    manager.goldPanel = &prizePicture(e, "GoldPrize", reward, "prize_gold", SpinWheelManager::Prize::Gold);
    manager.energyPanel = &prizePicture(e, "EnergyPrize", reward, "prize_energy", SpinWheelManager::Prize::Energy);
    localisedButton(e, "SpinRewardCollectButton", &reward, manager, "_CollectButton", "Collect", "领取");
}

}  // namespace scenes
