/*
 * Keeps the enemy attack switch per run, starting from false in each.
 */
#include "platform/fps/EnemyAttack.h"

#include "platform/RunStatics.h"

namespace fps {

namespace {
platform::RunStatic<bool> gAttacksOn;
}  // namespace

bool enemyAttacksOn() { return gAttacksOn.get(); }

void setEnemyAttacks(bool on) { gAttacksOn = on; }

}  // namespace fps
