#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/KeyValueStore.h"
#include "profile/ProfileKeys.h"

namespace profile {

// The two free weapon trials: the first briefing of their mission offers a fully upgraded
// weapon for the missions played until the player is back in the main menu.
struct WeaponTrial {
    std::string_view promotionKey;  // where the trial stands, one of the states below
    std::int32_t mission;           // the mission whose first briefing offers it
};

namespace trial {
inline constexpr std::int32_t kNotOffered = 0;
inline constexpr std::int32_t kOffered = 1;    // also for good once the offer was closed
inline constexpr std::int32_t kTaken = 2;
inline constexpr std::int32_t kCompleted = 3;  // the trial's mission was completed with it
}  // namespace trial

inline constexpr WeaponTrial kAssaultTrial{keys::kAssaultPromotion, 2};
inline constexpr WeaponTrial kSniperTrial{keys::kSniperPromotion, 5};

// The trial that the briefing of this mission offers now, if any: the assault trial first.
inline std::optional<WeaponTrial> dueTrialOffer(const platform::KeyValueStore& store, std::int32_t mission) {
    for (const WeaponTrial& t : {kAssaultTrial, kSniperTrial})
        if (mission == t.mission && store.getInt(t.promotionKey) == trial::kNotOffered) return t;
    return std::nullopt;
}

}  // namespace profile
