#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/KeyValueStore.h"
#include "profile/WeaponCatalogue.h"

namespace autoplay {

// What a player between missions knows of the armoury and the wallet, as the shop, the upgrade
// panel and the currency bar show it.
struct Armoury {
    std::int32_t cash = 0, gold = 0, energy = 0, grenades = 0, healthKits = 0;
    std::array<bool, 11> owned{};  // by weapon number; entry 0 unused
    std::int32_t primary = 1, secondary = 6;
    std::array<profile::TrackLevels, 11> levels{};  // by weapon number

    static Armoury read(const platform::KeyValueStore& store);

    std::int32_t balance(profile::Currency c) const { return c == profile::Currency::Cash ? cash : gold; }
    std::int32_t level(std::int32_t weapon, profile::Track t) const;
    // Damage per hit of a weapon at its levels (the level's own value outside 1 to 5).
    std::int32_t damage(std::int32_t weapon) const;
    // Game seconds an enemy of that many hit points takes with this weapon, reloads included.
    double secondsPerKill(std::int32_t weapon, double hitPoints = 100) const;
};

// One thing bought between missions, through the shop's and the briefing's buttons.
struct Purchase {
    enum class Kind { Weapon, Upgrade, Grenade, HealthKit } kind = Kind::Grenade;
    std::int32_t weapon = 0;  // Weapon, Upgrade
    profile::Track track = profile::Track::Damage;
    profile::Price price{0, profile::Currency::Cash};

    // "AK47", "MP5 damage 3", "grenade", "health kit": for the report.
    std::string describe() const;
    bool operator==(const Purchase&) const = default;
};

}  // namespace autoplay
