#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/KeyValueStore.h"

namespace profile {

enum class Slot { Primary, Secondary };
enum class Track { Damage, Burst, Bullets, Range };
enum class Currency { Cash, Gold };
enum class WeaponPackageKind { Elite, Luxury };

struct Price {
    std::int32_t amount;
    Currency currency;

    bool operator==(const Price&) const = default;
};

struct TrackLevels {
    std::int32_t damage;
    std::int32_t burst;
    std::int32_t bullets;
    std::int32_t range;
};

struct WeaponInfo {
    std::string_view name;
    std::int32_t number;             // 1 to 10
    Slot slot;
    std::int32_t slotPlace;          // 1 to 5 within the slot; shares a row of upgrade prices
    std::int32_t cataloguePosition;  // number - 1
    std::optional<Price> price;      // nothing for the two starting weapons
    TrackLevels firstRunLevels;
    std::array<std::int32_t, 5> damageByLevel;  // levels 1 to 5
    std::array<std::int32_t, 5> rangeByLevel;   // levels 1 to 5
    bool scoped = false;  // looked through a scope when zoomed (the HUD's scope picture, the page's sights)
};

// What a weapon does in a mission before the upgrade levels replace its damage, magazine and
// range, and what it keeps where they are outside 1 to 5. The same for every weapon of a slot.
struct MissionWeaponValues {
    std::int32_t damage;
    std::int32_t magazine;  // also the rounds it starts with and takes per reload
    float range;
    std::int32_t ammo;
    std::int32_t maxAmmo;
    float fireInterval;   // game seconds between two shots
    float reloadSeconds;  // game seconds a reload takes
};

// The grenade of every mission; it does not reload, and its ammo is the profile's grenades.
struct MissionGrenadeValues {
    std::int32_t damage;
    float range;
    std::int32_t ammo;
    std::int32_t maxAmmo;
    float fireInterval;
    float blastRadius;
};

struct WeaponPackage {
    Price price;
    std::int32_t grenades;
    std::int32_t healthKits;
    std::array<std::string_view, 2> weapons;
};

// A row of upgrade prices: damage, bullets and range share it per slot place; the column is
// the level before the step.
struct UpgradePriceRow {
    std::array<Price, 5> fromLevel;
    Price burstFromZero;
};

// Everything of the weapons a designer may tune: what the game plays with, the fixed values
// unless a tuning replaced them for a run.
struct WeaponTable {
    std::array<WeaponInfo, 10> weapons;
    std::array<UpgradePriceRow, 5> upgradePrices;
    MissionWeaponValues assault;
    MissionWeaponValues sniper;
    std::int32_t assaultMagazineBase;
    std::int32_t assaultMagazineStep;
};

// The fixed table of the ten weapons, their upgrade prices and their values in a mission.
// Every screen that shows or charges a value reads it here.
class WeaponCatalogue {
public:
    static constexpr std::int32_t kWeaponCount = 10;
    static constexpr std::int32_t kLowestLevelWithValues = 1;
    static constexpr std::int32_t kHighestLevel = 5;
    static constexpr MissionWeaponValues kAssaultRifleValues{25, 30, 60, 150, 300, 0.1f, 1.5f};
    static constexpr MissionWeaponValues kSniperRifleValues{100, 5, 250, 30, 60, 1.0f, 2.0f};
    static constexpr MissionGrenadeValues kGrenadeValues{200, 25, 5, 10, 0.5f, 5};
    static const MissionWeaponValues& missionValues(Slot slot);

    // The values built into the program.
    static const WeaponTable& fixedTable();
    // Plays with this table instead, until useFixedTable (a tuned run sets it at its start).
    static void useTable(const WeaponTable& table);
    static void useFixedTable();

    // The ten records in catalogue order (weapon numbers 1 to 10).
    static std::span<const WeaponInfo, 10> all();
    // The five records of a slot in slot-place order.
    static std::span<const WeaponInfo, 5> inSlot(Slot slot);
    // Exact, case-sensitive: "mp5" or "MP5 " find nothing.
    static std::optional<WeaponInfo> byName(std::string_view name);
    static std::optional<WeaponInfo> byNumber(std::int32_t number);
    static std::optional<Slot> slotOfNumber(std::int32_t number);
    // False for a number that is no weapon.
    static bool isScoped(std::int32_t number);

    static std::string_view trackSuffix(Track track);
    static std::int32_t trackMaximum(Track track);  // 5, or 1 for burst
    static std::string trackKey(std::string_view weaponName, Track track);

    static std::string_view currencyKey(Currency currency);  // "CASH" or "GOLD"

    // "MP5" and "AS50" always; the others when their key holds exactly 1.
    // A text that is not a weapon name is not owned.
    static bool isOwned(const platform::KeyValueStore& store, std::string_view name);

    static const WeaponPackage& package(WeaponPackageKind kind);

    // The price of the step from levelBefore on a track, or nothing when there is no step.
    static std::optional<Price> upgradePrice(std::int32_t slotPlace, Track track, std::int32_t levelBefore);
    static std::optional<Price> upgradePrice(const WeaponInfo& weapon, Track track, std::int32_t levelBefore);

    // In-mission values for a level of 1 to 5; nothing for other levels.
    static std::optional<std::int32_t> damageAt(const WeaponInfo& weapon, std::int32_t level);
    static std::optional<std::int32_t> magazineAt(const WeaponInfo& weapon, std::int32_t level);
    static std::optional<float> rangeAt(const WeaponInfo& weapon, std::int32_t level);
};

}  // namespace profile
