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

// StudentQuantile(k, p), remembered: a scenario or a solve computes the same
// group again and again, and its searches ask for the same few hundred
// quantiles. A direct-mapped table per thread of the last 1024 (k, p) asked
// for; the quantile is a pure function, so a remembered value is the value.
inline double RememberedStudentQuantile(std::int32_t k, double p)
{
    struct Entry {
        std::int32_t k = 0; // 0: empty (no caller asks for 0 degrees of freedom)
        double p = 0;
        double t = 0;
    };
    constexpr std::uint32_t kEntries = 1024;
    thread_local Entry table[kEntries];
    Entry& e = table[static_cast<std::uint32_t>(k) % kEntries];
    if (e.k != k || e.p != p || k == 0) {
        e = {k, p, stats::StudentQuantile(k, p)};
    }
    return e.t;
}

// The size at which Student's t agrees with itself: the smallest n >= 2 for
// which the size computed with Student's t at n - lag degrees of freedom is at
// most n (lag 1 for n - 1 degrees of freedom, 0 for n). sizeOf(deviate) is the
// unrounded size for a deviate, increasing in the deviate. With g(n) that
// size, rounded up: t falls as n grows, so g never rises, and n meets the
// condition g(n) <= n from the answer on.
//
// Method: the normal deviate z (below t at every degree of freedom) gives a
// lower bound lo = max(2, ceil(sizeOf(z))): every n below it fails. If lo
// fails, h = g(lo) meets the condition (g(h) <= g(lo) = h), and every n below
// c = g(h) fails too (g(n) >= g(h) = c > n): the answer lies in
// [max(lo, c), h]. It is h when c = h, the lower end when that meets the
// condition, and otherwise is found by bisection. Above some thirty subjects
// h is the size of a single Student step from the normal estimate, and the
// search usually ends after two quantiles, at h or just below.
//
// None when a bound cannot be held (CeilingSize). A size that cannot be held
// during the search counts as larger than n.
template <typename SizeOf>
std::optional<std::int32_t> StudentFixedPointSize(double level, std::int32_t lag, SizeOf sizeOf)
{
    // The rational inverse: only a bound, and one quantile cheaper than the
    // bisection of NormalQuantile.
    const std::optional<std::int32_t> normal = CeilingSize(sizeOf(stats::NormalQuantileRational(level)));
    if (!normal) {
        return std::nullopt;
    }
    const auto studentSize = [&](std::int32_t n) {
        return CeilingSize(sizeOf(RememberedStudentQuantile(n - lag, level)));
    };
    const auto meets = [&](std::int32_t n) {
        const std::optional<std::int32_t> size = studentSize(n);
        return size && *size <= n;
    };
    const std::int32_t lo = *normal < 2 ? 2 : *normal;
    const std::optional<std::int32_t> first = studentSize(lo);
    if (!first) {
        return std::nullopt;
    }
    if (*first <= lo) {
        return lo;
    }
    // low fails, high meets the condition.
    std::int32_t low = lo;
    std::int32_t high = *first;
    const std::optional<std::int32_t> atHigh = studentSize(high);
    if (atHigh && *atHigh <= high) {
        if (*atHigh == high) {
            return high;
        }
        if (*atHigh > low) {
            if (meets(*atHigh)) {
                return *atHigh;
            }
            low = *atHigh;
        }
    }
    while (high - low > 1) {
        const std::int32_t mid = low + (high - low) / 2;
        if (meets(mid)) {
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

// c(n) = n / (n / N + 1): a simple random sample's size n corrected for a
// population of N > 0, always below N. The pages and the survey
// adjustments correct sizes with this one rule.
template <typename Real>
Real PopulationCorrected(Real n, Real populationSize)
{
    return n / (n / populationSize + 1);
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
    const std::int32_t corrected = static_cast<std::int32_t>(PopulationCorrected(size, populationSize));
    return corrected < 1 ? 1 : corrected;
}

} // namespace dornavo::pages
