/*
 * Drives the weapon upgrade panel through its tabs and its upgrade button, checking bars, prices,
 * currency icons, store writes, sound and effect. The fixture goes from the main menu through the
 * shop and holds pointers to both managers. Levels and balances are put in the store first, then
 * open() shows the panel for a weapon, then a tab is pressed and the step is bought.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <climits>
#include <string>
#include <vector>

#include "armoury/WeaponShopManager.h"
#include "armoury/WeaponUpgradeManager.h"
#include "platform/store/MemoryStore.h"
#include "platform/ui/Ui.h"
#include "profile/Profile.h"
#include "tests/frontend/MainMenuTestSupport.h"

namespace {

using armoury::WeaponShopManager;
using armoury::WeaponUpgradeManager;
using platform::StoreWrite;
using Writes = std::vector<StoreWrite>;

// Builds an expected log entry. A step is compared as a list of two: the raised level, then the
// lowered balance.
StoreWrite setInt(std::string key, std::int32_t v) { return {StoreWrite::Kind::SetInt, std::move(key), v}; }

// The upgrade panel reached through the shop of an initialised profile.
class WeaponUpgradeTest : public ::testing::Test {
protected:
    // The profile is initialised before the menu opens, and the tests count on the levels this
    // gives, such as the MP5 starting at damage level 1.
    WeaponUpgradeTest() {
        profile::runFirstRunInitialisation(r.store());
        r.open().onWeaponShopButton();
        shop = r.e.findObjectOfType<WeaponShopManager>(true);
        upgrade = r.e.findObjectOfType<WeaponUpgradeManager>(true);
    }
    platform::MemoryStore& store() { return dynamic_cast<platform::MemoryStore&>(r.store()); }
    // Leaves the panel first, so a loop can open one weapon after another by the same route
    // through the shop. Store values meant to show on the panel must be set before this call.
    void open(const std::string& weapon) {
        upgrade->onBackToWeaponShop();
        shop->onUpgradeButton(weapon);
    }
    // Expects a child named "Text" with a text component under the bar and does not check for
    // either.
    static std::string barText(platform::Image* bar) {
        return bar->gameObject().child("Text")->getComponent<platform::Text>()->text;
    }

    testing_support::MainMenuRun r;
    WeaponShopManager* shop = nullptr;
    WeaponUpgradeManager* upgrade = nullptr;
};

TEST_F(WeaponUpgradeTest, BarTextsAreReadBackFromTheClampedFill) {
    struct Case {
        std::int32_t level;
        float fiveStepFill;
        const char* fiveStepText;
        float burstFill;
        const char* burstText;
    };
    // The fill is the level divided by five and held between 0 and 1, so level 3 gives 0.6 and
    // "3/5", while 6 shows the same as 5. Burst has a single step and is full from level 1 on. The
    // integer limits check that extreme levels are clamped as well.
    const Case cases[] = {
        {INT32_MIN, 0, "0/5", 0, "0/1"}, {-1, 0, "0/5", 0, "0/1"}, {0, 0, "0/5", 0, "0/1"},
        {1, 0.2f, "1/5", 1, "1/1"},     {2, 0.4f, "2/5", 1, "1/1"}, {3, 0.6f, "3/5", 1, "1/1"},
        {4, 0.8f, "4/5", 1, "1/1"},     {5, 1, "5/5", 1, "1/1"},    {6, 1, "5/5", 1, "1/1"},
        {INT32_MAX, 1, "5/5", 1, "1/1"},
    };
    for (const Case& c : cases) {
        for (const char* suffix : {"DAMAGELEVEL", "BURSTLEVEL", "BULLETSLEVEL", "RANGELEVEL"})
            r.store().setInt(std::string("C46") + suffix, c.level);
        open("C46");
        for (platform::Image* bar : {upgrade->damageFillBar, upgrade->bulletFillBar, upgrade->rangeFillBar}) {
            // Fifths have no exact binary form, so the fill is compared with a small tolerance
            // while the text must match exactly.
            EXPECT_NEAR(bar->fillAmount(), c.fiveStepFill, 1e-4) << c.level;
            EXPECT_EQ(barText(bar), c.fiveStepText) << c.level;
        }
        EXPECT_NEAR(upgrade->burstFillBar->fillAmount(), c.burstFill, 1e-4) << c.level;
        EXPECT_EQ(barText(upgrade->burstFillBar), c.burstText) << c.level;
    }
}

// The rows of the upgrade price table, by slot place: from levels 0 to 4, then burst from 0.
struct PriceRow {
    const char* weapons[2];
    std::int32_t fromLevel[5];
    std::int32_t burst;
};
// Each row serves the two weapons that share a place in their slots, one assault and one sniper.
// The first three steps are in cash and the last two in gold: the MP5 pays 900 cash from level 2
// but 30 gold from level 3.
const PriceRow kPriceRows[] = {
    {{"MP5", "AS50"}, {300, 600, 900, 30, 40}, 30},   {{"AK47", "S32A"}, {400, 700, 1000, 40, 60}, 50},
    {{"M4", "KSR29"}, {500, 900, 1200, 50, 70}, 80},  {{"C46", "DragonOv"}, {600, 1000, 1400, 60, 80}, 120},
    {{"MK16", "MSR"}, {700, 1200, 1500, 70, 100}, 150},
};

TEST_F(WeaponUpgradeTest, ThePriceShownIsThePriceTakenOnEveryStep) {
    struct Tab {
        std::function<void(WeaponUpgradeManager&)> press;
        std::string suffix;
    };
    // Burst is left out because it has one step, priced in gold, and gets a test of its own.
    const std::vector<Tab> fiveStepTabs = {{[](WeaponUpgradeManager& m) { m.onDamageButton(); }, "DAMAGELEVEL"},
                                           {[](WeaponUpgradeManager& m) { m.onBulletButton(); }, "BULLETSLEVEL"},
                                           {[](WeaponUpgradeManager& m) { m.onRangeButton(); }, "RANGELEVEL"}};
    for (const PriceRow& row : kPriceRows)
        for (const char* weapon : row.weapons)
            for (const Tab& tab : fiveStepTabs)
                for (std::int32_t level = 0; level < 5; ++level) {
                    const std::string key = std::string(weapon) + tab.suffix;
                    const char* currency = level < 3 ? "CASH" : "GOLD";
                    const std::int32_t price = row.fromLevel[level];
                    r.store().setInt(key, level);
                    // The balance equals the price exactly, so a step that charged anything else
                    // could not leave 0 behind.
                    r.store().setInt(currency, price);
                    open(weapon);
                    // The tab is pressed after opening, since the press selects which track the
                    // panel prices and upgrades.
                    tab.press(*upgrade);
                    EXPECT_EQ(upgrade->priceText->text, std::to_string(price)) << key << " from " << level;
                    EXPECT_EQ(upgrade->cashImage->activeSelf(), level < 3) << key << " from " << level;
                    EXPECT_EQ(upgrade->goldImage->activeSelf(), level >= 3) << key << " from " << level;

                    store().clearWriteLog();
                    upgrade->onUpgradeButton();
                    // The level goes up by one before the balance is lowered, and nothing else is
                    // written.
                    EXPECT_EQ(store().writeLog(), (Writes{setInt(key, level + 1), setInt(currency, 0)}))
                        << key << " from " << level;
                }
}

TEST_F(WeaponUpgradeTest, TheBurstStepIsPaidInGoldAndEndsAtTheMarker) {
    for (const PriceRow& row : kPriceRows)
        for (const char* weapon : row.weapons) {
            const std::string key = std::string(weapon) + "BURSTLEVEL";
            // The level is reset so that the one burst step is still to be bought.
            r.store().setInt(key, 0);
            r.store().setInt("GOLD", row.burst);
            open(weapon);
            upgrade->onBurstButton();
            EXPECT_EQ(upgrade->priceText->text, std::to_string(row.burst)) << weapon;
            EXPECT_TRUE(upgrade->goldImage->activeSelf()) << weapon;
            EXPECT_FALSE(upgrade->cashImage->activeSelf()) << weapon;

            store().clearWriteLog();
            upgrade->onUpgradeButton();
            EXPECT_EQ(store().writeLog(), (Writes{setInt(key, 1), setInt("GOLD", 0)})) << weapon;
            // After the step the track is complete, so the button gives way to the marker.
            EXPECT_FALSE(upgrade->upgradeButton->activeSelf()) << weapon;
            EXPECT_TRUE(upgrade->upgradedButton->activeSelf()) << weapon;
            // The marker leaves the last price and icon in place.
            EXPECT_EQ(upgrade->priceText->text, std::to_string(row.burst)) << weapon;
            EXPECT_TRUE(upgrade->goldImage->activeSelf()) << weapon;
        }
}

TEST_F(WeaponUpgradeTest, AStepPlaysThePowerUpAndRefreshesTheCurrencyTexts) {
    // No tab is pressed, so the step goes to damage, the track selected on opening. From level 1
    // it costs 600, which leaves 50 of the 650, fills the bar to "2/5" and shows 900 as the next
    // price.
    r.store().setInt("CASH", 650);
    open("MP5");
    // Opening the panel may already have made sounds, so the step is judged by what it adds to the
    // count.
    const auto before = r.heardSounds().size();
    upgrade->onUpgradeButton();
    const auto heard = r.heardSounds();
    ASSERT_EQ(heard.size(), before + 1);
    EXPECT_EQ(heard.back(), "powerup");
    EXPECT_EQ(r.menu().cashText->text, "50");
    EXPECT_EQ(barText(upgrade->damageFillBar), "2/5");
    EXPECT_EQ(upgrade->priceText->text, "900");
}

TEST_F(WeaponUpgradeTest, TheEffectLastsAQuarterSecondOfGameTimeAndFreezesWithIt) {
    r.store().setInt("CASH", 600);
    open("MP5");
    upgrade->onUpgradeButton();
    ASSERT_TRUE(upgrade->burstParticleEffect->activeSelf());

    // With game time stopped, 120 frames must not use up any of the effect's life.
    r.e.setTimeScale(0);
    for (int i = 0; i < 120; ++i) r.e.runFrame();
    EXPECT_TRUE(upgrade->burstParticleEffect->activeSelf());

    r.e.setTimeScale(1);
    // Time is measured on the game clock from here, after the freeze. The effect must still show
    // on the first frame at or past 0.26 seconds and be gone on the first at or past 0.3.
    const double started = r.e.time();
    while (r.e.time() - started < 0.26) r.e.runFrame();
    EXPECT_TRUE(upgrade->burstParticleEffect->activeSelf());
    while (r.e.time() - started < 0.3) r.e.runFrame();
    EXPECT_FALSE(upgrade->burstParticleEffect->activeSelf());
}

TEST_F(WeaponUpgradeTest, WithNoTrackSelectedNothingIsPricedOrBought) {
    r.store().setInt("CASH", 5000);
    open("MP5");
    // Damage is the track selected on opening, so clearing its flag leaves none selected. The 5000
    // cash would cover the step, so the lack of writes cannot come from a short balance.
    upgrade->isDamageButtonPressed = false;
    store().clearWriteLog();
    upgrade->onUpgradeButton();
    EXPECT_TRUE(store().writeLog().empty());
    EXPECT_TRUE(upgrade->upgradeButton->activeSelf());
}

}  // namespace
