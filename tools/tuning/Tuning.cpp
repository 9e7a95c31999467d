/*
 * Reads, checks, prints and hashes the values that a designer can tune. leavesOf lists them as
 * Leaf entries, each a dotted path with a getter and a setter bound by reference to one Tuning,
 * and json, readTuningText and setTuningKey work through that list. Reading starts from a copy,
 * applies the keys given, runs crossCheck and hands the result over if nothing failed, so a
 * caller's tuning is not left half changed. Errors are strings, empty for success. A new value
 * needs an entry in leavesOf to be printed, read and hashed.
 */
#include "tools/tuning/Tuning.h"

#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <unordered_map>
#include <unordered_set>

#include "tools/json/Echo.h"
#include "tools/json/ReadFile.h"
#include "tools/json/Reader.h"

namespace tuning {

namespace {

using Json = json::Value;
using profile::Currency;
using profile::Price;

// One leaf of the tuning: its path, and how it is written, read and checked. The one list of
// them drives the print, the reading, the hash and the sweep's keys.
struct Leaf {
    std::string path;
    std::function<Json()> get;
    // The error for a wrong value ("" when it was set).
    std::function<std::string(const Json&)> set;
};

std::string numberText(double v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

// Both lambdas hold a reference to the field, so the leaf must not outlive the Tuning it was made
// from, nor a resize of a vector the field sits in.
Leaf integer(std::string path, std::int32_t& field, std::int32_t low, std::int32_t high) {
    return {std::move(path), [&field] { return Json(field); },
            [&field, low, high](const Json& j) -> std::string {
                if (!j.is_number_integer()) return "expected a whole number, not " + json::echo(j);
                // Checked at 64 bits before narrowing: 4294967297 is refused here, while a cast
                // first would wrap it to 1 in the 32-bit field.
                const auto v = j.get<std::int64_t>();
                if (v < low || v > high)
                    return json::echo(j) + " is outside " + std::to_string(low) + " to " + std::to_string(high);
                field = static_cast<std::int32_t>(v);
                return {};
            }};
}

template <class Real>
Leaf real(std::string path, Real& field, double low, double high) {
    return {std::move(path), [&field] { return Json(static_cast<double>(field)); },
            [&field, low, high](const Json& j) -> std::string {
                if (!j.is_number()) return "expected a number, not " + json::echo(j);
                const double v = j.get<double>();
                // Written as a negated in-range test so that a NaN, for which both comparisons are
                // false, is refused as well.
                if (!(v >= low && v <= high)) return json::echo(j) + " is outside " + numberText(low) + " to " + numberText(high);
                field = static_cast<Real>(v);
                return {};
            }};
}

std::string priceText(const Price& p) {
    return std::to_string(p.amount) + (p.currency == Currency::Cash ? " cash" : " gold");
}

// "1500 cash" or "120 gold": an amount and the currency it is paid in, as the shop shows it.
// The error for a wrong one, or "" with `out` set.
std::string readPrice(const Json& j, Price& out) {
    const std::string wrong = "expected an amount and cash or gold, such as \"300 cash\", not " + json::echo(j);
    if (!j.is_string()) return wrong;
    std::istringstream in(j.get<std::string>());
    // An amount too large for long fails the extraction and gets the general message; 2000000 cash
    // is extracted and gets the range message below.
    long amount = -1;
    std::string currency, extra;
    // For "300 cash" the first two reads succeed and the third finds nothing, which is what makes
    // it valid; "300 cash now" fills extra and is refused.
    if (!(in >> amount) || !(in >> currency) || (in >> extra) || (currency != "cash" && currency != "gold"))
        return wrong;
    if (amount < 0 || amount > 1000000) return json::echo(j) + ": the amount is outside 0 to 1000000";
    out = {static_cast<std::int32_t>(amount), currency == "cash" ? Currency::Cash : Currency::Gold};
    return {};
}

Leaf price(std::string path, Price& field) {
    return {std::move(path), [&field] { return Json(priceText(field)); },
            [&field](const Json& j) { return readPrice(j, field); }};
}

// A day's reward, written as a price ("200 cash", "50 gold"): the daily rewards pay in those two.
Leaf reward(std::string path, profile::Goods& field) {
    return {std::move(path),
            [&field] {
                // The goods' key stands in for a currency: kGold prints as gold, other keys as
                // cash.
                return Json(priceText({field.amount, field.key == profile::keys::kGold ? Currency::Gold : Currency::Cash}));
            },
            [&field](const Json& j) -> std::string {
                // Read into a local first, so that a wrong value leaves the day's reward as it
                // was.
                Price read{};
                if (std::string wrong = readPrice(j, read); !wrong.empty()) return wrong;
                field = {read.currency == Currency::Gold ? profile::keys::kGold : profile::keys::kCash, read.amount};
                return {};
            }};
}

constexpr std::int32_t kMostMoney = 1000000;

void weaponValueLeaves(std::vector<Leaf>& leaves, const std::string& at, profile::MissionWeaponValues& v, bool magazine) {
    if (magazine) leaves.push_back(integer(at + "magazine", v.magazine, 1, 1000));
    leaves.push_back(integer(at + "ammo", v.ammo, 0, 100000));
    leaves.push_back(integer(at + "max_ammo", v.maxAmmo, 0, 100000));
    leaves.push_back(real(at + "fire_interval", v.fireInterval, 0.01, 60));
    leaves.push_back(real(at + "reload_seconds", v.reloadSeconds, 0, 60));
}

void playerLeaves(std::vector<Leaf>& leaves, const std::string& at, PlayerModel& p) {
    leaves.push_back(real(at + "aim_seconds_low", p.aimSecondsLow, 0, 30));
    leaves.push_back(real(at + "aim_seconds_high", p.aimSecondsHigh, 0, 30));
    leaves.push_back(integer(at + "hit_percent", p.hitPercent, 0, 100));
    leaves.push_back(integer(at + "head_percent", p.headPercent, 0, 100));
    leaves.push_back(integer(at + "nearest", p.nearest, 1, 40));
    leaves.push_back(integer(at + "farthest", p.farthest, 1, 40));
    leaves.push_back(real(at + "kit_below_hp", p.kitBelowHitPoints, 0, 100));
    leaves.push_back(integer(at + "grenade_at_enemies_left", p.grenadeAtLeftEnemies, 1, 100));
    leaves.push_back(real(at + "grenade_hurt_below_hp", p.grenadeHurtBelow, 0, 100));
    leaves.push_back(real(at + "grenade_late_seconds", p.grenadeLateSeconds, 0, 3600));
    leaves.push_back(integer(at + "video_percent", p.videoPercent, 0, 100));
    leaves.push_back(real(at + "turn_degrees_per_second", p.turnDegreesPerSecond, 0, 3600));
}

// The leaves of a tuning, bound to its fields; in the order they are printed.
std::vector<Leaf> leavesOf(Tuning& t) {
    // Takes a non-const Tuning because the setters write into it. Its containers must keep their
    // size while the leaves are in use, and the paths must differ from one another, because a
    // lookup finds the first leaf of a path.
    std::vector<Leaf> leaves;
    for (profile::MissionInfo& m : t.missions) {
        const std::string at = "missions." + std::to_string(m.number) + ".";
        leaves.push_back(integer(at + "cash_reward", m.cashReward, 0, kMostMoney));
        leaves.push_back(integer(at + "gold_reward", m.goldReward, 0, kMostMoney));
        leaves.push_back(real(at + "time_limit", m.timeLimit, 1, 36000));
    }
    for (profile::WeaponInfo& w : t.weapons.weapons) {
        const std::string at = "weapons." + std::string(w.name) + ".";
        // A weapon without a price gets no price leaf, so a price cannot be given to it: the key
        // is answered with "no such key".
        if (w.price) leaves.push_back(price(at + "price", *w.price));
        // Levels count from 1 in these paths, so index 0 is damage_by_level.1. The upgrade prices
        // below are named by the level they start from, which counts from 0: index 0 is
        // from_level_0.
        for (std::size_t l = 0; l < w.damageByLevel.size(); ++l)
            leaves.push_back(integer(at + "damage_by_level." + std::to_string(l + 1), w.damageByLevel[l], 0, 100000));
        for (std::size_t l = 0; l < w.rangeByLevel.size(); ++l)
            leaves.push_back(integer(at + "range_by_level." + std::to_string(l + 1), w.rangeByLevel[l], 1, 100000));
    }
    weaponValueLeaves(leaves, "weapon_kinds.assault_rifle.", t.weapons.assault, true);
    leaves.push_back(integer("weapon_kinds.assault_rifle.magazine_at_level_1", t.weapons.assaultMagazineBase, 1, 1000));
    leaves.push_back(integer("weapon_kinds.assault_rifle.magazine_per_level", t.weapons.assaultMagazineStep, 0, 1000));
    weaponValueLeaves(leaves, "weapon_kinds.sniper_rifle.", t.weapons.sniper, true);
    for (std::size_t place = 0; place < t.weapons.upgradePrices.size(); ++place) {
        const std::string at = "upgrade_prices.slot_place_" + std::to_string(place + 1) + ".";
        auto& row = t.weapons.upgradePrices[place];
        for (std::size_t l = 0; l < row.fromLevel.size(); ++l)
            leaves.push_back(price(at + "from_level_" + std::to_string(l), row.fromLevel[l]));
        leaves.push_back(price(at + "burst", row.burstFromZero));
    }
    profile::EconomyValues& e = t.economy;
    leaves.push_back(integer("economy.energy_per_mission", e.energyPerMission, 0, 1000));
    leaves.push_back(integer("economy.energy_pack.gold", e.energyPriceInGold, 0, kMostMoney));
    leaves.push_back(integer("economy.energy_pack.energy", e.energyBought, 0, kMostMoney));
    leaves.push_back(integer("economy.spin.gold", e.spinPriceInGold, 0, kMostMoney));
    leaves.push_back(integer("economy.spin.free_every_hours", t.freeSpinHours, 0, 1000));
    leaves.push_back(integer("economy.shop.grenade_cash", e.grenadePriceInCash, 0, kMostMoney));
    leaves.push_back(integer("economy.shop.health_kit_gold", e.healthKitPriceInGold, 0, kMostMoney));
    leaves.push_back(integer("economy.video.cash", e.freeVideoCash, 0, kMostMoney));
    leaves.push_back(integer("economy.video.gold", e.freeVideoGold, 0, kMostMoney));
    leaves.push_back(integer("economy.video.energy", e.freeVideoEnergy, 0, kMostMoney));
    leaves.push_back(integer("economy.start.cash", e.startingCash, 0, kMostMoney));
    leaves.push_back(integer("economy.start.gold", e.startingGold, 0, kMostMoney));
    leaves.push_back(integer("economy.start.grenades", e.startingGrenades, 0, 10000));
    leaves.push_back(integer("economy.start.health_kits", e.startingHealthKits, 0, 10000));
    leaves.push_back(integer("economy.start.energy", e.startingEnergy, 0, kMostMoney));
    for (std::size_t d = 0; d < e.dailyRewards.size(); ++d)
        leaves.push_back(reward("economy.daily.day_" + std::to_string(d + 1), e.dailyRewards[d]));
    // Just the amounts are tunable here; which goods a wheel prize holds stays as the base has it.
    leaves.push_back(integer("economy.wheel.energy", e.wheelEnergy.amount, 0, kMostMoney));
    leaves.push_back(integer("economy.wheel.gold", e.wheelGold.amount, 0, kMostMoney));
    leaves.push_back(integer("economy.wheel.cash", e.wheelCash.amount, 0, kMostMoney));
    leaves.push_back(integer("economy.wheel.grenades", e.wheelGrenade.amount, 0, 10000));
    leaves.push_back(real("enemy_attack.range", t.attack.range, 0, 10000));
    leaves.push_back(real("enemy_attack.interval", t.attack.interval, 0.05, 600));
    leaves.push_back(real("enemy_attack.reaction", t.attack.reaction, 0, 600));
    for (std::size_t p = 0; p < t.attack.damageByPage.size(); ++p)
        leaves.push_back(real("enemy_attack.damage_by_page." + std::to_string(p + 1), t.attack.damageByPage[p], 0, 1000));
    for (auto& [name, model] : t.players) playerLeaves(leaves, "players." + name + ".", model);
    return leaves;
}

// Since paths are cut at the dots, a weapon or player name with a dot in it would print as two
// nested objects.
std::vector<std::string> splitPath(const std::string& path) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(path);
    while (std::getline(in, part, '.')) parts.push_back(part);
    return parts;
}

// Values that must agree with one another, checked once all are read.
std::string crossCheck(const Tuning& t) {
    for (const auto& [name, p] : t.players) {
        if (p.farthest < p.nearest) return "players." + name + ".farthest: less than nearest";
        if (p.aimSecondsHigh < p.aimSecondsLow) return "players." + name + ".aim_seconds_high: less than aim_seconds_low";
    }
    return {};
}

}  // namespace

Tuning Tuning::defaults() {
    Tuning t;
    t.weapons = profile::WeaponCatalogue::fixedTable();
    t.missions = profile::MissionCatalogue::fixedTable();
    t.freeSpinHours = gameFreeSpinHours();
    // The marksman is the player of the earliest reports: it never misses and needs no time to
    // aim. The others take time to find and turn to a target, and miss.
    PlayerModel marksman;
    // Filled by position in the order PlayerModel declares its fields, so a field added in the
    // middle would shift the numbers after it. The novice takes 0.9 to 2.2 seconds to aim, hits
    // with 55 percent of its shots, aims 25 percent at the head and stands 8 to 16 away.
    PlayerModel novice{0.9, 2.2, 55, 25, 8, 16, 45, 3, 60, 40, 100, 150};
    PlayerModel average{0.5, 1.2, 75, 50, 7, 14, 35, 3, 50, 20, 100, 300};
    PlayerModel expert{0.25, 0.6, 92, 75, 6, 13, 30, 3, 50, 20, 100, 600};
    t.players = {{"marksman", marksman}, {"novice", novice}, {"average", average}, {"expert", expert}};
    return t;
}

std::string Tuning::json() const {
    // A copy, because leavesOf binds to a non-const Tuning; just the getters are called on it.
    Tuning copy = *this;
    Json doc = Json::object();
    for (const Leaf& leaf : leavesOf(copy)) {
        // Walks down from the root for each leaf, and [] creates the objects still lacking:
        // missions.3.cash_reward ends up as doc["missions"]["3"]["cash_reward"]. No leaf's path
        // may be a group above another leaf, as a value cannot also be an object.
        Json* at = &doc;
        const std::vector<std::string> parts = splitPath(leaf.path);
        for (std::size_t i = 0; i + 1 < parts.size(); ++i) at = &(*at)[parts[i]];
        (*at)[parts.back()] = leaf.get();
    }
    return doc.dump(2) + "\n";
}

// Folds the printed text byte by byte, xor then multiply modulo 2^64, as FNV-1a does. The text
// includes the keys and the layout, so a new leaf or a renamed path changes the hash even when the
// values stay the same.
std::string Tuning::hash() const {
    std::uint64_t h = 14695981039346656037ull;
    // The unsigned type matters: where char is signed, a byte from 0x80 up would be sign-extended
    // and give another hash than elsewhere.
    for (unsigned char c : json()) h = (h ^ c) * 1099511628211ull;
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
    return text;
}

// The pointer goes into players, so it lasts until that vector changes or the tuning is gone; an
// unknown name gives null.
const PlayerModel* Tuning::player(const std::string& name) const {
    for (const auto& [n, model] : players)
        if (n == name) return &model;
    return nullptr;
}

std::vector<std::string> Tuning::playerNames() const {
    std::vector<std::string> names;
    for (const auto& p : players) names.push_back(p.first);
    return names;
}

namespace {

// Reads a tuning's text key by key as the reader hands them over, so the first wrong key ends the
// reading: each key is found among the leaves by one hash lookup.
TuningRead readTuningText(std::string_view jsonText, const std::string& source, const Tuning& base) {
    TuningRead read;
    Tuning t = base;
    // The leaves write into t, not into base, and byPath points at elements of leaves, so neither
    // may be moved or grown until the visit is over.
    std::vector<Leaf> leaves = leavesOf(t);
    std::unordered_map<std::string, const Leaf*> byPath;
    std::unordered_set<std::string> prefixes;
    for (const Leaf& l : leaves) {
        byPath.emplace(l.path, &l);
        // Adds the groups above a leaf: missions.3.cash_reward gives missions and missions.3. With
        // these, a number at missions is answered with "expected an object of keys", while a
        // misspelled mission gets "no such key".
        for (auto dot = l.path.find('.'); dot != std::string::npos; dot = l.path.find('.', dot + 1))
            prefixes.insert(l.path.substr(0, dot));
    }
    read.error = json::visit(jsonText, source, [&](const std::string& path, const Json& value) -> std::string {
        if (path.empty()) return value.is_object() ? "" : "expected an object of tuning keys at the top";
        const auto leaf = byPath.find(path);
        if (leaf == byPath.end()) return prefixes.count(path) ? "expected an object of keys" : "no such key";
        return leaf->second->set(value);
    });
    if (!read.error.empty()) return read;
    if (std::string why = crossCheck(t); !why.empty()) {
        read.error = (source.empty() ? "" : source + ": ") + why;
        return read;
    }
    read.tuning = std::move(t);
    return read;
}

}  // namespace

TuningRead readTuning(const std::string& jsonText, const Tuning& base) { return readTuningText(jsonText, "", base); }

TuningRead readTuningFile(const std::filesystem::path& path, const Tuning& base) {
    const json::FileText file = json::readFile(path);
    if (!file.text) return {std::nullopt, "the tuning file " + file.error};
    return readTuningText(*file.text, path.string(), base);
}

std::string setTuningKey(Tuning& tuning, const std::string& path, const std::string& jsonValue) {
    json::Document parsed = json::parse(jsonValue, "");
    // A bare word, such as 300 cash, is a text; JSON refused by a rule (1e400) is an error.
    if (!parsed.value && !parsed.notJson) return path + ": " + parsed.error;
    // The text 200 becomes a number here, while abc becomes a text, which the leaf's own check
    // refuses if it wants a number.
    const Json value = parsed.value ? std::move(*parsed.value) : Json(jsonValue);
    Tuning t = tuning;
    for (const Leaf& leaf : leavesOf(t)) {
        if (leaf.path != path) continue;
        if (std::string why = leaf.set(value); !why.empty()) return path + ": " + why;
        // Checked after this one key, so keys set in turn need an order: from the novice's 8 to
        // 16, nearest cannot go to 20 before farthest has been raised.
        if (std::string why = crossCheck(t); !why.empty()) return why;
        // The leaves are bound to t, so none of them may be used after this move; the function
        // returns at once.
        tuning = std::move(t);
        return {};
    }
    return path + ": no such key";
}

}  // namespace tuning
