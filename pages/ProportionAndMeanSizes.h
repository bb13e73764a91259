#pragma once
#include <cstdint>
#include <optional>

#include "pages/PageChecks.h"
#include "pages/SampleSize.h"
#include "stats/Normal.h"
#include "stats/StudentQuantile.h"
#include "ui/core/Messages.h"
#include "ui/core/PageView.h"

// The steps that the proportion and mean pages share: the Student refinement
// of a first estimate and the finite-population correction.
namespace dornavo::pages {

// A size estimated with the normal deviate of `level`, then once more with
// Student's t for as many degrees of freedom as that first estimate less one.
// sizeOf(deviate) is the unrounded size for a deviate. None when either size
// cannot be held (CeilingSize).
//
// A first estimate of 1 leaves Student's t no degree of freedom: t would be 0
// and the size 0, but no survey has 0 subjects, so the first estimate stands.
template <typename SizeOf>
std::optional<std::int32_t> StudentRefinedSize(double level, SizeOf sizeOf)
{
    const std::optional<std::int32_t> first = CeilingSize(sizeOf(stats::NormalQuantile(level)));
    if (!first || *first <= 1) {
        return first;
    }
    return CeilingSize(sizeOf(stats::StudentQuantile(*first - 1, level)));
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
// when N is 0 or n at most 1): a size above N becomes N, any other n becomes
// n / (n / N + 1), both truncated toward zero.
inline std::int32_t CorrectForPopulation(std::int32_t n, double populationSize)
{
    if (!(populationSize > 0) || n <= 1) {
        return n;
    }
    const double size = static_cast<double>(n);
    if (size > populationSize) {
        return static_cast<std::int32_t>(populationSize);
    }
    return static_cast<std::int32_t>(PopulationCorrected(size, populationSize));
}

} // namespace dornavo::pages
