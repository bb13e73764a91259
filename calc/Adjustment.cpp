/*
 * Checks survey adjustment values and turns a group's computed counts into counts to invite. Each
 * Check function maps one value to an AdjustmentRefusal, and the Refuse wrappers pass that through
 * RefusalMessage to get English text, which is empty when the value is accepted. Counts are
 * computed in long double and rounded up by WholeCeiling, which absorbs decimal rounding noise and
 * caps results at kLargestAdjustedCount. AdjustResults reads an Outcome's corrected and
 * uncorrected counts through CountOf and UncorrectedCountOf, so it relies on the Outcome that
 * pressing a group's button builds.
 */
#include "calc/Adjustment.h"

#include <cmath>
#include <limits>

#include "calc/NumberText.h"
#include "pages/ProportionAndMeanSizes.h"

namespace dornavo::calc {

AdjustmentRefusal CheckDesignEffect(double deff)
{
    // The negated comparison also sends NaN here, since every comparison with NaN is false;
    // +infinity passes this test and is refused as too large below.
    if (!(deff >= 1)) {
        return AdjustmentRefusal::DesignEffectBelowOne;
    }
    return deff <= kLargestDesignEffect ? AdjustmentRefusal::None : AdjustmentRefusal::DesignEffectTooLarge;
}

AdjustmentRefusal CheckClusterSize(double clusterSize)
{
    // Same pattern as the design effect: NaN is refused here, and infinity falls to
    // ClusterSizeTooLarge.
    if (!(clusterSize >= 1)) {
        return AdjustmentRefusal::ClusterSizeBelowOne;
    }
    return clusterSize <= kLargestClusterSize ? AdjustmentRefusal::None : AdjustmentRefusal::ClusterSizeTooLarge;
}

AdjustmentRefusal CheckIntraClusterCorrelation(double icc)
{
    // Both ends, 0 and 1, are accepted; NaN fails both comparisons and is refused.
    return icc >= 0 && icc <= 1 ? AdjustmentRefusal::None : AdjustmentRefusal::CorrelationOutsideZeroOne;
}

AdjustmentRefusal CheckNonresponse(double rate)
{
    // NaN and negative rates fail here. A rate of exactly 0.95 is still accepted, which keeps the
    // divisor 1 − R at 0.05 or more in the adjusted counts.
    if (!(rate >= 0)) {
        return AdjustmentRefusal::NonresponseOutsideZeroOne;
    }
    return rate <= kLargestNonresponse ? AdjustmentRefusal::None : AdjustmentRefusal::NonresponseTooLarge;
}

AdjustmentRefusal CheckClusterDesignEffect(double clusterSize, double icc)
{
    // Each value can pass its own check and still be refused here: M = 10000 with ρ = 0.01 gives 1
    // + 9999 × 0.01 = 100.99.
    return ClusterDesignEffect(clusterSize, icc) <= kLargestDesignEffect ? AdjustmentRefusal::None
                                                                         : AdjustmentRefusal::ClusterDesignEffectTooLarge;
}

std::string RefusalMessage(AdjustmentRefusal refusal)
{
    // The texts repeat the bounds 100, 10000 and 0.95 by hand, so they have to change together
    // with the constants in the header.
    switch (refusal) {
    case AdjustmentRefusal::None:
        // None breaks out to the empty string below, and the Refuse functions return that empty
        // string for an accepted value.
        break;
    case AdjustmentRefusal::DesignEffectBelowOne:
        return "the design effect must be at least 1";
    case AdjustmentRefusal::ClusterSizeBelowOne:
        return "the cluster size must be at least 1";
    case AdjustmentRefusal::CorrelationOutsideZeroOne:
        return "the intra-cluster correlation must be between 0 and 1";
    case AdjustmentRefusal::NonresponseOutsideZeroOne:
        return "the non-response rate must be at least 0";
    case AdjustmentRefusal::DesignEffectTooLarge:
        return "the design effect must be at most 100";
    case AdjustmentRefusal::ClusterSizeTooLarge:
        return "the cluster size must be at most 10000";
    case AdjustmentRefusal::ClusterDesignEffectTooLarge:
        return "the design effect of the clusters, 1 + (cluster size - 1) x intra-cluster correlation, must be at "
               "most 100";
    case AdjustmentRefusal::NonresponseTooLarge:
        return "the non-response rate must be at most 0.95";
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
    // Example: M = 21 and ρ = 0.05 give 1 + 20 × 0.05 = 2. No range is checked here.
    return 1 + (clusterSize - 1) * icc;
}

std::optional<std::int64_t> WholeCeiling(long double x)
{
    // This check runs before rounding, so a value a hair above the limit can still round down to
    // it; anything beyond limit + 1 cannot.
    if (!(x <= static_cast<long double>(kLargestAdjustedCount) + 1)) { // also NaN
        return std::nullopt;
    }
    const long double whole = std::round(x);
    const long double tolerance = 8 * static_cast<long double>(std::numeric_limits<double>::epsilon()) *
                                  std::fmax(1.0L, std::fabs(x));
    // The tolerance is 8 double epsilons relative to x, and absolute for |x| below 1. A result a
    // few ulps above 750 is within it, so 750 is kept; 750.3 is farther away and becomes 751.
    const long double ceiling = std::fabs(x - whole) <= tolerance ? whole : std::ceil(x);
    // This check runs after rounding, so a value in (limit, limit + 1] that is not near the limit
    // ceils past it and is refused here.
    if (ceiling > static_cast<long double>(kLargestAdjustedCount)) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(ceiling);
}

std::optional<std::int64_t> AdjustedCount(std::int64_t count, const Adjustment& adjustment)
{
    // Example: count 400, deff 1.5 and R 0.2 give 400 × 1.5 ÷ 0.8 = 750.
    return WholeCeiling(static_cast<long double>(count) * adjustment.designEffect /
                        (1 - static_cast<long double>(adjustment.nonresponse)));
}

std::optional<std::int64_t> AdjustedCountInPopulation(std::int64_t uncorrected, double populationSize,
                                                      const Adjustment& adjustment)
{
    const long double srs = static_cast<long double>(uncorrected) * adjustment.designEffect;
    // The design effect scales n₀ before the nonlinear correction, and non-response divides after
    // it. Swapping either step gives a different count.
    return WholeCeiling(pages::PopulationCorrected(srs, static_cast<long double>(populationSize)) / (1 - static_cast<long double>(adjustment.nonresponse)));
}

std::optional<std::int64_t> ClusterCount(std::int64_t count, const Adjustment& adjustment)
{
    // A cluster size of 0 means no clusters and gives no count; NaN also fails this test.
    if (!(adjustment.clusterSize >= 1)) {
        return std::nullopt;
    }
    // Example: 750 people in clusters of 20 give 37.5, which rounds up to 38 clusters.
    return WholeCeiling(static_cast<long double>(count) / adjustment.clusterSize);
}

std::optional<std::int64_t> UncorrectedCountOf(const Outcome& outcome, const std::string& result)
{
    if (!outcome.Computed()) {
        return std::nullopt;
    }
    // uncorrectedResults is filled only when the pressed group read a positive population size, so
    // for other groups no name matches.
    for (const FieldText& field : outcome.uncorrectedResults) {
        if (field.name == result) {
            return ParseInt64(field.text);
        }
    }
    return std::nullopt;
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
    // The group's first count, with and without the population: the page
    // corrected the group when they differ.
    std::optional<std::int64_t> first;
    std::optional<std::int64_t> firstUncorrected;
    // Only the first result flagged as a count is examined here. Its two values decide whether the
    // page applied the population correction.
    for (const ui::GroupResult& result : group.results) {
        if (result.count) {
            first = CountOf(outcome, result.field);
            firstUncorrected = UncorrectedCountOf(outcome, result.field);
            break;
        }
    }
    const double N = outcome.populationSize;
    // The uncorrected count must be positive because it is the divisor of share. If the correction
    // changed nothing, share stays 1 and every result takes the plain formula.
    const bool corrected = N > 0 && first && firstUncorrected && *firstUncorrected > 0 && *first != *firstUncorrected;
    // c(n₀(1) × deff) ÷ n₀(1): what the correction leaves of each person.
    long double share = 1;
    if (corrected) {
        const long double srs = static_cast<long double>(*firstUncorrected) * adjustment.designEffect;
        // Example: n₀(1) = 400, deff 1.5 and N = 1000 give c(600) = 600 ÷ 1.6 = 375, so share =
        // 375 ÷ 400 = 0.9375.
        share = pages::PopulationCorrected(srs, static_cast<long double>(N)) / static_cast<long double>(*firstUncorrected);
    }

    std::vector<AdjustedResult> adjusted;
    for (const ui::GroupResult& result : group.results) {
        if (!result.count) {
            continue;
        }
        // adjusted grows only in this loop, so it is empty exactly for the first count result, the
        // one that defined share.
        const bool isFirst = adjusted.empty();
        AdjustedResult entry{result.field, std::nullopt, std::nullopt, false};
        const std::optional<std::int64_t> count = CountOf(outcome, result.field);
        const std::optional<std::int64_t> uncorrected = UncorrectedCountOf(outcome, result.field);
        if (count && corrected && uncorrected) {
            // Continuing the example with R = 0.2, a later uncorrected 200 gives 200 × 0.9375 ÷
            // 0.8 = 234.375, which rounds up to 235.
            entry.count = isFirst ? AdjustedCountInPopulation(*uncorrected, N, adjustment)
                              : WholeCeiling(static_cast<long double>(*uncorrected) * share /
                                             (1 - static_cast<long double>(adjustment.nonresponse)));
        } else if (count) {
            entry.count = AdjustedCount(*count, adjustment);
        }
        if (entry.count) {
            entry.clusters = ClusterCount(*entry.count, adjustment);
            entry.exceedsPopulation = N > 0 && static_cast<double>(*entry.count) > N;
        }
        adjusted.push_back(std::move(entry));
    }
    return adjusted;
}

bool AnyAdjustedCountTooLarge(const Outcome& outcome, const std::vector<AdjustedResult>& adjusted)
{
    for (const AdjustedResult& result : adjusted) {
        // Here the page's count parsed but its adjusted count is empty, because it overflowed. A
        // stopped result has neither value and is not flagged.
        if (!result.count && CountOf(outcome, result.name)) {
            return true;
        }
    }
    return false;
}

} // namespace dornavo::calc
