/*
 * Spends a run's money and time between missions: it earns the energy to start a level, buys and
 * equips weapons in the shop, and buys grenades and health kits in the briefing. The strategy
 * names the next purchase, the routes carry it out, and the profile is read again afterwards, so a
 * purchase in the shop or the briefing is booked on the mission's row only if something changed.
 * The strategy's purchases come one at a time, and the shop and the briefing each stop at the
 * first one that belongs to the other.
 */
#include "tools/autoplay/Shopper.h"

#include <string>

#include "profile/EconomyCatalogue.h"
#include "tools/autoplay/Stuck.h"

namespace autoplay {

using profile::Slot;
using profile::WeaponCatalogue;

namespace {

constexpr std::int64_t kFreeSpinSeconds = 12 * 3600;
// Bounds both buying loops, so a strategy that keeps naming purchases cannot hold the run forever.
constexpr std::int32_t kMostPurchases = 60;

// The economy's prices as the game charges them this run (a tuning changes them).
std::int32_t missionEnergy() { return profile::EconomyCatalogue::values().energyPerMission; }
std::int32_t energyPackGold() { return profile::EconomyCatalogue::values().energyPriceInGold; }

bool boughtInBriefing(const Purchase& p) { return p.kind == Purchase::Kind::Grenade || p.kind == Purchase::Kind::HealthKit; }

}  // namespace

bool Shopper::canStart() { return Armoury::read(driver_.profile()).energy >= missionEnergy(); }

void Shopper::spinWhenFree() {
    const std::int64_t now = driver_.deviceUnixSeconds();
    // A negative lastFreeSpin_ means no spin yet. The time moves on only when a spin succeeds, so
    // a failed one can be tried again at once.
    if (lastFreeSpin_ >= 0 && now - lastFreeSpin_ < kFreeSpinSeconds) return;
    FlowScope flow(driver_, Flow::Spin);
    if (routes_.spinFreeWheel()) lastFreeSpin_ = now;
}

void Shopper::ensureEnergy(MissionRow& row) {
    // Each pass tries one way to get energy and then tests again, since a single gain may not be
    // enough. The order is video, pack for gold, free spin, and last a new day.
    for (int tries = 0; !canStart(); ++tries) {
        if (tries > 400) throw Stuck{"out of energy with no way to earn it"};
        routes_.backToMainMenu();
        // At 100 percent or with videos off, pick is not called at all; otherwise it decides anew
        // on each pass.
        const bool watches = !options_.noVideos && (model_.videoPercent >= 100 || pick(100) < model_.videoPercent);
        if (watches) {
            FlowScope flow(driver_, Flow::Video);
            routes_.watchEnergyVideo();
            book_.videoWatched();
            continue;
        }
        if (Armoury::read(driver_.profile()).gold >= energyPackGold()) {
            FlowScope flow(driver_, Flow::EnergyPack);
            routes_.buyEnergyPack();
            Bookkeeping::bought(row, std::to_string(profile::EconomyCatalogue::values().energyBought) + " energy");
            continue;
        }
        // A spin may be refused or bring no energy, so the amount is compared. Any gain goes back
        // to the test before a day is given up.
        const std::int32_t before = Armoury::read(driver_.profile()).energy;
        spinWhenFree();
        if (Armoury::read(driver_.profile()).energy > before) continue;
        pacing_.nextDay();
        spinWhenFree();
    }
}

void Shopper::equipBest(const Armoury& a) {
    for (Slot slot : {Slot::Primary, Slot::Secondary}) {
        const std::int32_t carried = slot == Slot::Primary ? a.primary : a.secondary;
        const std::int32_t best = strategy_.carry(a, slot);
        // The strategy's number must be one the catalogue knows, as the result is used directly.
        if (best != carried) routes_.equip(*WeaponCatalogue::byNumber(best));
    }
}

void Shopper::shop(MissionRow& row) {
    Armoury a = Armoury::read(driver_.profile());
    std::optional<Purchase> next = strategy_.next(a);
    // A better weapon already owned is reason enough for a visit, even with nothing to buy.
    const bool changesCarry =
        strategy_.carry(a, Slot::Primary) != a.primary || strategy_.carry(a, Slot::Secondary) != a.secondary;
    if ((!next || boughtInBriefing(*next)) && !changesCarry) return;
    routes_.openWeaponShop();
    // The armoury must be read before the strategy is asked again, or it would choose by the money
    // held before the last purchase.
    for (int n = 0; n < kMostPurchases && next; ++n, a = Armoury::read(driver_.profile()), next = strategy_.next(a)) {
        if (boughtInBriefing(*next)) break;
        const profile::WeaponInfo weapon = *WeaponCatalogue::byNumber(next->weapon);
        FlowScope flow(driver_, next->kind == Purchase::Kind::Weapon ? Flow::Weapon : Flow::Upgrade);
        const bool pressed = next->kind == Purchase::Kind::Weapon ? routes_.buyWeapon(weapon)
                                                                  : routes_.upgradeWeapon(weapon, next->track);
        if (!pressed) break;
        driver_.idle(2);
        const Armoury after = Armoury::read(driver_.profile());
        // Stopping here also prevents a loop, since the strategy would likely name the same
        // purchase for the same armoury.
        if (after.cash == a.cash && after.gold == a.gold) break;  // the shop did not sell it
        Bookkeeping::bought(row, next->describe());
        equipBest(after);
    }
    // Needed as well when nothing was bought or the loop broke off early.
    equipBest(Armoury::read(driver_.profile()));
    routes_.backToMainMenu();
}

void Shopper::briefingPurchases(MissionRow& row) {
    for (int n = 0; n < kMostPurchases; ++n) {
        const Armoury before = Armoury::read(driver_.profile());
        std::optional<Purchase> next = strategy_.next(before);
        if (!next || !boughtInBriefing(*next)) return;
        const bool grenade = next->kind == Purchase::Kind::Grenade;
        FlowScope flow(driver_, grenade ? Flow::GrenadePurchase : Flow::HealthKitPurchase);
        grenade ? routes_.buyGrenadeInBriefing() : routes_.buyHealthKitInBriefing();
        driver_.idle(1);
        const Armoury after = Armoury::read(driver_.profile());
        // Counts are compared here, not money: going from 2 grenades to 3 is a purchase, while
        // equal counts end the buying with the briefing left.
        if (after.grenades == before.grenades && after.healthKits == before.healthKits) {
            routes_.backToMainMenu();  // a shop opened instead: the player could not pay
            return;
        }
        Bookkeeping::bought(row, next->describe());
    }
}

}  // namespace autoplay
