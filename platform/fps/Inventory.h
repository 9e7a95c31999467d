#pragma once

#include <cstdint>
#include <vector>

#include "platform/Component.h"

namespace fps {

class Player;
class Weapon;

// The player's weapons. Entries 1 to weaponCount() hold the game's weapons by weapon number
// (entry 0 is unused); each has a carried flag. How many there are is the game's to say: the
// level's builder sizes the inventory before it hands it the weapons. The grenade is thrown
// beside the weapon in hand.
class Inventory : public platform::Component {
    CAMPAIGN_COMPONENT(Inventory)
public:
    std::vector<Weapon*> weapons;
    std::vector<int> carried;
    std::int32_t startingWeapon = 1;
    std::int32_t currentWeapon = 0;
    std::int32_t primaryWeapon = 0;
    std::int32_t secondaryWeapon = 0;
    platform::Ref<Weapon> grenade;
    bool quickThrowRequested = false;

    // Makes room for weapons numbered 1 to count, none of them set or carried yet.
    void setWeaponCount(std::int32_t count);
    // The highest weapon number the inventory has room for.
    std::int32_t weaponCount() const { return entries_ - 1; }

    Player* player() const { return player_; }
    // The weapon in hand, or nullptr.
    Weapon* inHand() const;
    bool isCarried(std::int32_t number) const;
    void setCarried(std::int32_t number, bool isCarried);

    void awake() override;
    void start() override;
    void update() override;
    static void bindMembers(platform::Binder<Inventory>& b);

    // Puts a carried weapon in hand; false when it is not carried.
    bool select(std::int32_t number);
    // Asks for a quick throw and decides on it at once.
    void quickThrow();

private:
    bool isEntry(std::int32_t number) const { return number >= 1 && number < entries_; }
    void decideQuickThrow();
    platform::Ref<Player> player_;
    std::int32_t entries_ = 1;
};

}  // namespace fps
