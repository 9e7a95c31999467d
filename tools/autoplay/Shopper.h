#pragma once

#include <cstdint>
#include <random>

#include "tools/autoplay/AutoplayOptions.h"
#include "tools/autoplay/Bookkeeping.h"
#include "tools/autoplay/GameDriver.h"
#include "tools/autoplay/MenuRoutes.h"
#include "tools/autoplay/Pacing.h"
#include "tools/autoplay/Strategy.h"
#include "tools/tuning/Tuning.h"

namespace autoplay {

// The player between missions: buys what its strategy asks for in the shop and the briefing,
// carries its best weapons, and finds the energy a start takes (a video, a pack of gold, the
// free spin, or the next day).
class Shopper {
public:
    Shopper(GameDriver& driver, MenuRoutes& routes, Pacing& pacing, Bookkeeping& book, const Strategy& strategy,
            const tuning::PlayerModel& model, const AutoplayOptions& options, std::mt19937_64& random)
        : driver_(driver), routes_(routes), pacing_(pacing), book_(book), strategy_(strategy), model_(model),
          options_(options), random_(random) {}

    // Weapons and upgrade steps in the shop, as long as the strategy names one it can pay.
    void shop(MissionRow& row);
    // Grenades and kits in the mission's briefing.
    void briefingPurchases(MissionRow& row);
    // Enough energy for a start.
    void ensureEnergy(MissionRow& row);
    // The wheel, when its free spin is due.
    void spinWhenFree();
    // Whether the player has the energy a start takes.
    bool canStart();

private:
    GameDriver& driver_;
    MenuRoutes& routes_;
    Pacing& pacing_;
    Bookkeeping& book_;
    const Strategy& strategy_;
    const tuning::PlayerModel& model_;
    const AutoplayOptions& options_;
    std::mt19937_64& random_;
    std::int64_t lastFreeSpin_ = -1;

    void equipBest(const Armoury& armoury);
    std::int32_t pick(std::int32_t n) { return static_cast<std::int32_t>(random_() % static_cast<std::uint64_t>(n)); }
};

}  // namespace autoplay
