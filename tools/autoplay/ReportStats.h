#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tools/autoplay/RunResult.h"

namespace autoplay {

// The numbers report.html shows, computed from the runs apart from how they are drawn.

// The value at p (0 to 1) of the values, between the two nearest when it falls between; 0 for none.
double percentile(std::vector<double> values, double p);

// The median with the lowest and highest value.
struct Spread {
    double median = 0, low = 0, high = 0;
};
Spread spreadOf(std::vector<double> values);

using Points = std::vector<std::pair<double, double>>;

// Each mission's rows over the runs that completed it.
using MissionRows = std::map<std::int32_t, std::vector<const MissionRow*>>;
MissionRows byMission(const std::vector<const RunResult*>& runs);

// A value of each row, by mission.
std::map<std::int32_t, std::vector<double>> valuesByMission(const MissionRows& rows, double (*value)(const MissionRow&));

// p50, p10 and p90 of each mission's values, an entry per mission from 1 (0 before first and
// where no run gives a value).
struct MissionBands {
    std::vector<double> median, low, high;
};
MissionBands missionBands(const std::map<std::int32_t, std::vector<double>>& values, std::int32_t first, std::int32_t last);

// The runs stuck at a mission from first to last, where their lines end.
std::vector<const RunResult*> stuckRuns(const std::vector<const RunResult*>& runs, std::int32_t first, std::int32_t last);

// The attempts each run made at each mission it started, the one it got stuck at included.
std::map<std::int32_t, std::vector<double>> attemptsByMission(const std::vector<const RunResult*>& runs);

// A stuck run's attempts at its last mission, at that mission.
Points stuckAttempts(const std::vector<const RunResult*>& runs, std::int32_t first, std::int32_t last);

// The failed starts of every run by mission (entry mission - 1, up to last), and those of them
// that ran out of time.
struct FailedStarts {
    std::vector<double> failed, outOfTime;
};
FailedStarts failedStarts(const std::vector<const RunResult*>& runs, std::int32_t first, std::int32_t last);

// A holding after each mission: p50 with p10 and p90 over the runs that completed it, up to the
// last mission any run completed; what each stuck run held at its mission.
struct HoldingLine {
    Points median;
    std::vector<double> xs, low, high;
    Points stuck;
};
HoldingLine holdingLine(const std::vector<const RunResult*>& runs, const MissionRows& rows, std::int32_t first,
                        std::int32_t last, int MissionRow::*after);

// How the runs of one tuning ended, a value per run in each list.
struct VariantOutcome {
    std::int32_t count = 0, finished = 0;
    std::vector<double> stuckAt;  // the stuck runs' missions
    std::vector<double> cash, gold, energy, stars, minutes, attempts;  // at the end
    std::vector<double> days;                                          // every run's
};
VariantOutcome outcomeOf(const std::vector<const RunResult*>& runs, const std::string& tuningHash);
// The share of the tuning's runs (%) that reached each mission from first to last.
Points reachedShares(const std::vector<const RunResult*>& runs, const std::string& tuningHash, std::int32_t first,
                     std::int32_t last);

// The headline over all runs: those that finished, the days of those, the videos of all.
struct Headline {
    std::int32_t finished = 0, errors = 0;
    std::vector<double> days, videos;
};
Headline headlineOf(const std::vector<const RunResult*>& runs);

// Runs that finished in 1, 2, ... days, up to the most any took.
std::vector<double> daysHistogram(const std::vector<double>& days);

// Each strategy's runs: how many got stuck, and the mission each first got stuck at (last + 1
// for a run that finished); in the strategies' name order.
struct StrategyReach {
    std::string strategy;
    std::int32_t played = 0, stuck = 0;
    Spread reached;
};
std::vector<StrategyReach> strategyReach(const std::vector<RunResult>& all, std::int32_t last);

}  // namespace autoplay
