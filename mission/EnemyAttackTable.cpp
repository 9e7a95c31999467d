#include "mission/EnemyAttackTable.h"

#include "platform/RunStatics.h"

namespace mission {

namespace {
// What every run starts from: the game's values, or a tool's tuning while it plays with one.
EnemyAttackValues gEveryRun;
platform::RunStatic<EnemyAttackValues> gValues([] { return gEveryRun; });
}  // namespace

fps::AttackRules EnemyAttackTable::forMission(std::int32_t mission) {
    const int page = mission >= 1 && mission <= 30 ? (mission - 1) / 10 : 0;
    const EnemyAttackValues& values = gValues.get();
    return {values.range, values.interval, values.reaction, values.damageByPage[static_cast<std::size_t>(page)]};
}

const EnemyAttackValues& EnemyAttackTable::values() { return gValues.get(); }

void EnemyAttackTable::replaceForThisRun(const EnemyAttackValues& values) { gValues = values; }

void EnemyAttackTable::useForEveryRun(const EnemyAttackValues& values) {
    gEveryRun = values;
    gValues = values;
}

void EnemyAttackTable::useGameValues() {
    gEveryRun = EnemyAttackValues{};
    gValues = gEveryRun;
}

}  // namespace mission
