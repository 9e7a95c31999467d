/*
 * Decides what the simulated player buys next and which weapons it carries. A strategy's next()
 * reads one armoury, lists candidate purchases from upgrade steps and unowned weapons, and answers
 * at most one, so the caller has to apply it before asking again. The armoury passed in is never
 * changed: two strategies score a candidate with after(), which buys it on a copy and calls back
 * into carry() to see which weapons would then be used. Prices are read from the catalogue at each
 * call, but the gold reserve is fixed when a strategy is constructed, so tuned prices must be in
 * place before that.
 */
#include "tools/autoplay/Strategy.h"

#include <algorithm>
#include <limits>

#include "profile/EconomyCatalogue.h"

namespace autoplay {

using profile::Currency;
using profile::Price;
using profile::Slot;
using profile::Track;
using profile::WeaponCatalogue;

namespace {

// The briefing's and the energy shop's prices as the game charges them this run.
std::int32_t grenadeCash() { return profile::EconomyCatalogue::values().grenadePriceInCash; }
std::int32_t healthKitGold() { return profile::EconomyCatalogue::values().healthKitPriceInGold; }
std::int32_t energyPackGold() { return profile::EconomyCatalogue::values().energyPriceInGold; }
constexpr double kCashPerGold = 20;

bool affordable(const Armoury& a, const Price& p) { return a.balance(p.currency) >= p.amount; }

// Puts both currencies on one scale for comparing gains: 3 gold weighs as much as 60 cash.
double inCash(const Price& p) { return p.currency == Currency::Gold ? p.amount * kCashPerGold : p.amount; }

// The steps that change a kill: damage and magazine of the two carried weapons.
std::vector<Purchase> upgradeSteps(const Armoury& a) {
    // Prices the step from each weapon's present level; a track without a price adds nothing.
    // after() relies on these two tracks being the only ones offered, since it counts whatever is
    // not Damage as a magazine step.
    std::vector<Purchase> steps;
    for (std::int32_t weapon : {a.primary, a.secondary}) {
        auto info = WeaponCatalogue::byNumber(weapon);
        if (!info) continue;
        for (Track t : {Track::Damage, Track::Bullets})
            if (auto price = WeaponCatalogue::upgradePrice(*info, t, a.level(weapon, t)))
                steps.push_back({Purchase::Kind::Upgrade, weapon, t, *price});
    }
    return steps;
}

// Weapons without a price are left out. The track is only a filler here, as after() reads it for
// upgrades alone.
std::vector<Purchase> weaponsForSale(const Armoury& a) {
    std::vector<Purchase> weapons;
    for (const profile::WeaponInfo& w : WeaponCatalogue::all())
        if (w.price && !a.owned[static_cast<std::size_t>(w.number)])
            weapons.push_back({Purchase::Kind::Weapon, w.number, Track::Damage, *w.price});
    return weapons;
}

// The armoury as it would be once the purchase is made and the best weapons are carried.
Armoury after(const Armoury& a, const Purchase& p, const Strategy& s) {
    // The purchase has to be applied before carry() is asked, or a new weapon could not win its
    // slot and would show no gain.
    Armoury b = a;
    (p.price.currency == Currency::Cash ? b.cash : b.gold) -= p.price.amount;
    if (p.kind == Purchase::Kind::Weapon) b.owned[static_cast<std::size_t>(p.weapon)] = true;
    if (p.kind == Purchase::Kind::Upgrade) {
        profile::TrackLevels& l = b.levels[static_cast<std::size_t>(p.weapon)];
        (p.track == Track::Damage ? l.damage : l.bullets) += 1;
    }
    b.primary = s.carry(b, Slot::Primary);
    b.secondary = s.carry(b, Slot::Secondary);
    return b;
}

// Only the faster of the two weapons counts. With kills of 2.0 and 3.0 seconds, a step that brings
// the slower one to 2.5 gains nothing.
double bestKill(const Armoury& a) { return std::min(a.secondsPerKill(a.primary), a.secondsPerKill(a.secondary)); }

// The reserve must remain after paying: with a kit at 5 gold and a reserve of 15, the player needs
// 20.
std::optional<Purchase> kits(const Armoury& a, std::int32_t keep, std::int32_t goldReserve) {
    if (a.healthKits < keep && a.gold >= healthKitGold() + goldReserve)
        return Purchase{Purchase::Kind::HealthKit, 0, Track::Damage, {healthKitGold(), Currency::Gold}};
    return std::nullopt;
}

class None : public Strategy {
public:
    std::string_view name() const override { return "none"; }
    std::optional<Purchase> next(const Armoury&) const override { return std::nullopt; }
    std::int32_t carry(const Armoury& a, Slot slot) const override {
        return slot == Slot::Primary ? a.primary : a.secondary;
    }
};

class Cheapest : public Strategy {
public:
    std::string_view name() const override { return "cheapest"; }
    std::optional<Purchase> next(const Armoury& a) const override {
        std::optional<Purchase> best;
        for (const Purchase& p : upgradeSteps(a)) {
            if (!affordable(a, p.price)) continue;
            // The currency is compared before the amount, so the order of the Currency enum puts
            // one currency's steps ahead however large their amounts. Equal prices keep the first
            // one listed: primary before secondary, damage before magazine.
            if (!best || std::pair(p.price.currency, p.price.amount) < std::pair(best->price.currency, best->price.amount))
                best = p;
        }
        return best;
    }
};

// Compares a weapon's first-level damage with the present damage of the one carried in the same
// slot, so an upgraded weapon is harder to replace. Buying goes by damage while the inherited
// carry() goes by seconds per kill, so the two can prefer different weapons.
class BestWeapon : public Strategy {
public:
    std::string_view name() const override { return "best-weapon"; }
    std::optional<Purchase> next(const Armoury& a) const override {
        if (auto kit = kits(a, 2, 0)) return kit;
        std::optional<Purchase> best;
        std::int32_t bestDamage = 0;
        for (const Purchase& p : weaponsForSale(a)) {
            const auto info = WeaponCatalogue::byNumber(p.weapon);
            const std::int32_t carried = info->slot == Slot::Primary ? a.primary : a.secondary;
            const std::int32_t firstDamage = info->damageByLevel[0];
            if (!affordable(a, p.price) || firstDamage <= a.damage(carried) || firstDamage <= bestDamage) continue;
            best = p;
            bestDamage = firstDamage;
        }
        return best;
    }
};

class Balanced : public Strategy {
public:
    explicit Balanced(bool watchesVideos) : goldReserve_(watchesVideos ? 0 : energyPackGold()) {}
    std::string_view name() const override { return "balanced"; }
    std::optional<Purchase> next(const Armoury& a) const override {
        if (auto kit = kits(a, 2, goldReserve_)) return kit;
        std::vector<Purchase> choices = upgradeSteps(a);
        for (const Purchase& p : weaponsForSale(a)) choices.push_back(p);
        std::optional<Purchase> best;
        double bestGain = 0;
        // Greedy choice by seconds saved per cash. From 2.0 seconds, a step to 1.5 for 100 cash
        // scores 0.005 and beats a weapon reaching 1.2 for 10 gold, which scores 0.8 / 200 =
        // 0.004.
        const double now = bestKill(a);
        for (const Purchase& p : choices) {
            const std::int32_t reserve = p.price.currency == Currency::Gold ? goldReserve_ : 0;
            if (a.balance(p.price.currency) < p.price.amount + reserve) continue;
            const double gain = (now - bestKill(after(a, p, *this))) / inCash(p.price);
            // The margin turns away purchases that save nothing and differences that are only
            // rounding noise.
            if (gain > bestGain + 1e-12) {
                best = p;
                bestGain = gain;
            }
        }
        if (best) return best;
        if (a.grenades < 2 && a.cash >= grenadeCash())
            return Purchase{Purchase::Kind::Grenade, 0, Track::Damage, {grenadeCash(), Currency::Cash}};
        return std::nullopt;
    }

private:
    std::int32_t goldReserve_;
};

// A player who buys to stay alive as well as to kill faster: kits and grenades kept in stock
// (more as the wallet allows), kill speed weighed against tougher enemies than one that any
// rifle kills in a shot, and, once nothing kills faster, bigger magazines (fewer reloads under
// fire) and a deeper stock of kits.
class Survival : public Strategy {
public:
    explicit Survival(bool watchesVideos) : goldReserve_(watchesVideos ? 0 : energyPackGold()) {}
    std::string_view name() const override { return "survival"; }
    std::optional<Purchase> next(const Armoury& a) const override {
        // The order is the priority: basic stock comes before kill speed, and the deeper stock
        // further down is reached only when no affordable purchase shortens a kill.
        if (auto kit = kits(a, 3, goldReserve_)) return kit;
        if (a.grenades < 3 && a.cash >= grenadeCash())
            return Purchase{Purchase::Kind::Grenade, 0, Track::Damage, {grenadeCash(), Currency::Cash}};
        std::vector<Purchase> choices = upgradeSteps(a);
        for (const Purchase& p : weaponsForSale(a)) choices.push_back(p);
        std::optional<Purchase> best;
        double bestGain = 0;
        const double now = toughKill(a);
        for (const Purchase& p : choices) {
            const std::int32_t reserve = p.price.currency == Currency::Gold ? goldReserve_ : 0;
            if (a.balance(p.price.currency) < p.price.amount + reserve) continue;
            const double gain = (now - toughKill(after(a, p, *this))) / inCash(p.price);
            if (gain > bestGain + 1e-12) {
                best = p;
                bestGain = gain;
            }
        }
        if (best) return best;
        // Takes the first affordable cash step, not the cheapest; the primary weapon is listed
        // first.
        for (const Purchase& p : upgradeSteps(a))
            if (p.track == Track::Bullets && p.price.currency == Currency::Cash && affordable(a, p.price)) return p;
        // The extra stock asks for a fuller wallet. With kits at 5 gold and a reserve of 15, a kit
        // needs 5 + 15 + 10 = 30 gold; a grenade needs four times its price, so three prices are
        // left over.
        if (auto kit = kits(a, 6, goldReserve_ + 2 * healthKitGold())) return kit;
        if (a.grenades < 6 && a.cash >= 4 * grenadeCash())
            return Purchase{Purchase::Kind::Grenade, 0, Track::Damage, {grenadeCash(), Currency::Cash}};
        return std::nullopt;
    }

private:
    std::int32_t goldReserve_;
    // The seconds of the best carried weapon against an enemy of 100, 250 and 600 hit points.
    static double toughKill(const Armoury& a) {
        // The faster weapon is picked for each enemy separately. Times of 1, 2, 5 and 0.5, 3, 6
        // give 0.5 + 2 + 5 = 7.5.
        double total = 0;
        for (double hp : {100.0, 250.0, 600.0})
            total += std::min(a.secondsPerKill(a.primary, hp), a.secondsPerKill(a.secondary, hp));
        return total;
    }
};

}  // namespace

// Starts from the equipped weapon and asks for a clear improvement, so a tie never swaps weapons.
std::int32_t Strategy::carry(const Armoury& a, Slot slot) const {
    std::int32_t best = slot == Slot::Primary ? a.primary : a.secondary;
    for (const profile::WeaponInfo& w : WeaponCatalogue::inSlot(slot))
        if (a.owned[static_cast<std::size_t>(w.number)] && a.secondsPerKill(w.number) < a.secondsPerKill(best) - 1e-9)
            best = w.number;
    return best;
}

// Names must match exactly, and an unknown one gives null, which the caller has to check. A new
// strategy needs an entry both here and in names().
std::unique_ptr<Strategy> Strategy::named(std::string_view name, bool watchesVideos) {
    if (name == "none") return std::make_unique<None>();
    if (name == "cheapest") return std::make_unique<Cheapest>();
    if (name == "best-weapon") return std::make_unique<BestWeapon>();
    if (name == "balanced") return std::make_unique<Balanced>(watchesVideos);
    if (name == "survival") return std::make_unique<Survival>(watchesVideos);
    return nullptr;
}

const std::vector<std::string>& Strategy::names() {
    static const std::vector<std::string> all = {"none", "cheapest", "best-weapon", "balanced", "survival"};
    return all;
}

}  // namespace autoplay
