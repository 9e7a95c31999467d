/*
 * Runs a cycle of six daily rewards whose state lives in the key-value store: a state per day, the
 * next day to unlock and the time of the last unlock. Waking first moves those states on by the
 * clock and then draws them. A press on the receive button pays one ready day, draws the panel
 * again and has the main menu refresh its counters. Drawing reads the store afresh, so it has to
 * come after any change of state.
 */
#include "frontend/DailyRewardManager.h"

#include "frontend/MainMenuManager.h"
#include "frontend/Timestamp.h"
#include "locale_audio/MusicController.h"
#include "platform/Engine.h"
#include "profile/EconomyCatalogue.h"
#include "profile/Profile.h"
#include "profile/ProfileKeys.h"

namespace frontend {

namespace keys = profile::keys;
using platform::GameObject;

namespace {
using platform::setShown;
}  // namespace

// On a profile's first visit day 1 is made ready at once, without a day's wait. The check runs
// before the drawing, so a day that unlocks now shows its button in this same showing.
void DailyRewardManager::awake() {
    auto& store = engine().store();
    if (store.getInt(keys::kFirstTimeReward) == 0) {
        store.setInt(keys::kFirstTimeReward, 1);
        store.setInt(*keys::dayKey(1), kReady);
    }
    checkDay();
    toggleDayObjects();
}

void DailyRewardManager::checkDay() {
    auto& store = engine().store();
    const platform::LocalDateTime now = engine().device().now();
    // An unreadable date restarts the count from now, as a missing one does: nothing unlocks
    // early and the player is never locked out for good.
    const auto lastUnlock = Timestamp::read(engine(), keys::kPlayDate);
    if (!lastUnlock) {
        Timestamp::write(engine(), keys::kPlayDate, now);
        return;
    }
    // Whole days only: 30 hours are 108000 s, and 108000 / 86400 gives 1. A clock set back gives a
    // negative difference, which counts as no days and leaves the stamp as it was.
    const std::int64_t elapsed = Timestamp::secondsBetween(*lastUnlock, now);
    const std::int64_t wholeDays = elapsed > 0 ? elapsed / kSecondsPerDay : 0;
    if (wholeDays < 1) return;
    // Three days away still unlock one day, and the hours left over are dropped because the stamp
    // becomes now. The next-day number moves on a collect, not here, so an uncollected day is
    // merely set ready again. A number without a day key unlocks nothing.
    if (auto key = keys::dayKey(store.getInt(keys::kNextDay))) store.setInt(*key, kReady);
    Timestamp::write(engine(), keys::kPlayDate, now);
}

void DailyRewardManager::toggleDayObjects() {
    const auto received = receivedObjects();
    const auto buttons = receiveButtons();
    for (int day = 1; day <= kDays; ++day) {
        GameObject* receivedObject = received[static_cast<std::size_t>(day - 1)];
        GameObject* button = buttons[static_cast<std::size_t>(day - 1)];
        // Only the locked state hides anything, which clears the panel when the cycle starts over.
        // Days count from 1 and the two arrays from 0.
        switch (engine().store().getInt(*keys::dayKey(day))) {
            case kCollected: setShown(receivedObject, true); break;
            case kReady: setShown(button, true); break;
            case kLocked:
                setShown(receivedObject, false);
                setShown(button, false);
                break;
            default: break;
        }
    }
}

// Makes the same test as the press below; the two must stay alike, or the reason would contradict
// what the button does.
std::optional<platform::NoChangeReason> DailyRewardManager::whyCollectDoesNothing() const {
    for (int day = 1; day <= kDays; ++day)
        if (engine().store().getInt(*keys::dayKey(day)) == kReady) return std::nullopt;
    return platform::NoChangeReason{"Today's reward is collected", "今天的奖励已领取", "come back tomorrow", "明天再来"};
}

void DailyRewardManager::onReceiveDailyRewardButton() {
    locale_audio::MusicController::bonus();
    // Stops at the first ready day, so one press pays one reward even when several are ready.
    for (int day = 1; day <= kDays; ++day)
        if (engine().store().getInt(*keys::dayKey(day)) == kReady) {
            collect(day);
            break;
        }
    toggleDayObjects();
    if (MainMenuManager::instance) MainMenuManager::instance->updateText();
}

void DailyRewardManager::collect(int day) {
    auto& store = engine().store();
    store.setInt(*keys::dayKey(day), kCollected);
    const profile::Goods reward = profile::EconomyCatalogue::dailyReward(day);
    profile::addInt(store, reward.key, reward.amount);
    // The sixth day locks all six again, its own fresh collected mark included. Any other day only
    // names its successor: after day 3 it is 4. The unlock stamp is untouched, so a reward taken
    // 20 hours after its unlock leaves 4 hours to wait.
    if (day == kDays) {
        for (int d = 1; d <= kDays; ++d) store.setInt(*keys::dayKey(d), kLocked);
        store.setInt(keys::kNextDay, keys::kFirstRewardDay);
    } else {
        store.setInt(keys::kNextDay, day + 1);
    }
}

// The order here and in receiveButtons() is the day order, since the drawing pairs both arrays by
// index.
std::array<GameObject*, DailyRewardManager::kDays> DailyRewardManager::receivedObjects() const {
    return {day01Received, day02Received, day03Received, day04Received, day05Received, day06Received};
}

std::array<GameObject*, DailyRewardManager::kDays> DailyRewardManager::receiveButtons() const {
    return {day01ReceiveButton, day02ReceiveButton, day03ReceiveButton,
            day04ReceiveButton, day05ReceiveButton, day06ReceiveButton};
}

void DailyRewardManager::bindMembers(platform::Binder<DailyRewardManager>& b) {
    b.field("day01Received", &DailyRewardManager::day01Received);
    b.field("day02Received", &DailyRewardManager::day02Received);
    b.field("day03Received", &DailyRewardManager::day03Received);
    b.field("day04Received", &DailyRewardManager::day04Received);
    b.field("day05Received", &DailyRewardManager::day05Received);
    b.field("day06Received", &DailyRewardManager::day06Received);
    b.field("day01ReceiveButton", &DailyRewardManager::day01ReceiveButton);
    b.field("day02ReceiveButton", &DailyRewardManager::day02ReceiveButton);
    b.field("day03ReceiveButton", &DailyRewardManager::day03ReceiveButton);
    b.field("day04ReceiveButton", &DailyRewardManager::day04ReceiveButton);
    b.field("day05ReceiveButton", &DailyRewardManager::day05ReceiveButton);
    b.field("day06ReceiveButton", &DailyRewardManager::day06ReceiveButton);
    b.method("CheckDay", &DailyRewardManager::checkDay);
    b.method("ToggleDayObjects", &DailyRewardManager::toggleDayObjects);
    b.method("_ReceiveDailyRewardButton", &DailyRewardManager::onReceiveDailyRewardButton);
    b.whyNothing("_ReceiveDailyRewardButton", &DailyRewardManager::whyCollectDoesNothing);
}

}  // namespace frontend
