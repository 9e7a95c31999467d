#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace autoplay {

// What the player holds that the economy moves.
enum class Holding { Cash, Gold, Energy, Grenades, HealthKits };
inline constexpr std::size_t kHoldings = 5;
using Holdings = std::array<std::int32_t, kHoldings>;

// What the player was doing when a holding changed: the ledger's kinds of income and spending.
// Start is the game's first start on a new profile: its grant and the first-time reward.
enum class Flow { Other, Start, Mission, Daily, Spin, Video, EnergyPack, Weapon, Upgrade, GrenadePurchase, HealthKitPurchase };

// Where each currency of a mission came from and went, by kind: a column per kind and holding
// that moves, each a source or a sink. A change seen in no known column is kept in `other`, so
// that start + sources - sinks + other = end always holds and `other` shows what is not known.
class Ledger {
public:
    struct Column {
        const char* name;  // "daily_cash": the kind, then the holding
        Flow flow;
        Holding holding;
        bool source;
    };
    static const std::vector<Column>& columns();
    static const std::array<const char*, kHoldings>& holdingNames();  // cash, gold, energy, grenades, kits

    void record(Flow flow, Holding holding, std::int32_t change);
    std::int32_t amount(std::size_t column) const { return amounts_[column]; }
    void setAmount(std::size_t column, std::int32_t value) { amounts_[column] = value; }
    std::int32_t other(Holding h) const { return other_[static_cast<std::size_t>(h)]; }
    void setOther(Holding h, std::int32_t value) { other_[static_cast<std::size_t>(h)] = value; }
    // start + sources - sinks + other for a holding.
    std::int32_t expectedEnd(Holding h, std::int32_t start) const;

private:
    std::vector<std::int32_t> amounts_ = std::vector<std::int32_t>(columns().size());
    Holdings other_{};
};

}  // namespace autoplay
