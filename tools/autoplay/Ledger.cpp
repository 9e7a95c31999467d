/*
 * Sorts each change of a holding into a column chosen by flow, holding and direction, and adds the
 * columns up again to say what the holding should be at the end. The table in `columns` drives
 * both: its position is the index into `amounts_`, which is sized from it. Column amounts are
 * stored without a sign, the `source` flag supplying it, while changes that match no column keep
 * their sign in `other_`.
 */
#include "tools/autoplay/Ledger.h"

namespace autoplay {

const std::vector<Ledger::Column>& Ledger::columns() {
    using F = Flow;
    using H = Holding;
    // `amount` and `setAmount` take a position in this list, so moving or inserting a row changes
    // which column an index means. A flow that both gives and takes one holding has two rows, as
    // Spin has for gold.
    static const std::vector<Column> list = {
        {"start_cash", F::Start, H::Cash, true},
        {"start_gold", F::Start, H::Gold, true},
        {"start_energy", F::Start, H::Energy, true},
        {"start_grenades", F::Start, H::Grenades, true},
        {"start_kits", F::Start, H::HealthKits, true},
        {"mission_cash", F::Mission, H::Cash, true},
        {"mission_gold", F::Mission, H::Gold, true},
        {"mission_energy", F::Mission, H::Energy, false},
        {"daily_cash", F::Daily, H::Cash, true},
        {"daily_gold", F::Daily, H::Gold, true},
        {"spin_cash", F::Spin, H::Cash, true},
        {"spin_gold", F::Spin, H::Gold, true},
        {"spin_energy", F::Spin, H::Energy, true},
        {"spin_grenades", F::Spin, H::Grenades, true},
        {"spin_paid_gold", F::Spin, H::Gold, false},
        {"video_cash", F::Video, H::Cash, true},
        {"video_gold", F::Video, H::Gold, true},
        {"video_energy", F::Video, H::Energy, true},
        {"energy_pack_energy", F::EnergyPack, H::Energy, true},
        {"energy_pack_gold", F::EnergyPack, H::Gold, false},
        {"weapons_cash", F::Weapon, H::Cash, false},
        {"weapons_gold", F::Weapon, H::Gold, false},
        {"upgrades_cash", F::Upgrade, H::Cash, false},
        {"upgrades_gold", F::Upgrade, H::Gold, false},
        {"grenades_bought", F::GrenadePurchase, H::Grenades, true},
        {"grenades_cash", F::GrenadePurchase, H::Cash, false},
        {"kits_bought", F::HealthKitPurchase, H::HealthKits, true},
        {"kits_gold", F::HealthKitPurchase, H::Gold, false},
        {"grenades_used", F::Mission, H::Grenades, false},
        {"kits_used", F::Mission, H::HealthKits, false},
    };
    return list;
}

const std::array<const char*, kHoldings>& Ledger::holdingNames() {
    // In the order of the `Holding` enum, one name for each.
    static const std::array<const char*, kHoldings> names = {"cash", "gold", "energy", "grenades", "kits"};
    return names;
}

void Ledger::record(Flow flow, Holding holding, std::int32_t change) {
    if (change == 0) return;
    const std::vector<Column>& list = columns();
    // A change of -5 gold under Spin passes over spin_gold, a source, and adds 5 to
    // spin_paid_gold. A loss of cash under Mission finds no sink and lands in `other_` as a
    // negative number.
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].flow == flow && list[i].holding == holding && list[i].source == (change > 0)) {
            amounts_[i] += change > 0 ? change : -change;
            return;
        }
    other_[static_cast<std::size_t>(holding)] += change;
}

// Starting from 100 cash with 50 in daily_cash, 120 in weapons_cash and -10 in other, the end is
// 100 - 10 + 50 - 120 = 20. Comparing this with the real holding shows whether a change went
// unrecorded.
std::int32_t Ledger::expectedEnd(Holding h, std::int32_t start) const {
    std::int32_t end = start + other(h);
    const std::vector<Column>& list = columns();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].holding == h) end += list[i].source ? amounts_[i] : -amounts_[i];
    return end;
}

}  // namespace autoplay
