/*
 * Drives the weapon shop's handlers and buttons on a freshly initialised profile, and checks
 * balances, button states and the exact order of store writes. The fixture opens the main menu,
 * presses through to the shop and keeps a pointer to its manager. Tests that compare writes clear
 * the log just before the press, so that it holds that press alone. Goods are expected ahead of
 * the lowered balance, and an equipped name ahead of its number. The last test ties the manager's
 * button lists to the cards, which the fixture's index arithmetic depends on.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <climits>
#include <string>
#include <vector>

#include "armoury/WeaponShopManager.h"
#include "platform/store/MemoryStore.h"
#include "platform/ui/Ui.h"
#include "profile/Profile.h"
#include "tests/frontend/MainMenuTestSupport.h"

namespace {

using armoury::WeaponShopManager;
using platform::GameObject;
using platform::StoreWrite;
using Writes = std::vector<StoreWrite>;

// This and setText build expected log entries for comparison and do not touch a store, unlike the
// store's own method of the same name.
StoreWrite setInt(std::string key, std::int32_t v) { return {StoreWrite::Kind::SetInt, std::move(key), v}; }
StoreWrite setText(std::string key, std::string v) { return {StoreWrite::Kind::SetText, std::move(key), std::move(v)}; }

// The weapon shop opened from the main menu of an initialised profile.
class WeaponShopTest : public ::testing::Test {
protected:
    WeaponShopTest() {
        // The initialisation has to come before open, so that the menu's start-up meets a profile
        // that already has its defaults.
        profile::runFirstRunInitialisation(r.store());
        r.open().onWeaponShopButton();
        shop = r.e.findObjectOfType<WeaponShopManager>(true);
    }
    // The write log belongs to MemoryStore; with another kind of store the reference cast throws
    // std::bad_cast.
    platform::MemoryStore& store() { return dynamic_cast<platform::MemoryStore&>(r.store()); }
    const Writes& writesSince() { return store().writeLog(); }
    // Gives null for a card on the page that is not showing, which the last test uses to know when
    // to change page.
    GameObject* card(const std::string& weapon) { return r.e.find(weapon + "Card"); }
    // The card controls by the lists' orders: catalogue order within the slot.
    GameObject* buyButtonOf(const std::string& weapon) {
        // The name must be in the catalogue, because the result is used without a check.
        const auto w = profile::WeaponCatalogue::byName(weapon);
        auto& list = w->slot == profile::Slot::Primary ? shop->assaultBuyButton : shop->sniperBuyButton;
        // Places count from 1 and a slot's first weapon has no buy button, hence minus 2: the
        // second weapon of a slot is at index 0. A first weapon would give -1, which becomes a
        // huge index that at() rejects with std::out_of_range.
        return list.at(static_cast<std::size_t>(w->slotPlace - 2));
    }
    GameObject* equipButtonOf(const std::string& weapon) {
        const auto w = profile::WeaponCatalogue::byName(weapon);
        auto& list = w->slot == profile::Slot::Primary ? shop->assaultEquipButton : shop->sniperEquipButton;
        // The first weapon does have an equip button, so the offset here is 1: KSR29, third in its
        // slot, is at index 2.
        return list.at(static_cast<std::size_t>(w->slotPlace - 1));
    }
    // A missing parent, child or text all give the same marker, so the comparison fails with a
    // readable value and no null is followed.
    std::string childText(GameObject* parent, const std::string& child) {
        GameObject* o = parent ? parent->child(child) : nullptr;
        auto* t = o ? o->getComponent<platform::Text>() : nullptr;
        return t ? t->text : "<none>";
    }

    testing_support::MainMenuRun r;
    WeaponShopManager* shop = nullptr;
};

// The currency is also the store key of the balance, while printed is the whole price text on the
// card.
struct Sale {
    const char* weapon;
    std::int32_t price;
    const char* currency;
    bool sniper;
    const char* printed;
};
const Sale kSales[] = {
    {"AK47", 1500, "CASH", false, "1500 Cash"},   {"M4", 120, "GOLD", false, "120 Gold"},
    {"C46", 3000, "CASH", false, "3000 Cash"},    {"MK16", 180, "GOLD", false, "180 Gold"},
    {"S32A", 2500, "CASH", true, "2500 Cash"},    {"KSR29", 150, "GOLD", true, "150 Gold"},
    {"DragonOv", 4000, "CASH", true, "4000 Cash"}, {"MSR", 220, "GOLD", true, "220 Gold"},
};

TEST_F(WeaponShopTest, ABalanceEqualToThePrintedPriceBuysTheWeaponGoodsFirst) {
    for (const Sale& s : kSales) {
        // The sniper rows come last in the table, so once this page is open no later row needs the
        // assault page back.
        if (s.sniper) shop->onSniperButton();
        ASSERT_NE(card(s.weapon), nullptr) << s.weapon;
        EXPECT_EQ(childText(card(s.weapon), std::string(s.weapon) + "Price"), s.printed);
        r.store().setInt(s.currency, s.price);
        store().clearWriteLog();

        shop->onBuyButton(s.weapon);

        // With 1500 cash the AK47 must log AK47 = 1 and then CASH = 0. In this order a stop
        // between the two writes leaves the player with the weapon and the money, never charged
        // for nothing.
        EXPECT_EQ(writesSince(), (Writes{setInt(s.weapon, 1), setInt(s.currency, 0)})) << s.weapon;
        platform::Text* shown = std::string(s.currency) == "CASH" ? r.menu().cashText : r.menu().goldText;
        EXPECT_EQ(shown->text, "0") << s.weapon;
        EXPECT_FALSE(buyButtonOf(s.weapon)->activeSelf()) << s.weapon;
        EXPECT_TRUE(equipButtonOf(s.weapon)->activeSelf()) << s.weapon;
    }
    // Buying never equips.
    EXPECT_EQ(r.store().getText("PRIMARYEQUIPPEDWEAPON"), "MP5");
    EXPECT_EQ(r.store().getText("SECONDARYEQUIPPEDWEAPON"), "AS50");
}

TEST_F(WeaponShopTest, OneShortOpensTheShopOfThatCurrencyAndWritesNothing) {
    for (const Sale& s : kSales) {
        r.store().setInt(s.currency, s.price - 1);
        store().clearWriteLog();

        shop->onBuyButton(s.weapon);

        EXPECT_TRUE(writesSince().empty()) << s.weapon;
        const bool cash = std::string(s.currency) == "CASH";
        EXPECT_EQ(r.menu().cashShopPanel->activeSelf(), cash) << s.weapon;
        EXPECT_EQ(r.menu().goldShopPanel->activeSelf(), !cash) << s.weapon;
        // The shop is disabled while a currency shop covers it, and the matching back button must
        // enable it again before the next row is tried.
        EXPECT_FALSE(shop->enabled()) << s.weapon;
        if (cash)
            r.menu().onBackFromCashShopButton();
        else
            r.menu().onBackFromGoldShopButton();
        EXPECT_TRUE(shop->enabled()) << s.weapon;
    }
}

TEST_F(WeaponShopTest, APackageWritesGrenadesKitsOwnershipThenTheLoweredGold) {
    // One count serves both grenades and health kits; first and second are the weapons in the
    // order they are written.
    struct Package {
        std::function<void(WeaponShopManager&)> buy;
        std::int32_t price, count;
        std::string first, second;
    };
    const std::vector<Package> packages = {
        {[](WeaponShopManager& m) { m.onBuyElitePackageButton(); }, 120, 10, "AK47", "S32A"},
        {[](WeaponShopManager& m) { m.onBuyLuxuryPackageButton(); }, 300, 30, "C46", "MSR"},
    };
    for (const Package& p : packages) {
        // The spare 7 tells a subtracted price from a balance that was simply set to zero.
        r.store().setInt("GOLD", p.price + 7);
        r.store().setInt("GRENADE", 3);
        r.store().setInt("HEALTHKIT", 4);
        r.store().setInt(p.first, 1);  // sold in full all the same
        store().clearWriteLog();

        p.buy(*shop);

        // For the first package 3 + 10 gives 13 grenades, 4 + 10 gives 14 kits, and 127 - 120
        // leaves 7 gold.
        EXPECT_EQ(writesSince(), (Writes{setInt("GRENADE", 3 + p.count), setInt("HEALTHKIT", 4 + p.count),
                                         setInt(p.first, 1), setInt(p.second, 1), setInt("GOLD", 7)}))
            << p.first;
        EXPECT_EQ(r.menu().goldText->text, "7");
        EXPECT_TRUE(equipButtonOf(p.second)->activeSelf()) << p.second;
        EXPECT_FALSE(buyButtonOf(p.second)->activeSelf()) << p.second;
    }
}

// Counts never wrap; a package whose counts would be cut at the top of their range would take
// the gold for less than it gives, so it is not sold.
TEST_F(WeaponShopTest, APackageWhoseCountsWouldBeCutIsNotSoldAndChargesNothing) {
    // The gold covers the price exactly, so a refusal can only come from the counts: INT32_MAX - 3
    // has room for 3 more grenades, not 10.
    r.store().setInt("GOLD", 120);
    r.store().setInt("GRENADE", INT32_MAX - 3);
    r.store().setInt("HEALTHKIT", INT32_MAX);
    shop->onBuyElitePackageButton();
    EXPECT_EQ(r.store().getInt("GRENADE"), INT32_MAX - 3);
    EXPECT_EQ(r.store().getInt("HEALTHKIT"), INT32_MAX);
    EXPECT_EQ(r.store().getInt("GOLD"), 120);
    EXPECT_FALSE(r.store().hasKey("S32A"));
}

TEST_F(WeaponShopTest, OneEquipPressWritesTheSlotsNameThenItsNumber) {
    r.store().setInt("KSR29", 1);
    shop->onSniperButton();
    store().clearWriteLog();

    // Clicking the real button, not calling a handler, runs both of its listeners, which together
    // produce the two writes below.
    shop->sniperEquipButton[2]->getComponent<platform::Button>()->click();

    EXPECT_EQ(writesSince(), (Writes{setText("SECONDARYEQUIPPEDWEAPON", "KSR29"), setInt("SECONDARYWEAPON", 8)}));
    EXPECT_TRUE(shop->sniperEquippedButton[2]->activeSelf());
    EXPECT_FALSE(shop->sniperEquippedButton[0]->activeSelf());
    EXPECT_TRUE(shop->assaultEquippedButton[0]->activeSelf());
}

TEST_F(WeaponShopTest, EveryCardSitsAtItsListPlaceAndPassesItsOwnWeaponToEachControl) {
    for (const auto& weapon : profile::WeaponCatalogue::all()) {
        const std::string name(weapon.name);
        GameObject* c = card(name);
        if (!c) {  // the other page's cards are hidden
            shop->onSniperButton();
            c = card(name);
        }
        ASSERT_NE(c, nullptr) << name;
        const bool primary = weapon.slot == profile::Slot::Primary;
        const auto place = static_cast<std::size_t>(weapon.slotPlace - 1);
        EXPECT_EQ(equipButtonOf(name), c->child(name + "EquipButton")) << name;
        EXPECT_EQ((primary ? shop->assaultEquippedButton : shop->sniperEquippedButton).at(place),
                  c->child(name + "EquippedMarker"))
            << name;
        // Weapons without a price have no buy button, and buyButtonOf would ask for a wrong index
        // for them.
        if (weapon.price) {
            EXPECT_EQ(buyButtonOf(name), c->child(name + "BuyButton")) << name;
        }
        // A control the card lacks gives an empty list, so the buy check can expect a size of 0
        // for weapons that are not for sale.
        const auto listeners = [&](const std::string& control) {
            GameObject* o = c->child(name + control);
            return o ? o->getComponent<platform::Button>()->listeners : std::vector<platform::ButtonListener>{};
        };
        const auto equip = listeners("EquipButton");
        // The first listener carries the name and the second the number; the size is asserted
        // because both are indexed next.
        ASSERT_EQ(equip.size(), 2u) << name;
        EXPECT_EQ(equip[0].handler, "_EquipButton");
        EXPECT_EQ(equip[0].arg, platform::FieldValue(name));
        EXPECT_EQ(equip[1].arg, platform::FieldValue(static_cast<std::int64_t>(weapon.number)));
        const auto upgrade = listeners("UpgradeButton");
        ASSERT_EQ(upgrade.size(), 1u) << name;
        EXPECT_EQ(upgrade[0].arg, platform::FieldValue(name));
        const auto buy = listeners("BuyButton");
        EXPECT_EQ(buy.size(), weapon.price ? 1u : 0u) << name;
        if (!buy.empty()) {
            EXPECT_EQ(buy[0].arg, platform::FieldValue(name));
        }
    }
}

}  // namespace
