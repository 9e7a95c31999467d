/*
 * Writes the command text for a long run of purchases, and later works out from a profile's stored
 * entries how many of them that state holds. The constructor turns the start amounts and the
 * weapon list into a script; count runs the same sums backwards with the same constants and list,
 * so a change to one side needs the other to follow. startedFrom is the rough test for whether a
 * state has the start amounts at all, which count takes for granted.
 */
#include "tests/reliability/PurchaseWorkload.h"

#include <array>
#include <string_view>
#include <variant>

#include "profile/ProfileKeys.h"
#include "profile/WeaponCatalogue.h"

namespace killtest {

namespace keys = profile::keys;

namespace {

// In the order bought; the last four are on the sniper tab.
constexpr std::array<std::string_view, 8> kWeaponsBought{"AK47", "M4", "C46", "MK16", "S32A", "KSR29", "DragonOv", "MSR"};
constexpr std::size_t kFirstSniper = 4;

// The first entry with the key decides. A missing key and a value of another type both give
// nullopt, so callers cannot tell them apart.
std::optional<std::int32_t> intAt(const std::vector<platform::StoredEntry>& entries, std::string_view key) {
    for (const auto& entry : entries)
        if (entry.key == key) {
            if (const auto* number = std::get_if<std::int32_t>(&entry.value)) return *number;
            return std::nullopt;
        }
    return std::nullopt;
}

std::string line(std::string_view command) { return std::string(command) + "\n"; }

}  // namespace

PurchaseWorkload::PurchaseWorkload(int energyPurchases) : energyPurchases_(energyPurchases) {
    script_ += line("press MainMenuManager._CollectFirstTimeRewardButton");
    script_ += line("profile set " + std::string(keys::kGold) + " " + std::to_string(kStartGold));
    script_ += line("profile set " + std::string(keys::kCash) + " " + std::to_string(kStartCash));
    script_ += line("profile set " + std::string(keys::kEnergy) + " " + std::to_string(kStartEnergy));
    // Spreads the weapons evenly: 90 purchases give 10, so weapons follow purchases 10, 20 and on
    // to 80. Fewer than 9 purchases give 0, and then no weapon is bought.
    const int weaponEvery = energyPurchases / static_cast<int>(kWeaponsBought.size() + 1);
    std::size_t nextWeapon = 0;
    for (int i = 1; i <= energyPurchases; ++i) {
        script_ += line("press MainMenuManager._EnergyShopButton");
        script_ += line("press MainMenuManager._BuyEnergyButton");
        script_ += line("frames 1");
        // The zero test must come before the modulo. The list can run out before the loop does:
        // 100 purchases give a step of 11, and the ninth multiple, 99, finds no weapon left.
        if (weaponEvery > 0 && i % weaponEvery == 0 && nextWeapon < kWeaponsBought.size()) {
            script_ += line("press MainMenuManager._WeaponShopButton");
            if (nextWeapon >= kFirstSniper) script_ += line("press WeaponShopManager._SniperButton");
            script_ += line("press WeaponShopManager._BuyButton " + std::string(kWeaponsBought[nextWeapon]));
            script_ += line("press MainMenuManager._BackToMainMenu");
            ++nextWeapon;
        }
    }
}

bool PurchaseWorkload::startedFrom(const std::vector<platform::StoredEntry>& entries) {
    // Gold only falls from the known amount once it is set; before, the player has a new player's 20.
    const auto gold = intAt(entries, keys::kGold);
    const auto cash = intAt(entries, keys::kCash);
    // Half is only a margin, so the spending has to stay below it. On energy alone, 3333 purchases
    // leave 50005 gold and pass, while one more leaves 49990 and the state no longer counts as
    // started.
    return gold && cash && *gold > kStartGold / 2 && *cash > kStartCash / 2;
}

std::optional<PurchaseCount> PurchaseWorkload::count(const std::vector<platform::StoredEntry>& entries,
                                                     std::string& fault) {
    const auto gold = intAt(entries, keys::kGold);
    const auto cash = intAt(entries, keys::kCash);
    const auto energy = intAt(entries, keys::kEnergy);
    if (!gold || !cash || !energy) {
        fault = "GOLD, CASH or ENERGY is missing or not a number";
        return std::nullopt;
    }
    PurchaseCount counted;
    std::int64_t goldForWeapons = 0;
    std::int64_t cashForWeapons = 0;
    for (std::string_view name : kWeaponsBought) {
        // Only the integer 1 means owned. Anything else is left out of the sums.
        if (intAt(entries, name).value_or(0) != 1) continue;
        counted.weaponsOwned.emplace_back(name);
        // Both lookups are dereferenced unchecked, so each name in kWeaponsBought must be in the
        // catalogue and have a price.
        const profile::Price price = *profile::WeaponCatalogue::byName(name)->price;
        (price.currency == profile::Currency::Gold ? goldForWeapons : cashForWeapons) += price.amount;
    }
    const std::int64_t energyGained = std::int64_t{*energy} - kStartEnergy;
    const std::string amounts = "GOLD " + std::to_string(*gold) + ", CASH " + std::to_string(*cash) + ", ENERGY " +
                                std::to_string(*energy) + ", " + std::to_string(counted.weaponsOwned.size()) +
                                " weapons owned";
    // The sign needs its own test because -50 % 50 is 0. Energy 150 is three purchases; 130 leaves
    // 30 over and is a fault.
    if (energyGained < 0 || energyGained % kEnergyPerPurchase != 0) {
        fault = "energy is not a whole number of purchases (" + amounts + ")";
        return std::nullopt;
    }
    counted.energyPurchases = static_cast<std::int32_t>(energyGained / kEnergyPerPurchase);
    // Three energy purchases and no gold weapon must leave 100000 - 45 = 99955 gold. The sums are
    // in 64 bits so that no stored value can overflow them.
    if (std::int64_t{kStartGold} - *gold != std::int64_t{counted.energyPurchases} * kEnergyPriceInGold + goldForWeapons) {
        fault = "gold and energy disagree on the purchases (" + amounts + ")";
        return std::nullopt;
    }
    if (std::int64_t{kStartCash} - *cash != cashForWeapons) {
        fault = "cash does not match the weapons owned (" + amounts + ")";
        return std::nullopt;
    }
    return counted;
}

}  // namespace killtest
