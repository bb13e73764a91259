#pragma once
#include <cmath>
#include <cstdint>

#include "pages/SampleSize.h"

// The second sample of a difference of proportions when the first sample has
// a fixed size: the smallest h that reaches the precision d, that is the first
// h = 1, 2, 3, ... with d >= z sqrt(q1 / N1 + q2 / h), tried up to 10,000,099;
// 10,000,100 when none reaches it.
namespace dornavo::pages {

inline constexpr std::int32_t kSecondSampleLast = 10000099;
inline constexpr std::int32_t kNoSecondSample = 10000100;

struct SecondSampleCondition {
    double precision;      // d
    double deviate;        // z
    double firstVariance;  // q1 = (1 - p1) p1
    double firstSize;      // N1
    double secondVariance; // q2 = (1 - p2) p2

    bool operator()(std::int32_t h) const
    {
        return precision >= deviate * std::sqrt(firstVariance / firstSize + secondVariance / h);
    }
};

// The condition is monotone in h: q2 / h never grows with h (q2 >= 0), and
// correctly rounded division, addition, square root and a product by z >= 0
// all keep that order, so once it holds it holds for every larger h. The
// bisection therefore finds the same first h as trying them one by one, in
// about 24 evaluations instead of up to ten million.
inline std::int32_t SecondSampleSize(const SecondSampleCondition& condition)
{
    return FirstSatisfying(1, kSecondSampleLast, kNoSecondSample, condition);
}

} // namespace dornavo::pages
