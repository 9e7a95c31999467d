#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/autoplay/RunResult.h"

namespace autoplay {

// missions.csv: one row per mission of every run, in run and mission order, the mission a run
// stopped at included (completed 0) with what it cost, with nothing of
// the machine in it (no dates, no times of the wall clock), so that it is the same for the
// same seed and options. `bought` and `stuck` texts are quoted; numbers are fixed-point.
class MissionsCsv {
public:
    static const std::vector<std::string>& columns();
    static std::string write(const std::vector<RunResult>& runs);
    // The rows read back, each a map of column to text; nothing when the header is not ours.
    static std::optional<std::vector<std::vector<std::string>>> read(const std::string& text);
};

// summary.csv: per tuning and mission, every run counted: all of the tuning's runs, those that
// played the mission (completed it or stopped at it), those that completed it and those that
// stopped there, and the share of those that played it who completed it with its 95 % Wilson
// interval (completed_share, completed_low, completed_high); over the rows of those that played it, the median, lowest and highest of
// attempts, stars, game seconds, head shots, hit points left, the currencies after and the day.
std::string summaryCsv(const std::vector<RunResult>& runs);

// attempts.csv: a row per start of a level, failed ones and replays included, in run order.
std::string attemptsCsv(const std::vector<RunResult>& runs);

// runs.csv: a row per run, whatever its end: finished, stuck (with the reason) or stopped by an
// error (with the fault); the mission it ended at and the missions it completed.
std::string runsCsv(const std::vector<RunResult>& runs);

// One run as text and back: how a process of `-j` hands its run to the one that started it.
std::string runToText(const RunResult& run);
std::optional<RunResult> runFromText(const std::string& text);

// A number with that many decimals, always a dot: the report's and the CSV's form.
std::string fixed(double value, int decimals);

}  // namespace autoplay
