#include "pages/ExposureParameters.h"

#include <cmath>

namespace dornavo::pages {

using ui::MessageKey;

std::optional<MessageKey> CheckExposureParameters(double p1, double p0, double& ratio, MessageKey rangeKey)
{
    if (p1 < 0 || p1 > 1 || p0 < 0 || p0 > 1) {
        return rangeKey;
    }
    if (ratio < 0) {
        ratio = 0;
    }
    if ((p1 == 0 && (p0 == 0 || ratio == 0)) || (p0 == 0 && ratio == 0)) {
        return MessageKey::WARN_PARAMETER_MISSING;
    }
    return std::nullopt;
}

void CompleteExposureParameters(ExposureRatio kind, double& p1, double& p0, double& ratio)
{
    const bool oddsRatio = kind == ExposureRatio::OddsRatio;
    bool p1Completed = false;
    if (p1 == 0 && ratio > 0 && p0 > 0 && p0 <= 1) {
        p1 = oddsRatio ? (ratio * p0) / ((1 - p0) + ratio * p0) : ratio * p0;
        p1Completed = true;
    }
    if (p0 == 0 && ratio > 0 && p1 > 0 && p1 <= 1) {
        p0 = oddsRatio ? p1 / ((1 - p1) * ratio + p1) : p1 / ratio;
    } else if (!p1Completed) {
        ratio = oddsRatio ? (p1 / (1 - p1)) / (p0 / (1 - p0)) : p1 / p0;
        // With every case exposed (p1 = 1) the odds ratio has no finite value.
        // Shown as "inf" it could never be read back, and every later reading
        // of the page would stop at it; it is shown as 0, "not given", which
        // the sizes do not need since both proportions are given.
        if (!std::isfinite(ratio)) {
            ratio = 0;
        }
    }
}

} // namespace dornavo::pages
