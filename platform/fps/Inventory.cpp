/*
 * Keeps which weapons are carried and which one is in hand, and decides on quick throws.
 * setWeaponCount has to come first, because it fixes the range that later numbers are checked
 * against and empties both lists. select changes the weapon in hand and refuses a number that is
 * not carried or has no weapon. A quick throw is decided at once when called for, or in update
 * when only the flag was set.
 */
#include "platform/fps/Inventory.h"

#include "platform/fps/GameHooks.h"
#include "platform/fps/Player.h"
#include "platform/fps/Weapon.h"

namespace fps {

void Inventory::awake() { player_ = gameObject().getComponent<Player>(); }

void Inventory::setWeaponCount(std::int32_t count) {
    // One more than the count, as entry 0 stays unused: 3 gives entries_ 4 and valid numbers 1 to
    // 3. Zero or less leaves no valid number.
    entries_ = count > 0 ? count + 1 : 1;
    const auto size = static_cast<std::size_t>(entries_);
    weapons.assign(size, nullptr);
    carried.assign(size, 0);
}

Weapon* Inventory::inHand() const {
    auto index = static_cast<std::size_t>(currentWeapon);
    return isEntry(currentWeapon) && index < weapons.size() ? weapons[index] : nullptr;
}

bool Inventory::isCarried(std::int32_t number) const {
    return isEntry(number) && static_cast<std::size_t>(number) < carried.size() &&
           carried[static_cast<std::size_t>(number)] != 0;
}

void Inventory::setCarried(std::int32_t number, bool isCarried) {
    if (!isEntry(number)) return;
    const auto size = static_cast<std::size_t>(entries_);
    // The flags are a bound field of their own and may be shorter than the entries, so they grow
    // before the write.
    if (carried.size() < size) carried.resize(size, 0);
    carried[static_cast<std::size_t>(number)] = isCarried ? 1 : 0;
}

// The starting weapon goes in hand; when it is not carried, the lowest carried entry does.
void Inventory::start() {
    hooks().atInventoryStart(*this);
    if (select(startingWeapon)) return;
    for (std::int32_t n = 1; n < entries_; ++n)
        if (select(n)) return;
}

void Inventory::update() {
    if (quickThrowRequested) decideQuickThrow();
}

bool Inventory::select(std::int32_t number) {
    if (!isCarried(number) || static_cast<std::size_t>(number) >= weapons.size() ||
        !weapons[static_cast<std::size_t>(number)])
        return false;
    currentWeapon = number;
    return true;
}

void Inventory::quickThrow() {
    quickThrowRequested = true;
    decideQuickThrow();
}

void Inventory::decideQuickThrow() {
    // Cleared before the decision, so a refused request is used up and not tried again next frame.
    quickThrowRequested = false;
    bool ownConditions = grenade && inHand() && grenade->ammo >= 1;
    if (!ownConditions || !hooks().quickThrowAllowed(*this)) return;
    grenade->fire();
}

void Inventory::bindMembers(platform::Binder<Inventory>& b) {
    b.optionalReference("weapons", &Inventory::weapons);
    b.field("carried", &Inventory::carried);
    b.field("startingWeapon", &Inventory::startingWeapon);
    b.field("currentWeapon", &Inventory::currentWeapon);
    b.field("primaryWeapon", &Inventory::primaryWeapon);
    b.field("secondaryWeapon", &Inventory::secondaryWeapon);
    b.field("grenade", &Inventory::grenade);
    b.field("quickThrowRequested", &Inventory::quickThrowRequested);
    b.method("Select", &Inventory::select);
    b.method("QuickThrow", &Inventory::quickThrow);
}

}  // namespace fps
