#include <string>

#include "mission/GameManager.h"
#include "platform/fps/Inventory.h"
#include "platform/fps/Player.h"
#include "platform/fps/SlowMotion.h"
#include "platform/fps/Weapon.h"
#include "platform/ui/Camera.h"
#include "profile/WeaponCatalogue.h"
#include "scenes/SceneKit.h"
#include "scenes/game/GameSceneParts.h"

namespace scenes::game {

namespace {

// The level's own weapon values; the upgrade levels replace damage, magazine and range.
void assaultRifle(fps::Weapon& w) {
    w.damage = 25;
    w.magazineSize = w.roundsInMagazine = w.roundsPerReload = 30;
    w.range = 60;
    w.ammo = 150;
    w.maxAmmo = 300;
    w.fireInterval = 0.1f;
    w.reloadSeconds = 1.5f;
}

void sniperRifle(fps::Weapon& w) {
    w.damage = 100;
    w.magazineSize = w.roundsInMagazine = w.roundsPerReload = 5;
    w.range = 250;
    w.ammo = 30;
    w.maxAmmo = 60;
    w.fireInterval = 1.0f;
    w.reloadSeconds = 2.0f;
}

void grenade(fps::Weapon& w) {
    w.damage = 200;
    w.reloads = false;
    w.magazineSize = w.roundsInMagazine = w.roundsPerReload = 0;
    w.range = 25;
    w.ammo = 5;
    w.maxAmmo = 10;
    w.fireInterval = 0.5f;
    w.blastRadius = 5;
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
    for (const profile::WeaponInfo& info : profile::WeaponCatalogue::all()) {
        auto& weapon = object(e, std::string(info.name), &rack).addComponent<fps::Weapon>();
        if (info.slot == profile::Slot::Primary)
            assaultRifle(weapon);
        else
            sniperRifle(weapon);
        inventory.weapons[static_cast<std::size_t>(info.number)] = &weapon;
    }
    auto& thrown = object(e, "Grenade", &rack).addComponent<fps::Weapon>();
    grenade(thrown);
    inventory.grenade = &thrown;

    manager.player = &player;
    return player;
}

}  // namespace scenes::game
