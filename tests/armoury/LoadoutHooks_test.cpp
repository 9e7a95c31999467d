/*
 * Checks what a mission takes from the profile store: weapon levels, the two carried slots and the
 * grenade stock. Each test writes its keys into the store of its own GameRun, then enters the
 * mission with play, or with loadSceneNow followed by runFrame when the player must be changed
 * between the load and the first frame. Results are read from the player's inventory, where
 * weapons are found by name, and for spent grenades from the store as well. The auto-fire tests go
 * one step further and aim at a target, then count the shots fired.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "armoury/internal/LoadoutHooks.h"
#include "platform/Physics.h"
#include "platform/fps/GameHooks.h"
#include "platform/fps/Inventory.h"
#include "platform/fps/Weapon.h"
#include "platform/ui/Camera.h"
#include "profile/WeaponCatalogue.h"
#include "tests/mission/GameRun.h"

namespace {

using testing_support::GameRun;

// Both arrays are indexed by level minus one, so the M4 at level 3 reads index 2: damage 180 and
// range 90. The assault flag picks the magazine rule, which is computed in the test and not
// tabulated.
struct Expected {
    const char* name;
    std::array<int, 5> damage;
    std::array<int, 5> range;
    bool assault;
};

// The values a mission must see at each level, written out independently of the catalogue.
const Expected kTable[] = {
    {"MP5", {30, 40, 80, 100, 120}, {50, 60, 65, 70, 80}, true},
    {"AK47", {50, 80, 100, 150, 180}, {60, 70, 80, 90, 100}, true},
    {"M4", {120, 150, 180, 200, 220}, {65, 75, 90, 100, 110}, true},
    {"C46", {150, 180, 200, 230, 250}, {75, 85, 95, 110, 120}, true},
    {"MK16", {200, 210, 240, 260, 300}, {100, 110, 130, 140, 150}, true},
    {"AS50", {80, 100, 120, 130, 150}, {200, 250, 300, 320, 350}, false},
    {"S32A", {100, 120, 150, 180, 200}, {200, 250, 300, 350, 400}, false},
    {"KSR29", {130, 150, 200, 250, 300}, {200, 250, 300, 400, 500}, false},
    {"DragonOv", {250, 300, 350, 400, 450}, {350, 400, 450, 500, 600}, false},
    {"MSR", {200, 300, 400, 500, 600}, {450, 500, 600, 750, 800}, false},
};

// The grenade has its own inventory field, so it is the fallback for a name that no entry of the
// weapons list carries. A misspelt name therefore compares the grenade's numbers and does not stop
// the test here.
fps::Weapon& weapon(GameRun& r, const std::string& name) {
    for (fps::Weapon* w : r.player().inventory->weapons)
        if (w && w->weaponName() == name) return *w;
    return *r.player().inventory->grenade;
}

TEST(LoadoutHooks, EveryWeaponAtEveryLevelGetsItsDamageMagazineAndRange) {
    for (int level = 1; level <= 5; ++level) {
        // A new run for each level keeps the previous level's keys out, and setting all the
        // weapons at once shows up a value given to the wrong one.
        GameRun r;
        for (const Expected& x : kTable) {
            r.store().setInt(std::string(x.name) + "DAMAGELEVEL", level);
            r.store().setInt(std::string(x.name) + "BULLETSLEVEL", level);
            r.store().setInt(std::string(x.name) + "RANGELEVEL", level);
        }
        r.play(1);
        for (const Expected& x : kTable) {
            fps::Weapon& w = weapon(r, x.name);
            // Assault magazines grow by five from 20, so level 3 gives 20 + 5 * 2 = 30; a sniper
            // magazine holds as many rounds as its level.
            int magazine = x.assault ? 20 + 5 * (level - 1) : level;
            EXPECT_EQ(w.damage, x.damage[static_cast<std::size_t>(level - 1)]) << x.name << level;
            EXPECT_EQ(w.magazineSize, magazine) << x.name << level;
            EXPECT_EQ(w.roundsInMagazine, magazine) << x.name << level;
            EXPECT_EQ(w.roundsPerReload, magazine) << x.name << level;
            EXPECT_FLOAT_EQ(w.range, static_cast<float>(x.range[static_cast<std::size_t>(level - 1)])) << x.name << level;
        }
    }
}

TEST(LoadoutHooks, EachTrackOutsideOneToFiveLeavesOnlyItsOwnValue) {
    struct Case {
        int damage, bullets, range;
    };
    // Each row puts one track out of range and keeps the other two valid. With {0, 2, 3} the
    // damage stays 25, while the magazine becomes 25 and the range 90.
    const Case cases[] = {{0, 2, 3}, {6, 2, 3}, {2, 0, 3}, {2, 6, 3}, {2, 3, -1}, {2, 3, 2147483647}};
    for (const Case& c : cases) {
        GameRun r;
        r.store().setInt("M4DAMAGELEVEL", c.damage);
        r.store().setInt("M4BULLETSLEVEL", c.bullets);
        r.store().setInt("M4RANGELEVEL", c.range);
        r.play(1);
        fps::Weapon& w = weapon(r, "M4");
        auto inRange = [](int l) { return l >= 1 && l <= 5; };
        // Index 2 is the M4's row, so reordering the table breaks this test. The fallbacks 25, 30
        // and 60 are the weapon's own values.
        EXPECT_EQ(w.damage, inRange(c.damage) ? kTable[2].damage[static_cast<std::size_t>(c.damage - 1)] : 25);
        EXPECT_EQ(w.magazineSize, inRange(c.bullets) ? 20 + 5 * (c.bullets - 1) : 30);
        EXPECT_FLOAT_EQ(w.range, inRange(c.range) ? static_cast<float>(kTable[2].range[static_cast<std::size_t>(c.range - 1)]) : 60.0f);
    }
}

TEST(LoadoutHooks, AWeaponOutsideTheCatalogueKeepsItsOwnValues) {
    GameRun r;
    r.store().setInt("SELECTEDLEVELINDEX", 1);
    r.store().setInt("GrenadeDAMAGELEVEL", 5);
    // No frame has run yet, so the knife is already under the player, with its level stored, when
    // the frame below runs.
    r.e.loadSceneNow(scenes::kGameScene);
    fps::Weapon& extra = r.e.createObject("Knife", &r.player().gameObject()).addComponent<fps::Weapon>();
    extra.damage = 7;
    r.store().setInt("KnifeDAMAGELEVEL", 3);
    r.e.runFrame();
    EXPECT_EQ(extra.damage, 7);
    EXPECT_EQ(weapon(r, "Grenade").damage, 200);
}

TEST(LoadoutHooks, TheLoadoutCarriesBothSlotsAndClearsNoFlag) {
    GameRun r;
    r.store().setInt("PRIMARYWEAPON", 2);
    r.store().setInt("SECONDARYWEAPON", 7);
    r.store().setInt("SELECTEDLEVELINDEX", 1);
    r.e.loadSceneNow(scenes::kGameScene);
    // Weapon 4 is marked before the frame to show that the loadout adds its own two flags and
    // leaves existing ones alone.
    r.player().inventory->setCarried(4, true);
    r.e.runFrame();
    fps::Inventory& inv = *r.player().inventory;
    EXPECT_EQ(inv.primaryWeapon, 2);
    EXPECT_EQ(inv.secondaryWeapon, 7);
    // The index is the weapon number: 2 and 7 come from the store, 4 from the call above.
    EXPECT_EQ(inv.carried, (std::vector<int>{0, 0, 1, 0, 1, 0, 0, 1, 0, 0, 0}));
    EXPECT_EQ(inv.currentWeapon, 2);
}

TEST(LoadoutHooks, NumbersOutsideTheCatalogueCarryNothing) {
    GameRun r;
    r.store().setInt("PRIMARYWEAPON", 0);
    r.store().setInt("SECONDARYWEAPON", 11);
    r.play(2);
    // The flags run from index 0 to 10, so 11 would land one past the end and 0 would mark an
    // entry that must stay clear.
    EXPECT_EQ(r.player().inventory->carried, std::vector<int>(11, 0));
    EXPECT_EQ(r.player().currentWeaponNumber(), 0);
}

TEST(LoadoutHooks, TheGrenadeStockIsTakenAfterTheFrameworksOwnLimit) {
    for (int stock : {0, 3, 11, 2147483647}) {
        GameRun r;
        r.store().setInt("GRENADE", stock);
        r.play(1);
        fps::Weapon& g = weapon(r, "Grenade");
        // The current and the largest count both end at the stock, so neither 11 nor the largest
        // int is cut.
        EXPECT_EQ(g.ammo, stock);
        EXPECT_EQ(g.maxAmmo, stock);
    }
}

TEST(LoadoutHooks, OnlyAThrownGrenadeSpendsTheStockAndRedrawsTheCounter) {
    GameRun r;
    r.store().setInt("GRENADE", 4);
    auto& m = r.play(1);
    fps::Weapon& ak = weapon(r, "AK47");
    // Through the hooks the level installed, as the framework calls them.
    fps::hooks().shotCounted(ak);
    EXPECT_EQ(r.store().getInt("GRENADE"), 4);
    fps::hooks().shotCounted(weapon(r, "Grenade"));
    EXPECT_EQ(r.store().getInt("GRENADE"), 3);
    EXPECT_EQ(m.grenadeAmountText->text, "3");
}

TEST(LoadoutHooks, AutoFireNeedsTheTrialWeaponInItsOwnSlotAndInHand) {
    struct Case {
        int primary, secondary, inHand;
        bool fires;
    };
    // Weapon 5 fires by itself only as primary and 9 only as secondary, and only while held. {9,
    // 5, 5} has both numbers in swapped slots, and {5, 6, 6} has the right primary but another
    // weapon in hand.
    const Case cases[] = {
        {5, 6, 5, true},  {1, 9, 9, true},  {5, 9, 9, true},  {5, 9, 5, true},
        {1, 6, 1, false}, {5, 6, 6, false}, {9, 5, 5, false}, {9, 5, 9, false},
    };
    for (const Case& c : cases) {
        GameRun r;
        r.store().setInt("PRIMARYWEAPON", c.primary);
        r.store().setInt("SECONDARYWEAPON", c.secondary);
        r.play(1);
        ASSERT_TRUE(fps::selectWeapon(r.e, c.inHand));
        fps::Weapon& w = *r.player().inventory->inHand();
        // The long range rules out distance as the reason for a missing shot.
        w.range = 1000;
        fps::aimAt(r.e, fps::BodyPartKind::Body, 30);
        r.e.runFrame();
        EXPECT_EQ(w.shotsFired, c.fires ? 1 : 0) << c.primary << " " << c.secondary << " " << c.inHand;
    }
}

TEST(LoadoutHooks, AutoFireNeedsFleshFirstOnTheRay) {
    GameRun r;
    r.store().setInt("PRIMARYWEAPON", 5);
    r.play(1);
    fps::Weapon& mk16 = *r.player().inventory->inHand();
    fps::aimAt(r.e, fps::BodyPartKind::Body, 30);
    platform::GameObject& wall = r.e.createObject("Wall");
    // The wall stands 10 ahead of the camera and the body was placed at 30, so the ray meets the
    // wall first.
    wall.position = r.player().mainCamera->gameObject().position + platform::Vec3{0, 0, 10};
    wall.addComponent<platform::BoxCollider>().size = {4, 4, 1};
    r.runFor(0.5);
    EXPECT_EQ(mk16.shotsFired, 0);
    wall.setTag("Flesh");  // whatever is tagged as a body draws the fire
    r.e.runFrame();
    EXPECT_EQ(mk16.shotsFired, 1);
}

TEST(LoadoutHooks, NoQuickThrowWithoutAGrenadeInTheProfile) {
    GameRun r;
    r.store().setInt("PRIMARYWEAPON", 1);
    r.store().setInt("GRENADE", 2);
    r.play(1);
    EXPECT_TRUE(armoury::LoadoutHooks::quickThrowAllowed(*r.player().inventory));
    // Only the store changes; the inventory's grenade still holds 2, so the answer has to come
    // from the profile.
    r.store().setInt("GRENADE", 0);
    EXPECT_FALSE(armoury::LoadoutHooks::quickThrowAllowed(*r.player().inventory));
    r.store().setInt("GRENADE", -4);
    fps::throwGrenade(r.e);
    EXPECT_EQ(weapon(r, "Grenade").ammo, 2);
}

}  // namespace
