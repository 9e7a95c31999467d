#pragma once

#include <cstdint>

#include "platform/fps/EnemyAttack.h"

namespace mission {

// How hard the enemies of a mission fight back. The catalogue has no difficulty of its own, but
// its pages do: the health objectives fall from 60 % to 20 % and the rows grow longer from page
// to page, so each page of ten missions hits harder than the one before. A number outside 1 to
// 30 plays as the first page.
class EnemyAttackTable {
public:
    static fps::AttackRules forMission(std::int32_t mission);
};

}  // namespace mission
