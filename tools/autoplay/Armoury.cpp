/*
 * Takes a snapshot of the wallet, the weapons owned and their track levels from the profile store,
 * and works out from it how hard and how fast a weapon kills. The figures come from the snapshot's
 * levels and the weapon catalogue, so a purchase shows only after another read.
 */
#include "tools/autoplay/Armoury.h"

#include <cmath>

#include "profile/ProfileKeys.h"

namespace autoplay {

namespace keys = profile::keys;
using profile::Track;
using profile::WeaponCatalogue;

Armoury Armoury::read(const platform::KeyValueStore& store) {
    Armoury a;
    a.cash = store.getInt(keys::kCash);
    a.gold = store.getInt(keys::kGold);
    a.energy = store.getInt(keys::kEnergy);
    a.grenades = store.getInt(keys::kGrenade);
    a.healthKits = store.getInt(keys::kHealthKit);
    a.primary = store.getInt(keys::kPrimaryWeapon);
    a.secondary = store.getInt(keys::kSecondaryWeapon);
    for (const profile::WeaponInfo& w : WeaponCatalogue::all()) {
        // The catalogue's number is the index into both arrays, so it has to stay within 0 to 10.
        const auto n = static_cast<std::size_t>(w.number);
        a.owned[n] = WeaponCatalogue::isOwned(store, w.name);
        auto lv = [&](Track t) { return store.getInt(WeaponCatalogue::trackKey(w.name, t)); };
        a.levels[n] = {lv(Track::Damage), lv(Track::Burst), lv(Track::Bullets), lv(Track::Range)};
    }
    return a;
}

std::int32_t Armoury::level(std::int32_t weapon, Track t) const {
    const profile::TrackLevels& l = levels[static_cast<std::size_t>(weapon)];
    switch (t) {
        case Track::Damage: return l.damage;
        case Track::Burst: return l.burst;
        case Track::Bullets: return l.bullets;
        case Track::Range: return l.range;
    }
    return 0;
}

std::int32_t Armoury::damage(std::int32_t weapon) const {
    auto info = WeaponCatalogue::byNumber(weapon);
    if (!info) return 0;
    // Where the catalogue has no damage for this level, the weapon's slot supplies its mission
    // value.
    return WeaponCatalogue::damageAt(*info, level(weapon, Track::Damage))
        .value_or(WeaponCatalogue::missionValues(info->slot).damage);
}

double Armoury::secondsPerKill(std::int32_t weapon, double hitPoints) const {
    auto info = WeaponCatalogue::byNumber(weapon);
    // An unknown number counts as enormously slow, so it loses any comparison of times.
    if (!info) return 1e9;
    const profile::MissionWeaponValues& v = WeaponCatalogue::missionValues(info->slot);
    const int hit = std::max(damage(weapon), 1);
    const double shots = std::ceil(hitPoints / hit);
    const double magazine =
        WeaponCatalogue::magazineAt(*info, level(weapon, Track::Bullets)).value_or(v.magazine);
    // Reloads are spread evenly over the shots. With 100 hit points, 30 damage, 0.5 s between
    // shots, a magazine of 8 and a 2 s reload: 4 shots take 2 s plus half a reload, 3 s in all.
    return shots * v.fireInterval + shots / std::max(magazine, 1.0) * v.reloadSeconds;
}

std::string Purchase::describe() const {
    switch (kind) {
        case Kind::Grenade: return "grenade";
        case Kind::HealthKit: return "health kit";
        case Kind::Weapon: return std::string(WeaponCatalogue::byNumber(weapon)->name);
        case Kind::Upgrade: break;
    }
    // Indexed by the track's numeric value, so the names must keep the order of the Track
    // enumerators.
    static constexpr const char* kTrack[] = {"damage", "burst", "bullets", "range"};
    return std::string(WeaponCatalogue::byNumber(weapon)->name) + " " + kTrack[static_cast<int>(track)];
}

}  // namespace autoplay
