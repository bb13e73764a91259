#pragma once
#include <optional>

#include "ui/core/Messages.h"

// The three linked parameters of the case-control and cohort pages: the
// proportion p1 among the exposed (or the cases), the proportion p0 among the
// others, and the ratio that links them (an odds ratio or a relative risk).
// The user gives any two and 0 for the third; the page computes the missing
// one.
namespace dornavo::pages {

enum class ExposureRatio {
    OddsRatio,    // OR = (p1 / (1 - p1)) / (p0 / (1 - p0))
    RelativeRisk, // RR = p1 / p0
};

// The first checks of a group, in their order: both proportions in [0, 1]
// (else rangeKey), a negative ratio counted as not given (set to 0), then at
// least two of the three given (else WARN_PARAMETER_MISSING). The key of the
// failing check, if any.
std::optional<ui::MessageKey> CheckExposureParameters(double p1, double p0, double& ratio, ui::MessageKey rangeKey);

// Completes the missing parameter after the checks above have passed:
//   1. p1 = 0: p1 from p0 and the ratio;
//   2. then p0 = 0: p0 from p1 and the ratio;
//   3. otherwise, unless rule 1 ran, the ratio from both proportions, so that
//      a typed ratio is replaced when both proportions are given; a ratio
//      with no finite value (p1 = 1 for an odds ratio) becomes 0.
void CompleteExposureParameters(ExposureRatio kind, double& p1, double& p0, double& ratio);

} // namespace dornavo::pages
