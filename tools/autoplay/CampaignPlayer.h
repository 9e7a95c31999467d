#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>

#include "tools/autoplay/AutoplayOptions.h"
#include "tools/autoplay/Bookkeeping.h"
#include "tools/autoplay/Fighter.h"
#include "tools/autoplay/GameDriver.h"
#include "tools/autoplay/MenuRoutes.h"
#include "tools/autoplay/Pacing.h"
#include "tools/autoplay/RunResult.h"
#include "tools/autoplay/Shopper.h"
#include "tools/autoplay/Strategy.h"
#include "tools/tuning/Tuning.h"

namespace autoplay {

// What a run tells as it goes: the mission it is on, its attempts and day, and each mission done.
struct RunProgress {
    std::function<void(std::int32_t mission, std::int32_t attempts, std::int32_t day)> attempt;
    std::function<void(const MissionRow&)> missionDone;
};

// A simulated player who plays the campaign on one run of the game, through the game's buttons
// and the shooter framework's actions, as the options and its strategy say. Its own random
// choices (where it aims, how long it waits) follow the seed; the game's draws follow its moves.
// Its parts: the routes through the menus, the fighter in a level, the pacing of days and
// sessions, the shopper between missions and the bookkeeping of the rows.
class CampaignPlayer {
public:
    // A mission failed this many times in a row is a wall: the player comes back the next day,
    // and is stuck once it hits the wall on this many days or may play no day more.
    static constexpr std::int32_t kMostAttempts = 12;
    static constexpr std::int32_t kMostWalls = 3;
    static constexpr std::int32_t kMostDays = Pacing::kMostDays;

    // The tuning's catalogues must be in use meanwhile (TunedCatalogues); its player model is the
    // one the options name.
    CampaignPlayer(const AutoplayOptions& options, std::uint64_t seed, std::unique_ptr<platform::KeyValueStore> store,
                   const tuning::Tuning& tuning = tuning::Tuning::defaults());

    RunResult play(const RunProgress& progress = {});
    // The moves as a scenario that `campaign run` replays to the same end (after play).
    std::string recording() { return driver_.journal(); }

private:
    AutoplayOptions options_;
    std::mt19937_64 random_;
    std::unique_ptr<Strategy> strategy_;
    tuning::PlayerModel model_;
    GameDriver driver_;
    MenuRoutes routes_;
    Pacing pacing_;
    Bookkeeping book_;
    Shopper shopper_;
    Fighter fighter_;

    void openStarsForPage(std::int32_t mission, MissionRow& row, const RunProgress& progress);
    void playMission(std::int32_t mission, MissionRow& row, const RunProgress& progress, bool replay);
    // To the mission's briefing with what the strategy buys and the energy to start, and in.
    void enterLevel(std::int32_t mission, MissionRow& row);
};

}  // namespace autoplay
