#pragma once

namespace fps {

// How the enemies fight back: an enemy that sees the player (the player's eye within its range
// and in front of it, on the side it faces) fires one shot at it every `interval` game seconds,
// the first one `reaction` seconds after it first saw the player, each shot taking `damage` hit
// points by the player's own rules. The values come from the game as each enemy is made.
struct AttackRules {
    float range = 40;      // distance units from the enemy's head to the player's eye
    float interval = 2.5f; // game seconds between two shots of one enemy
    float reaction = 1;    // game seconds from first seeing the player to the first shot
    float damage = 2;      // hit points per shot
};

// Whether enemies fight back in this run; every run starts with them off, so a scenario that
// does not ask for it sees only the hits it scripts.
bool enemyAttacksOn();
void setEnemyAttacks(bool on);

}  // namespace fps
