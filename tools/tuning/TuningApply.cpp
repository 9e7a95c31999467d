// Where a tuning's values go in the game: the one file that knows which catalogue holds what.
#include "tools/tuning/Tuning.h"

#include "frontend/SpinWheelManager.h"

namespace tuning {

std::int32_t gameFreeSpinHours() {
    return static_cast<std::int32_t>(frontend::SpinWheelManager::kFreeSpinWaitSeconds / 3600);
}

std::string unappliedValues(const Tuning& tuning) {
    // Refused rather than ignored, so that no run claims a value it did not play with.
    if (tuning.freeSpinHours != gameFreeSpinHours())
        return "economy.spin.free_every_hours: the free spin's wait is fixed in this build; a tuning may give it only as it is";
    return {};
}

TuningRead readPlayableTuning(const std::filesystem::path& path) {
    TuningRead read = readTuningFile(path, Tuning::defaults());
    if (read.tuning)
        if (std::string why = unappliedValues(*read.tuning); !why.empty()) return {std::nullopt, path.string() + ": " + why};
    return read;
}

TunedCatalogues::TunedCatalogues(const Tuning& tuning) {
    profile::WeaponCatalogue::useTable(tuning.weapons);
    profile::MissionCatalogue::useTable(tuning.missions);
    profile::EconomyCatalogue::useForEveryRun(tuning.economy);
    mission::EnemyAttackTable::useForEveryRun(tuning.attack);
}

TunedCatalogues::~TunedCatalogues() {
    profile::WeaponCatalogue::useFixedTable();
    profile::MissionCatalogue::useFixedTable();
    profile::EconomyCatalogue::useGameValues();
    mission::EnemyAttackTable::useGameValues();
}

}  // namespace tuning
