#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace mission {

// How many things of one kind an environment holds and the range of their sizes; a depth range
// of 0 makes the footprint square (a tree, a barrel).
struct ShapeRecipe {
    std::string_view kind;
    int count;
    float minWidth, maxWidth;
    float minDepth, maxDepth;
    float minHeight, maxHeight;
};

// What an environment is made of, before anything is placed.
struct EnvironmentRecipe {
    std::string_view look;
    std::uint32_t seed;
    int hills;
    float minHillHeight, maxHillHeight;
    std::vector<ShapeRecipe> buildings, walls, crates, props;
};

// The recipe of environment 0 to 6 (the index is not checked).
const EnvironmentRecipe& environmentRecipe(std::int32_t index);

}  // namespace mission
