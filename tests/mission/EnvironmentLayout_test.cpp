#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "mission/EnvironmentLayout.h"
#include "mission/LevelArrangement.h"
#include "platform/fps/Enemy.h"
#include "tests/mission/GameRun.h"

namespace {

using mission::EnvironmentLayout;
using mission::Shape;

constexpr float kPi = 3.14159265358979f;
constexpr float kBodyRadius = 0.5f;

struct Flat {
    float x, z;
};

// A point in the shape's own frame: u along its width, v along its depth (the turn is clockwise
// seen from above, +x to the right and +z ahead).
Flat local(const Shape& s, Flat p) {
    const float a = s.turn * kPi / 180, dx = p.x - s.x, dz = p.z - s.z;
    return {dx * std::cos(a) - dz * std::sin(a), dx * std::sin(a) + dz * std::cos(a)};
}

// Whether the segment from a to b comes within `margin` of the shape's footprint (the slab test
// on the footprint grown by the margin).
bool crosses(const Shape& s, Flat a, Flat b, float margin) {
    const Flat p = local(s, a), q = local(s, b);
    float from = 0, to = 1;
    const float starts[] = {p.x, p.z}, ends[] = {q.x, q.z}, halves[] = {s.width / 2 + margin, s.depth / 2 + margin};
    for (int axis = 0; axis < 2; ++axis) {
        const float d = ends[axis] - starts[axis];
        if (std::abs(d) < 1e-6f) {
            if (std::abs(starts[axis]) > halves[axis]) return false;
            continue;
        }
        float t1 = (-halves[axis] - starts[axis]) / d, t2 = (halves[axis] - starts[axis]) / d;
        if (t1 > t2) std::swap(t1, t2);
        from = std::max(from, t1);
        to = std::min(to, t2);
        if (from > to) return false;
    }
    return true;
}

std::vector<const Shape*> standing(const EnvironmentLayout& l) {
    std::vector<const Shape*> all;
    for (const auto* group : {&l.buildings, &l.walls, &l.crates, &l.props})
        for (const Shape& s : *group) all.push_back(&s);
    return all;
}

// Every mission as the level scene really places it: the player and each enemy stand on their
// environment's ground (inside it, on the flat, in nothing) and the line from the player to each
// enemy passes nothing of the layout, so every enemy can be seen and shot from the start.
TEST(EnvironmentLayout, EveryMissionsStartAndEnemiesStandOnOpenGroundOfTheirEnvironment) {
    for (int n = 1; n <= 30; ++n) {
        testing_support::GameRun r;
        r.play(n);
        const auto a = *mission::LevelArrangement::forMission(n);
        const EnvironmentLayout& layout = *mission::environmentLayout(a.environment);
        const platform::Vec3 start = r.player().gameObject().position;
        std::vector<platform::Vec3> spots{start};
        std::vector<fps::Enemy*> enemies = r.e.findObjectsOfType<fps::Enemy>(false);
        ASSERT_EQ(static_cast<int>(enemies.size()), r.manager().totalEnemies) << n;
        for (fps::Enemy* enemy : enemies) spots.push_back(enemy->gameObject().position);
        const auto things = standing(layout);
        for (const platform::Vec3& p : spots) {
            const std::string where = "mission " + std::to_string(n) + " at " + std::to_string(p.x) + " " + std::to_string(p.z);
            EXPECT_EQ(p.y, 0) << where;
            EXPECT_TRUE(layout.ground.contains(p.x, p.z, 5)) << where;
            for (const Shape& hill : layout.terrain)
                EXPECT_GT(std::hypot(p.x - hill.x, p.z - hill.z), hill.width / 2) << where << " on a hill";
            for (const Shape* s : things)
                EXPECT_FALSE(crosses(*s, {p.x, p.z}, {p.x, p.z}, kBodyRadius)) << where << " in a " << s->kind;
            for (const Shape* s : things)
                EXPECT_FALSE(crosses(*s, {start.x, start.z}, {p.x, p.z}, 0)) << where << " hidden by a " << s->kind;
        }
    }
}

// The helper's own geometry on a small fixture, so that the test above cannot pass by accident.
TEST(EnvironmentLayout, TheFootprintTestSeesTurnedShapes) {
    const Shape wall{"wall", 0, 0, 10, 1, 2, 90};  // turned upright: it runs along z
    EXPECT_TRUE(crosses(wall, {-5, 3}, {5, 3}, 0));
    EXPECT_FALSE(crosses(wall, {-5, 6}, {5, 6}, 0));
    EXPECT_FALSE(crosses(wall, {3, -5}, {3, 5}, 0));
    EXPECT_TRUE(crosses(wall, {0.9f, 0}, {0.9f, 0}, 0.5f));
    const Shape crate{"crate", 10, 10, 2, 2, 2, 45};
    EXPECT_TRUE(crosses(crate, {11.3f, 10}, {11.3f, 10}, 0));   // a corner reaches 1.41 out
    EXPECT_FALSE(crosses(crate, {10.8f, 10.8f}, {10.8f, 10.8f}, 0));
}

TEST(EnvironmentLayout, SevenPlacesEachWithItsOwnLookAndEveryKindOfThing) {
    std::set<std::string> looks;
    for (int i = 0; i < mission::kEnvironmentCount; ++i) {
        const EnvironmentLayout* l = mission::environmentLayout(i);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->index, i);
        EXPECT_EQ(mission::environmentLayout(i), l);
        looks.insert(std::string(l->look));
        EXPECT_FALSE(l->terrain.empty()) << i;
        EXPECT_GE(l->buildings.size(), 8u) << i;
        EXPECT_GE(l->walls.size(), 8u) << i;
        EXPECT_GE(l->crates.size(), 8u) << i;
        EXPECT_GE(l->props.size(), 40u) << i;
        for (const Shape* s : standing(*l)) EXPECT_TRUE(l->ground.contains(s->x, s->z)) << i << " " << s->kind;
    }
    EXPECT_EQ(looks.size(), 7u);
    EXPECT_EQ(mission::environmentLayout(-1), nullptr);
    EXPECT_EQ(mission::environmentLayout(7), nullptr);
}

}  // namespace
