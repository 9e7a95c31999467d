#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace autoplay {

// How sure a number over the runs is: 95 % intervals, and whether two sets of runs differ
// beyond chance. Everything is computed in closed form, so the same runs give the same text.

struct Interval {
    double low = 0, high = 0;
    bool contains(double value) const { return low <= value && value <= high; }
};

// The Wilson score interval of a share of `successes` in `trials` (0 to 1); [0, 1] for none.
Interval wilson(std::int32_t successes, std::int32_t trials);

// A distribution-free interval of the median: the order statistics whose ranks the binomial
// distribution of a half puts 95 % between; the lowest and highest value for fewer than 6.
Interval medianInterval(std::vector<double> values);

// Student's t interval of the mean; the mean alone for fewer than two values.
Interval meanInterval(const std::vector<double>& values);

// The difference of two shares, a minus b, with Newcombe's interval (from the two Wilson ones).
struct Difference {
    double value = 0;
    Interval interval;
    // Zero lies outside the interval.
    bool beyondChance() const { return !interval.contains(0); }
};
Difference shareDifference(std::int32_t successesA, std::int32_t trialsA, std::int32_t successesB, std::int32_t trialsB);
// The difference of two means, a minus b, with Welch's interval.
Difference meanDifference(const std::vector<double>& a, const std::vector<double>& b);

// The runs each of two sets would need for a difference of shares as large as a - b to be told
// from chance (95 %, with 80 % power); nothing when the shares are equal.
std::optional<std::int64_t> runsToTell(double shareA, double shareB);
// The runs a share needs for its interval to be no wider than ±halfWidth.
std::int64_t runsForWidth(double share, double halfWidth);

// The two-sided 95 % quantile of Student's t with that many degrees of freedom.
double tQuantile(double degreesOfFreedom);

}  // namespace autoplay
