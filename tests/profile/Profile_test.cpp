/*
 * Runs the profile functions against an in-memory store and compares both the final values and the
 * store's write log. Because the log is compared as a whole, the kind, key, value and order of the
 * writes are part of what is checked. The restore tests share a fixture that builds a profile in
 * the middle of a weapon trial; it clears the log after its own setup, so the log then holds just
 * what the call under test wrote.
 */
#include "profile/Profile.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/store/MemoryStore.h"
#include "profile/WeaponCatalogue.h"

namespace profile {
namespace {

using platform::MemoryStore;
using platform::StoredValue;
using platform::StoreWrite;

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

TEST(AddInt, AddsToTheStoredCountAndStopsAtTheLimits) {
    struct Case {
        std::optional<std::int32_t> stored;
        std::int32_t delta;
        std::int32_t expected;
    };
    // The sum must be clamped without overflowing on the way: kMax - 9 plus 10 would pass the top
    // by one and stops at kMax. Opposite extremes do fit, so kMax plus kMin is a plain -1. There
    // is no floor at zero: 5 plus -10 gives -5.
    const Case cases[] = {
        {std::nullopt, 150, 150}, {100, -5, 95},         {5, -10, -5},
        {kMax - 9, 10, kMax},     {kMax, 1, kMax},       {kMax - 1, kMax, kMax},
        {kMin, -1, kMin},         {kMin + 3, kMin, kMin}, {kMax, kMin, -1},
    };
    for (const auto& c : cases) {
        MemoryStore store;
        // Without a stored value the key stays absent, so that row checks that a missing count is
        // taken as zero.
        if (c.stored) store.setInt("CASH", *c.stored);
        EXPECT_EQ(addInt(store, "CASH", c.delta), c.expected);
        // The returned count and the stored one must agree, also when the sum was clamped.
        EXPECT_EQ(store.getInt("CASH"), c.expected);
    }
}

TEST(AddInt, ATextUnderTheKeyCountsAsZeroAndBecomesAnInteger) {
    MemoryStore store;
    store.setText("GOLD", "12");
    // The text is not parsed: "12" plus 3 gives 3, not 15.
    EXPECT_EQ(addInt(store, "GOLD", 3), 3);
    // Compares the typed value, which shows that the key now holds an integer instead of text.
    EXPECT_EQ(store.get("GOLD"), std::optional<StoredValue>(StoredValue(3)));
}

// Spells the sequence out by hand instead of deriving it from the catalogue, so a change to the
// names, levels or order there makes the comparison fail.
std::vector<StoreWrite> expectedFirstRunWrites() {
    std::vector<StoreWrite> writes;
    auto setInt = [&](std::string key, std::int32_t value) {
        writes.push_back({StoreWrite::Kind::SetInt, std::move(key), StoredValue(value)});
    };
    auto setText = [&](std::string key, std::string value) {
        writes.push_back({StoreWrite::Kind::SetText, std::move(key), StoredValue(std::move(value))});
    };
    setInt("FIRSTTIME", 1);
    setInt("MUSIC", 1);
    setInt("SOUND", 1);
    setText("PRIMARYEQUIPPEDWEAPON", "MP5");
    setText("SECONDARYEQUIPPEDWEAPON", "AS50");
    // These are the catalogue numbers of the two weapons equipped above and must change together
    // with the names.
    setInt("PRIMARYWEAPON", 1);
    setInt("SECONDARYWEAPON", 6);
    // The primary weapons start with burst level 0; the secondary ones below start with 1, which
    // is already the top of that track.
    for (const char* name : {"MP5", "AK47", "M4", "C46", "MK16"}) {
        setInt(std::string(name) + "DAMAGELEVEL", 1);
        setInt(std::string(name) + "BURSTLEVEL", 0);
        setInt(std::string(name) + "BULLETSLEVEL", 1);
        setInt(std::string(name) + "RANGELEVEL", 1);
    }
    for (const char* name : {"AS50", "S32A", "KSR29", "DragonOv", "MSR"}) {
        setInt(std::string(name) + "DAMAGELEVEL", 1);
        setInt(std::string(name) + "BURSTLEVEL", 1);
        setInt(std::string(name) + "BULLETSLEVEL", 1);
        setInt(std::string(name) + "RANGELEVEL", 1);
    }
    return writes;
}

TEST(FirstRunInitialisation, WritesTheNewProfileInItsOrder) {
    MemoryStore store;
    runFirstRunInitialisation(store);
    // An extra, missing or moved write fails this, even if the store would end up with the same
    // contents.
    EXPECT_EQ(store.writeLog(), expectedFirstRunWrites());
}

TEST(FirstRunInitialisation, GivesNoMoneyNoConsumablesAndOnlyTheStartingWeapons) {
    MemoryStore store;
    runFirstRunInitialisation(store);
    // The keys must be absent altogether; a written zero would fail too.
    for (const char* key : {"CASH", "GOLD", "ENERGY", "GRENADE", "HEALTHKIT"}) EXPECT_FALSE(store.hasKey(key)) << key;
    std::vector<std::string> owned;
    // The first run stores no ownership key, so the two starting weapons count as owned by the
    // catalogue's own rule.
    for (const auto& weapon : WeaponCatalogue::all()) {
        if (WeaponCatalogue::isOwned(store, weapon.name)) owned.emplace_back(weapon.name);
    }
    EXPECT_EQ(owned, (std::vector<std::string>{"MP5", "AS50"}));
}

class TrialRestore : public ::testing::Test {
protected:
    // The profile as the briefing leaves it after lending "MK16" in place of "AK47".
    void SetUp() override {
        runFirstRunInitialisation(store);
        // "AK47" is marked as bought while "MK16" is not, so a test can tell whether the restore
        // grants the lent weapon.
        store.setInt("AK47", 1);
        store.setText("PREVIOUSPRIMARYEQUIPPEDWEAPON", "AK47");
        store.setInt("PREVIOUSPRIMARYWEAPON", 2);
        store.setText("PRIMARYEQUIPPEDWEAPON", "MK16");
        store.setInt("PRIMARYWEAPON", 5);
        // The burst level is left at its first-run 0; just these three tracks are raised for the
        // trial.
        for (const char* key : {"MK16DAMAGELEVEL", "MK16BULLETSLEVEL", "MK16RANGELEVEL"}) store.setInt(key, 5);
        store.clearWriteLog();
    }

    MemoryStore store;
};

TEST_F(TrialRestore, PutsThePrimaryWeaponBackAndKeepsTheTrialLevels) {
    runTrialRestore(store);

    // Each saved key is deleted right after its value has been put back, the name before the
    // number.
    const std::vector<StoreWrite> expected{
        {StoreWrite::Kind::SetText, "PRIMARYEQUIPPEDWEAPON", StoredValue(std::string("AK47"))},
        {StoreWrite::Kind::Delete, "PREVIOUSPRIMARYEQUIPPEDWEAPON", std::nullopt},
        {StoreWrite::Kind::SetInt, "PRIMARYWEAPON", StoredValue(2)},
        {StoreWrite::Kind::Delete, "PREVIOUSPRIMARYWEAPON", std::nullopt},
    };
    EXPECT_EQ(store.writeLog(), expected);
    EXPECT_EQ(store.getInt("MK16DAMAGELEVEL"), 5);
    EXPECT_EQ(store.getInt("MK16BULLETSLEVEL"), 5);
    EXPECT_EQ(store.getInt("MK16RANGELEVEL"), 5);
    EXPECT_FALSE(WeaponCatalogue::isOwned(store, "MK16"));
    // No secondary weapon was saved, so the secondary pair keeps its first-run values.
    EXPECT_EQ(store.getText("SECONDARYEQUIPPEDWEAPON"), "AS50");
    EXPECT_EQ(store.getInt("SECONDARYWEAPON"), 6);
}

// The first restore deletes the saved keys, which leaves the second one nothing to put back.
TEST_F(TrialRestore, ASecondRestoreChangesNothing) {
    runTrialRestore(store);
    const auto after = store.entries();
    store.clearWriteLog();

    runTrialRestore(store);

    EXPECT_TRUE(store.writeLog().empty());
    EXPECT_EQ(store.entries().size(), after.size());
}

// Every saved key is handled on its own. With the saved number gone, the primary name returns to
// "AK47" while the number stays at the trial's 5; the secondary name is restored although its
// number was never saved.
TEST_F(TrialRestore, RestoresOnlyTheSavedKeysThatExist) {
    store.deleteKey("PREVIOUSPRIMARYWEAPON");
    store.setText("PREVIOUSSECONDARYEQUIPPEDWEAPON", "KSR29");
    store.clearWriteLog();

    runTrialRestore(store);

    EXPECT_EQ(store.getText("PRIMARYEQUIPPEDWEAPON"), "AK47");
    EXPECT_EQ(store.getInt("PRIMARYWEAPON"), 5);
    EXPECT_EQ(store.getText("SECONDARYEQUIPPEDWEAPON"), "KSR29");
    EXPECT_EQ(store.getInt("SECONDARYWEAPON"), 6);
    const std::vector<StoreWrite> expected{
        {StoreWrite::Kind::SetText, "PRIMARYEQUIPPEDWEAPON", StoredValue(std::string("AK47"))},
        {StoreWrite::Kind::Delete, "PREVIOUSPRIMARYEQUIPPEDWEAPON", std::nullopt},
        {StoreWrite::Kind::SetText, "SECONDARYEQUIPPEDWEAPON", StoredValue(std::string("KSR29"))},
        {StoreWrite::Kind::Delete, "PREVIOUSSECONDARYEQUIPPEDWEAPON", std::nullopt},
    };
    EXPECT_EQ(store.writeLog(), expected);
}

TEST(TrialRestoreWithoutATrial, WritesNothing) {
    MemoryStore store;
    runFirstRunInitialisation(store);
    store.clearWriteLog();
    runTrialRestore(store);
    EXPECT_TRUE(store.writeLog().empty());
}

}  // namespace
}  // namespace profile
