/*
 * Answers from one fixed table in both directions: from a mission number to its places in the
 * scene, and from a start point back to its mission.
 */
#include "mission/LevelArrangement.h"

#include <array>

namespace mission {

namespace {
// The row's position is the mission number less one, so rows must not be reordered. Each spawn
// from 0 to 29 occurs once, which keeps missionAtSpawn unambiguous.
constexpr std::array<LevelArrangement, 30> kArrangements{{
    {2, 2, 2},  {4, 4, 2},  {5, 5, 0},  {0, 1, 1},  {1, 0, 0},  {3, 3, 0},  {6, 6, 0},  {7, 0, 0},
    {8, 1, 1},  {9, 2, 2},  {10, 3, 0}, {11, 4, 2}, {12, 5, 0}, {13, 6, 0}, {14, 0, 0}, {15, 1, 1},
    {16, 2, 2}, {17, 3, 0}, {18, 4, 2}, {19, 5, 0}, {20, 6, 0}, {21, 0, 0}, {22, 1, 1}, {23, 2, 2},
    {24, 3, 0}, {25, 4, 2}, {26, 5, 0}, {27, 6, 0}, {28, 5, 0}, {29, 6, 0},
}};
}  // namespace

std::optional<LevelArrangement> LevelArrangement::forMission(std::int32_t mission) {
    if (mission < 1 || mission > static_cast<std::int32_t>(kArrangements.size())) return std::nullopt;
    return kArrangements[static_cast<std::size_t>(mission - 1)];
}

std::optional<std::int32_t> LevelArrangement::missionAtSpawn(std::int32_t spawn) {
    // Spawn 0 stands in the row at index 3, so it gives mission 4.
    for (std::size_t i = 0; i < kArrangements.size(); ++i)
        if (kArrangements[i].spawn == spawn) return static_cast<std::int32_t>(i + 1);
    return std::nullopt;
}

}  // namespace mission
