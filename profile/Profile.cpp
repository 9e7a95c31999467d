/*
 * Adds to counts in the player's key-value store without wrapping, writes a new profile's starting
 * values and puts weapons back after a trial. The counting functions share one rule, the 32-bit
 * range: addsInFull answers whether an addition fits and writes nothing, while addInt clamps and
 * stores. A caller that must not lose part of an amount therefore asks addsInFull before addInt.
 */
#include "profile/Profile.h"

#include <limits>

#include "profile/ProfileKeys.h"
#include "profile/WeaponCatalogue.h"

namespace profile {

std::int32_t saturatingAdd(std::int32_t a, std::int32_t b) {
    // Widened before the addition, because overflow of a signed 32-bit sum is undefined behaviour.
    // INT32_MAX + 1 is representable here and then clamps to INT32_MAX.
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    if (sum > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (sum < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(sum);
}

bool addsInFull(const platform::KeyValueStore& store, std::string_view key, std::int32_t delta) {
    const std::int64_t sum = static_cast<std::int64_t>(store.getInt(key)) + delta;
    return sum >= std::numeric_limits<std::int32_t>::min() && sum <= std::numeric_limits<std::int32_t>::max();
}

std::int32_t addInt(platform::KeyValueStore& store, std::string_view key, std::int32_t delta) {
    const std::int32_t result = saturatingAdd(store.getInt(key), delta);
    store.setInt(key, result);
    return result;
}

void runFirstRunInitialisation(platform::KeyValueStore& store) {
    store.setInt(keys::kFirstTime, 1);
    store.setInt(keys::kMusic, 1);
    store.setInt(keys::kSound, 1);

    store.setText(keys::kPrimaryEquippedWeapon, "MP5");
    store.setText(keys::kSecondaryEquippedWeapon, "AS50");
    // The catalogue numbers of the two names above, 1 for MP5 and 6 for AS50; name and number must
    // change together.
    store.setInt(keys::kPrimaryWeapon, 1);
    store.setInt(keys::kSecondaryWeapon, 6);

    // Covers owned and unowned weapons alike and reads the table in use, so a tuned table set
    // beforehand also decides these levels.
    for (const auto& weapon : WeaponCatalogue::all()) {
        store.setInt(WeaponCatalogue::trackKey(weapon.name, Track::Damage), weapon.firstRunLevels.damage);
        store.setInt(WeaponCatalogue::trackKey(weapon.name, Track::Burst), weapon.firstRunLevels.burst);
        store.setInt(WeaponCatalogue::trackKey(weapon.name, Track::Bullets), weapon.firstRunLevels.bullets);
        store.setInt(WeaponCatalogue::trackKey(weapon.name, Track::Range), weapon.firstRunLevels.range);
    }
}

namespace {

void restoreText(platform::KeyValueStore& store, std::string_view saved, std::string_view target) {
    if (!store.hasKey(saved)) return;
    store.setText(target, store.getText(saved));
    // Removed after the copy, so that a second restore does nothing and cannot overwrite a weapon
    // equipped later.
    store.deleteKey(saved);
}

void restoreInt(platform::KeyValueStore& store, std::string_view saved, std::string_view target) {
    if (!store.hasKey(saved)) return;
    store.setInt(target, store.getInt(saved));
    store.deleteKey(saved);
}

}  // namespace

void runTrialRestore(platform::KeyValueStore& store) {
    restoreText(store, keys::kPreviousPrimaryEquippedWeapon, keys::kPrimaryEquippedWeapon);
    restoreInt(store, keys::kPreviousPrimaryWeapon, keys::kPrimaryWeapon);
    restoreText(store, keys::kPreviousSecondaryEquippedWeapon, keys::kSecondaryEquippedWeapon);
    restoreInt(store, keys::kPreviousSecondaryWeapon, keys::kSecondaryWeapon);
}

}  // namespace profile
