#include "frontend/SpinWheelManager.h"

#include <algorithm>
#include <cstdio>

#include "frontend/MainMenuManager.h"
#include "frontend/Timestamp.h"
#include "locale_audio/MusicController.h"
#include "platform/Engine.h"
#include "profile/Profile.h"
#include "profile/ProfileKeys.h"

namespace frontend {

namespace keys = profile::keys;
using locale_audio::MusicController;
using platform::GameObject;

namespace {

const std::string kFreeSpinReady = "00:00:00";

using platform::setShown;

int anglePerSector(const std::vector<int>& prize) {
    return prize.empty() ? 0 : 360 / static_cast<int>(prize.size());
}

}  // namespace

void SpinWheelManager::start() {
    auto& store = engine().store();
    if (store.getInt(keys::kFirstTimeSpin) == 0) {
        store.setInt(keys::kFirstTimeSpin, 1);
        store.setInt(keys::kFreeSpin, 1);
    }
    anglePerItem = anglePerSector(prize);
}

void SpinWheelManager::update() { updateFreeSpinClock(); }

void SpinWheelManager::updateFreeSpinClock() {
    auto& store = engine().store();
    std::string shown = kFreeSpinReady;
    if (store.getInt(keys::kFreeSpin) == 0) {
        // A missing or unreadable time cannot say how long to wait: the free spin comes back
        // rather than being held off for good.
        const auto lastFreeSpin = Timestamp::read(engine(), keys::kSpinTime);
        const auto now = engine().device().now();
        std::int64_t elapsed = lastFreeSpin ? Timestamp::secondsBetween(*lastFreeSpin, now) : kFreeSpinWaitSeconds;
        if (elapsed < 0) {
            // The clock was set back past the last free spin: the wait starts again from now,
            // so it never lasts longer than 12 hours of the clock the player sees.
            Timestamp::write(engine(), keys::kSpinTime, now);
            elapsed = 0;
        }
        if (elapsed >= kFreeSpinWaitSeconds)
            store.setInt(keys::kFreeSpin, 1);
        else
            shown = countdownText(elapsed);
    }
    if (timeText) timeText->text = shown;
}

std::string SpinWheelManager::countdownText(std::int64_t elapsedSeconds) {
    const std::int64_t elapsed = std::clamp<std::int64_t>(elapsedSeconds, 0, kFreeSpinWaitSeconds - 1);
    char out[16];
    std::snprintf(out, sizeof out, "%02d:%02d:%02d", static_cast<int>(11 - elapsed / 3600),
                  static_cast<int>(59 - elapsed / 60 % 60), static_cast<int>(59 - elapsed % 60));
    return out;
}

bool SpinWheelManager::canTurn() const { return !prize.empty() && gameObject().activeInHierarchy(); }

void SpinWheelManager::drawSector() {
    const int sectors = static_cast<int>(prize.size());
    anglePerItem = anglePerSector(prize);
    // Held on the wheel whatever the source returns (a scripted draw may be out of range).
    itemNumber = std::clamp(engine().random().range(0, sectors), 0, sectors - 1);
}

SpinWheelManager::Prize SpinWheelManager::prizeOfCode(int code) {
    switch (code) {
        case 1:
        case 6: return Prize::Energy;
        case 2:
        case 4: return Prize::Gold;
        case 3:
        case 7: return Prize::Cash;
        case 5:
        case 8: return Prize::Grenade;
        default: return Prize::Nothing;
    }
}

SpinWheelManager::Prize SpinWheelManager::chosenPrize() const {
    if (itemNumber < 0 || itemNumber >= static_cast<int>(prize.size())) return Prize::Nothing;
    return prizeOfCode(prize[static_cast<std::size_t>(itemNumber)]);
}

std::optional<platform::NoChangeReason> SpinWheelManager::whyFreeSpinDoesNothing() const {
    const auto& store = engine().store();
    if (store.getInt(keys::kFreeSpin) == 1) return std::nullopt;
    const std::string hours = std::to_string(kFreeSpinWaitSeconds / 3600), since = store.getText(keys::kSpinTime);
    const std::string price = std::to_string(profile::EconomyCatalogue::values().spinPriceInGold);
    return platform::NoChangeReason{"the free spin was used; the next one comes " + hours + " hours after " + since,
                                    "免费转盘已用过;下一次在 " + since + " 之后 " + hours + " 小时",
                                    "spin for " + price + " gold", "花 " + price + " 黄金转一次"};
}

void SpinWheelManager::onFreeButton() {
    MusicController::click();
    auto& store = engine().store();
    if (store.getInt(keys::kFreeSpin) != 1 || spinning || !canTurn()) return;
    drawSector();
    Timestamp::write(engine(), keys::kSpinTime, engine().device().now());
    store.setInt(keys::kFreeSpin, 0);
    turnOntoChosenSector();
}

void SpinWheelManager::onSpinButton() {
    MusicController::click();
    if (!canTurn()) return;
    auto& store = engine().store();
    if (store.getInt(keys::kGold) < profile::EconomyCatalogue::values().spinPriceInGold) {
        if (MainMenuManager::instance) MainMenuManager::instance->onGoldShopButton();
        return;
    }
    if (spinning) return;
    profile::addInt(store, keys::kGold, -profile::EconomyCatalogue::values().spinPriceInGold);
    if (MainMenuManager::instance) MainMenuManager::instance->updateText();
    drawSector();
    turnOntoChosenSector();
}

void SpinWheelManager::turnOntoChosenSector() {
    startRoutine(spinWheel(kSpinSeconds, static_cast<float>(itemNumber * anglePerItem + kFullTurnsDegrees)));
}

platform::Routine SpinWheelManager::spinWheel(float time, float maxAngle) {
    spinning = true;
    restingAngle = maxAngle;
    double elapsed = 0;
    const float startAngle = gameObject().angleZ();
    const float turn = maxAngle - startAngle;
    while (elapsed < time) {
        gameObject().setAngleZ(startAngle + turn * animationCurve.evaluate(static_cast<float>(elapsed / time)));
        elapsed += engine().deltaTime();
        co_await platform::waitNextFrame();
    }
    gameObject().setAngleZ(maxAngle);
    spinning = false;
    showReward();
}

void SpinWheelManager::showReward() {
    setShown(rewardPanel, true);
    GameObject* picture = nullptr;
    switch (chosenPrize()) {
        case Prize::Energy: picture = energyPanel; break;
        case Prize::Gold: picture = goldPanel; break;
        case Prize::Cash: picture = cashPanel; break;
        case Prize::Grenade: picture = grenadePanel; break;
        case Prize::Nothing: break;
    }
    // A sector that pays nothing shows no picture, rather than the one of an earlier spin.
    showPanel(picture);
}

void SpinWheelManager::showPanel(GameObject* panelToShow) {
    setShown(grenadePanel, false);
    setShown(cashPanel, false);
    setShown(goldPanel, false);
    setShown(energyPanel, false);
    setShown(panelToShow, true);
}

std::optional<profile::Goods> SpinWheelManager::payoutOf(Prize prize) {
    const profile::EconomyValues& economy = profile::EconomyCatalogue::values();
    switch (prize) {
        case Prize::Energy: return economy.wheelEnergy;
        case Prize::Gold: return economy.wheelGold;
        case Prize::Cash: return economy.wheelCash;
        case Prize::Grenade: return economy.wheelGrenade;
        case Prize::Nothing: break;
    }
    return std::nullopt;
}

void SpinWheelManager::onCollectButton() {
    MusicController::click();
    // The prize belongs to the reward panel on screen; without it there is nothing to collect.
    if (!rewardPanel || !rewardPanel->activeSelf()) return;
    auto& store = engine().store();
    if (const auto payout = payoutOf(chosenPrize())) profile::addInt(store, payout->key, payout->amount);
    if (MainMenuManager::instance) MainMenuManager::instance->updateText();
    setShown(rewardPanel, false);
}

// Hiding the panel stops the turn part-way. The spin was already paid for (gold or the free
// spin) and its prize drawn, so it is not forfeited: the wheel is put at rest on the chosen
// sector, `spinning` is released so later spins are accepted, and the reward panel with that
// prize comes up the next time the panel is shown. Leaving the main-menu scene before that
// loses it, as an uncollected shown prize is lost when the panel is hidden.
void SpinWheelManager::onDisable() {
    if (spinning) {
        stopAllRoutines();
        spinning = false;
        gameObject().setAngleZ(restingAngle);
        rewardOwed = true;
    }
    setShown(rewardPanel, false);
}

void SpinWheelManager::onEnable() {
    if (!rewardOwed) return;
    rewardOwed = false;
    showReward();
}

void SpinWheelManager::bindMembers(platform::Binder<SpinWheelManager>& b) {
    b.field("rewardPanel", &SpinWheelManager::rewardPanel);
    b.field("grenadePanel", &SpinWheelManager::grenadePanel);
    b.field("cashPanel", &SpinWheelManager::cashPanel);
    b.field("goldPanel", &SpinWheelManager::goldPanel);
    b.field("energyPanel", &SpinWheelManager::energyPanel);
    b.field("timeText", &SpinWheelManager::timeText);
    b.field("prize", &SpinWheelManager::prize);
    b.field("spinning", &SpinWheelManager::spinning);
    b.field("anglePerItem", &SpinWheelManager::anglePerItem);
    b.field("itemNumber", &SpinWheelManager::itemNumber);
    b.field("rewardOwed", &SpinWheelManager::rewardOwed);
    b.method("_FreeButton", &SpinWheelManager::onFreeButton);
    b.whyNothing("_FreeButton", &SpinWheelManager::whyFreeSpinDoesNothing);
    b.method("_SpinButton", &SpinWheelManager::onSpinButton);
    b.method("_CollectButton", &SpinWheelManager::onCollectButton);
    b.method("ShowPanel", &SpinWheelManager::showPanel);
}

}  // namespace frontend
