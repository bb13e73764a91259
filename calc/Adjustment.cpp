#include "calc/Adjustment.h"

#include <cmath>

#include "calc/NumberText.h"

namespace dornavo::calc {

AdjustmentRefusal CheckDesignEffect(double deff)
{
    return std::isfinite(deff) && deff >= 1 ? AdjustmentRefusal::None : AdjustmentRefusal::DesignEffectBelowOne;
}

AdjustmentRefusal CheckClusterSize(double clusterSize)
{
    return std::isfinite(clusterSize) && clusterSize >= 1 ? AdjustmentRefusal::None
                                                          : AdjustmentRefusal::ClusterSizeBelowOne;
}

AdjustmentRefusal CheckIntraClusterCorrelation(double icc)
{
    return icc >= 0 && icc <= 1 ? AdjustmentRefusal::None : AdjustmentRefusal::CorrelationOutsideZeroOne;
}

AdjustmentRefusal CheckNonresponse(double rate)
{
    return rate >= 0 && rate < 1 ? AdjustmentRefusal::None : AdjustmentRefusal::NonresponseOutsideZeroOne;
}

std::string RefusalMessage(AdjustmentRefusal refusal)
{
    switch (refusal) {
    case AdjustmentRefusal::None:
        break;
    case AdjustmentRefusal::DesignEffectBelowOne:
        return "the design effect must be at least 1";
    case AdjustmentRefusal::ClusterSizeBelowOne:
        return "the cluster size must be at least 1";
    case AdjustmentRefusal::CorrelationOutsideZeroOne:
        return "the intra-cluster correlation must be between 0 and 1";
    case AdjustmentRefusal::NonresponseOutsideZeroOne:
        return "the non-response rate must be at least 0 and below 1";
    }
    return std::string();
}

std::string RefuseDesignEffect(double deff)
{
    return RefusalMessage(CheckDesignEffect(deff));
}

std::string RefuseClusterSize(double clusterSize)
{
    return RefusalMessage(CheckClusterSize(clusterSize));
}

std::string RefuseIntraClusterCorrelation(double icc)
{
    return RefusalMessage(CheckIntraClusterCorrelation(icc));
}

std::string RefuseNonresponse(double rate)
{
    return RefusalMessage(CheckNonresponse(rate));
}

double ClusterDesignEffect(double clusterSize, double icc)
{
    return 1 + (clusterSize - 1) * icc;
}

std::optional<std::int64_t> AdjustedCount(std::int64_t count, const Adjustment& adjustment)
{
    const double x = static_cast<double>(count) * adjustment.designEffect / (1 - adjustment.nonresponse);
    if (!std::isfinite(x) || std::fabs(x) > kLargestAdjustedCount) {
        return std::nullopt;
    }
    const double whole = std::round(x);
    const double ceiling = std::fabs(x - whole) <= 1e-9 * std::fmax(1.0, std::fabs(x)) ? whole : std::ceil(x);
    if (ceiling > kLargestAdjustedCount) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(ceiling);
}

std::optional<std::int64_t> CountOf(const Outcome& outcome, const std::string& result)
{
    if (!outcome.Computed()) {
        return std::nullopt;
    }
    const std::string* text = outcome.Result(result);
    return text != nullptr ? ParseInt64(*text) : std::nullopt;
}

std::vector<AdjustedResult> AdjustResults(const Outcome& outcome, const ui::PageGroup& group,
                                          const Adjustment& adjustment)
{
    std::vector<AdjustedResult> adjusted;
    for (const ui::GroupResult& result : group.results) {
        if (!result.count) {
            continue;
        }
        const std::optional<std::int64_t> count = CountOf(outcome, result.field);
        adjusted.push_back({result.field, count ? AdjustedCount(*count, adjustment) : std::nullopt});
    }
    return adjusted;
}

} // namespace dornavo::calc
