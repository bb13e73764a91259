#pragma once
#include <cstdint>
#include <optional>

#include "pages/PageChecks.h"
#include "pages/SampleSize.h"
#include "stats/Normal.h"
#include "stats/StudentQuantile.h"
#include "ui/core/Messages.h"
#include "ui/core/PageView.h"

// The steps that the proportion and mean pages share: the size at which
// Student's t agrees with itself and the finite-population correction.
namespace dornavo::pages {

// The size at which Student's t agrees with itself: the smallest n >= 2 for
// which the size computed with Student's t at n - lag degrees of freedom is at
// most n (lag 1 for n - 1 degrees of freedom, 0 for n). sizeOf(deviate) is the
// unrounded size for a deviate, increasing in the deviate; t falls as n grows,
// so the size it gives falls too and the condition, once met, stays met.
//
// Method: the normal deviate gives a lower bound m = max(2, ceil(sizeOf(z)))
// (t exceeds z at every degree of freedom); the size h computed with t at
// m - lag degrees of freedom meets the condition at max(m, h), an upper
// bound; bisection between the two finds the first n that meets it. Above
// some thirty subjects the bounds are a few apart and the search costs two or
// three quantiles; at any size it costs about log2(h - m) + 2.
//
// None when a bound cannot be held (CeilingSize). A size that cannot be held
// during the search counts as larger than n.
template <typename SizeOf>
std::optional<std::int32_t> StudentFixedPointSize(double level, std::int32_t lag, SizeOf sizeOf)
{
    const std::optional<std::int32_t> normal = CeilingSize(sizeOf(stats::NormalQuantile(level)));
    if (!normal) {
        return std::nullopt;
    }
    const auto studentSize = [&](std::int32_t n) { return CeilingSize(sizeOf(stats::StudentQuantile(n - lag, level))); };
    const std::int32_t lo = *normal < 2 ? 2 : *normal;
    const std::optional<std::int32_t> first = studentSize(lo);
    if (!first) {
        return std::nullopt;
    }
    if (*first <= lo) {
        return lo;
    }
    // lo fails; hi = *first meets the condition (its t is no larger than lo's).
    std::int32_t low = lo;
    std::int32_t high = *first;
    while (high - low > 1) {
        const std::int32_t mid = low + (high - low) / 2;
        const std::optional<std::int32_t> size = studentSize(mid);
        if (size && *size <= mid) {
            high = mid;
        } else {
            low = mid;
        }
    }
    return high;
}

// A population size below 1 stands for an unknown or very large population
// and becomes 0: no correction.
inline void ClearSmallPopulation(double& populationSize)
{
    if (populationSize < 1) {
        populationSize = 0;
    }
}

// The finite-population correction of a size n for a population of N (none
// when N is 0): n / (n / N + 1), truncated toward zero. The corrected size
// rises with N and stays below both n and N, so it has no jump; it is kept at
// 1 at least, the one subject of a population of 1.
inline std::int32_t CorrectForPopulation(std::int32_t n, double populationSize)
{
    if (!(populationSize > 0) || n <= 1) {
        return n;
    }
    const double size = static_cast<double>(n);
    const std::int32_t corrected = static_cast<std::int32_t>(size / (size / populationSize + 1));
    return corrected < 1 ? 1 : corrected;
}

} // namespace dornavo::pages
