/*
 * Turns run results into the numbers the report draws: percentiles, per-mission groups, and totals
 * per tuning and per strategy. The functions keep no state and leave the runs unchanged. Grouped
 * rows are pointers into the runs, so they are valid only while those runs stay in place. Mission
 * numbers start at 1, and the per-mission vectors store mission m at index m - 1.
 */
#include "tools/autoplay/ReportStats.h"

#include <algorithm>

namespace autoplay {

// Sorts its own copy and interpolates between the two nearest values; p runs from 0 to 1. For 10,
// 20, 30, 40 and p 0.1 the position is 0.3, giving 13. At p 1 the upper index is held at the last
// element. An empty list gives 0, so callers that must tell "none" from 0 check first.
double percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const double at = p * static_cast<double>(values.size() - 1);
    const std::size_t low = static_cast<std::size_t>(at);
    const std::size_t high = std::min(low + 1, values.size() - 1);
    return values[low] + (values[high] - values[low]) * (at - static_cast<double>(low));
}

// low and high are the true extremes, not p10 and p90. An even count averages the middle pair: 1,
// 2, 5, 8 has median 3.5.
Spread spreadOf(std::vector<double> values) {
    if (values.empty()) return {};
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    const double median = values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
    return {median, values.front(), values.back()};
}

MissionRows byMission(const std::vector<const RunResult*>& runs) {
    MissionRows rows;
    for (const RunResult* r : runs)
        for (const MissionRow& m : r->missions) rows[m.mission].push_back(&m);
    return rows;
}

std::map<std::int32_t, std::vector<double>> valuesByMission(const MissionRows& rows, double (*value)(const MissionRow&)) {
    std::map<std::int32_t, std::vector<double>> out;
    for (const auto& [m, list] : rows)
        for (const MissionRow* row : list) out[m].push_back(value(*row));
    return out;
}

// first must be at least 1, since first - 1 is the length of the padding. With first 3 and last 5
// the result is two zeros, then three values. Missions without values become 0 rather than being
// skipped, which would shift the later ones.
MissionBands missionBands(const std::map<std::int32_t, std::vector<double>>& values, std::int32_t first, std::int32_t last) {
    MissionBands b;
    b.median.assign(static_cast<std::size_t>(first - 1), 0);
    b.low = b.high = b.median;
    // A named empty list lets the conditional below bind a reference to either side without
    // copying.
    const std::vector<double> none;
    for (std::int32_t m = first; m <= last; ++m) {
        auto it = values.find(m);
        const std::vector<double>& v = it == values.end() ? none : it->second;
        b.median.push_back(percentile(v, 0.5));
        b.low.push_back(percentile(v, 0.1));
        b.high.push_back(percentile(v, 0.9));
    }
    return b;
}

std::vector<const RunResult*> stuckRuns(const std::vector<const RunResult*>& runs, std::int32_t first, std::int32_t last) {
    std::vector<const RunResult*> out;
    for (const RunResult* r : runs)
        if (!r->finished && r->stuckMission >= first && r->stuckMission <= last) out.push_back(r);
    return out;
}

// Counts within one run before adding to the result, so each run gives one value per mission it
// started. A run that never reached a mission adds nothing there, not a 0 that would pull the
// median down.
std::map<std::int32_t, std::vector<double>> attemptsByMission(const std::vector<const RunResult*>& runs) {
    std::map<std::int32_t, std::vector<double>> out;
    for (const RunResult* r : runs) {
        std::map<std::int32_t, double> count;
        for (const AttemptRow& a : r->attempts)
            if (!a.replay) ++count[a.mission];
        for (const auto& [m, c] : count) out[m].push_back(c);
    }
    return out;
}

Points stuckAttempts(const std::vector<const RunResult*>& runs, std::int32_t first, std::int32_t last) {
    Points out;
    for (const RunResult* r : stuckRuns(runs, first, last)) {
        double n = 0;
        for (const AttemptRow& a : r->attempts) n += !a.replay && a.mission == r->stuckMission ? 1 : 0;
        out.emplace_back(r->stuckMission, n);
    }
    return out;
}

// Both vectors are last long, so the range check also guards the indexing. Replays count here,
// unlike in attemptsByMission().
FailedStarts failedStarts(const std::vector<const RunResult*>& runs, std::int32_t first, std::int32_t last) {
    FailedStarts out{std::vector<double>(static_cast<std::size_t>(last), 0), std::vector<double>(static_cast<std::size_t>(last), 0)};
    for (const RunResult* r : runs)
        for (const AttemptRow& a : r->attempts)
            if (a.mission >= first && a.mission <= last && a.outcome != "completed") {
                out.failed[static_cast<std::size_t>(a.mission - 1)] += 1;
                // Counted in addition to failed, so outOfTime is a part of it and never larger.
                if (a.outcome == "out_of_time") out.outOfTime[static_cast<std::size_t>(a.mission - 1)] += 1;
            }
    return out;
}

HoldingLine holdingLine(const std::vector<const RunResult*>& runs, const MissionRows& rows, std::int32_t first,
                        std::int32_t last, int MissionRow::*after) {
    HoldingLine out;
    for (std::int32_t m = first; m <= last; ++m) {
        auto it = rows.find(m);
        // Stops at the first mission no run completed instead of leaving a gap for the line to
        // jump across.
        if (it == rows.end()) break;
        std::vector<double> values;
        for (const MissionRow* row : it->second) values.push_back(row->*after);
        out.median.emplace_back(m, percentile(values, 0.5));
        out.xs.push_back(m);
        out.low.push_back(percentile(values, 0.1));
        out.high.push_back(percentile(values, 0.9));
    }
    // A stuck run has no row for the mission that stopped it, so its cross takes the amount from
    // its last row, or 0 if it has none.
    for (const RunResult* r : stuckRuns(runs, first, last))
        out.stuck.emplace_back(r->stuckMission, r->missions.empty() ? 0 : r->missions.back().*after);
    return out;
}

// Each matching run adds one entry to every list except stuckAt, which takes unfinished runs only.
// A stuck run's currencies are those after its last mission row, so they are pooled with the
// finished runs' final amounts.
VariantOutcome outcomeOf(const std::vector<const RunResult*>& runs, const std::string& tuningHash) {
    VariantOutcome out;
    for (const RunResult* r : runs) {
        if (r->tuning != tuningHash) continue;
        ++out.count;
        out.finished += r->finished ? 1 : 0;
        if (!r->finished) out.stuckAt.push_back(r->stuckMission);
        const MissionRow* lastRow = r->missions.empty() ? nullptr : &r->missions.back();
        out.cash.push_back(lastRow ? lastRow->cashAfter : 0);
        out.gold.push_back(lastRow ? lastRow->goldAfter : 0);
        out.energy.push_back(lastRow ? lastRow->energyAfter : 0);
        double stars = 0, minutes = 0, attempts = 0;
        for (const MissionRow& row : r->missions) stars += row.stars, minutes += row.playMinutes, attempts += row.attempts;
        out.stars.push_back(stars);
        out.minutes.push_back(minutes);
        out.attempts.push_back(attempts);
        out.days.push_back(r->days);
    }
    return out;
}

// A run reaches the mission it got stuck at, and a finished run reaches all. With 4 runs, one of
// them stuck at mission 5, the share is 100 at mission 5 and 75 at mission 6.
Points reachedShares(const std::vector<const RunResult*>& runs, const std::string& tuningHash, std::int32_t first,
                     std::int32_t last) {
    std::int32_t count = 0;
    for (const RunResult* r : runs) count += r->tuning == tuningHash ? 1 : 0;
    Points out;
    for (std::int32_t mission = first; mission <= last; ++mission) {
        std::int32_t reaching = 0;
        for (const RunResult* r : runs)
            if (r->tuning == tuningHash && (r->finished || r->stuckMission >= mission)) ++reaching;
        out.emplace_back(mission, count ? 100.0 * reaching / count : 0);
    }
    return out;
}

Headline headlineOf(const std::vector<const RunResult*>& runs) {
    Headline h;
    for (const RunResult* r : runs) {
        h.finished += r->finished ? 1 : 0;
        h.errors += r->end() == RunResult::End::Error ? 1 : 0;
        // Days to finish mean nothing for a run that didn't finish, so only videos are gathered
        // from every run.
        if (r->finished) h.days.push_back(r->days);
        h.videos.push_back(r->videos);
    }
    return h;
}

// Index 0 is day 1, and days on which no run finished keep a 0. Finishes on days 3, 5 and 5 give
// 0, 0, 1, 0, 2.
std::vector<double> daysHistogram(const std::vector<double>& days) {
    std::map<std::int32_t, int> count;
    for (double d : days) ++count[static_cast<std::int32_t>(d)];
    const std::int32_t most = count.empty() ? 1 : count.rbegin()->first;
    std::vector<double> bars;
    for (std::int32_t d = 1; d <= most; ++d) bars.push_back(count.count(d) ? count[d] : 0);
    return bars;
}

std::vector<StrategyReach> strategyReach(const std::vector<RunResult>& all, std::int32_t last) {
    std::map<std::string, std::vector<double>> reached;
    std::map<std::string, std::int32_t> stuck, played;
    for (const RunResult& r : all) {
        // One past the last mission ranks a finished run above one stuck at the last mission
        // itself.
        reached[r.strategy].push_back(r.finished ? last + 1 : r.stuckMission);
        ++played[r.strategy];
        stuck[r.strategy] += r.finished ? 0 : 1;
    }
    std::vector<StrategyReach> out;
    // The map makes the strategies come out sorted by name, whatever the order of the runs.
    for (const auto& [name, list] : reached) out.push_back({name, played[name], stuck[name], spreadOf(list)});
    return out;
}

}  // namespace autoplay
