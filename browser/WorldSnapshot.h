#pragma once

#include <cstdint>
#include <string>

namespace browser {

// The layout of environment 0 to 6 as the level snapshot carries it (its "world" field), written
// once per environment and kept: {"environment", "look", "ground": [minX, minZ, maxX, maxZ],
// "terrain": [[x, z, diameter, height]], "buildings" | "walls" | "crates" | "props": {KIND:
// [[x, z, width, depth, height, turn]]}}, in the game's axes (+x right, +z ahead, turns in degrees
// clockwise from above). "" for other indices.
const std::string& worldJson(std::int32_t environment);

}  // namespace browser
