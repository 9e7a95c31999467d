/*
 * Runs a player's inventory in a headless engine and checks how its size bounds what can be
 * carried, selected and switched to. Weapons are numbered from 1, so the size is also the highest
 * usable number. Each holder starts an engine run of its own, which keeps carried flags and the
 * weapon in hand from leaking between sizes or tests.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/fps/Inventory.h"
#include "platform/fps/Player.h"
#include "platform/fps/Weapon.h"
#include "tests/platform/EngineTestSupport.h"

namespace {

// A player whose inventory the test sizes: the framework takes the count from whoever builds it.
struct Holder {
    // The inventory is sized before the loop fills it, because the loop writes slots 1 to count
    // and needs them to exist. Slot 0 gets no weapon.
    explicit Holder(std::int32_t count) {
        platform::GameObject& body = e.createObject("Player");
        inventory = &body.addComponent<fps::Inventory>();
        player = &body.addComponent<fps::Player>();
        player->inventory = inventory;
        inventory->setWeaponCount(count);
        for (std::int32_t n = 1; n <= count; ++n) {
            auto& w = e.createObject("W" + std::to_string(n), &body).addComponent<fps::Weapon>();
            inventory->weapons[static_cast<std::size_t>(n)] = &w;
        }
    }
    // Declared ahead of the engine reference, since members are initialised in declaration order
    // and the reference is taken from this run.
    std::unique_ptr<platform::HeadlessPlatform> run = testing_support::freshRun();
    platform::Engine& e = run->engine();
    fps::Inventory* inventory = nullptr;
    fps::Player* player = nullptr;
};

TEST(Inventory, HoldsAsManyWeaponsAsItWasSizedForAndNoMore) {
    for (std::int32_t count : {1, 3, 12}) {
        SCOPED_TRACE(count);
        Holder h(count);
        EXPECT_EQ(h.inventory->weaponCount(), count);
        // One entry more than the count, because index 0 is unused: a size of 3 gives four zeros.
        EXPECT_EQ(h.inventory->carried, std::vector<int>(static_cast<std::size_t>(count) + 1, 0));
        h.inventory->setCarried(count, true);
        h.inventory->setCarried(count + 1, true);  // beyond its room: ignored
        EXPECT_TRUE(h.inventory->isCarried(count));
        EXPECT_FALSE(h.inventory->isCarried(count + 1));
        EXPECT_TRUE(h.inventory->select(count));
        EXPECT_FALSE(h.inventory->select(count + 1));
        // The refused selection leaves the previous one in place.
        EXPECT_EQ(h.inventory->currentWeapon, count);
    }
}

TEST(Inventory, SwitchingGoesRoundTheCarriedWeaponsOfItsOwnCount) {
    Holder h(3);
    h.inventory->setCarried(1, true);
    h.inventory->setCarried(3, true);
    ASSERT_TRUE(h.inventory->select(1));
    std::vector<std::int32_t> seen;
    for (int i = 0; i < 3; ++i) {
        h.player->onSwitchWeaponButton();
        seen.push_back(h.inventory->currentWeapon);
    }
    // From 1 the switch skips 2, which is not carried, reaches 3, wraps round to 1 and comes to 3
    // again.
    EXPECT_EQ(seen, (std::vector<std::int32_t>{3, 1, 3}));
}

TEST(Inventory, AnInventoryLeftUnsizedHoldsNothingAndSwitchingDoesNothing) {
    Holder h(0);
    EXPECT_EQ(h.inventory->weaponCount(), 0);
    h.inventory->setCarried(1, true);
    EXPECT_FALSE(h.inventory->isCarried(1));
    h.player->onSwitchWeaponButton();
    EXPECT_EQ(h.inventory->currentWeapon, 0);
    EXPECT_EQ(h.inventory->inHand(), nullptr);
}

}  // namespace
