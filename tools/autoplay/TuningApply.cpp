// Where a tuning's values go in the game: the one file that knows which catalogue holds what.
#include "tools/autoplay/Tuning.h"

#include "frontend/SpinWheelManager.h"
#include "mission/EnemyAttackTable.h"
#include "profile/EconomyCatalogue.h"
#include "profile/ProfileKeys.h"

namespace autoplay {

namespace {

// Any key other than gold is read as cash, so only goods of those two kinds survive the trip
// through here and back through goodsOf().
profile::Price priceOf(const profile::Goods& g) {
    return {g.amount, g.key == profile::keys::kGold ? profile::Currency::Gold : profile::Currency::Cash};
}

profile::Goods goodsOf(const profile::Price& p) {
    return {p.currency == profile::Currency::Gold ? profile::keys::kGold : profile::keys::kCash, p.amount};
}

// The mirror of valuesOf(): a field added to one has to be added to the other, or a tuned value
// would be lost on its way to the game.
Economy economyOf(const profile::EconomyValues& v) {
    Economy e;
    e.energyPerMission = v.energyPerMission;
    e.energyPackGold = v.energyPriceInGold;
    e.energyPackEnergy = v.energyBought;
    e.spinGold = v.spinPriceInGold;
    // Taken from the wheel's own constant, not from v; the whole-number division drops any part of
    // an hour.
    e.freeSpinHours = static_cast<std::int32_t>(frontend::SpinWheelManager::kFreeSpinWaitSeconds / 3600);
    e.grenadeCash = v.grenadePriceInCash;
    e.healthKitGold = v.healthKitPriceInGold;
    e.videoCash = v.freeVideoCash;
    e.videoGold = v.freeVideoGold;
    e.videoEnergy = v.freeVideoEnergy;
    e.startCash = v.startingCash;
    e.startGold = v.startingGold;
    e.startGrenades = v.startingGrenades;
    e.startHealthKits = v.startingHealthKits;
    e.startEnergy = v.startingEnergy;
    for (std::size_t d = 0; d < e.daily.size(); ++d) e.daily[d] = priceOf(v.dailyRewards[d]);
    e.wheelEnergy = v.wheelEnergy.amount;
    e.wheelGold = v.wheelGold.amount;
    e.wheelCash = v.wheelCash.amount;
    e.wheelGrenades = v.wheelGrenade.amount;
    return e;
}

// Starts from the game's default values, so whatever is not assigned below keeps its default. The
// free spin's hours have no place here, which is why unappliedValues() checks them.
profile::EconomyValues valuesOf(const Economy& e) {
    profile::EconomyValues v;
    v.energyPerMission = e.energyPerMission;
    v.energyPriceInGold = e.energyPackGold;
    v.energyBought = e.energyPackEnergy;
    v.spinPriceInGold = e.spinGold;
    v.grenadePriceInCash = e.grenadeCash;
    v.healthKitPriceInGold = e.healthKitGold;
    v.freeVideoCash = e.videoCash;
    v.freeVideoGold = e.videoGold;
    v.freeVideoEnergy = e.videoEnergy;
    v.startingCash = e.startCash;
    v.startingGold = e.startGold;
    v.startingGrenades = e.startGrenades;
    v.startingHealthKits = e.startHealthKits;
    v.startingEnergy = e.startEnergy;
    for (std::size_t d = 0; d < e.daily.size(); ++d) v.dailyRewards[d] = goodsOf(e.daily[d]);
    // Only the amounts of the wheel's prizes are tuned; what each prize is stays as the default
    // has it.
    v.wheelEnergy.amount = e.wheelEnergy;
    v.wheelGold.amount = e.wheelGold;
    v.wheelCash.amount = e.wheelCash;
    v.wheelGrenade.amount = e.wheelGrenades;
    return v;
}

}  // namespace

// Built from fresh default values rather than those in force, so the answer stays the same while a
// tuning is installed.
Economy defaultEconomy() { return economyOf(profile::EconomyValues{}); }

EnemyAttackValues defaultAttack() {
    const mission::EnemyAttackValues v;
    // Filled by position, so the order must match the fields of the tuning's EnemyAttackValues.
    return {v.range, v.interval, v.reaction, v.damageByPage};
}

std::string unappliedValues(const Tuning& tuning) {
    // The free spin's wait is the wheel's own rule (its countdown reads it), not a catalogue's
    // value: refused rather than ignored, so that no run claims a value it did not play with.
    if (tuning.economy.freeSpinHours != defaultEconomy().freeSpinHours)
        return "economy.spin.free_every_hours: the free spin's wait is fixed in this build; a tuning may give it only as it is";
    return {};
}

TuningRead readPlayableTuning(const std::filesystem::path& path) {
    // A failed read passes through with its own error. A tuning that holds a value the game cannot
    // take is dropped and replaced by the reason, headed by the path, so a caller need only check
    // whether there is a tuning.
    TuningRead read = readTuningFile(path, Tuning::defaults());
    if (read.tuning)
        if (std::string why = unappliedValues(*read.tuning); !why.empty()) return {std::nullopt, path.string() + ": " + why};
    return read;
}

// Installs the tuning in catalogues shared by the whole program, where it stays in force until
// this object is destroyed. Anything that reads prices or tables for a tuned run must do so within
// that lifetime.
TunedCatalogues::TunedCatalogues(const Tuning& tuning) {
    profile::WeaponCatalogue::useTable(tuning.weapons);
    profile::MissionCatalogue::useTable(tuning.missions);
    profile::EconomyCatalogue::useForEveryRun(valuesOf(tuning.economy));
    const EnemyAttackValues& a = tuning.attack;
    mission::EnemyAttackValues attack;
    attack.range = a.range;
    attack.interval = a.interval;
    attack.reaction = a.reaction;
    attack.damageByPage = a.damageByPage;
    mission::EnemyAttackTable::useForEveryRun(attack);
}

// Goes back to the game's own values, not to those in force before. Two of these objects must
// therefore not overlap: the first to go would end the other's tuning too.
TunedCatalogues::~TunedCatalogues() {
    profile::WeaponCatalogue::useFixedTable();
    profile::MissionCatalogue::useFixedTable();
    profile::EconomyCatalogue::useGameValues();
    mission::EnemyAttackTable::useGameValues();
}

}  // namespace autoplay
