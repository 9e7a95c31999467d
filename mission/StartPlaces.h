#pragma once

#include <cstdint>
#include <optional>

namespace mission {

// Where a start point of the level scene stands and where the enemy spawner of the same index
// puts its row. The seven environments share one stretch of ground around the origin (only one
// is switched on at a time); the missions of an environment start at five places of it, each on
// open ground with its enemies' row ahead and to the right. Heights are all 0: the ground is flat
// wherever anyone stands.
struct StartPlace {
    float x, z;                  // the start point
    float spawnerX, spawnerZ;    // the middle of the enemies' row, which runs along x
};

// The gap between two enemies of a row.
inline constexpr float kEnemyRowSpacing = 4;

// Nothing outside 0 to 29.
std::optional<StartPlace> startPlace(std::int32_t spawn);

}  // namespace mission
