/*
 * Checks the exact text the two HUD readouts write for given numbers. Each test calls Show on the
 * shared fixture and reads the text back. A readout rewrites its text when a number differs from
 * the last call, so a test that wants fresh text has to change one.
 */
#include <gtest/gtest.h>

#include "platform/fps/GameHooks.h"
#include "tests/platform/fps/HudFixture.h"

namespace {

using testing_support::Hud;

TEST(AmmoReadout, ShowsLoadedAndReserveForAMagazineWeaponAndTheReserveAloneOtherwise) {
    Hud h;
    h.ammo.Show(20, 150, true);
    EXPECT_EQ(h.ammo.text->text, "Ammo : 20 / 150");
    h.ammo.Show(19, 150, true);
    EXPECT_EQ(h.ammo.text->text, "Ammo : 19 / 150");
    // Without a magazine the loaded 0 is left out and the reserve of 3 stands alone.
    h.ammo.Show(0, 3, false);
    EXPECT_EQ(h.ammo.text->text, "Ammo : 3");
    h.ammo.Show(-1, 2147483647, true);
    EXPECT_EQ(h.ammo.text->text, "Ammo : -1 / 2147483647");
}

TEST(AmmoReadout, RebuildsOnlyWhenANumberChanges) {
    Hud h;
    h.ammo.Show(5, 7, true);
    // Overwritten by hand, so that any rebuild would show.
    h.ammo.text->text = "touched";
    h.ammo.Show(5, 7, true);
    EXPECT_EQ(h.ammo.text->text, "touched");
    h.ammo.Show(5, 7, false);  // the flag alone is no change
    EXPECT_EQ(h.ammo.text->text, "touched");
    h.ammo.Show(5, 8, false);
    EXPECT_EQ(h.ammo.text->text, "Ammo : 8");
}

TEST(HealthReadout, ShowsTheHealthInItsShortestDecimalForm) {
    Hud h;
    struct Case {
        float health;
        bool allowNegative;
        const char* shown;
    };
    const Case cases[] = {
        {100, false, "Health : 100"}, {87.5f, false, "Health : 87.5"}, {89.5f, false, "Health : 89.5"},
        {0.1f, false, "Health : 0.1"}, {0, false, "Health : 0"},       {-3, false, "Health : 0"},
        {-3, true, "Health : -3"},     {-0.5f, true, "Health : -0.5"},
    };
    for (const Case& c : cases) {
        // The flag differs between the two -3 cases while the health does not, which is why a
        // different value is shown in between.
        h.health.allowNegative = c.allowNegative;
        h.health.Show(c.health + 1000);  // make the next one a change
        h.health.Show(c.health);
        EXPECT_EQ(h.health.text->text, c.shown) << c.health;
    }
}

TEST(Readouts, TheLabelsAreTheInstalledHooksOnes) {
    struct Labels : fps::GameHooks {
        std::string_view ammoLabel() override { return "A: "; }
        std::string_view healthLabel() override { return "H: "; }
    } labels;
    Hud h;
    // Installed after Hud is built, because its fresh run puts the default hooks back.
    fps::installHooks(labels);
    h.ammo.Show(1, 2, true);
    h.health.Show(-3);
    EXPECT_EQ(h.ammo.text->text, "A: 1 / 2");
    // Negative health is not allowed by default, so -3 is shown as 0.
    EXPECT_EQ(h.health.text->text, "H: 0");
    // Removed while labels still exists, so that no later call goes to a destroyed object.
    fps::uninstallHooks(labels);
}

}  // namespace
