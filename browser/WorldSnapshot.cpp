/*
 * Turns the layouts of the mission environments into compact JSON text for the page. The first
 * request writes every environment into one static table, and later requests hand out references
 * into it. Numbers are rounded to tenths on the way, and shapes other than terrain are grouped
 * under their kind.
 */
#include "browser/WorldSnapshot.h"

#include <array>
#include <cmath>
#include <map>
#include <vector>

#include <nlohmann/json.hpp>

#include "mission/EnvironmentLayout.h"

namespace browser {

namespace {

// Tenths, as the layout is made: 0.3 and not the float's 0.30000001192092896.
double tenth(float v) { return std::round(static_cast<double>(v) * 10) / 10; }

nlohmann::json byKind(const std::vector<mission::Shape>& shapes) {
    // Ordered by kind, so that the text is the same on every build.
    std::map<std::string, nlohmann::json> kinds;
    for (const mission::Shape& s : shapes) {
        // Only the first shape of a kind puts in an empty array; later ones find it and append, so
        // layout order is kept within a kind.
        auto [at, added] = kinds.try_emplace(std::string(s.kind), nlohmann::json::array());
        at->second.push_back({tenth(s.x), tenth(s.z), tenth(s.width), tenth(s.depth), tenth(s.height), tenth(s.turn)});
    }
    // Starts as an object because a default json value is null: a layout without walls still gives
    // {}.
    nlohmann::json out = nlohmann::json::object();
    for (auto& [kind, list] : kinds) out[kind] = std::move(list);
    return out;
}

std::string write(const mission::EnvironmentLayout& l) {
    nlohmann::json terrain = nlohmann::json::array();
    for (const mission::Shape& h : l.terrain) terrain.push_back({tenth(h.x), tenth(h.z), tenth(h.width), tenth(h.height)});
    const nlohmann::json j = {
        {"environment", l.index},
        {"look", std::string(l.look)},
        {"ground", {tenth(l.ground.minX), tenth(l.ground.minZ), tenth(l.ground.maxX), tenth(l.ground.maxZ)}},
        {"terrain", terrain},
        {"buildings", byKind(l.buildings)},
        {"walls", byKind(l.walls)},
        {"crates", byKind(l.crates)},
        {"props", byKind(l.props)},
    };
    return j.dump();
}

}  // namespace

const std::string& worldJson(std::int32_t environment) {
    static const std::string none;
    // Filled once and not changed afterwards, so references handed out earlier stay valid.
    static const std::array<std::string, mission::kEnvironmentCount> written = [] {
        std::array<std::string, mission::kEnvironmentCount> all;
        for (std::int32_t i = 0; i < mission::kEnvironmentCount; ++i)
            all[static_cast<std::size_t>(i)] = write(*mission::environmentLayout(i));
        return all;
    }();
    if (environment < 0 || environment >= mission::kEnvironmentCount) return none;
    return written[static_cast<std::size_t>(environment)];
}

}  // namespace browser
