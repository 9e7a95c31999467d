#include "tools/autoplay/ReportStats.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using autoplay::MissionRow;
using autoplay::RunResult;

// A run of the given tuning that completed missions 1 to `completed` with `cash` after each
// (100 per mission), then, unless it finished, got stuck at the next after `failures` deaths.
RunResult runOf(const char* tuning, std::int32_t completed, bool finished, std::int32_t failures = 0) {
    RunResult r;
    r.tuning = tuning;
    r.strategy = "balanced";
    r.finished = finished;
    r.stuckMission = finished ? 0 : completed + 1;
    for (std::int32_t m = 1; m <= completed; ++m) {
        MissionRow row;
        row.mission = m;
        row.attempts = 1;
        row.stars = 2;
        row.cashAfter = 100 * m;
        row.playMinutes = 0.5;
        r.missions.push_back(row);
        r.attempts.push_back({m, 1, false, "completed", 5, 50, 3, 1});
    }
    for (std::int32_t a = 1; a <= failures; ++a)
        r.attempts.push_back({completed + 1, a, false, a == failures ? "out_of_time" : "died", 4, 0, 1, 0});
    return r;
}

TEST(ReportStats, PercentilesAndSpreadsInterpolateBetweenTheNearestValues) {
    struct Case {
        std::vector<double> values;
        double p, expected;
    };
    const Case cases[] = {{{}, 0.5, 0}, {{7}, 0.9, 7}, {{4, 1, 3, 2}, 0.5, 2.5}, {{10, 20}, 0.1, 11}, {{1, 2, 3, 4, 5}, 0.9, 4.6}};
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(autoplay::percentile(c.values, c.p), c.expected);
    const autoplay::Spread even = autoplay::spreadOf({9, 1, 5, 3});
    EXPECT_EQ(even.median, 4);
    EXPECT_EQ(even.low, 1);
    EXPECT_EQ(even.high, 9);
}

// What the side-by-side table and the sweep draw: each tuning's runs apart, a stuck run's end
// values counted where it stopped, and the share reaching each mission falling at the stuck one.
TEST(ReportStats, AVariantCountsOnlyItsOwnRunsAndAStuckRunWhereItStopped) {
    const std::vector<RunResult> kept = {runOf("a", 3, true), runOf("a", 1, false, 2), runOf("b", 3, true)};
    std::vector<const RunResult*> runs;
    for (const RunResult& r : kept) runs.push_back(&r);
    const autoplay::VariantOutcome a = autoplay::outcomeOf(runs, "a");
    EXPECT_EQ(a.count, 2);
    EXPECT_EQ(a.finished, 1);
    EXPECT_EQ(a.stuckAt, (std::vector<double>{2}));
    EXPECT_EQ(a.cash, (std::vector<double>{300, 100}));
    EXPECT_EQ(a.stars, (std::vector<double>{6, 2}));
    const autoplay::Points reached = autoplay::reachedShares(runs, "a", 1, 3);
    ASSERT_EQ(reached.size(), 3u);
    EXPECT_EQ(reached[0].second, 100);
    EXPECT_EQ(reached[1].second, 100);  // the stuck run reached mission 2, where it stopped
    EXPECT_EQ(reached[2].second, 50);

    const autoplay::FailedStarts f = autoplay::failedStarts(runs, 1, 3);
    EXPECT_EQ(f.failed, (std::vector<double>{0, 2, 0}));
    EXPECT_EQ(f.outOfTime, (std::vector<double>{0, 1, 0}));
    EXPECT_EQ(autoplay::stuckAttempts(runs, 1, 3), (autoplay::Points{{2, 2}}));

    // The cash line ends at the last mission any run completed; the stuck run's cross sits at
    // its mission with what it held after the one before.
    const auto rows = autoplay::byMission(runs);
    const autoplay::HoldingLine cash = autoplay::holdingLine(runs, rows, 1, 3, &MissionRow::cashAfter);
    EXPECT_EQ(cash.median, (autoplay::Points{{1, 100}, {2, 200}, {3, 300}}));
    EXPECT_EQ(cash.stuck, (autoplay::Points{{2, 100}}));
}

TEST(ReportStats, TheStrategiesChartTakesAFinishedRunAsReachingPastTheLastMission) {
    std::vector<RunResult> all = {runOf("a", 3, true), runOf("a", 1, false)};
    all[1].strategy = "none";
    const auto reach = autoplay::strategyReach(all, 3);
    ASSERT_EQ(reach.size(), 2u);
    EXPECT_EQ(reach[0].strategy, "balanced");
    EXPECT_EQ(reach[0].reached.median, 4);
    EXPECT_EQ(reach[1].stuck, 1);
    EXPECT_EQ(reach[1].reached.median, 2);
    EXPECT_EQ(autoplay::daysHistogram({2, 2, 4}), (std::vector<double>{0, 2, 0, 1}));
}

}  // namespace
