#pragma once

namespace fps {
class Inventory;
class Weapon;
}  // namespace fps

namespace armoury {

// What the profile's loadout and upgrade levels change in a mission. The shooter framework
// reaches each of these through its hooks (the level's mission::LevelHooks) at a fixed point of
// its own inventory and weapon behaviour; they keep no state of their own.
class LoadoutHooks {
public:
    // Inventory start, before the framework puts the starting weapon in hand.
    static void atInventoryStart(fps::Inventory& inventory);
    // Weapon start, before the framework's own start-up: damage, magazine and range by level.
    static void applyWeaponValues(fps::Weapon& weapon);
    // Weapon start, after the framework has limited the ammo: the grenade stock.
    static void applyGrenadeCount(fps::Weapon& weapon);
    // Every frame, for the weapon in hand, before the framework's own late step.
    static void autoFire(fps::Weapon& inHand, const fps::Inventory& inventory);
    // Right after a weapon that does not reload has taken one from its ammo: true when it was a
    // grenade taken from the profile's stock, so the level redraws its counter.
    static bool shotCounted(fps::Weapon& weapon);
    // Where the framework decides on a quick throw: also needs a grenade in the profile.
    static bool quickThrowAllowed(const fps::Inventory& inventory);
};

}  // namespace armoury
