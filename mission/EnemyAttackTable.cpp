#include "mission/EnemyAttackTable.h"

#include "platform/RunStatics.h"

namespace mission {

namespace {
EnemyAttackValues gValues;
platform::RunStatic resetValues([] { gValues = EnemyAttackValues{}; });
}  // namespace

fps::AttackRules EnemyAttackTable::forMission(std::int32_t mission) {
    const int page = mission >= 1 && mission <= 30 ? (mission - 1) / 10 : 0;
    return {gValues.range, gValues.interval, gValues.reaction, gValues.damageByPage[static_cast<std::size_t>(page)]};
}

const EnemyAttackValues& EnemyAttackTable::values() { return gValues; }

void EnemyAttackTable::replaceForThisRun(const EnemyAttackValues& values) { gValues = values; }

}  // namespace mission
