/*
 * Describes what the layout builder scatters over each of the seven environments, as one table row
 * per environment behind a single accessor. A row holds the look, the seed, the number of hills
 * with their lowest and highest height, then the buildings, walls, crates and props. An entry
 * gives the kind, the count and the smallest and largest width, depth and height, where a depth of
 * 0, 0 means as deep as wide: the woodland's 9 cabins are 6 to 10 wide, 5 to 8 deep and 4 to 6
 * high. Counts are upper limits, because the builder stops after a set number of tries.
 */
#include "mission/EnvironmentRecipes.h"

#include <array>

namespace mission {

namespace {

// Sizes in the framework's units (an enemy stands 2 tall); the look decides how a binding draws
// each kind, so the same kind may look different in two environments (a pine under snow).
const std::array<EnvironmentRecipe, 7> kRecipes{{
    {"woodland", 11, 22, 8, 26,
     {{"cabin", 9, 6, 10, 5, 8, 4, 6}, {"tower", 2, 3, 4, 0, 0, 8, 10}},
     {{"fence", 14, 8, 16, 0.3f, 0.3f, 1.2f, 1.2f}, {"stonewall", 5, 6, 12, 0.8f, 0.8f, 1.2f, 1.6f}},
     {{"crate", 24, 0.9f, 1.4f, 0, 0, 0.9f, 1.4f}, {"logs", 6, 3, 4, 1.2f, 1.4f, 0.8f, 1.1f}},
     {{"pine", 110, 2.5f, 4, 0, 0, 6, 11}, {"tree", 40, 3, 5, 0, 0, 5, 8}, {"rock", 25, 1, 3, 0, 0, 0.6f, 1.8f},
      {"bush", 30, 1.2f, 2.2f, 0, 0, 0.8f, 1.4f}}},
    {"desert", 23, 24, 5, 16,
     {{"adobe", 14, 6, 12, 6, 12, 3, 6}, {"tower", 2, 4, 5, 0, 0, 9, 12}},
     {{"mudwall", 16, 6, 18, 0.7f, 0.7f, 1.8f, 2.6f}},
     {{"crate", 18, 0.9f, 1.4f, 0, 0, 0.9f, 1.4f}, {"barrel", 12, 0.7f, 0.7f, 0, 0, 1.1f, 1.1f}},
     {{"cactus", 40, 0.8f, 1.2f, 0, 0, 2, 4}, {"rock", 40, 1.5f, 4, 0, 0, 0.8f, 2.5f},
      {"palm", 14, 3, 4, 0, 0, 6, 8}, {"bush", 20, 1, 1.8f, 0, 0, 0.5f, 0.9f}}},
    {"ruins", 37, 18, 6, 18,
     {{"ruin", 16, 8, 16, 8, 14, 5, 14}, {"block", 3, 10, 14, 10, 14, 12, 18}},
     {{"brokenwall", 18, 4, 10, 0.6f, 0.6f, 1, 3}},
     {{"crate", 14, 0.9f, 1.4f, 0, 0, 0.9f, 1.4f}, {"barrel", 10, 0.7f, 0.7f, 0, 0, 1.1f, 1.1f},
      {"wreck", 6, 2, 2.2f, 4, 4.4f, 1.4f, 1.6f}},
     {{"deadtree", 30, 2, 3, 0, 0, 4, 7}, {"rubble", 60, 1.5f, 4, 0, 0, 0.6f, 1.6f},
      {"lamp", 10, 0.4f, 0.4f, 0, 0, 5, 6}}},
    {"base", 41, 20, 6, 18,
     {{"hangar", 4, 16, 24, 20, 28, 8, 10}, {"barracks", 8, 10, 14, 5, 6, 3.5f, 4}, {"tower", 3, 3, 4, 0, 0, 8, 10}},
     {{"sandbags", 18, 4, 8, 1, 1, 1.1f, 1.1f}, {"concretewall", 8, 10, 16, 0.6f, 0.6f, 2.5f, 2.5f}},
     {{"container", 10, 2.4f, 2.4f, 6, 6, 2.6f, 2.6f}, {"crate", 20, 0.9f, 1.4f, 0, 0, 0.9f, 1.4f},
      {"barrel", 10, 0.7f, 0.7f, 0, 0, 1.1f, 1.1f}},
     {{"tree", 20, 3, 5, 0, 0, 5, 8}, {"bush", 20, 1.2f, 2.2f, 0, 0, 0.8f, 1.4f}, {"rock", 15, 1, 3, 0, 0, 0.6f, 1.8f},
      {"fueltank", 6, 3, 4, 0, 0, 3, 4}}},
    {"harbour", 53, 16, 6, 20,
     {{"warehouse", 10, 14, 22, 10, 16, 6, 9}, {"crane", 2, 4, 4, 0, 0, 18, 22}, {"silo", 4, 6, 7, 0, 0, 8, 11}},
     {{"concretewall", 14, 10, 16, 0.6f, 0.6f, 2.5f, 2.5f}},
     {{"container", 30, 2.4f, 2.4f, 6, 6, 2.6f, 2.6f}, {"crate", 14, 0.9f, 1.4f, 0, 0, 0.9f, 1.4f},
      {"barrel", 14, 0.7f, 0.7f, 0, 0, 1.1f, 1.1f}},
     {{"lamp", 14, 0.4f, 0.4f, 0, 0, 6, 7}, {"rock", 10, 1, 3, 0, 0, 0.6f, 1.8f}, {"bush", 12, 1, 1.8f, 0, 0, 0.5f, 0.9f},
      {"bollard", 24, 0.5f, 0.6f, 0, 0, 0.8f, 1}}},
    {"village", 67, 22, 6, 20,
     {{"farmhouse", 12, 7, 10, 6, 9, 4, 6}, {"barn", 3, 10, 14, 14, 18, 6, 8}, {"tower", 1, 4, 4, 0, 0, 12, 14}},
     {{"stonewall", 16, 6, 12, 0.8f, 0.8f, 1.2f, 1.6f}, {"fence", 12, 8, 16, 0.3f, 0.3f, 1.2f, 1.2f}},
     {{"crate", 12, 0.9f, 1.4f, 0, 0, 0.9f, 1.4f}, {"haybale", 10, 1.4f, 1.6f, 1, 1.2f, 1, 1.2f}},
     {{"tree", 60, 3, 5, 0, 0, 5, 8}, {"bush", 40, 1.2f, 2.2f, 0, 0, 0.8f, 1.4f},
      {"haystack", 14, 2.5f, 3.5f, 0, 0, 2.5f, 3.5f}, {"rock", 10, 1, 3, 0, 0, 0.6f, 1.8f}}},
    {"snowfield", 79, 26, 10, 30,
     {{"bunker", 8, 6, 10, 6, 10, 2.5f, 3.5f}, {"hut", 6, 5, 7, 5, 7, 3.5f, 4.5f}, {"tower", 2, 3, 4, 0, 0, 8, 10}},
     {{"concretewall", 10, 10, 16, 0.6f, 0.6f, 2.5f, 2.5f}, {"sandbags", 12, 4, 8, 1, 1, 1.1f, 1.1f}},
     {{"crate", 20, 0.9f, 1.4f, 0, 0, 0.9f, 1.4f}, {"container", 6, 2.4f, 2.4f, 6, 6, 2.6f, 2.6f},
      {"barrel", 8, 0.7f, 0.7f, 0, 0, 1.1f, 1.1f}},
     {{"pine", 100, 2.5f, 4, 0, 0, 6, 11}, {"rock", 40, 1.5f, 4, 0, 0, 0.8f, 2.5f}, {"deadtree", 10, 2, 3, 0, 0, 4, 7}}},
}};

}  // namespace

// The index is the row's position and must be 0 to 6; environmentLayout turns other values away
// before it builds. Missions name their environment by this number, so moving a row gives its
// missions a different place. Order inside a row matters too: entries are placed in turn from one
// random sequence, so changing a count, a size range or the order can move whatever follows in
// that environment. The other rows have seeds of their own and are not affected.
const EnvironmentRecipe& environmentRecipe(std::int32_t index) { return kRecipes[static_cast<std::size_t>(index)]; }

}  // namespace mission
