/*
 * Checks the weapon catalogue against tables of literal values, so a changed name, price or level
 * value fails until the table here says the same. kCatalogue gives each weapon's identity,
 * kUpgradePrices the upgrade costs by slot place, and kValues damage and range by level. The tests
 * walk these tables, ask the catalogue by name, number, slot or level, and also ask for what lies
 * just outside, which has to come back empty. Only the ownership tests need a store, and they make
 * their own, so no test leans on another.
 */
#include "profile/WeaponCatalogue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/store/MemoryStore.h"

namespace profile {
namespace {

// One expected weapon. Places count from 1 within a slot, and an empty price marks a weapon with
// no price of its own: MP5 and AS50, the same two that count as owned whatever the store holds.
struct CatalogueRow {
    const char* name;
    std::int32_t number;
    Slot slot;
    std::int32_t slotPlace;
    std::optional<Price> price;
    std::array<std::int32_t, 4> firstRun;  // damage, burst, bullets, range
    bool scoped;
};

// The rows must stand in number order, because the first test compares row i with the i-th weapon
// of all(). KSR29, for example, is row 7 counted from zero, has number 8 and is third in the
// secondary slot.
const CatalogueRow kCatalogue[] = {
    {"MP5", 1, Slot::Primary, 1, std::nullopt, {1, 0, 1, 1}, false},
    {"AK47", 2, Slot::Primary, 2, Price{1500, Currency::Cash}, {1, 0, 1, 1}, false},
    {"M4", 3, Slot::Primary, 3, Price{120, Currency::Gold}, {1, 0, 1, 1}, false},
    {"C46", 4, Slot::Primary, 4, Price{3000, Currency::Cash}, {1, 0, 1, 1}, false},
    {"MK16", 5, Slot::Primary, 5, Price{180, Currency::Gold}, {1, 0, 1, 1}, false},
    {"AS50", 6, Slot::Secondary, 1, std::nullopt, {1, 1, 1, 1}, true},
    {"S32A", 7, Slot::Secondary, 2, Price{2500, Currency::Cash}, {1, 1, 1, 1}, true},
    {"KSR29", 8, Slot::Secondary, 3, Price{150, Currency::Gold}, {1, 1, 1, 1}, true},
    {"DragonOv", 9, Slot::Secondary, 4, Price{4000, Currency::Cash}, {1, 1, 1, 1}, true},
    {"MSR", 10, Slot::Secondary, 5, Price{220, Currency::Gold}, {1, 1, 1, 1}, true},
};

TEST(WeaponCatalogue, HoldsTheTenWeaponsInNumberOrder) {
    const auto all = WeaponCatalogue::all();
    // Stops the test here on a different size; the loop below would otherwise index past the end
    // of kCatalogue.
    ASSERT_EQ(all.size(), std::size(kCatalogue));
    for (std::size_t i = 0; i < all.size(); ++i) {
        const CatalogueRow& row = kCatalogue[i];
        const WeaponInfo& weapon = all[i];
        SCOPED_TRACE(row.name);
        EXPECT_EQ(weapon.name, row.name);
        EXPECT_EQ(weapon.number, row.number);
        EXPECT_EQ(weapon.slot, row.slot);
        EXPECT_EQ(weapon.slotPlace, row.slotPlace);
        // Positions count from zero and numbers from one, so MSR with number 10 has position 9.
        EXPECT_EQ(weapon.cataloguePosition, row.number - 1);
        EXPECT_EQ(weapon.price, row.price);
        // The levels are gathered in the order of firstRun: damage, burst, bullets, range. The
        // extra parentheses keep the macro from splitting its arguments at the commas inside the
        // braces.
        EXPECT_EQ((std::array{weapon.firstRunLevels.damage, weapon.firstRunLevels.burst, weapon.firstRunLevels.bullets,
                              weapon.firstRunLevels.range}),
                  row.firstRun);
        EXPECT_EQ(weapon.scoped, row.scoped);
        EXPECT_EQ(WeaponCatalogue::isScoped(row.number), row.scoped);
    }
    // A number that is no weapon has no scope, whatever its size.
    for (std::int32_t number : {0, -6, 11, 60}) EXPECT_FALSE(WeaponCatalogue::isScoped(number)) << number;
}

TEST(WeaponCatalogue, FindsEveryWeaponByNameAndByNumber) {
    for (const CatalogueRow& row : kCatalogue) {
        auto byName = WeaponCatalogue::byName(row.name);
        auto byNumber = WeaponCatalogue::byNumber(row.number);
        // Both lookups are asserted, not just expected, since the lines below dereference them.
        ASSERT_TRUE(byName) << row.name;
        ASSERT_TRUE(byNumber) << row.number;
        EXPECT_EQ(byName->number, row.number);
        EXPECT_EQ(byNumber->name, row.name);
        EXPECT_EQ(WeaponCatalogue::slotOfNumber(row.number), row.slot);
    }
}

// A name matches whole and with its case: a prefix (MP), a longer text (MP55) and a stray space
// all miss, and so does DragonOv in any other mix of capitals.
TEST(WeaponCatalogue, TextsThatAreNotExactlyANameFindNothing) {
    for (const char* text : {"mp5", "Mp5", "MP5 ", " MP5", "Dragonov", "DRAGONOV", "dragonOv", "", "Grenade", "MP", "MP55"}) {
        EXPECT_FALSE(WeaponCatalogue::byName(text)) << '"' << text << '"';
    }
}

TEST(WeaponCatalogue, NumbersOutsideOneToTenFindNothing) {
    // The two extremes matter beside 0 and 11: turning the number into an index before checking
    // its range would overflow on the smallest value.
    for (std::int32_t number : {0, -1, 11, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()}) {
        EXPECT_FALSE(WeaponCatalogue::byNumber(number)) << number;
        EXPECT_FALSE(WeaponCatalogue::slotOfNumber(number)) << number;
    }
}

TEST(WeaponCatalogue, ListsEachSlotInSlotPlaceOrder) {
    auto names = [](Slot slot) {
        std::vector<std::string> result;
        for (const auto& weapon : WeaponCatalogue::inSlot(slot)) result.emplace_back(weapon.name);
        return result;
    };
    EXPECT_EQ(names(Slot::Primary), (std::vector<std::string>{"MP5", "AK47", "M4", "C46", "MK16"}));
    EXPECT_EQ(names(Slot::Secondary), (std::vector<std::string>{"AS50", "S32A", "KSR29", "DragonOv", "MSR"}));
    // Secondary places must run 1, 2, 3, 4, 5 with no gap or repeat; the counter steps after each
    // comparison.
    std::int32_t place = 1;
    for (const auto& weapon : WeaponCatalogue::inSlot(Slot::Secondary)) EXPECT_EQ(weapon.slotPlace, place++);
}

// The name goes into the key unchanged. Upper-casing DragonOv would give a different key, and a
// level stored under the right one would not be found.
TEST(WeaponCatalogue, TrackKeysAreTheNameInItsOwnCaseAndTheSuffix) {
    EXPECT_EQ(WeaponCatalogue::trackKey("MP5", Track::Damage), "MP5DAMAGELEVEL");
    EXPECT_EQ(WeaponCatalogue::trackKey("MP5", Track::Burst), "MP5BURSTLEVEL");
    EXPECT_EQ(WeaponCatalogue::trackKey("DragonOv", Track::Bullets), "DragonOvBULLETSLEVEL");
    EXPECT_EQ(WeaponCatalogue::trackKey("MSR", Track::Range), "MSRRANGELEVEL");
    // Burst has a single step, from 0 to 1, while range climbs to 5. The price tests below agree:
    // the last priced step starts at 0 for burst and at 4 for range.
    EXPECT_EQ(WeaponCatalogue::trackMaximum(Track::Burst), 1);
    EXPECT_EQ(WeaponCatalogue::trackMaximum(Track::Range), 5);
    EXPECT_EQ(WeaponCatalogue::currencyKey(Currency::Cash), "CASH");
    EXPECT_EQ(WeaponCatalogue::currencyKey(Currency::Gold), "GOLD");
}

// A starting weapon is owned with its key absent or holding 0, 7 or -1. Another weapon needs the
// integer 1 exactly, so AK47 with 2 is not owned. The name must also be the catalogue's own: ak47
// stays unowned though 1 is stored under that very text.
TEST(WeaponCatalogue, OnlyExactlyOneOwnsAndTheStartingWeaponsAlwaysAreOwned) {
    struct Case {
        const char* name;
        std::optional<std::int32_t> stored;
        bool owned;
    };
    const Case cases[] = {
        {"MP5", std::nullopt, true}, {"MP5", 0, true},         {"AS50", 7, true},          {"AS50", -1, true},
        {"AK47", std::nullopt, false}, {"AK47", 1, true},      {"AK47", 2, false},         {"MSR", 0, false},
        {"DragonOv", -1, false},     {"KSR29", 1, true},       {"mp5", std::nullopt, false}, {"ak47", 1, false},
    };
    for (const auto& c : cases) {
        platform::MemoryStore store;
        // The weapon's name is itself the key. An empty value leaves the key out, which is a
        // different case from a stored 0.
        if (c.stored) store.setInt(c.name, *c.stored);
        EXPECT_EQ(WeaponCatalogue::isOwned(store, c.name), c.owned)
            << c.name << " = " << (c.stored ? std::to_string(*c.stored) : "absent");
    }
}

TEST(WeaponCatalogue, OwnershipReadsAnIntegerOnly) {
    platform::MemoryStore store;
    // A text holding the digit 1 is not the integer 1, so it gives no ownership.
    store.setText("AK47", "1");
    EXPECT_FALSE(WeaponCatalogue::isOwned(store, "AK47"));
}

// Each package names one primary and one secondary weapon, in that order, and costs gold even
// where its weapons sell singly for cash, as AK47 and S32A do.
TEST(WeaponCatalogue, ThePackagesHoldTheirGoods) {
    const auto& elite = WeaponCatalogue::package(WeaponPackageKind::Elite);
    EXPECT_EQ(elite.price, (Price{120, Currency::Gold}));
    EXPECT_EQ(elite.grenades, 10);
    EXPECT_EQ(elite.healthKits, 10);
    EXPECT_EQ(elite.weapons, (std::array<std::string_view, 2>{"AK47", "S32A"}));

    const auto& luxury = WeaponCatalogue::package(WeaponPackageKind::Luxury);
    EXPECT_EQ(luxury.price, (Price{300, Currency::Gold}));
    EXPECT_EQ(luxury.grenades, 30);
    EXPECT_EQ(luxury.healthKits, 30);
    EXPECT_EQ(luxury.weapons, (std::array<std::string_view, 2>{"C46", "MSR"}));
}

// Prices for one slot place. Entry i of fromLevel pays for the step from level i to i + 1, so five
// entries lead from 0 to 5; burst has one step and needs one price.
struct PriceRow {
    std::int32_t slotPlace;
    std::array<Price, 5> fromLevel;
    Price burst;
};

// In each row the first three steps cost cash and the last two gold, and burst costs gold.
const PriceRow kUpgradePrices[] = {
    {1, {{{300, Currency::Cash}, {600, Currency::Cash}, {900, Currency::Cash}, {30, Currency::Gold}, {40, Currency::Gold}}}, {30, Currency::Gold}},
    {2, {{{400, Currency::Cash}, {700, Currency::Cash}, {1000, Currency::Cash}, {40, Currency::Gold}, {60, Currency::Gold}}}, {50, Currency::Gold}},
    {3, {{{500, Currency::Cash}, {900, Currency::Cash}, {1200, Currency::Cash}, {50, Currency::Gold}, {70, Currency::Gold}}}, {80, Currency::Gold}},
    {4, {{{600, Currency::Cash}, {1000, Currency::Cash}, {1400, Currency::Cash}, {60, Currency::Gold}, {80, Currency::Gold}}}, {120, Currency::Gold}},
    {5, {{{700, Currency::Cash}, {1200, Currency::Cash}, {1500, Currency::Cash}, {70, Currency::Gold}, {100, Currency::Gold}}}, {150, Currency::Gold}},
};

TEST(WeaponUpgradePrices, EveryStepOfEverySlotPlace) {
    for (const PriceRow& row : kUpgradePrices) {
        // Damage, bullets and range share one price list. Burst is checked apart, because it has a
        // price from level 0 only.
        for (Track track : {Track::Damage, Track::Bullets, Track::Range}) {
            for (std::int32_t level = 0; level < 5; ++level) {
                EXPECT_EQ(WeaponCatalogue::upgradePrice(row.slotPlace, track, level), row.fromLevel[static_cast<std::size_t>(level)])
                    << "slot place " << row.slotPlace << " from " << level;
            }
        }
        EXPECT_EQ(WeaponCatalogue::upgradePrice(row.slotPlace, Track::Burst, 0), row.burst) << row.slotPlace;
    }
}

// The form that takes a weapon must agree with the one that takes a slot place. AK47 and S32A are
// both second in their slots, so either pays 1000 cash for damage from level 2, the third entry of
// row 2.
TEST(WeaponUpgradePrices, TheTwoWeaponsOfASlotPlaceShareTheirPrices) {
    EXPECT_EQ(WeaponCatalogue::upgradePrice(*WeaponCatalogue::byName("AK47"), Track::Damage, 2), (Price{1000, Currency::Cash}));
    EXPECT_EQ(WeaponCatalogue::upgradePrice(*WeaponCatalogue::byName("S32A"), Track::Damage, 2), (Price{1000, Currency::Cash}));
    EXPECT_EQ(WeaponCatalogue::upgradePrice(*WeaponCatalogue::byName("MSR"), Track::Range, 4), (Price{100, Currency::Gold}));
    EXPECT_EQ(WeaponCatalogue::upgradePrice(*WeaponCatalogue::byName("MP5"), Track::Damage, 1), (Price{600, Currency::Cash}));
}

TEST(WeaponUpgradePrices, ThereIsNoStepFromTheTopOrFromOutsideTheTrack) {
    for (std::int32_t level : {5, 6, -1, std::numeric_limits<std::int32_t>::max()}) {
        EXPECT_FALSE(WeaponCatalogue::upgradePrice(1, Track::Damage, level)) << level;
    }
    // Level 1 is already the top of the burst track, though the same level still has a price on
    // the others.
    for (std::int32_t level : {1, 2, -1}) EXPECT_FALSE(WeaponCatalogue::upgradePrice(1, Track::Burst, level)) << level;
    for (std::int32_t place : {0, 6}) EXPECT_FALSE(WeaponCatalogue::upgradePrice(place, Track::Damage, 1)) << place;
}

// Entry i holds the value at level i + 1, unlike PriceRow, whose first entry belongs to level 0.
struct ValueRow {
    const char* name;
    std::array<std::int32_t, 5> damage;
    std::array<std::int32_t, 5> range;
};

const ValueRow kValues[] = {
    {"MP5", {30, 40, 80, 100, 120}, {50, 60, 65, 70, 80}},
    {"AK47", {50, 80, 100, 150, 180}, {60, 70, 80, 90, 100}},
    {"M4", {120, 150, 180, 200, 220}, {65, 75, 90, 100, 110}},
    {"C46", {150, 180, 200, 230, 250}, {75, 85, 95, 110, 120}},
    {"MK16", {200, 210, 240, 260, 300}, {100, 110, 130, 140, 150}},
    {"AS50", {80, 100, 120, 130, 150}, {200, 250, 300, 320, 350}},
    {"S32A", {100, 120, 150, 180, 200}, {200, 250, 300, 350, 400}},
    {"KSR29", {130, 150, 200, 250, 300}, {200, 250, 300, 400, 500}},
    {"DragonOv", {250, 300, 350, 400, 450}, {350, 400, 450, 500, 600}},
    {"MSR", {200, 300, 400, 500, 600}, {450, 500, 600, 750, 800}},
};

TEST(WeaponValues, DamageMagazineAndRangeAtEveryLevel) {
    for (const ValueRow& row : kValues) {
        const WeaponInfo weapon = *WeaponCatalogue::byName(row.name);
        const bool assault = weapon.slot == Slot::Primary;
        for (std::int32_t level = 1; level <= 5; ++level) {
            SCOPED_TRACE(std::string(row.name) + " level " + std::to_string(level));
            const auto index = static_cast<std::size_t>(level - 1);
            EXPECT_EQ(WeaponCatalogue::damageAt(weapon, level), row.damage[index]);
            EXPECT_EQ(WeaponCatalogue::rangeAt(weapon, level), static_cast<float>(row.range[index]));
            // A primary magazine starts at 20 and gains 5 a level, so level 3 gives 30 and level 5
            // gives 40. A secondary weapon's magazine equals its level, 1 to 5.
            EXPECT_EQ(WeaponCatalogue::magazineAt(weapon, level), assault ? 20 + 5 * (level - 1) : level);
        }
    }
}

// Level 0 has an upgrade price but no damage, magazine or range; values begin at level 1. The
// checks at level 5 show that the upper bound itself is included.
TEST(WeaponValues, LevelsOutsideOneToFiveHaveNoValue) {
    const WeaponInfo weapon = *WeaponCatalogue::byName("MSR");
    for (std::int32_t level : {0, 6, -1}) {
        EXPECT_FALSE(WeaponCatalogue::damageAt(weapon, level)) << level;
        EXPECT_FALSE(WeaponCatalogue::magazineAt(weapon, level)) << level;
        EXPECT_FALSE(WeaponCatalogue::rangeAt(weapon, level)) << level;
    }
    EXPECT_EQ(WeaponCatalogue::damageAt(weapon, 5), 600);
    EXPECT_EQ(WeaponCatalogue::magazineAt(weapon, 5), 5);
    EXPECT_EQ(WeaponCatalogue::rangeAt(weapon, 5), 800.0F);
}

}  // namespace
}  // namespace profile
