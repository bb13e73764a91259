#pragma once
#include <limits>

#include "ui/core/PageGroup.h"

// The values the pages' checks accept for their quantities, as the groups
// declare them for the calculations that search along an input. Where a check
// replaces a bound by a substitute (a precision of 0 computed as 0.00001, a
// relative precision of 0 as 10 %), the bound is left out: the substitute
// breaks the order of the results there.
namespace dornavo::pages::ranges {

inline constexpr double kInfinity = std::numeric_limits<double>::infinity();

// [0.0001, 0.5].
inline constexpr ui::AcceptedRange kErrorRisk{0.0001, 0.5, true, true};
// [0.5, 1]; 1 is computed as 0.999999.
inline constexpr ui::AcceptedRange kPower{0.5, 1, true, true};
// [0, 1].
inline constexpr ui::AcceptedRange kProportion{0, 1, true, true};
// (0, 1]: 0 stands for a proportion not given, or is replaced.
inline constexpr ui::AcceptedRange kGivenProportion{0, 1, false, true};
// (0, +inf): standard deviations, precisions without an upper bound,
// durations, ratios.
inline constexpr ui::AcceptedRange kPositive{0, kInfinity, false, false};
// [0, +inf): incidence rates.
inline constexpr ui::AcceptedRange kNonNegative{0, kInfinity, true, false};
// Any finite value: means, differences.
inline constexpr ui::AcceptedRange kAnyValue{-kInfinity, kInfinity, false, false};

} // namespace dornavo::pages::ranges
