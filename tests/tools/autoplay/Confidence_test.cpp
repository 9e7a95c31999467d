/*
 * Checks the interval statistics against worked figures at 95 % confidence: intervals for shares,
 * means and medians, differences between two samples, and the number of runs needed to tell shares
 * apart.
 */
#include "tools/autoplay/Confidence.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace autoplay;

TEST(Confidence, WilsonIntervalsOfSharesAsTheTablesGiveThem) {
    struct Case {
        std::int32_t successes, trials;
        double low, high;
    };
    // 15 of 20: 53-89 %; the ends stay inside [0, 1] and are not a point at 0 or n.
    const Case cases[] = {{15, 20, 0.5313, 0.8881}, {0, 10, 0.0, 0.2775}, {10, 10, 0.7225, 1.0}, {50, 100, 0.4038, 0.5962}};
    for (const Case& c : cases) {
        const Interval i = wilson(c.successes, c.trials);
        EXPECT_NEAR(i.low, c.low, 5e-4) << c.successes << "/" << c.trials;
        EXPECT_NEAR(i.high, c.high, 5e-4) << c.successes << "/" << c.trials;
    }
    // With no trials the share could be anything, so the upper end must be 1 and not the result of
    // a division by zero.
    EXPECT_EQ(wilson(0, 0).high, 1.0);
}

TEST(Confidence, StudentsQuantilesAndTheMeansInterval) {
    const std::pair<double, double> table[] = {{1, 12.7062}, {3, 3.1824}, {6, 2.4469}, {10, 2.2281}, {30, 2.0423}, {1000, 1.9623}};
    // The tolerance is relative because the quantiles run from 12.7 down to 1.96.
    for (const auto& [df, t] : table) EXPECT_NEAR(tQuantile(df), t, 2e-3 * t) << df;
    // 2, 4, 6, 8: mean 5, s = 2.582, t(3) = 3.182: 5 -/+ 4.108.
    const Interval m = meanInterval({2, 4, 6, 8});
    EXPECT_NEAR(m.low, 0.892, 1e-3);
    EXPECT_NEAR(m.high, 9.108, 1e-3);
}

TEST(Confidence, TheMediansIntervalIsMadeOfTheRunsOwnValues) {
    std::vector<double> values;
    for (int i = 1; i <= 100; ++i) values.push_back(i);
    const Interval i = medianInterval(values);
    // Ranks 40 and 61 for a hundred values (the binomial's 95 %).
    EXPECT_EQ(i.low, 40);
    EXPECT_EQ(i.high, 61);
    // Even the span from smallest to largest of three values holds the median only 75 % of the
    // time (1 - 2/8), so the interval takes both extremes. The input need not be sorted.
    EXPECT_EQ(medianInterval({3, 1, 2}).low, 1);
    EXPECT_EQ(medianInterval({3, 1, 2}).high, 3);
}

TEST(Confidence, ADifferenceIsBeyondChanceOnlyWhenItsIntervalLeavesOutZero) {
    // 15/20 against 16/20 cannot be told apart; 90/100 against 60/100 can.
    EXPECT_FALSE(shareDifference(15, 20, 16, 20).beyondChance());
    const Difference big = shareDifference(90, 100, 60, 100);
    EXPECT_TRUE(big.beyondChance());
    EXPECT_NEAR(big.value, 0.30, 1e-12);
    EXPECT_LT(big.interval.low, 0.30);
    EXPECT_GT(big.interval.high, 0.30);
    EXPECT_TRUE(meanDifference({10, 11, 12, 13}, {1, 2, 3, 4}).beyondChance());
    // The means 4.5 and 5 differ by far less than the values scatter, unlike 11.5 against 2.5
    // above.
    EXPECT_FALSE(meanDifference({1, 5, 9, 3}, {2, 6, 4, 8}).beyondChance());
    // 75 % against 80 %: about 1,100 runs each; 50 % against 80 %: about 40.
    EXPECT_NEAR(static_cast<double>(*runsToTell(0.75, 0.80)), 1094, 15);
    EXPECT_NEAR(static_cast<double>(*runsToTell(0.5, 0.8)), 39, 2);
    // No number of runs separates equal shares, so the result is empty.
    EXPECT_FALSE(runsToTell(0.5, 0.5));
    // The width is the half-width: 1.96² * 0.25 / 0.05² = 384.2, rounded up.
    EXPECT_EQ(runsForWidth(0.5, 0.05), 385);
}

}  // namespace
