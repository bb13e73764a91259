#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calc/Calculation.h"

// Survey adjustments: a design effect (given, or from the cluster size and
// the intra-cluster correlation) and the expected non-response turn each
// count of a group into the number to invite, ⌈count × deff ÷ (1 − R)⌉. The
// page's own counts are never changed.
namespace dornavo::calc {

struct Adjustment {
    double designEffect = 1; // at least 1
    double nonresponse = 0;  // in [0, 1)

    double Factor() const { return designEffect / (1 - nonresponse); }
};

// Why an adjustment's value is refused.
enum class AdjustmentRefusal {
    None,                       // accepted
    DesignEffectBelowOne,       // a design effect below 1 (or not finite)
    ClusterSizeBelowOne,        // a cluster size below 1 (or not finite)
    CorrelationOutsideZeroOne,  // an intra-cluster correlation outside [0, 1]
    NonresponseOutsideZeroOne,  // a non-response rate outside [0, 1)
};

// The checks of the values.
AdjustmentRefusal CheckDesignEffect(double deff);
AdjustmentRefusal CheckClusterSize(double clusterSize);
AdjustmentRefusal CheckIntraClusterCorrelation(double icc);
AdjustmentRefusal CheckNonresponse(double rate);

// The reason in English, empty for None.
std::string RefusalMessage(AdjustmentRefusal refusal);

// The checks with the reason a value is refused in English, empty when it is
// accepted.
std::string RefuseDesignEffect(double deff);
std::string RefuseClusterSize(double clusterSize);
std::string RefuseIntraClusterCorrelation(double icc);
std::string RefuseNonresponse(double rate);

// 1 + (M − 1) × ρ.
double ClusterDesignEffect(double clusterSize, double icc);

// The largest count an adjustment gives: 2^53, beyond which doubles no
// longer hold every whole number.
inline constexpr double kLargestAdjustedCount = 9007199254740992.0;

// ⌈count × deff ÷ (1 − R)⌉. A product within a billionth (relative) of a
// whole number is that number: the decimal inputs are not exact in binary,
// and 400 × 1.5 ÷ (1 − 0.2) is 750, not 751. Empty beyond 2^53.
std::optional<std::int64_t> AdjustedCount(std::int64_t count, const Adjustment& adjustment);

struct AdjustedResult {
    std::string name;                 // the result field
    std::optional<std::int64_t> count; // empty when stopped or beyond 2^53
};

// The adjusted counts of a group's count results, in the group's order.
std::vector<AdjustedResult> AdjustResults(const Outcome& outcome, const ui::PageGroup& group,
                                          const Adjustment& adjustment);

// A count result's value as a number; empty for a stopped outcome or a text
// that is no integer.
std::optional<std::int64_t> CountOf(const Outcome& outcome, const std::string& result);

} // namespace dornavo::calc
