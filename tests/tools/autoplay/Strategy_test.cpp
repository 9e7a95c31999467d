#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tools/autoplay/Strategy.h"

namespace {

using autoplay::Armoury;
using autoplay::Purchase;
using profile::Currency;
using profile::Slot;
using profile::Track;
using Kind = Purchase::Kind;

// A player after the first-run set-up: MP5 and AS50 owned and carried, every weapon at its
// first-run levels, with the wallet the case gives.
Armoury fresh(std::int32_t cash, std::int32_t gold, std::int32_t healthKits = 2, std::int32_t grenades = 2) {
    Armoury a;
    a.cash = cash;
    a.gold = gold;
    a.healthKits = healthKits;
    a.grenades = grenades;
    a.owned[1] = a.owned[6] = true;
    for (const profile::WeaponInfo& w : profile::WeaponCatalogue::all())
        a.levels[static_cast<std::size_t>(w.number)] = w.firstRunLevels;
    return a;
}

std::string describe(const std::optional<Purchase>& p) { return p ? p->describe() : "nothing"; }

TEST(Strategy, EachStrategyChoosesItsPurchaseOnASmallWallet) {
    struct Case {
        const char* strategy;
        bool videos;
        Armoury armoury;
        std::string choice;
    };
    Armoury mp5DamageAt3 = fresh(600, 500);
    mp5DamageAt3.levels[1].damage = 3;  // its next damage step costs 30 gold
    const Case cases[] = {
        {"none", true, fresh(5000, 500), "nothing"},
        // The cheapest step of a carried weapon: 600 cash for the MP5's damage, the first of the ties.
        {"cheapest", true, fresh(700, 0), "MP5 damage"},
        {"cheapest", true, fresh(599, 0), "nothing"},
        // Cash steps before gold ones, whatever the amounts.
        {"cheapest", true, mp5DamageAt3, "MP5 bullets"},
        // The strongest weapon it can pay for, and kits first.
        {"best-weapon", true, fresh(1500, 0), "AK47"},
        {"best-weapon", true, fresh(1500, 120), "M4"},
        {"best-weapon", true, fresh(1500, 120, 1), "health kit"},
        {"best-weapon", true, fresh(1499, 119), "nothing"},
        // What shortens a kill most for its price: the MP5's damage (4 shots to 3) beats its
        // magazine, and the AS50's steps help nothing while the MP5 kills faster.
        {"balanced", true, fresh(600, 0), "MP5 damage"},
        // A kit, but not out of the 15 gold kept for energy by a player who watches no videos.
        {"balanced", true, fresh(0, 30, 0), "health kit"},
        {"balanced", false, fresh(0, 30, 0), "nothing"},
        {"balanced", false, fresh(0, 45, 0), "health kit"},
        // With nothing better to buy, two grenades in stock.
        {"balanced", true, fresh(300, 0, 2, 1), "grenade"},
    };
    for (const Case& c : cases) {
        auto strategy = autoplay::Strategy::named(c.strategy, c.videos);
        ASSERT_TRUE(strategy) << c.strategy;
        const std::optional<Purchase> p = strategy->next(c.armoury);
        EXPECT_EQ(describe(p), c.choice) << c.strategy << " with " << c.armoury.cash << " cash, " << c.armoury.gold
                                         << " gold";
        if (p) {
            EXPECT_GE(c.armoury.balance(p->price.currency), p->price.amount) << c.strategy << ": it cannot pay";
        }
    }
}

TEST(Strategy, AllButNoneCarryTheOwnedWeaponThatKillsFastest) {
    Armoury a = fresh(0, 0);
    a.owned[2] = true;  // AK47: 50 a hit, two shots where the MP5 needs four
    for (const std::string& name : autoplay::Strategy::names()) {
        auto strategy = autoplay::Strategy::named(name, true);
        EXPECT_EQ(strategy->carry(a, Slot::Primary), name == "none" ? 1 : 2) << name;
        EXPECT_EQ(strategy->carry(a, Slot::Secondary), 6) << name;
    }
    EXPECT_FALSE(autoplay::Strategy::named("greedy", true));
}

TEST(Strategy, AStrategyAskedAgainAfterEachPurchaseStopsWhenTheMoneyIsSpent) {
    // The shop's loop: buy what it names, ask again. It must end, and never overspend.
    for (const std::string& name : autoplay::Strategy::names()) {
        auto strategy = autoplay::Strategy::named(name, false);
        Armoury a = fresh(20000, 2000, 0, 0);
        int bought = 0;
        for (auto p = strategy->next(a); p && bought < 200; p = strategy->next(a), ++bought) {
            (p->price.currency == Currency::Cash ? a.cash : a.gold) -= p->price.amount;
            ASSERT_GE(a.cash, 0) << name;
            ASSERT_GE(a.gold, 0) << name;
            if (p->kind == Kind::Weapon) a.owned[static_cast<std::size_t>(p->weapon)] = true;
            if (p->kind == Kind::HealthKit) ++a.healthKits;
            if (p->kind == Kind::Grenade) ++a.grenades;
            if (p->kind == Kind::Upgrade) {
                auto& l = a.levels[static_cast<std::size_t>(p->weapon)];
                (p->track == Track::Damage ? l.damage : l.bullets) += 1;
            }
            a.primary = strategy->carry(a, Slot::Primary);
            a.secondary = strategy->carry(a, Slot::Secondary);
        }
        EXPECT_LT(bought, 200) << name;
    }
}

}  // namespace
