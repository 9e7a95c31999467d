/*
 * Turns each environment's recipe into a fixed layout by seeded trial and error: a thing is drawn
 * at random and kept only if its surrounding circle passes the distance checks. One Placer per
 * environment holds the dice, the mission lines and the circles already taken, and every group
 * goes through it in turn. All groups share one random sequence, so adding, removing or reordering
 * a draw changes what is placed afterwards.
 */
#include "mission/EnvironmentLayout.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "mission/EnvironmentRecipes.h"
#include "mission/LevelArrangement.h"
#include "mission/StartPlaces.h"
#include "profile/MissionCatalogue.h"

namespace mission {

// Half the diagonal of the footprint: 6 by 8 gives 5.
float Shape::reach() const { return 0.5f * std::sqrt(width * width + depth * depth); }

namespace {

constexpr GroundArea kGround{-320, -320, 320, 320};

// A generator of its own, and only sums, products and square roots in the placing: the layout
// comes out the same in every build, whatever a standard library's engines and functions do.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : state_(seed * 0x9E3779B97F4A7C15ULL + 1) {}
    std::uint32_t next() {
        // Unsigned overflow wraps at 64 bits and is part of the generator. The upper 31 bits are
        // returned because the low bits of such a sequence repeat quickly.
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<std::uint32_t>(state_ >> 33);
    }
    // To a tenth of a unit, as the layout is written.
    float between(float lo, float hi) {
        // Equal bounds use up no draw. Otherwise both ends can occur: 6 to 10 gives 40 steps, so
        // 41 values from 6.0 to 10.0.
        if (hi <= lo) return lo;
        const auto steps = static_cast<std::uint32_t>((hi - lo) * 10);
        return tenth(lo + static_cast<float>(next() % (steps + 1)) / 10);
    }
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint32_t>(n)); }
    static float tenth(float v) { return std::round(v * 10) / 10; }

private:
    std::uint64_t state_;
};

struct Point {
    float x, z;
};
struct Segment {
    Point a, b;
};
struct Circle {
    float x, z, r;
};

float distanceToSegment(Point p, const Segment& s) {
    const float dx = s.b.x - s.a.x, dz = s.b.z - s.a.z;
    const float length2 = dx * dx + dz * dz;
    // Position of the nearest point along the segment, clamped to its ends; a segment of length 0
    // counts as its first point. From (13, 4) to the segment (0, 0)-(10, 0), t is 1.3, becomes 1,
    // and the distance is 5.
    float t = length2 > 0 ? ((p.x - s.a.x) * dx + (p.z - s.a.z) * dz) / length2 : 0;
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    const float ex = s.a.x + t * dx - p.x, ez = s.a.z + t * dz - p.z;
    return std::sqrt(ex * ex + ez * ez);
}

// The places the environment's missions use: each start point, each enemy of its row, and the
// lines from the start point to every enemy and along the row, which nothing may cover.
struct MissionLines {
    std::vector<Segment> lines;
    std::vector<Point> spots;

    explicit MissionLines(std::int32_t environment) {
        for (std::int32_t m = 1; m <= 30; ++m) {
            // Missions 1 to 30 must each have an arrangement, a start place and a catalogue row,
            // because the lookups are dereferenced directly.
            const LevelArrangement a = *LevelArrangement::forMission(m);
            if (a.environment != environment) continue;
            const StartPlace p = *startPlace(a.spawn);
            const std::int32_t n = profile::MissionCatalogue::byNumber(m)->enemyTotal;
            const Point start{p.x, p.z};
            spots.push_back(start);
            lines.push_back({start, start});
            // The row is centred on the spawner: 4 enemies stand at -1.5, -0.5, 0.5 and 1.5
            // spacings.
            const float half = static_cast<float>(n - 1) / 2 * kEnemyRowSpacing;
            lines.push_back({{p.spawnerX - half, p.spawnerZ}, {p.spawnerX + half, p.spawnerZ}});
            for (std::int32_t i = 0; i < n; ++i) {
                const Point enemy{p.spawnerX + (static_cast<float>(i) - static_cast<float>(n - 1) / 2) * kEnemyRowSpacing,
                                  p.spawnerZ};
                spots.push_back(enemy);
                lines.push_back({start, enemy});
            }
        }
    }

    // The margin counts from the circle's rim, and a distance exactly at the limit is refused.
    bool clear(Circle c, float margin) const {
        for (const Segment& s : lines)
            if (distanceToSegment({c.x, c.z}, s) <= c.r + margin) return false;
        return true;
    }
};

// How far from the lines and from each other the things of each group keep.
struct Spacing {
    float fromLines, fromOthers, fromEdge, nearMissions;  // nearMissions: share placed near a mission's spots
};
constexpr Spacing kBuildingSpacing{6, 3, 16, 0.15f};
constexpr Spacing kWallSpacing{2, 1, 12, 0.5f};
constexpr Spacing kCrateSpacing{1.5f, 0.4f, 12, 0.7f};
constexpr Spacing kPropSpacing{1.5f, 0.3f, 4, 0};

class Placer {
public:
    Placer(std::int32_t index, const EnvironmentRecipe& recipe) : dice_(recipe.seed), lines_(index) {}

    void hills(const EnvironmentRecipe& recipe, std::vector<Shape>& out) {
        // Only placed hills advance i, and the limit on tries ends the loop when room is short, so
        // there may be fewer hills than the recipe asks for.
        for (int i = 0, tries = 0; i < recipe.hills && tries < recipe.hills * 40; ++tries) {
            const float diameter = dice_.between(50, 110);
            const float inset = dice_.between(0, 40);
            const float along = dice_.between(kGround.minX, kGround.maxX);
            Point at{};
            // The middle lies at most 40 inside one of the four edges, so a hill can reach beyond
            // the ground.
            switch (dice_.below(4)) {
                case 0: at = {along, kGround.minZ + inset}; break;
                case 1: at = {along, kGround.maxZ - inset}; break;
                case 2: at = {kGround.minX + inset, along}; break;
                default: at = {kGround.maxX - inset, along}; break;
            }
            const Circle c{at.x, at.z, diameter / 2};
            // Hills are checked against the mission lines only and may overlap each other; later
            // shapes keep clear of them through taken_.
            if (!lines_.clear(c, 6)) continue;
            taken_.push_back(c);
            out.push_back({"hill", at.x, at.z, diameter, diameter, dice_.between(recipe.minHillHeight, recipe.maxHillHeight), 0});
            ++i;
        }
    }

    void shapes(const std::vector<ShapeRecipe>& recipes, Spacing spacing, bool squareTurns, std::vector<Shape>& out) {
        for (const ShapeRecipe& r : recipes)
            for (int i = 0, tries = 0; i < r.count && tries < r.count * 60; ++tries)
                if (place(r, spacing, squareTurns, out)) ++i;
    }

private:
    bool place(const ShapeRecipe& r, Spacing spacing, bool squareTurns, std::vector<Shape>& out) {
        // Braced values are evaluated left to right, so the width is drawn before the height with
        // every compiler; function arguments would not promise that.
        Shape s{r.kind, 0, 0, dice_.between(r.minWidth, r.maxWidth), 0, dice_.between(r.minHeight, r.maxHeight), 0};
        // A largest depth of 0 makes the footprint as deep as it is wide, without a draw.
        s.depth = r.maxDepth > 0 ? dice_.between(r.minDepth, r.maxDepth) : s.width;
        // Square turns are multiples of 15 from 0 to 165, enough for a rectangle, which looks the
        // same after 180 degrees.
        s.turn = squareTurns ? static_cast<float>(dice_.below(12) * 15) : static_cast<float>(dice_.below(360));
        const bool nearMission = static_cast<float>(dice_.below(100)) < spacing.nearMissions * 100;
        if (nearMission) {
            // Needs at least one mission in this environment, since a spot is picked by remainder.
            const Point spot = lines_.spots[static_cast<std::size_t>(dice_.below(static_cast<int>(lines_.spots.size())))];
            s.x = Dice::tenth(spot.x + dice_.between(-28, 28));
            s.z = Dice::tenth(spot.z + dice_.between(-28, 28));
        } else {
            s.x = dice_.between(kGround.minX, kGround.maxX);
            s.z = dice_.between(kGround.minZ, kGround.maxZ);
        }
        const Circle c{s.x, s.z, s.reach()};
        // The whole circle stays inside the margin: a building with reach 5 keeps its middle
        // within 299 of the centre on both axes.
        if (!kGround.contains(s.x, s.z, spacing.fromEdge + c.r)) return false;
        if (!lines_.clear(c, spacing.fromLines)) return false;
        for (const Circle& t : taken_) {
            const float dx = t.x - c.x, dz = t.z - c.z;
            // Compares squares to avoid a root. Two buildings of reach 5 need their middles more
            // than 13 apart.
            if (dx * dx + dz * dz <= (t.r + c.r + spacing.fromOthers) * (t.r + c.r + spacing.fromOthers)) return false;
        }
        taken_.push_back(c);
        out.push_back(s);
        return true;
    }

    Dice dice_;
    MissionLines lines_;
    std::vector<Circle> taken_;
};

EnvironmentLayout build(std::int32_t index) {
    const EnvironmentRecipe& recipe = environmentRecipe(index);
    EnvironmentLayout layout{index, recipe.look, kGround, {}, {}, {}, {}, {}};
    Placer placer(index, recipe);
    // The biggest first, so that the small fill the gaps they leave.
    placer.hills(recipe, layout.terrain);
    placer.shapes(recipe.buildings, kBuildingSpacing, true, layout.buildings);
    placer.shapes(recipe.walls, kWallSpacing, true, layout.walls);
    placer.shapes(recipe.crates, kCrateSpacing, true, layout.crates);
    placer.shapes(recipe.props, kPropSpacing, false, layout.props);
    return layout;
}

}  // namespace

const EnvironmentLayout* environmentLayout(std::int32_t index) {
    if (index < 0 || index >= kEnvironmentCount) return nullptr;
    // The first valid call builds all seven layouts, once even with several threads; the returned
    // pointers stay valid until the program ends.
    static const std::array<EnvironmentLayout, kEnvironmentCount> layouts = [] {
        std::array<EnvironmentLayout, kEnvironmentCount> all;
        for (std::int32_t i = 0; i < kEnvironmentCount; ++i) all[static_cast<std::size_t>(i)] = build(i);
        return all;
    }();
    return &layouts[static_cast<std::size_t>(index)];
}

}  // namespace mission
