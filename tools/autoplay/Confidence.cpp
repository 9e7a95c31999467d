/*
 * Puts 95 % intervals around shares, medians and means, and around the difference of two samples,
 * and estimates how many runs a comparison needs. The functions keep no state; the mean and
 * difference intervals share one t quantile, and the share difference is built from two Wilson
 * intervals. Samples too small to show any spread get an interval of no width for means, while a
 * share without trials gets the full range from 0 to 1.
 */
#include "tools/autoplay/Confidence.h"

#include <algorithm>
#include <cmath>

namespace autoplay {

namespace {

constexpr double kZ = 1.959963984540054;      // two-sided 95 %
constexpr double kZPower = 0.8416212335729143;  // 80 % power

double mean(const std::vector<double>& v) {
    double s = 0;
    for (double x : v) s += x;
    return v.empty() ? 0 : s / static_cast<double>(v.size());
}

double variance(const std::vector<double>& v) {
    if (v.size() < 2) return 0;
    const double m = mean(v);
    double s = 0;
    for (double x : v) s += (x - m) * (x - m);
    // Divides by n - 1, the unbiased estimate for a sample, which is why fewer than two values
    // return early.
    return s / static_cast<double>(v.size() - 1);
}

}  // namespace

Interval wilson(std::int32_t successes, std::int32_t trials) {
    if (trials <= 0) return {0, 1};
    const double n = trials, p = successes / n, z2 = kZ * kZ;
    const double centre = (p + z2 / (2 * n)) / (1 + z2 / n);
    const double half = kZ * std::sqrt(p * (1 - p) / n + z2 / (4 * n * n)) / (1 + z2 / n);
    return {std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

Interval medianInterval(std::vector<double> values) {
    if (values.empty()) return {};
    std::sort(values.begin(), values.end());
    const double n = static_cast<double>(values.size());
    // With five values even the full range covers the median only 93.75 % of the time, so small
    // samples return all they have.
    if (values.size() < 6) return {values.front(), values.back()};
    // Ranks (from 1) n/2 -/+ z sqrt(n)/2, the normal approximation of the binomial's.
    const double spread = kZ * std::sqrt(n) / 2;
    // For 100 values the spread is 9.8, giving ranks 40 and 61. The clamps matter for short lists:
    // six values would give ranks 0 and 7.
    const auto low = static_cast<std::size_t>(std::max(1.0, std::floor(n / 2 - spread)));
    const auto high = static_cast<std::size_t>(std::min(n, std::ceil(n / 2 + 1 + spread)));
    return {values[low - 1], values[high - 1]};
}

double tQuantile(double df) {
    if (df <= 0) return 0;
    // The table's values up to five degrees of freedom; Cornish-Fisher's expansion beyond
    // (within 0.06 % from six on).
    static constexpr double kTable[] = {12.706204736174707, 4.302652729749464, 3.182446305284263, 2.776445105197799,
                                        2.570581835636314};
    // Welch's degrees of freedom need not be whole, so they go to the nearest entry: 2.4 uses the
    // second, 4.30. Values under 0.5 would round to 0 and are raised to 1.
    if (df < 5.5) return kTable[static_cast<std::size_t>(std::max(1.0, std::round(df))) - 1];
    const double z = kZ, z3 = z * z * z, z5 = z3 * z * z, z7 = z5 * z * z;
    return z + (z3 + z) / (4 * df) + (5 * z5 + 16 * z3 + 3 * z) / (96 * df * df) +
           (3 * z7 + 19 * z5 + 17 * z3 - 15 * z) / (384 * df * df * df);
}

Interval meanInterval(const std::vector<double>& values) {
    const double m = mean(values);
    if (values.size() < 2) return {m, m};
    const double half = tQuantile(static_cast<double>(values.size() - 1)) * std::sqrt(variance(values) / static_cast<double>(values.size()));
    return {m - half, m + half};
}

Difference shareDifference(std::int32_t successesA, std::int32_t trialsA, std::int32_t successesB, std::int32_t trialsB) {
    const double pa = trialsA > 0 ? static_cast<double>(successesA) / trialsA : 0;
    const double pb = trialsB > 0 ? static_cast<double>(successesB) / trialsB : 0;
    const Interval a = wilson(successesA, trialsA), b = wilson(successesB, trialsB);
    const double d = pa - pb;
    // Newcombe's method: the lower end joins A's reach downwards with B's reach upwards, and the
    // upper end the reverse. Two shares of 5 in 10 differ by 0, give or take 0.37.
    return {d, {d - std::sqrt((pa - a.low) * (pa - a.low) + (b.high - pb) * (b.high - pb)),
                d + std::sqrt((a.high - pa) * (a.high - pa) + (pb - b.low) * (pb - b.low))}};
}

Difference meanDifference(const std::vector<double>& a, const std::vector<double>& b) {
    const double d = mean(a) - mean(b);
    if (a.size() < 2 || b.size() < 2) return {d, {d, d}};
    const double va = variance(a) / static_cast<double>(a.size()), vb = variance(b) / static_cast<double>(b.size());
    const double se = std::sqrt(va + vb);
    // Two samples without any variance would make the degrees of freedom below 0 / 0.
    if (se == 0) return {d, {d, d}};
    // Welch-Satterthwaite's degrees of freedom.
    const double df = (va + vb) * (va + vb) /
                      (va * va / static_cast<double>(a.size() - 1) + vb * vb / static_cast<double>(b.size() - 1));
    const double half = tQuantile(df) * se;
    return {d, {d - half, d + half}};
}

// Runs needed on each side to tell the shares apart at the 5 % level with 80 % power: 0.5 against
// 0.6 takes 388. Equal shares have no answer, as the division by their squared distance shows.
std::optional<std::int64_t> runsToTell(double shareA, double shareB) {
    const double delta = std::fabs(shareA - shareB);
    if (delta < 1e-12) return std::nullopt;
    const double p = (shareA + shareB) / 2;
    const double root = kZ * std::sqrt(2 * p * (1 - p)) + kZPower * std::sqrt(shareA * (1 - shareA) + shareB * (1 - shareB));
    return static_cast<std::int64_t>(std::ceil(root * root / (delta * delta)));
}

std::int64_t runsForWidth(double share, double halfWidth) {
    const double p = std::clamp(share, 0.0, 1.0);
    // A share of 0 or 1 still needs the runs a share next to it would.
    const double v = std::max(p * (1 - p), 0.05 * 0.95);
    // The halfWidth must not be zero. A share of 0.5 within 0.05 needs 385 runs; a share of 0,
    // raised to the floor above, needs 73.
    return static_cast<std::int64_t>(std::ceil(kZ * kZ * v / (halfWidth * halfWidth)));
}

}  // namespace autoplay
