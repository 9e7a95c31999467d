#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/KeyValueStore.h"

namespace killtest {

// What a profile state says about the workload's purchases.
struct PurchaseCount {
    std::int32_t energyPurchases = 0;
    std::vector<std::string> weaponsOwned;  // of those the workload buys
};

// The commands fed to `campaign play`: the first-time reward, then currencies set to known
// amounts, then energy bought with gold over and over with frames between, and now and then
// a weapon bought with cash or gold. The same text every time, so every run commits the same
// states at the same frames.
class PurchaseWorkload {
public:
    static constexpr std::int32_t kStartGold = 100000;
    static constexpr std::int32_t kStartCash = 100000;
    static constexpr std::int32_t kStartEnergy = 0;
    // The energy shop's price: 15 gold for 50 energy.
    static constexpr std::int32_t kEnergyPriceInGold = 15;
    static constexpr std::int32_t kEnergyPerPurchase = 50;

    explicit PurchaseWorkload(int energyPurchases);

    const std::string& script() const { return script_; }
    int energyPurchases() const { return energyPurchases_; }

    // Whether the state is at or past the line that sets the known amounts.
    static bool startedFrom(const std::vector<platform::StoredEntry>& entries);
    // The purchases a state holds, or what is wrong with it: gold and energy must agree on
    // one count of energy purchases, and cash and gold must have paid for exactly the
    // weapons owned.
    static std::optional<PurchaseCount> count(const std::vector<platform::StoredEntry>& entries, std::string& fault);

private:
    int energyPurchases_;
    std::string script_;
};

}  // namespace killtest
