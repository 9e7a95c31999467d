#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "profile/ProfileKeys.h"

namespace profile {

// An amount of one of the profile's goods ("CASH", "GOLD", "ENERGY", "GRENADE", "HEALTHKIT").
struct Goods {
    std::string_view key;
    std::int32_t amount;

    bool operator==(const Goods&) const = default;
};

// The values a designer balances in the menus' economy, with the game's own as defaults. The
// controllers and the scene builders read them through EconomyCatalogue::values(), never a copy
// of their own, so replacing them for a run changes every price, payout and label at once.
struct EconomyValues {
    // What a watched free-reward video pays in the cash, gold and energy shops.
    std::int32_t freeVideoCash = 50;
    std::int32_t freeVideoGold = 10;
    std::int32_t freeVideoEnergy = 10;
    // The energy shop's one purchase.
    std::int32_t energyPriceInGold = 15;
    std::int32_t energyBought = 50;
    // The first-time reward.
    std::int32_t startingCash = 200;
    std::int32_t startingGold = 20;
    std::int32_t startingGrenades = 5;
    std::int32_t startingHealthKits = 5;
    std::int32_t startingEnergy = 80;
    // The briefing: what starting a mission takes, and its shop.
    std::int32_t energyPerMission = 5;
    std::int32_t grenadePriceInCash = 300;
    std::int32_t healthKitPriceInGold = 30;
    // The prize wheel: a paid spin, and what each kind of prize pays when collected.
    std::int32_t spinPriceInGold = 10;
    Goods wheelEnergy{keys::kEnergy, 5};
    Goods wheelGold{keys::kGold, 5};
    Goods wheelCash{keys::kCash, 200};
    Goods wheelGrenade{keys::kGrenade, 1};
    // The daily reward of days 1 to 6.
    std::array<Goods, 6> dailyRewards{{
        {keys::kCash, 200},
        {keys::kCash, 300},
        {keys::kCash, 500},
        {keys::kGold, 50},
        {keys::kGold, 700},
        {keys::kGold, 1000},
    }};
};

class EconomyCatalogue {
public:
    // The economy of this run: the defaults, unless the run replaced them.
    static const EconomyValues& values();
    // Replaces them for the rest of this run (a designer's tuning read at start, a test); every
    // new run starts again from the defaults.
    static void replaceForThisRun(const EconomyValues& values);
    // Starts every run from these values instead of the game's, until useGameValues (a tool
    // playing a designer's tuning sets them while it plays).
    static void useForEveryRun(const EconomyValues& values);
    static void useGameValues();
    // The reward of day 1 to 6; no goods for another day.
    static Goods dailyReward(int day);
};

}  // namespace profile
