/*
 * Plays whole missions and checks how weapons fire, reload, hit, get selected and start out. Each
 * test first writes the player's choices into the store, then starts the mission, and from there
 * moves game time on by hand, because fire intervals and reloads are counted in game time. Most
 * tests share a fixture that hands over the weapon in hand, whose counters they read directly.
 */
#include <gtest/gtest.h>

#include "platform/fps/Enemy.h"
#include "platform/fps/Inventory.h"
#include "platform/fps/Weapon.h"
#include "tests/mission/GameRun.h"

namespace {

using testing_support::GameRun;

// Mission 1 with the MP5 at level 1 (damage 30, a magazine of 20, range 50) in hand.
struct Armed : GameRun {
    Armed() {
        store().setInt("PRIMARYWEAPON", 1);
        store().setInt("SECONDARYWEAPON", 6);
        store().setInt("MP5DAMAGELEVEL", 1);
        store().setInt("MP5BULLETSLEVEL", 1);
        store().setInt("MP5RANGELEVEL", 1);
        // The choices above must be in the store before the mission starts; the weapon can be
        // taken from the player's inventory only afterwards.
        play(1);
        mp5 = player().inventory->inHand();
    }
    fps::Weapon* mp5 = nullptr;
};

TEST(WeaponRules, OneShotPerFireIntervalOfGameTime) {
    Armed a;
    fps::Weapon& w = *a.mp5;
    fps::aimAt(a.e, std::nullopt, 0);
    EXPECT_TRUE(w.fire());
    EXPECT_FALSE(w.fire());
    EXPECT_EQ(w.roundsInMagazine, 19);
    // Five frames (0.083 s) are too soon; the sixth reaches the 0.1 s exactly, and a shot leaves.
    a.runFor(0.08);
    EXPECT_FALSE(w.fire());
    a.runFor(0.01);
    EXPECT_TRUE(w.fire());
    EXPECT_EQ(w.shotsFired, 2);
}

TEST(WeaponRules, AnEmptyMagazineReloadsFromTheAmmoInItsReloadTime) {
    Armed a;
    fps::Weapon& w = *a.mp5;
    fps::aimAt(a.e, std::nullopt, 0);
    w.ammo = 25;
    // Each wait of 0.12 s is longer than the 0.1 s fire interval, so no shot is refused for coming
    // too soon. The twentieth shot empties the magazine, and the reload begins without being asked
    // for.
    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(w.fire()) << i;
        a.runFor(0.12);
    }
    EXPECT_EQ(w.roundsInMagazine, 0);
    EXPECT_TRUE(w.isReloading);
    EXPECT_FALSE(w.fire());
    // Counted from the last shot, 0.12 + 1.3 = 1.42 s is too short for the reload and 1.62 s is
    // enough. The 20 rounds come out of the 25 in ammo, which leaves 5.
    a.runFor(1.3);
    EXPECT_TRUE(w.isReloading);
    a.runFor(0.2);
    EXPECT_FALSE(w.isReloading);
    EXPECT_EQ(w.roundsInMagazine, 20);
    EXPECT_EQ(w.ammo, 5);
    // The last reload takes what is left.
    for (int i = 0; i < 20; ++i) {
        w.fire();
        a.runFor(0.12);
    }
    a.runFor(1.6);
    EXPECT_EQ(w.roundsInMagazine, 5);
    EXPECT_EQ(w.ammo, 0);
}

TEST(WeaponRules, AShotHitsWhatTheCameraLooksAtWithinRange) {
    Armed a;
    fps::Weapon& w = *a.mp5;  // 30 damage, range 50
    fps::Enemy* target = a.e.findObjectsOfType<fps::Enemy>(false).front();
    fps::aimAt(a.e, fps::BodyPartKind::Body, 49);
    w.fire();
    EXPECT_FLOAT_EQ(target->hitPoints, 70);
    // Without this wait the fire interval would refuse the second shot, and the unchanged hit
    // points would say nothing about range.
    a.runFor(0.12);
    fps::aimAt(a.e, fps::BodyPartKind::Body, 51);
    w.fire();
    EXPECT_FLOAT_EQ(target->hitPoints, 70);
    EXPECT_EQ(w.roundsInMagazine, 18);  // a miss still spends its round
}

TEST(WeaponRules, TheGrenadeIsThrownOnlyBesideAnotherWeaponInHand) {
    GameRun r;
    r.store().setInt("GRENADE", 2);
    r.play(1);  // no weapon is carried: nothing to hold beside the grenade
    fps::throwGrenade(r.e);
    // The stored count and the carried ammo must agree, so a refused throw leaves both at 2.
    EXPECT_EQ(r.store().getInt("GRENADE"), 2);
    EXPECT_EQ(r.player().inventory->grenade->ammo, 2);
}

TEST(WeaponRules, AWeaponNotCarriedCannotBeSelected) {
    Armed a;
    EXPECT_FALSE(fps::selectWeapon(a.e, 2));
    EXPECT_FALSE(fps::selectWeapon(a.e, 0));
    EXPECT_FALSE(fps::selectWeapon(a.e, 11));
    EXPECT_EQ(fps::weaponInHand(a.e), 1);
    EXPECT_TRUE(fps::selectWeapon(a.e, 6));
    EXPECT_EQ(fps::weaponInHand(a.e), 6);
}

TEST(WeaponRules, TheFrameworksOwnStartLimitsTheAmmoToItsMaximum) {
    GameRun r;
    r.store().setInt("PRIMARYWEAPON", 1);
    r.store().setInt("SELECTEDLEVELINDEX", 1);
    // The load alone does not run start; the first frame does. The excess values have to be set
    // between the two to be cut down.
    r.e.loadSceneNow(scenes::kGameScene);
    fps::Weapon& ak = *r.player().inventory->weapons[2];
    ak.ammo = 5000;
    ak.roundsInMagazine = 99;
    r.e.runFrame();
    EXPECT_EQ(ak.ammo, ak.maxAmmo);
    EXPECT_EQ(ak.roundsInMagazine, ak.magazineSize);
}

TEST(WeaponRules, TheTestersValuesAreReadByName) {
    Armed a;
    EXPECT_EQ(fps::weaponValue(a.e, "MP5", "magazine"), 20);
    EXPECT_EQ(fps::weaponValue(a.e, "Grenade", "max-ammo"), 0);
    EXPECT_FALSE(fps::weaponValue(a.e, "mp5", "damage"));
    EXPECT_FALSE(fps::weaponValue(a.e, "MP5", "weight"));
}

}  // namespace
