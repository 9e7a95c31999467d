#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/Component.h"

namespace frontend {

// The daily reward panel's controller: a six-day cycle of growing rewards. A day unlocks once a
// whole day has passed since the last unlock, one day per check; one collect pays the earliest
// ready day.
class DailyRewardManager : public platform::Component {
    CAMPAIGN_COMPONENT(DailyRewardManager)
public:
    static constexpr int kDays = 6;
    static constexpr std::int64_t kSecondsPerDay = 24 * 60 * 60;
    // Day states as stored under "DAY01" to "DAY06".
    static constexpr std::int32_t kLocked = 0;
    static constexpr std::int32_t kReady = 1;
    static constexpr std::int32_t kCollected = -1;

    // The rewards of the six days are in profile::EconomyCatalogue.

    platform::Ref<platform::GameObject> day01Received;
    platform::Ref<platform::GameObject> day02Received;
    platform::Ref<platform::GameObject> day03Received;
    platform::Ref<platform::GameObject> day04Received;
    platform::Ref<platform::GameObject> day05Received;
    platform::Ref<platform::GameObject> day06Received;
    platform::Ref<platform::GameObject> day01ReceiveButton;
    platform::Ref<platform::GameObject> day02ReceiveButton;
    platform::Ref<platform::GameObject> day03ReceiveButton;
    platform::Ref<platform::GameObject> day04ReceiveButton;
    platform::Ref<platform::GameObject> day05ReceiveButton;
    platform::Ref<platform::GameObject> day06ReceiveButton;

    void awake() override;
    static void bindMembers(platform::Binder<DailyRewardManager>& b);

    void checkDay();
    void toggleDayObjects();
    void onReceiveDailyRewardButton();
    // Why _ReceiveDailyRewardButton does nothing: no day's reward is ready.
    std::optional<platform::NoChangeReason> whyCollectDoesNothing() const;

private:
    std::array<platform::GameObject*, kDays> receivedObjects() const;
    std::array<platform::GameObject*, kDays> receiveButtons() const;
    void collect(int day);
};

}  // namespace frontend
