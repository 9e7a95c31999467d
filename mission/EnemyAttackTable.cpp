#include "mission/EnemyAttackTable.h"

namespace mission {

namespace {
// Damage per shot on pages 1, 2 and 3; range, rate and reaction are the same on every page.
constexpr float kDamageByPage[] = {2, 3, 4};
constexpr float kRange = 40;
constexpr float kInterval = 2.5f;
constexpr float kReaction = 1;
}  // namespace

fps::AttackRules EnemyAttackTable::forMission(std::int32_t mission) {
    const int page = mission >= 1 && mission <= 30 ? (mission - 1) / 10 : 0;
    return {kRange, kInterval, kReaction, kDamageByPage[page]};
}

}  // namespace mission
