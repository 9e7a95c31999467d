#pragma once

#include <array>
#include <cstdint>

#include "platform/fps/EnemyAttack.h"

namespace mission {

// How hard the enemies fight back, with the game's own values as defaults: what a designer
// balances for the missions' difficulty.
struct EnemyAttackValues {
    // Damage per shot on pages 1, 2 and 3 of the missions.
    std::array<float, 3> damageByPage{2, 3, 4};
    // The same on every page.
    float range = 40;
    float interval = 2.5f;
    float reaction = 1;
};

// How hard the enemies of a mission fight back. The catalogue has no difficulty of its own, but
// its pages do: the health objectives fall from 60 % to 20 % and the rows grow longer from page
// to page, so each page of ten missions hits harder than the one before. A number outside 1 to
// 30 plays as the first page.
class EnemyAttackTable {
public:
    static fps::AttackRules forMission(std::int32_t mission);
    // The values of this run: the defaults, unless the run replaced them.
    static const EnemyAttackValues& values();
    // Replaces them for the rest of this run (a designer's tuning read at start, a test); every
    // new run starts again from the defaults.
    static void replaceForThisRun(const EnemyAttackValues& values);
    // Starts every run from these values instead of the game's, until useGameValues (a tool
    // playing a designer's tuning sets them while it plays).
    static void useForEveryRun(const EnemyAttackValues& values);
    static void useGameValues();
};

}  // namespace mission
