// Survey adjustments: the adjusted counts, the design effect of clusters and
// the values refused.
#include <gtest/gtest.h>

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
        {2147483647, 1e7, 0.5, std::nullopt},       // beyond 2^53
        {2147483647, 1e300, 0.99, std::nullopt},    // beyond every double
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

TEST(CalcAdjustment, ValuesRefused)
{
    EXPECT_EQ(RefuseDesignEffect(1), "");
    EXPECT_NE(RefuseDesignEffect(0.99), "");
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
