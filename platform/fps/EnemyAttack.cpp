/*
 * Holds one process-wide switch, which Enemy::update reads before an enemy may look or fire.
 */
#include "platform/fps/EnemyAttack.h"

#include "platform/RunStatics.h"

namespace fps {

namespace {
bool gAttacksOn = false;
platform::RunStatic resetAttacks([] { gAttacksOn = false; });
}  // namespace

bool enemyAttacksOn() { return gAttacksOn; }

void setEnemyAttacks(bool on) { gAttacksOn = on; }

}  // namespace fps
