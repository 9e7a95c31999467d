#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "mission/EnemyAttackTable.h"
#include "profile/EconomyCatalogue.h"
#include "profile/MissionCatalogue.h"
#include "profile/WeaponCatalogue.h"

namespace tuning {

// A simulated player's hands and habits. Every draw it makes follows the run's seed.
struct PlayerModel {
    double aimSecondsLow = 0, aimSecondsHigh = 0;  // game seconds to find a new target and turn to it
    std::int32_t hitPercent = 100;                 // of the shots fired, those that hit what was aimed at
    std::int32_t headPercent = 80;                 // of the aims, those at the head
    std::int32_t nearest = 6, farthest = 13;       // how far it stands from what it aims at
    double kitBelowHitPoints = 35;                 // a kit when the hit points fall below this
    std::int32_t grenadeAtLeftEnemies = 3;         // a grenade only into a row of at least this many
    double grenadeHurtBelow = 50;                  // ... when out of kits and hurt below this
    double grenadeLateSeconds = 20;                // ... or with less than this of the time limit left
    std::int32_t videoPercent = 100;               // of its needs for energy, those it meets with a video
    double turnDegreesPerSecond = 0;               // how fast it turns the view onto a target; 0 at once
};

// The free spin's wait, in hours, as the wheel has it: a rule of the wheel's own (its countdown
// reads it), not a catalogue's value, so a tuning may name it but not change it.
std::int32_t gameFreeSpinHours();

// Every value a designer tunes, with the game's values as defaults.
struct Tuning {
    profile::WeaponTable weapons;
    std::array<profile::MissionInfo, 30> missions;
    mission::EnemyAttackValues attack;
    profile::EconomyValues economy;
    std::int32_t freeSpinHours = 0;
    std::vector<std::pair<std::string, PlayerModel>> players;  // marksman, novice, average, expert

    static Tuning defaults();
    // Every value as JSON, keys in a fixed order: what --print-tuning writes.
    std::string json() const;
    // Sixteen hex digits of the values: the same tuning gives the same hash on every machine.
    std::string hash() const;
    const PlayerModel* player(const std::string& name) const;
    std::vector<std::string> playerNames() const;
};

// A tuning read from text over a base: any subset of the keys; the first wrong key, type or
// value is an error that names its path ("missions.3.cash_reward: ...").
struct TuningRead {
    std::optional<Tuning> tuning;
    std::string error;
};
TuningRead readTuning(const std::string& jsonText, const Tuning& base);
TuningRead readTuningFile(const std::filesystem::path& path, const Tuning& base);
// One key path set to a value written as JSON ("missions.3.cash_reward", "200"); the error or "".
std::string setTuningKey(Tuning& tuning, const std::string& path, const std::string& jsonValue);

// While alive, the game's catalogues hold the tuning's values; the program's own values again
// when it ends, so nothing of one run's tuning outlives it.
class TunedCatalogues {
public:
    explicit TunedCatalogues(const Tuning& tuning);
    ~TunedCatalogues();
    TunedCatalogues(const TunedCatalogues&) = delete;
    TunedCatalogues& operator=(const TunedCatalogues&) = delete;
};

// Why the tuning cannot be played in this build ("" when it can): values it changes that the
// game does not read from a catalogue.
std::string unappliedValues(const Tuning& tuning);

// A tuning file over the defaults that the game can be played with: what `campaign play` and
// `campaign run` load with --tuning. The error names the file and the path, or the value this
// build cannot play.
TuningRead readPlayableTuning(const std::filesystem::path& path);

}  // namespace tuning
