#pragma once

#include <cstdint>
#include <vector>

#include "platform/Component.h"

namespace fps {

class Player;
class Weapon;

// The player's weapons. Entries 1 to 10 hold the ten catalogue weapons by weapon number
// (entry 0 is unused); each has a carried flag. The grenade is thrown beside the weapon in hand.
class Inventory : public platform::Component {
    CAMPAIGN_COMPONENT(Inventory)
public:
    static constexpr std::int32_t kEntries = 11;

    std::vector<Weapon*> weapons = std::vector<Weapon*>(kEntries, nullptr);
    std::vector<int> carried = std::vector<int>(kEntries, 0);
    std::int32_t startingWeapon = 1;
    std::int32_t currentWeapon = 0;
    std::int32_t primaryWeapon = 0;
    std::int32_t secondaryWeapon = 0;
    platform::Ref<Weapon> grenade;
    bool quickThrowRequested = false;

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
    static bool isEntry(std::int32_t number) { return number >= 1 && number < kEntries; }
    void decideQuickThrow();
    platform::Ref<Player> player_;
};

}  // namespace fps
