#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace mission {

// A thing standing on the ground of an environment: its kind ("cabin", "pine", "crate"...), the
// middle of its footprint, its size (width along x and depth along z before it is turned) and its
// turn in degrees about the upright axis, clockwise seen from above. A terrain mound is a round
// hill: width and depth are its diameter, height its top.
struct Shape {
    std::string_view kind;
    float x, z;
    float width, depth, height;
    float turn;

    // The radius of a circle round the footprint, whatever its turn.
    float reach() const;
};

// The ground where anyone may stand: a rectangle at height 0.
struct GroundArea {
    float minX, minZ, maxX, maxZ;
    bool contains(float x, float z, float margin = 0) const {
        return x >= minX + margin && x <= maxX - margin && z >= minZ + margin && z <= maxZ - margin;
    }
};

// One of the level scene's seven environments as a place: its look (the name the bindings draw
// it by), its ground and what stands on it. Walls, crates and buildings are drawn only; nothing of
// the layout stops a walk or a shot.
struct EnvironmentLayout {
    std::int32_t index;
    std::string_view look;  // "woodland", "desert", "ruins", "base", "harbour", "village", "snowfield"
    GroundArea ground;
    std::vector<Shape> terrain;
    std::vector<Shape> buildings;
    std::vector<Shape> walls;
    std::vector<Shape> crates;
    std::vector<Shape> props;
};

inline constexpr std::int32_t kEnvironmentCount = 7;

// The layout of environment 0 to 6, the same on every call and in every build; nullptr for other
// indices. Nothing of it stands on a mission's start point, its enemies or the lines between them.
const EnvironmentLayout* environmentLayout(std::int32_t index);

}  // namespace mission
