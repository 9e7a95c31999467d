#pragma once

#include <cstdint>
#include <optional>

namespace mission {

// Where a mission is played in the level scene: the start point (which is also the enemy
// spawner), the environment and the sky, each an index into the scene's lists.
struct LevelArrangement {
    std::int32_t spawn;
    std::int32_t environment;
    std::int32_t sky;

    bool operator==(const LevelArrangement&) const = default;

    // Nothing outside missions 1 to 30.
    static std::optional<LevelArrangement> forMission(std::int32_t mission);
    // The mission whose start point and spawner have that index; nothing for other indices.
    static std::optional<std::int32_t> missionAtSpawn(std::int32_t spawn);
};

}  // namespace mission
