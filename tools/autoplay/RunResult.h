#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/autoplay/Ledger.h"

namespace autoplay {

// One mission of a run, from the first press towards it to its completion.
struct MissionRow {
    std::int32_t mission = 0;
    std::int32_t attempts = 0;   // starts of the level, restarts included
    std::int32_t replays = 0;    // earlier missions played again for the stars that open its page
    std::int32_t stars = 0;      // the best result stored after it
    double gameSeconds = 0;      // of the completed attempt, from the level's start to the last kill
    std::int32_t headShots = 0;  // of the completed attempt
    double hitPointsLeft = 0;
    std::int32_t cashBefore = 0, cashAfter = 0, goldBefore = 0, goldAfter = 0, energyBefore = 0, energyAfter = 0;
    std::string bought;  // what was bought for it, "; " between purchases
    std::int32_t day = 0;  // the day of the campaign it was completed on, from 1
    std::int32_t videos = 0;  // videos watched for it
    std::int32_t grenadesBefore = 0, grenadesAfter = 0, kitsBefore = 0, kitsAfter = 0;
    double playMinutes = 0;  // of frames played for it, menus and failed attempts included
    bool completed = true;   // false for the mission a run stopped at (stuck or an error)
    Ledger ledger;
};

// One start of a level: how it ended.
struct AttemptRow {
    std::int32_t mission = 0;
    std::int32_t attempt = 0;  // from 1 for each time the mission is played towards, replays too
    bool replay = false;       // played again for the stars of a later page
    std::string outcome;       // completed, died or out_of_time
    double gameSeconds = 0;
    double hitPointsLeft = 0;
    std::int32_t kills = 0, headShots = 0;
};

// One run of the campaign: its seed and strategy, how far it came and why it stopped.
struct RunResult {
    enum class End { Finished, Stuck, Error };
    End end() const { return !error.empty() ? End::Error : finished ? End::Finished : End::Stuck; }

    std::int32_t run = 0;
    std::uint64_t seed = 0;
    std::string strategy;
    bool finished = false;
    std::string stuck;              // why it stopped before the end; empty when it finished
    std::int32_t stuckMission = 0;  // the mission it could not finish, 0 when it finished
    std::string error;              // a fault of the game or of a move that ended it; empty for none
    std::int32_t days = 0;
    std::int32_t videos = 0;
    std::int64_t moves = 0;
    std::vector<MissionRow> missions;  // the completed ones, in order
    std::vector<MissionRow> unfinished;  // the mission it stopped at, when its row was begun
    std::vector<AttemptRow> attempts;
    std::string player;  // the player model's name
    std::string tuning;  // the tuning's hash
};

}  // namespace autoplay
