#pragma once

#include <cstdint>
#include <ostream>

#include "tools/autoplay/RunResult.h"

namespace autoplay {

// What a run shows as it plays: on a terminal one bar, redrawn in place (mission, attempts,
// day); otherwise a line per mission done; nothing when quiet.
class Progress {
public:
    enum class Mode { Bar, Lines, Quiet };
    Progress(std::ostream& out, Mode mode, std::int32_t firstMission, std::int32_t lastMission)
        : out_(out), mode_(mode), first_(firstMission), last_(lastMission) {}

    void attempt(std::int32_t run, std::int32_t mission, std::int32_t attempts, std::int32_t day);
    void missionDone(std::int32_t run, const MissionRow& row);
    // A run of several done (the runs of -j report only this).
    void runDone(const RunResult& result, std::int32_t done, std::int32_t of);
    // Ends the bar's line.
    void finish();

private:
    void draw(std::int32_t run, std::int32_t done, std::int32_t mission, std::int32_t attempts, std::int32_t day);
    std::ostream& out_;
    Mode mode_;
    std::int32_t first_, last_;
    bool barDrawn_ = false;
};

}  // namespace autoplay
