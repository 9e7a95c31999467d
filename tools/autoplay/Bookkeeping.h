#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/autoplay/Fighter.h"
#include "tools/autoplay/GameDriver.h"
#include "tools/autoplay/RunResult.h"

namespace autoplay {

// The rows a run writes: each mission's, from what the player held before it to what it holds
// after, with its ledger; each start of a level's; the run's own counts.
class Bookkeeping {
public:
    explicit Bookkeeping(GameDriver& driver) : driver_(driver) {}

    // What the player holds now, before the mission; each change from here goes to its ledger.
    void open(MissionRow& row, std::int32_t mission);
    // What it holds after, the minutes played, the stars stored, the day and the videos of it.
    void close(MissionRow& row, std::int32_t day);
    // The measures of the attempt that completed the mission, as the level shows them now.
    void completed(MissionRow& row);
    void attempt(std::int32_t mission, std::int32_t attempt, bool replay, Fighter::Outcome outcome);
    void videoWatched() { ++videos_; }
    static void bought(MissionRow& row, const std::string& what);
    // The run's videos and attempts, once it is over.
    void finish(RunResult& result);

private:
    GameDriver& driver_;
    std::int32_t videos_ = 0;
    std::int32_t videosBefore_ = 0;
    std::int64_t framesBefore_ = 0;
    std::vector<AttemptRow> attempts_;
};

}  // namespace autoplay
