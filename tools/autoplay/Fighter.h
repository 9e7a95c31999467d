#pragma once

#include <cstdint>
#include <random>

#include "tools/autoplay/GameDriver.h"
#include "tools/autoplay/MenuRoutes.h"
#include "tools/tuning/Tuning.h"

namespace autoplay {

// The player in a level: picks the weapon, finds the next enemy, turns onto it at the model's
// rate, aims and shoots, missing as often as the model does; a kit when hurt, a grenade into a
// row. Each step reads the level once (LevelView), decides, then moves.
class Fighter {
public:
    enum class Outcome { Completed, Failed };

    // The generator is the player's: the fighter's draws and the others' share its sequence.
    Fighter(GameDriver& driver, MenuRoutes& routes, const tuning::PlayerModel& model, std::mt19937_64& random)
        : driver_(driver), routes_(routes), model_(model), random_(random) {}

    // Plays the level in play until it is won or lost; Stuck when nothing is left to fire.
    Outcome fight(std::int32_t mission);

private:
    GameDriver& driver_;
    MenuRoutes& routes_;
    const tuning::PlayerModel& model_;
    std::mt19937_64& random_;

    void fireOnce();
    // Takes the model's time to find and turn to a target, then aims at it.
    void aimAt(bool head, std::int32_t distance);
    void turnTowards(bool head);
    // One shot that misses as often as the model does.
    void shoot(bool head, std::int32_t distance);
    void waitGameSeconds(double seconds);
    std::int32_t pick(std::int32_t n) { return static_cast<std::int32_t>(random_() % static_cast<std::uint64_t>(n)); }
};

}  // namespace autoplay
