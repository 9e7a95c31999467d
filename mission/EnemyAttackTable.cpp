#include "mission/EnemyAttackTable.h"

#include "platform/RunStatics.h"

namespace mission {

namespace {
// What every run starts from: the game's values, or a tool's tuning while it plays with one.
EnemyAttackValues gEveryRun;
EnemyAttackValues gValues;
platform::RunStatic resetValues([] { gValues = gEveryRun; });
}  // namespace

fps::AttackRules EnemyAttackTable::forMission(std::int32_t mission) {
    const int page = mission >= 1 && mission <= 30 ? (mission - 1) / 10 : 0;
    return {gValues.range, gValues.interval, gValues.reaction, gValues.damageByPage[static_cast<std::size_t>(page)]};
}

const EnemyAttackValues& EnemyAttackTable::values() { return gValues; }

void EnemyAttackTable::replaceForThisRun(const EnemyAttackValues& values) { gValues = values; }

void EnemyAttackTable::useForEveryRun(const EnemyAttackValues& values) { gEveryRun = gValues = values; }

void EnemyAttackTable::useGameValues() { gEveryRun = gValues = EnemyAttackValues{}; }

}  // namespace mission
