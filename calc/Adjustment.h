#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calc/Calculation.h"

// Survey adjustments: a design effect (given, or from the cluster size and
// the intra-cluster correlation) and the expected non-response turn each
// count of a group into the number to invite. The design effect multiplies
// the simple random sample's size n₀, before any finite-population
// correction c(x) = x ÷ (x ÷ N + 1) of the group:
//     adjusted = ⌈ c(n₀ × deff) ÷ (1 − R) ⌉,
// and for a group with no population size, ⌈n × deff ÷ (1 − R)⌉. With a
// cluster size M the number of clusters is ⌈adjusted ÷ M⌉. The page's own
// counts are never changed.
namespace dornavo::calc {

struct Adjustment {
    double designEffect = 1; // in [1, kLargestDesignEffect]
    double nonresponse = 0;  // in [0, kLargestNonresponse]
    // When the design effect is that of clusters, 1 + (M − 1) × ρ: M in
    // [1, kLargestClusterSize] and ρ; M is 0 otherwise.
    double clusterSize = 0;
    double intraClusterCorrelation = 0;

    double Factor() const { return designEffect / (1 - nonresponse); }
};

// The bounds of the values. A design effect above 100 or a non-response above
// 95 % describes no survey that a sample size can plan (it would contact at
// least twenty times the people it needs); clusters of more than 10,000
// people are whole towns, not clusters.
inline constexpr double kLargestDesignEffect = 100;
inline constexpr double kLargestNonresponse = 0.95;
inline constexpr double kLargestClusterSize = 10000;

// Why an adjustment's value is refused.
enum class AdjustmentRefusal {
    None,                       // accepted
    DesignEffectBelowOne,       // a design effect below 1 (or not finite)
    ClusterSizeBelowOne,        // a cluster size below 1 (or not finite)
    CorrelationOutsideZeroOne,  // an intra-cluster correlation outside [0, 1]
    NonresponseOutsideZeroOne,  // a non-response rate below 0 (or not finite)
    DesignEffectTooLarge,       // a design effect above kLargestDesignEffect
    ClusterSizeTooLarge,        // a cluster size above kLargestClusterSize
    ClusterDesignEffectTooLarge, // 1 + (M − 1) × ρ above kLargestDesignEffect
    NonresponseTooLarge,        // a non-response rate above kLargestNonresponse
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

// The design effect of clusters of M with the correlation ρ, each accepted
// alone: refused when 1 + (M − 1) × ρ is above kLargestDesignEffect.
AdjustmentRefusal CheckClusterDesignEffect(double clusterSize, double icc);

// 1 + (M − 1) × ρ.
double ClusterDesignEffect(double clusterSize, double icc);

// The largest adjusted count, the largest size the pages hold (2^31 − 1).
inline constexpr std::int64_t kLargestAdjustedCount = 2147483647;

// The ceiling of a positive x computed from decimal inputs held as doubles:
// x is computed in long double from them, and a value within the inputs' own
// rounding (8 double epsilons, relative) of a whole number is that number,
// since 400 × 1.5 ÷ (1 − 0.2) is 750, not 751. Below 2^31 the tolerance is
// under 4e-6 absolute, so a true fraction of a decimal input is never lost.
// Empty for a value that is not finite or above kLargestAdjustedCount.
std::optional<std::int64_t> WholeCeiling(long double x);

// ⌈count × deff ÷ (1 − R)⌉ for a group with no population size. Empty
// beyond kLargestAdjustedCount.
std::optional<std::int64_t> AdjustedCount(std::int64_t count, const Adjustment& adjustment);

// ⌈c(n₀ × deff) ÷ (1 − R)⌉ with c(x) = x ÷ (x ÷ N + 1): the count of a group
// whose page corrects its size n₀ for a population of N > 0.
std::optional<std::int64_t> AdjustedCountInPopulation(std::int64_t uncorrected, double populationSize,
                                                      const Adjustment& adjustment);

// ⌈count ÷ M⌉: the clusters of size M that hold `count` people; empty with
// no cluster size.
std::optional<std::int64_t> ClusterCount(std::int64_t count, const Adjustment& adjustment);

struct AdjustedResult {
    std::string name;                    // the result field
    std::optional<std::int64_t> count;    // empty when stopped or beyond kLargestAdjustedCount
    std::optional<std::int64_t> clusters; // ⌈count ÷ M⌉ with a cluster size
    bool exceedsPopulation = false;       // the count is above the group's population size
};

// The adjusted counts of a group's count results, in the group's order. In a
// group whose first count the page corrected for a population of N (the
// outcome's populationSize and uncorrectedResults), the design effect
// multiplies the uncorrected sizes and the first one's correction carries to
// the others, as the page compares N with the first sample alone:
// adjusted(r) = ⌈n₀(r) × c(n₀(1) × deff) ÷ n₀(1) ÷ (1 − R)⌉.
std::vector<AdjustedResult> AdjustResults(const Outcome& outcome, const ui::PageGroup& group,
                                          const Adjustment& adjustment);

// True when a result has a count but no adjusted count could be held.
bool AnyAdjustedCountTooLarge(const Outcome& outcome, const std::vector<AdjustedResult>& adjusted);

// A count result's value as a number; empty for a stopped outcome or a text
// that is no integer.
std::optional<std::int64_t> CountOf(const Outcome& outcome, const std::string& result);

// The same count computed with no population given; empty for a group with
// no population size set.
std::optional<std::int64_t> UncorrectedCountOf(const Outcome& outcome, const std::string& result);

} // namespace dornavo::calc
