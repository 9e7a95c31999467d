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

    struct Reward {
        std::string_view currencyKey;
        std::int32_t amount;
    };
    // The reward of day 1 to 6.
    static Reward rewardOf(int day);

    platform::GameObject* day01Received = nullptr;
    platform::GameObject* day02Received = nullptr;
    platform::GameObject* day03Received = nullptr;
    platform::GameObject* day04Received = nullptr;
    platform::GameObject* day05Received = nullptr;
    platform::GameObject* day06Received = nullptr;
    platform::GameObject* day01ReceiveButton = nullptr;
    platform::GameObject* day02ReceiveButton = nullptr;
    platform::GameObject* day03ReceiveButton = nullptr;
    platform::GameObject* day04ReceiveButton = nullptr;
    platform::GameObject* day05ReceiveButton = nullptr;
    platform::GameObject* day06ReceiveButton = nullptr;

    void awake() override;
    static void bindMembers(platform::Binder<DailyRewardManager>& b);

    void CheckDay();
    void ToggleDayObjects();
    void _ReceiveDailyRewardButton();

private:
    std::array<platform::GameObject*, kDays> receivedObjects() const;
    std::array<platform::GameObject*, kDays> receiveButtons() const;
    void collect(int day);
};

}  // namespace frontend
