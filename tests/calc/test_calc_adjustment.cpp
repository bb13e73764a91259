// Survey adjustments: the adjusted counts, the design effect of clusters and
// the values refused.
#include <gtest/gtest.h>

#include <cmath>

#include "calc/Adjustment.h"

namespace dornavo::calc {
namespace {

TEST(CalcAdjustment, CountTimesDesignEffectOverResponseRoundedUp)
{
    const struct {
        std::int64_t count;
        double deff, nonresponse;
        std::optional<std::int64_t> adjusted;
    } rows[] = {
        {400, 1.5, 0.2, 750}, // 749.99999999999989 in doubles: still 750
        {326, 1.5, 0.2, 612}, // 611.25
        {100, 1, 0, 100},
        {100, 1, 0.3, 143},   // 142.857...
        {0, 2, 0.5, 0},
        {1, ClusterDesignEffect(20, 0.05), 0.1, 3}, // 1.95 / 0.9 = 2.17
        {2147483647, 1e7, 0.5, std::nullopt},       // beyond what the program holds
        {2147483647, 1e300, 0.99, std::nullopt},    // beyond every double
        {30000000, 100, 0.95, std::nullopt},        // 6e10, beyond 2^31 - 1
        {2147483647, 1, 0, 2147483647},             // the largest count held
        // Exact ceilings of large products (Python's fractions.Fraction of
        // the decimal inputs, then math.ceil): a fraction of 0.1 at 1e9 is
        // not rounding noise.
        {1000000000, 1.0000000001, 0, 1000000001},
        {9607, 100.00001, 0, 960701},                // 960700.09607
        {200000000, 1.5, 0.2, 375000000},            // whole: 375000000 exactly
    };
    for (const auto& row : rows) {
        EXPECT_EQ(AdjustedCount(row.count, {row.deff, row.nonresponse}), row.adjusted) << row.count;
    }
    EXPECT_DOUBLE_EQ(ClusterDesignEffect(20, 0.05), 1.95);
    EXPECT_DOUBLE_EQ(ClusterDesignEffect(1, 1), 1);
    EXPECT_DOUBLE_EQ((Adjustment{2, 0.2}).Factor(), 2.5);
}

TEST(CalcAdjustment, OnlyTheCountsOfAGroupAreAdjustedAndThePageIsNotChanged)
{
    const Outcome outcome = Calculate({"1", 3, {{"ratioList3", "2"}}});
    const ui::PageGroup& group = PageSession(FindPage("1")).Group(3);
    const auto adjusted = AdjustResults(outcome, group, {2, 0});
    ASSERT_EQ(adjusted.size(), 2u);
    EXPECT_EQ(adjusted[0].name, "firstSampleSize3");
    EXPECT_EQ(adjusted[0].count, 2 * *CountOf(outcome, "firstSampleSize3"));
    EXPECT_EQ(adjusted[1].count, 2 * *CountOf(outcome, "secondSampleSize3"));
    EXPECT_EQ(*outcome.Field("firstSampleSize3"), "1636");

    // A stopped calculation has nothing to adjust; the chi-square has no count.
    const Outcome stopped = Calculate({"1", 1, {{"precision1", "0.9"}}});
    EXPECT_EQ(AdjustResults(stopped, PageSession(FindPage("1")).Group(1), {2, 0})[0].count, std::nullopt);
    EXPECT_TRUE(AdjustResults(Calculate({"6", 1, {}}), PageSession(FindPage("6")).Group(1), {2, 0}).empty());
}

// The design effect multiplies the size with no population, then the
// population's correction c(x) = x / (x / N + 1) and the non-response apply.
// Reference (R 4): n1 <- ceiling(qnorm(.975)^2*p*(1-p)/d^2);
//   n0 <- ceiling(qt(.975, n1-1)^2*p*(1-p)/d^2); cN <- function(x, N) x/(x/N+1);
//   ceiling(cN(n0*deff, N)/(1-R)), clusters ceiling(adjusted/M); without N,
//   ceiling(n0*deff/(1-R)). Page 2: sigma^2/d^2 in place of p(1-p)/d^2.
TEST(CalcAdjustment, DesignEffectBeforeThePopulationCorrection)
{
    const struct {
        const char* page;
        std::vector<Setting> settings;
        Adjustment adjustment;
        std::int64_t adjusted;
        std::optional<std::int64_t> clusters;
        bool exceeds;
    } rows[] = {
        // p .5, d .05, N 500, M 20, ICC .1: n0 387, deff 2.9.
        {"1", {{"proportion1", "0.5"}, {"precision1", "0.05"}, {"populationSize", "500"}}, {2.9, 0, 20, 0.1}, 346, 18, false},
        {"1", {{"proportion1", "0.5"}, {"precision1", "0.05"}, {"populationSize", "500"}}, {2.9, 0.3, 0}, 495, {}, false},
        {"1", {{"proportion1", "0.5"}, {"precision1", "0.05"}, {"populationSize", "500"}}, {2.9, 0.5, 20, 0.1}, 692, 35, true},
        // p .3, d .05, N 10000, M 20, ICC .05, R .15: n0 326, deff 1.95.
        {"1", {{"proportion1", "0.3"}, {"precision1", "0.05"}, {"populationSize", "10000"}}, {1.95, 0.15, 20, 0.05}, 704, 36, false},
        // No population: n0 x deff / (1 - R).
        {"1", {{"proportion1", "0.5"}, {"precision1", "0.05"}}, {2, 0.2, 0}, 968, {}, false},
        // Page 2: sigma 10, d 1, N 1000, deff 1.5: n0 387.
        {"2", {{"stdDev1", "10"}, {"precision1", "1"}, {"populationSize", "1000"}}, {1.5, 0, 0}, 368, {}, false},
    };
    for (const auto& row : rows) {
        const Outcome outcome = Calculate({row.page, 1, row.settings});
        ASSERT_TRUE(outcome.Computed()) << outcome.message;
        const ui::PageGroup& group = PageSession(FindPage(row.page)).Group(1);
        const auto adjusted = AdjustResults(outcome, group, row.adjustment);
        ASSERT_EQ(adjusted.size(), 1u);
        EXPECT_EQ(adjusted[0].count, row.adjusted) << row.page << " " << row.settings.back().text;
        EXPECT_EQ(adjusted[0].clusters, row.clusters) << row.adjusted;
        EXPECT_EQ(adjusted[0].exceedsPopulation, row.exceeds) << row.adjusted;
    }
}

// In the difference of two proportions the page compares N with the first
// sample alone and multiplies it by the ratio: the adjusted counts keep the
// ratio.
TEST(CalcAdjustment, CorrectionOfTheFirstSampleCarriesToTheSecond)
{
    const Outcome outcome = Calculate({"1", 3, {{"ratioList3", "3"}, {"populationSize", "800"}}});
    ASSERT_TRUE(outcome.Computed());
    const ui::PageGroup& group = PageSession(FindPage("1")).Group(3);
    const auto adjusted = AdjustResults(outcome, group, {2, 0});
    ASSERT_EQ(adjusted.size(), 2u);
    const std::int64_t n0 = *UncorrectedCountOf(outcome, "firstSampleSize3");
    const double first = 2.0 * n0 / (2.0 * n0 / 800 + 1);
    EXPECT_EQ(adjusted[0].count, static_cast<std::int64_t>(std::ceil(first)));
    EXPECT_LE(std::abs(*adjusted[1].count - 3 * *adjusted[0].count), 3);
    EXPECT_LT(*adjusted[0].count, *CountOf(outcome, "firstSampleSize3") * 2);
}

TEST(CalcAdjustment, ValuesRefused)
{
    EXPECT_EQ(RefuseDesignEffect(1), "");
    EXPECT_NE(RefuseDesignEffect(0.99), "");
    EXPECT_EQ(RefuseDesignEffect(100), "");
    EXPECT_NE(RefuseDesignEffect(100.00001), "");
    EXPECT_NE(RefuseDesignEffect(1e308), "");
    EXPECT_EQ(RefuseNonresponse(0.95), "");
    EXPECT_NE(RefuseNonresponse(0.9999999), "");
    EXPECT_EQ(RefuseClusterSize(10000), "");
    EXPECT_NE(RefuseClusterSize(10001), "");
    EXPECT_EQ(CheckClusterDesignEffect(100, 1), AdjustmentRefusal::None);   // 100
    EXPECT_EQ(CheckClusterDesignEffect(10000, 0.05), AdjustmentRefusal::ClusterDesignEffectTooLarge);
    EXPECT_EQ(RefuseClusterSize(1), "");
    EXPECT_NE(RefuseClusterSize(0.5), "");
    EXPECT_EQ(RefuseIntraClusterCorrelation(0), "");
    EXPECT_EQ(RefuseIntraClusterCorrelation(1), "");
    EXPECT_NE(RefuseIntraClusterCorrelation(-0.01), "");
    EXPECT_NE(RefuseIntraClusterCorrelation(1.01), "");
    EXPECT_EQ(RefuseNonresponse(0), "");
    EXPECT_NE(RefuseNonresponse(1), "");
    EXPECT_NE(RefuseNonresponse(-0.1), "");
}

} // namespace
} // namespace dornavo::calc
