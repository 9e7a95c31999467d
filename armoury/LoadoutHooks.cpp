/*
 * Carries the stored loadout into the inventory and weapons of a running level. At inventory start
 * the chosen weapon numbers are copied and marked as carried; the weapon hooks then take damage,
 * magazine, range and grenade count from stored levels and stock. During play autoFire shoots for
 * two particular weapons, while shotCounted and quickThrowAllowed spend and check the stored
 * grenades. The engine's key-value store is the shared state between these hooks.
 */
#include "armoury/internal/LoadoutHooks.h"

#include "platform/Engine.h"
#include "platform/Physics.h"
#include "platform/fps/Inventory.h"
#include "platform/fps/Player.h"
#include "platform/fps/Weapon.h"
#include "platform/ui/Camera.h"
#include "profile/Profile.h"
#include "profile/ProfileKeys.h"
#include "profile/WeaponCatalogue.h"
#include "profile/internal/WeaponTrials.h"

namespace armoury {

namespace keys = profile::keys;
using profile::Track;
using profile::WeaponCatalogue;

namespace {
constexpr std::string_view kGrenadeName = "Grenade";
constexpr std::string_view kFleshTag = "Flesh";
// The two trial weapons that fire on their own from their own slot: "MK16" and "DragonOv".
constexpr std::int32_t kAutoFirePrimary = 5;
constexpr std::int32_t kAutoFireSecondary = 9;
}  // namespace

void LoadoutHooks::atInventoryStart(fps::Inventory& inventory) {
    const platform::KeyValueStore& store = inventory.engine().store();
    inventory.primaryWeapon = store.getInt(keys::kPrimaryWeapon);
    inventory.secondaryWeapon = store.getInt(keys::kSecondaryWeapon);
    // Outside the sniper trial's mission the primary weapon starts. Inside it the secondary starts
    // if the promotion was taken; otherwise startingWeapon keeps the value it had.
    if (store.getInt(keys::kSelectedLevelIndex) != profile::kSniperTrial.mission)
        inventory.startingWeapon = inventory.primaryWeapon;
    else if (store.getInt(profile::kSniperTrial.promotionKey) == profile::trial::kTaken)
        inventory.startingWeapon = inventory.secondaryWeapon;
    // Weapon numbers begin at 1, so a stored 0 matches nothing. Other weapons keep their carried
    // flag.
    for (std::int32_t i = 1; i <= WeaponCatalogue::kWeaponCount; ++i)
        if (i == inventory.primaryWeapon || i == inventory.secondaryWeapon) inventory.setCarried(i, true);
}

// Each value is replaced only if the catalogue gives one for the stored level; otherwise the
// weapon keeps its own.
void LoadoutHooks::applyWeaponValues(fps::Weapon& weapon) {
    auto info = WeaponCatalogue::byName(weapon.weaponName());
    if (!info) return;
    const platform::KeyValueStore& store = weapon.engine().store();
    auto level = [&](Track t) { return store.getInt(WeaponCatalogue::trackKey(info->name, t)); };
    if (auto damage = WeaponCatalogue::damageAt(*info, level(Track::Damage))) weapon.damage = *damage;
    if (auto magazine = WeaponCatalogue::magazineAt(*info, level(Track::Bullets))) {
        // Setting the rounds along with the size leaves the weapon fully loaded.
        weapon.magazineSize = *magazine;
        weapon.roundsInMagazine = *magazine;
        weapon.roundsPerReload = *magazine;
    }
    if (auto range = WeaponCatalogue::rangeAt(*info, level(Track::Range))) weapon.range = *range;
}

void LoadoutHooks::applyGrenadeCount(fps::Weapon& weapon) {
    if (weapon.weaponName() != kGrenadeName) return;
    std::int32_t grenades = weapon.engine().store().getInt(keys::kGrenade);
    // With 3 grenades stored, both the count and its maximum become 3.
    weapon.ammo = grenades;
    weapon.maxAmmo = grenades;
}

void LoadoutHooks::autoFire(fps::Weapon& inHand, const fps::Inventory& inventory) {
    const platform::KeyValueStore& store = inHand.engine().store();
    std::int32_t number = inventory.currentWeapon;
    // The stored choice and the weapon in hand must both match within one slot: a stored primary
    // of 5 does not fire while another weapon is held.
    bool autoFires = (store.getInt(keys::kPrimaryWeapon) == kAutoFirePrimary && number == kAutoFirePrimary) ||
                     (store.getInt(keys::kSecondaryWeapon) == kAutoFireSecondary && number == kAutoFireSecondary);
    if (!autoFires) return;
    fps::Player* player = inventory.player();
    platform::Camera* camera = player ? player->aimCamera() : nullptr;
    if (!camera) return;
    const platform::GameObject& eye = camera->gameObject();
    // The ray follows the aim camera and reaches only as far as the weapon's range, which
    // applyWeaponValues may have changed.
    auto hit = inHand.engine().physics().raycast(eye.position, eye.forward, inHand.range);
    if (hit && hit->collider->gameObject().tag() == kFleshTag) inHand.fire();
}

// Returns true only for a grenade, after taking one from the stored count.
bool LoadoutHooks::shotCounted(fps::Weapon& weapon) {
    if (weapon.weaponName() != kGrenadeName) return false;
    platform::KeyValueStore& store = weapon.engine().store();
    profile::addInt(store, keys::kGrenade, -1);
    return true;
}

bool LoadoutHooks::quickThrowAllowed(const fps::Inventory& inventory) {
    return inventory.engine().store().getInt(keys::kGrenade) >= 1;
}

}  // namespace armoury
