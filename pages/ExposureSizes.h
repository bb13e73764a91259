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

// The goal of a test: with N in the first group and k in the second, the
// difference D of the proportions is detected (strictly):
// D > zAlpha * sqrt(2 * V0 / k) + zBeta * sqrt(V1 / N + V0 / k).
struct PowerReached {
    double D;
    double zAlpha;
    double zBeta;
    double V0;
    double V1;
    double N;

    bool operator()(std::int32_t k) const
    {
        return D > zAlpha * std::sqrt(2 * V0 / k) + zBeta * std::sqrt(V1 / N + V0 / k);
    }
};

// The first count k of the second group that reaches the goal. The variance
// terms are not negative (proportions in [0, 1]), so each term on the right
// shrinks as k grows and the goal, once reached, stays reached: the condition
// is monotone and bisection finds the same first k as trying k = 1, 2, 3, ...
// one after the other, in a few dozen evaluations instead of ten million.
template <typename Goal>
std::int32_t SecondGroupCount(const Goal& goal)
{
    return FirstSatisfying(kFirstTriedCount, kLastTriedCount, kNoCountFound, goal);
}

} // namespace dornavo::pages
