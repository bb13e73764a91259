#pragma once
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "pages/SampleSize.h"

// Sizes of the two-group studies (case-control and cohort pages): the counts
// of a list-mode result, the minimum of a fixed count, the search for the size
// of the second group when the first is fixed, and the final range check.
// Counts are formed in 64 bits, so that a product or a minimum beyond the
// 32-bit range reaches the range check with its true value.
namespace dornavo::pages {

// The largest count a group may show.
inline constexpr std::int64_t kLargestCount = 10'000'000;

// The fixed-mode search tries k = 1 .. 10,000,099 and answers 10,000,100 when
// none will do, a count that the range check then refuses.
inline constexpr std::int32_t kFirstTriedCount = 1;
inline constexpr std::int32_t kLastTriedCount = 10'000'099;
inline constexpr std::int32_t kNoCountFound = 10'000'100;

// The two counts of a result, each none when it is undefined.
struct GroupCounts {
    std::optional<std::int64_t> first;
    std::optional<std::int64_t> second;
};

// List mode: n = the ceiling of x, and n times the ratio r.
inline GroupCounts ListModeCounts(double x, std::int32_t ratio)
{
    const std::optional<std::int32_t> n = CeilingSize(x);
    if (!n) {
        return {};
    }
    return {*n, static_cast<std::int64_t>(*n) * ratio};
}

// Both counts defined, not negative and at most 10,000,000.
inline bool CountsInRange(const GroupCounts& counts)
{
    const auto inRange = [](const std::optional<std::int64_t>& c) { return c && *c >= 0 && *c <= kLargestCount; };
    return inRange(counts.first) && inRange(counts.second);
}

// The smallest fixed count that can reach the goal, the ceiling of x plus
// one; none when the ceiling is undefined, and then no minimum applies.
inline std::optional<std::int64_t> MinimumFixedCount(double x)
{
    const std::optional<std::int32_t> c = CeilingSize(x);
    if (!c) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(*c) + 1;
}

// Stores a fixed count raised to its minimum. A minimum beyond the 32-bit
// range cannot be held by the field; the range check refuses such a count
// anyway, and the field is then left as it was.
inline void StoreRaisedCount(std::int32_t& field, std::int64_t minimum)
{
    if (minimum <= std::numeric_limits<std::int32_t>::max()) {
        field = static_cast<std::int32_t>(minimum);
    }
}

// The goal of an estimate: with N in the first group and k in the second, the
// relative precision L of the ratio's logarithm is reached (not strictly):
// L >= z * sqrt(A0 / k + A1 / N), A0 and A1 being the variance terms of the
// two groups.
struct PrecisionReached {
    double L;
    double z;
    double A0;
    double A1;
    double N;

    bool operator()(std::int32_t k) const { return L >= z * std::sqrt(A0 / k + A1 / N); }
};

// The goals of a test: with N in the first group and k in the second, the
// difference D of the proportions is detected (strictly) by the two-sided
// test at error risk alpha, with power 1 - beta:
//   D > zAlpha * (standard error under the null hypothesis)
//     + zBeta * sqrt(V1 / N + V0 / k),
// the second term being the standard error when the proportions are p1 and
// p0. Each group's variance is divided by its own size, so the goal holds for
// groups of any sizes.

// Under the null hypothesis both groups share one proportion (the exposure
// of cases and controls, the risk of exposed and non-exposed), estimated
// from both: the mean of p1 and p0 weighted by the sizes of the groups,
// pk = (N * p1 + k * p0) / (N + k).
struct PooledPowerReached {
    double D;
    double zAlpha;
    double zBeta;
    double p1;
    double p0;
    double V0;
    double V1;
    double N;

    bool operator()(std::int32_t k) const
    {
        const double pk = (N * p1 + k * p0) / (N + k);
        return D > zAlpha * std::sqrt(pk * (1 - pk) * (1 / N + 1 / static_cast<double>(k))) +
                       zBeta * std::sqrt(V1 / N + V0 / k);
    }
};

// The smallest first group that can reach the power of a test, whatever the
// size of the second: with infinitely many in the second group, the goal
// becomes D > (zAlpha * sqrt(V0) + zBeta * sqrt(V1)) / sqrt(N) (the weighted
// proportion tends to p0). None when undefined.
inline std::optional<std::int64_t> MinimumForPower(double D, double zAlpha, double zBeta, double V0, double V1)
{
    const double spread = zAlpha * std::sqrt(V0) + zBeta * std::sqrt(V1);
    return MinimumFixedCount(spread * spread / (D * D));
}

// The first count k of the second group that reaches the goal. The variance
// terms are not negative (proportions in [0, 1]), so each term on the right
// shrinks as k grows and the goal, once reached, stays reached: the condition
// is monotone and bisection finds the same first k as trying k = 1, 2, 3, ...
// one after the other, in a few dozen evaluations instead of ten million.
// For the pooled goal the term under zAlpha shrinks too: with q = 1 - p,
// pk (1 - pk) (1 / N + 1 / k) = (N p1 + k p0)(N q1 + k q0) / (N k (N + k)),
// whose derivative in k has the sign of
// -N (p1 - 2 p0 p1 + p0^2) k^2 - 2 N^2 p1 q1 k - N^3 p1 q1, and
// p1 - 2 p0 p1 + p0^2 is at least min(p0^2, (1 - p0)^2) >= 0 for p1 in [0, 1].
template <typename Goal>
std::int32_t SecondGroupCount(const Goal& goal)
{
    return FirstSatisfying(kFirstTriedCount, kLastTriedCount, kNoCountFound, goal);
}

} // namespace dornavo::pages
