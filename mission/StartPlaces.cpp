#include "mission/StartPlaces.h"

#include <array>

#include "mission/LevelArrangement.h"

namespace mission {

namespace {

// Five places of an environment, far enough apart that no mission's row reaches another's start.
struct Slot {
    float x, z;
};
constexpr std::array<Slot, 5> kSlots{{{-220, -240}, {60, -240}, {-220, 40}, {60, 40}, {-80, -100}}};

// The row stands ahead of its start point and off to the side, so that the view at the start of
// a mission looks past the enemies.
constexpr float kRowRight = 70, kRowAhead = 40;

// The how-manieth mission of its environment the one at that start point is (0 for the first).
int orderInEnvironment(std::int32_t mission, std::int32_t environment) {
    int before = 0;
    for (std::int32_t m = 1; m < mission; ++m)
        if (LevelArrangement::forMission(m)->environment == environment) ++before;
    return before;
}

}  // namespace

std::optional<StartPlace> startPlace(std::int32_t spawn) {
    const std::optional<std::int32_t> mission = LevelArrangement::missionAtSpawn(spawn);
    if (!mission) return std::nullopt;
    const std::int32_t environment = LevelArrangement::forMission(*mission)->environment;
    // Each environment takes the slots in its own order, so that the first missions do not all
    // start in the same corner.
    const Slot slot = kSlots[static_cast<std::size_t>((orderInEnvironment(*mission, environment) + environment) % 5)];
    return StartPlace{slot.x, slot.z, slot.x + kRowRight, slot.z + kRowAhead};
}

}  // namespace mission
