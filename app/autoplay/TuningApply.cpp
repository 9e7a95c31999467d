// Where a tuning's values go in the game: the one file that knows which catalogue holds what.
#include "app/autoplay/Tuning.h"

#include "frontend/DailyRewardManager.h"
#include "frontend/MainMenuManager.h"
#include "frontend/MissionSelectionManager.h"
#include "frontend/SpinWheelManager.h"
#include "mission/EnemyAttackTable.h"
#include "profile/ProfileKeys.h"

namespace autoplay {

namespace {

profile::Price rewardPrice(const frontend::DailyRewardManager::Reward& r) {
    return {r.amount, r.currencyKey == profile::keys::kGold ? profile::Currency::Gold : profile::Currency::Cash};
}

std::int32_t payout(frontend::SpinWheelManager::Prize prize) {
    const auto p = frontend::SpinWheelManager::payoutOf(prize);
    return p ? p->amount : 0;
}

}  // namespace

// NOT YET IN A CATALOGUE: the economy's values are constants of the menus' controllers and the
// attack is the mission's own table; read here from where they are, so that the tuning prints
// the game's values, until they move into catalogues that a run can set.
Economy defaultEconomy() {
    using frontend::MainMenuManager;
    using frontend::MissionSelectionManager;
    using frontend::SpinWheelManager;
    using Prize = SpinWheelManager::Prize;
    Economy e;
    e.energyPerMission = MissionSelectionManager::kEnergyPerMission;
    e.energyPackGold = MainMenuManager::kEnergyPriceInGold;
    e.energyPackEnergy = MainMenuManager::kEnergyBought;
    e.spinGold = SpinWheelManager::kSpinPriceInGold;
    e.freeSpinHours = static_cast<std::int32_t>(SpinWheelManager::kFreeSpinWaitSeconds / 3600);
    e.grenadeCash = MissionSelectionManager::kGrenadePriceInCash;
    e.healthKitGold = MissionSelectionManager::kHealthKitPriceInGold;
    e.videoCash = MainMenuManager::kFreeCashAmount;
    e.videoGold = MainMenuManager::kFreeGoldAmount;
    e.videoEnergy = MainMenuManager::kFreeEnergyAmount;
    e.startCash = MainMenuManager::kStartingCash;
    e.startGold = MainMenuManager::kStartingGold;
    e.startGrenades = MainMenuManager::kStartingGrenades;
    e.startHealthKits = MainMenuManager::kStartingHealthKits;
    e.startEnergy = MainMenuManager::kStartingEnergy;
    for (int d = 1; d <= frontend::DailyRewardManager::kDays; ++d)
        e.daily[static_cast<std::size_t>(d - 1)] = rewardPrice(frontend::DailyRewardManager::rewardOf(d));
    e.wheelEnergy = payout(Prize::Energy);
    e.wheelGold = payout(Prize::Gold);
    e.wheelCash = payout(Prize::Cash);
    e.wheelGrenades = payout(Prize::Grenade);
    return e;
}

EnemyAttackValues defaultAttack() {
    const fps::AttackRules first = mission::EnemyAttackTable::forMission(1);
    return {first.range,
            first.interval,
            first.reaction,
            {first.damage, mission::EnemyAttackTable::forMission(11).damage,
             mission::EnemyAttackTable::forMission(21).damage}};
}

std::string unappliedValues(const Tuning& tuning) {
    // NOT YET IN A CATALOGUE: refused rather than ignored, so that no run claims a value it did
    // not play with.
    if (!(tuning.economy == defaultEconomy()))
        return "economy: the economy's values are fixed in this build; a tuning may give them only as they are";
    if (!(tuning.attack == defaultAttack()))
        return "enemy_attack: the enemies' attack is fixed in this build; a tuning may give it only as it is";
    return {};
}

TunedCatalogues::TunedCatalogues(const Tuning& tuning) {
    profile::WeaponCatalogue::useTable(tuning.weapons);
    profile::MissionCatalogue::useTable(tuning.missions);
}

TunedCatalogues::~TunedCatalogues() {
    profile::WeaponCatalogue::useFixedTable();
    profile::MissionCatalogue::useFixedTable();
}

}  // namespace autoplay
