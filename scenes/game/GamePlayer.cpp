/*
 * Builds the player object with its cameras, inventory and weapons, and links them by pointers.
 * addPlayer is the entry; the two arm overloads copy catalogue values into a weapon, one for guns
 * and one for the grenade. The finished player is stored in the GameManager and also returned, so
 * that the HUD can attach its readouts to it.
 */
#include <string>

#include "mission/GameManager.h"
#include "platform/fps/Inventory.h"
#include "platform/fps/Player.h"
#include "platform/fps/SlowMotion.h"
#include "platform/fps/Weapon.h"
#include "platform/ui/Camera.h"
#include "profile/WeaponCatalogue.h"
#include "scenes/SceneKit.h"
#include "scenes/game/internal/GameSceneParts.h"

namespace scenes::game {

namespace {

// The level's own weapon values, from the catalogue; the upgrade levels replace damage, magazine
// and range when the weapon starts.
void arm(fps::Weapon& w, const profile::MissionWeaponValues& v) {
    w.damage = v.damage;
    // The gun starts with a full magazine and one reload brings a whole one: a magazine of 30 sets
    // all three fields to 30.
    w.magazineSize = w.roundsInMagazine = w.roundsPerReload = v.magazine;
    w.range = v.range;
    w.ammo = v.ammo;
    w.maxAmmo = v.maxAmmo;
    w.fireInterval = v.fireInterval;
    w.reloadSeconds = v.reloadSeconds;
}

// A grenade has no magazine, so reloading is off and the three magazine fields are zero; its whole
// supply is in ammo. The blast radius is set only here.
void arm(fps::Weapon& w, const profile::MissionGrenadeValues& v) {
    w.damage = v.damage;
    w.reloads = false;
    w.magazineSize = w.roundsInMagazine = w.roundsPerReload = 0;
    w.range = v.range;
    w.ammo = v.ammo;
    w.maxAmmo = v.maxAmmo;
    w.fireInterval = v.fireInterval;
    w.blastRadius = v.blastRadius;
}

platform::Camera& camera(platform::Engine& e, const std::string& name, const std::string& tag,
                         platform::GameObject& parent) {
    platform::GameObject& o = object(e, name, &parent);
    o.setTag(tag);
    return o.addComponent<platform::Camera>();
}

}  // namespace

fps::Player& addPlayer(platform::Engine& e, mission::GameManager& manager) {
    platform::GameObject& body = object(e, "Player", nullptr);
    body.addComponent<platform::AudioSource>();
    auto& inventory = body.addComponent<fps::Inventory>();
    auto& slowMotion = body.addComponent<fps::SlowMotion>();
    auto& player = body.addComponent<fps::Player>();
    player.inventory = &inventory;
    player.slowMotion = &slowMotion;
    player.mainCamera = &camera(e, "MainCamera", "MainCamera", body);
    player.weaponCamera = &camera(e, "WeaponCamera", "WeaponCam", body);

    platform::GameObject& rack = object(e, "Weapons", &body);
    // The count is set before the loop because the loop writes into weapons by index.
    inventory.setWeaponCount(profile::WeaponCatalogue::kWeaponCount);
    for (const profile::WeaponInfo& info : profile::WeaponCatalogue::all()) {
        auto& weapon = object(e, std::string(info.name), &rack).addComponent<fps::Weapon>();
        // Values are looked up by slot, so weapons that share a slot start out the same.
        arm(weapon, profile::WeaponCatalogue::missionValues(info.slot));
        // The index is the weapon's own number, not its place in the loop, so the catalogue's
        // order does not matter here.
        inventory.weapons[static_cast<std::size_t>(info.number)] = &weapon;
    }
    // The grenade has its own field and takes no number in the weapons list.
    auto& thrown = object(e, "Grenade", &rack).addComponent<fps::Weapon>();
    arm(thrown, profile::WeaponCatalogue::kGrenadeValues);
    inventory.grenade = &thrown;

    manager.player = &player;
    return player;
}

}  // namespace scenes::game
