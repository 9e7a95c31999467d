/*
 * Holds the tables of weapons, upgrade prices and mission values and answers lookups on them. A
 * constant table is copied into one mutable table on first use; searches for weapons, upgrade
 * prices and mission values read that copy, which useTable and useFixedTable overwrite whole.
 * Weapon numbers, slot places and value levels count from 1 and become array indices after a range
 * check; where no record or step fits, the optional results are empty. The two packages stand
 * outside the table, so replacing it leaves them unchanged.
 */
#include "profile/WeaponCatalogue.h"

#include "profile/ProfileKeys.h"

namespace profile {

namespace {

// In the order damage, burst, bullets, range. Burst has a single step, from 0 to 1, so assault
// weapons start with that step still to buy and sniper weapons start at its maximum.
constexpr TrackLevels kAssaultFirstRun{1, 0, 1, 1};
constexpr TrackLevels kSniperFirstRun{1, 1, 1, 1};

constexpr Price cash(std::int32_t amount) { return {amount, Currency::Cash}; }
constexpr Price gold(std::int32_t amount) { return {amount, Currency::Gold}; }

// The order carries meaning: byNumber uses number - 1 as the index and inSlot cuts the array after
// the fifth record. DragonOv, number 9, must therefore stay at index 8, and the primary weapons
// must stay ahead of the secondary ones.
constexpr std::array<WeaponInfo, 10> kWeapons{{
    {"MP5", 1, Slot::Primary, 1, 0, std::nullopt, kAssaultFirstRun, {30, 40, 80, 100, 120}, {50, 60, 65, 70, 80}, false},
    {"AK47", 2, Slot::Primary, 2, 1, cash(1500), kAssaultFirstRun, {50, 80, 100, 150, 180}, {60, 70, 80, 90, 100}, false},
    {"M4", 3, Slot::Primary, 3, 2, gold(120), kAssaultFirstRun, {120, 150, 180, 200, 220}, {65, 75, 90, 100, 110}, false},
    {"C46", 4, Slot::Primary, 4, 3, cash(3000), kAssaultFirstRun, {150, 180, 200, 230, 250}, {75, 85, 95, 110, 120}, false},
    {"MK16", 5, Slot::Primary, 5, 4, gold(180), kAssaultFirstRun, {200, 210, 240, 260, 300}, {100, 110, 130, 140, 150}, false},
    {"AS50", 6, Slot::Secondary, 1, 5, std::nullopt, kSniperFirstRun, {80, 100, 120, 130, 150}, {200, 250, 300, 320, 350}, true},
    {"S32A", 7, Slot::Secondary, 2, 6, cash(2500), kSniperFirstRun, {100, 120, 150, 180, 200}, {200, 250, 300, 350, 400}, true},
    {"KSR29", 8, Slot::Secondary, 3, 7, gold(150), kSniperFirstRun, {130, 150, 200, 250, 300}, {200, 250, 300, 400, 500}, true},
    {"DragonOv", 9, Slot::Secondary, 4, 8, cash(4000), kSniperFirstRun, {250, 300, 350, 400, 450}, {350, 400, 450, 500, 600}, true},
    {"MSR", 10, Slot::Secondary, 5, 9, gold(220), kSniperFirstRun, {200, 300, 400, 500, 600}, {450, 500, 600, 750, 800}, true},
}};

// The row is slot place - 1 and serves both slots; the column is the level before the step. AK47
// and S32A, both at place 2, cost 700 cash to go from damage level 1 to 2.
constexpr std::array<UpgradePriceRow, 5> kUpgradePrices{{
    {{cash(300), cash(600), cash(900), gold(30), gold(40)}, gold(30)},
    {{cash(400), cash(700), cash(1000), gold(40), gold(60)}, gold(50)},
    {{cash(500), cash(900), cash(1200), gold(50), gold(70)}, gold(80)},
    {{cash(600), cash(1000), cash(1400), gold(60), gold(80)}, gold(120)},
    {{cash(700), cash(1200), cash(1500), gold(70), gold(100)}, gold(150)},
}};

const WeaponPackage kElitePackage{gold(120), 10, 10, {"AK47", "S32A"}};
const WeaponPackage kLuxuryPackage{gold(300), 30, 30, {"C46", "MSR"}};

constexpr std::int32_t kAssaultMagazineBase = 20;
constexpr std::int32_t kAssaultMagazineStep = 5;

constexpr WeaponTable kFixedTable{kWeapons,
                                  kUpgradePrices,
                                  WeaponCatalogue::kAssaultRifleValues,
                                  WeaponCatalogue::kSniperRifleValues,
                                  kAssaultMagazineBase,
                                  kAssaultMagazineStep};

// The one mutable copy, made from the fixed values at the first call. It is handed out by
// reference, so an assignment through it changes what later lookups read.
WeaponTable& live() {
    static WeaponTable table = kFixedTable;
    return table;
}

bool hasValuesAt(std::int32_t level) {
    return level >= WeaponCatalogue::kLowestLevelWithValues && level <= WeaponCatalogue::kHighestLevel;
}

// Needs a level that hasValuesAt has accepted: level 0 would turn into a huge unsigned index.
std::size_t levelIndex(std::int32_t level) { return static_cast<std::size_t>(level - 1); }

}  // namespace

std::span<const WeaponInfo, 10> WeaponCatalogue::all() { return live().weapons; }

const MissionWeaponValues& WeaponCatalogue::missionValues(Slot slot) {
    return slot == Slot::Primary ? live().assault : live().sniper;
}

const WeaponTable& WeaponCatalogue::fixedTable() { return kFixedTable; }
// Assigns into the same object, so spans and references handed out earlier stay valid but show the
// new values, while a WeaponInfo copied out by byName or byNumber keeps its old numbers.
void WeaponCatalogue::useTable(const WeaponTable& table) { live() = table; }
void WeaponCatalogue::useFixedTable() { live() = kFixedTable; }

std::span<const WeaponInfo, 5> WeaponCatalogue::inSlot(Slot slot) {
    return slot == Slot::Primary ? all().subspan<0, 5>() : all().subspan<5, 5>();
}

std::optional<WeaponInfo> WeaponCatalogue::byName(std::string_view name) {
    for (const auto& weapon : live().weapons) {
        if (weapon.name == name) return weapon;
    }
    return std::nullopt;
}

std::optional<WeaponInfo> WeaponCatalogue::byNumber(std::int32_t number) {
    // Checked before the subtraction and the cast, since the array access below does no bounds
    // check of its own.
    if (number < 1 || number > kWeaponCount) return std::nullopt;
    return live().weapons[static_cast<std::size_t>(number - 1)];
}

std::optional<Slot> WeaponCatalogue::slotOfNumber(std::int32_t number) {
    auto weapon = byNumber(number);
    if (!weapon) return std::nullopt;
    return weapon->slot;
}

bool WeaponCatalogue::isScoped(std::int32_t number) {
    const auto weapon = byNumber(number);
    return weapon && weapon->scoped;
}

std::string_view WeaponCatalogue::trackSuffix(Track track) {
    switch (track) {
        case Track::Damage: return keys::kDamageLevelSuffix;
        case Track::Burst: return keys::kBurstLevelSuffix;
        case Track::Bullets: return keys::kBulletsLevelSuffix;
        case Track::Range: return keys::kRangeLevelSuffix;
    }
    return {};
}

std::int32_t WeaponCatalogue::trackMaximum(Track track) { return track == Track::Burst ? 1 : kHighestLevel; }

std::string WeaponCatalogue::trackKey(std::string_view weaponName, Track track) {
    return keys::weaponKey(weaponName, trackSuffix(track));
}

std::string_view WeaponCatalogue::currencyKey(Currency currency) {
    return currency == Currency::Cash ? keys::kCash : keys::kGold;
}

bool WeaponCatalogue::isOwned(const platform::KeyValueStore& store, std::string_view name) {
    auto weapon = byName(name);
    if (!weapon) return false;
    // A weapon without a price counts as owned whatever the store holds. The price comes from the
    // table in use, so giving a starting weapon a price there would make its key decide.
    if (!weapon->price) return true;
    return store.getInt(weapon->name) == 1;
}

const WeaponPackage& WeaponCatalogue::package(WeaponPackageKind kind) {
    return kind == WeaponPackageKind::Elite ? kElitePackage : kLuxuryPackage;
}

std::optional<Price> WeaponCatalogue::upgradePrice(std::int32_t slotPlace, Track track, std::int32_t levelBefore) {
    if (slotPlace < 1 || slotPlace > static_cast<std::int32_t>(live().upgradePrices.size())) return std::nullopt;
    const auto& row = live().upgradePrices[static_cast<std::size_t>(slotPlace - 1)];
    if (track == Track::Burst) {
        // Burst goes only from 0 to 1. At level 1 there is nothing left to buy, which is how a
        // sniper weapon with its first-run levels gets no burst price.
        if (levelBefore != 0) return std::nullopt;
        return row.burstFromZero;
    }
    // Levels 0 to 4 match the five columns directly, without the shift by one that damage and
    // range values need. Level 5 is the top and has no next step.
    if (levelBefore < 0 || levelBefore >= kHighestLevel) return std::nullopt;
    return row.fromLevel[static_cast<std::size_t>(levelBefore)];
}

std::optional<Price> WeaponCatalogue::upgradePrice(const WeaponInfo& weapon, Track track, std::int32_t levelBefore) {
    return upgradePrice(weapon.slotPlace, track, levelBefore);
}

std::optional<std::int32_t> WeaponCatalogue::damageAt(const WeaponInfo& weapon, std::int32_t level) {
    if (!hasValuesAt(level)) return std::nullopt;
    return weapon.damageByLevel[levelIndex(level)];
}

std::optional<std::int32_t> WeaponCatalogue::magazineAt(const WeaponInfo& weapon, std::int32_t level) {
    if (!hasValuesAt(level)) return std::nullopt;
    // A secondary weapon holds as many rounds as its level, for example 3 at level 3.
    if (weapon.slot == Slot::Secondary) return level;
    // Level 1 adds no step. With the fixed values it gives 20 rounds, level 3 gives 20 + 5 * 2 =
    // 30 and level 5 gives 40.
    return live().assaultMagazineBase + live().assaultMagazineStep * (level - 1);
}

std::optional<float> WeaponCatalogue::rangeAt(const WeaponInfo& weapon, std::int32_t level) {
    if (!hasValuesAt(level)) return std::nullopt;
    return static_cast<float>(weapon.rangeByLevel[levelIndex(level)]);
}

}  // namespace profile
