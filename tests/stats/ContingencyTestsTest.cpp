#include "stats/ContingencyTests.h"

#include <gtest/gtest.h>

#include <cmath>

namespace dornavo::stats {
namespace {

// R 4: fisher.test(matrix(c(...), nrow, byrow = TRUE))$p.value, printed with %.12g
// (the last with workspace = 2e8).
TEST(ExactTestPValue, AgreesWithFisherTest)
{
    struct Case {
        CountTable table;
        double p;
    };
    const Case cases[] = {
        {{{3, 1}, {1, 3}}, 0.485714285714},
        {{{12, 5}, {7, 9}}, 0.166320065774},
        {{{10, 0}, {0, 10}}, 1.08250882245e-05},
        {{{10, 20}, {20, 10}}, 0.0193831882618},
        {{{0, 0}, {3, 4}}, 1.0},                                 // a zero row
        {{{1, 0}, {0, 0}}, 1.0},                                 // n = 1
        {{{2, 0, 1}, {1, 3, 0}, {0, 1, 4}}, 0.0349927849928},
        {{{15, 25, 10}, {20, 10, 30}, {5, 15, 20}}, 0.000138338145377},
        {{{10, 20, 30}, {20, 20, 20}}, 0.0761103777451},
        {{{3, 0, 2}, {0, 0, 0}, {1, 4, 2}}, 0.212121212121},    // a zero row in 3 x 3
        {{{5, 0, 2, 1}, {0, 4, 1, 0}, {2, 1, 6, 3}}, 0.00971369994926},
        {{{2, 0, 0, 3}, {1, 1, 0, 0}, {2, 1, 4, 0}, {1, 0, 3, 5}}, 0.0334348419494},
        {{{6, 3, 2, 4}, {2, 5, 4, 1}, {3, 2, 7, 3}, {1, 4, 2, 6}}, 0.174841134386},
        // The most probable table of all: every table counts (workspace = 2e8).
        {CountTable(6, std::vector<std::int64_t>(6, 5)), 1.0},
    };
    for (const Case& c : cases) {
        const std::optional<double> p = ExactTestPValue(c.table);
        ASSERT_TRUE(p.has_value()) << "table of " << c.table.size() << " rows, p " << c.p;
        EXPECT_NEAR(*p, c.p, 1e-10 + 1e-7 * c.p) << "table of " << c.table.size() << " rows, p " << c.p;
    }
}

TEST(ExactTestPValue, RefusesNegativeCountsAndTablesBeyondItsBudget)
{
    EXPECT_FALSE(ExactTestPValue({{3, -1}, {1, 3}}).has_value());
    EXPECT_FALSE(ExactTestPValue({{15, 25, 10}, {20, 10, 30}, {5, 15, 20}}, 1000).has_value());
    // 4 x 4 of total 55: within the default budget (see above), not within
    // a tenth of it.
    EXPECT_FALSE(ExactTestPValue({{6, 3, 2, 4}, {2, 5, 4, 1}, {3, 2, 7, 3}, {1, 4, 2, 6}}, 8'000'000).has_value());
    // 6 x 6 of total 48, sparse: far more tables than the budget allows.
    EXPECT_FALSE(ExactTestPValue({{3, 2, 1, 2, 0, 1},
                                  {1, 3, 2, 0, 2, 1},
                                  {2, 0, 3, 1, 1, 2},
                                  {0, 2, 1, 3, 2, 1},
                                  {1, 1, 2, 2, 3, 0},
                                  {2, 1, 0, 1, 2, 3}})
                     .has_value());
}

// Expected counts Ri·Cj/T and Cochran's rule; the 2 x 2 table 12, 5 / 7, 9
// has E = 17·19/33 = 9.788, 7.212, 9.212, 6.788 (all above 5).
TEST(CochranRule, CountsTheSmallExpectedCells)
{
    const std::vector<std::vector<double>> e = ExpectedCounts({{12, 5}, {7, 9}});
    EXPECT_NEAR(e[0][0], 17.0 * 19.0 / 33.0, 1e-12);
    EXPECT_NEAR(e[1][1], 16.0 * 14.0 / 33.0, 1e-12);
    EXPECT_TRUE(CheckCochran({{12, 5}, {7, 9}}).Holds());

    // 3, 1 / 1, 3: every E is 2.
    const CochranCheck small = CheckCochran({{3, 1}, {1, 3}});
    EXPECT_EQ(small.cells, 4);
    EXPECT_EQ(small.belowFive, 4);
    EXPECT_EQ(small.belowOne, 0);
    EXPECT_FALSE(small.Holds());

    // One cell of five below 5 (20 %) holds; one E below 1 does not.
    // 2 x 3 table 20, 20, 2 / 20, 20, 3: E of the third column 2.46, 2.54 -> 2 of 6.
    EXPECT_FALSE(CheckCochran({{20, 20, 2}, {20, 20, 3}}).Holds());
    // 2 x 5 table 20, 20, 20, 20, 4 / 20, 20, 20, 20, 4: 2 of 10 below 5, none below 1.
    EXPECT_TRUE(CheckCochran({{20, 20, 20, 20, 4}, {20, 20, 20, 20, 4}}).Holds());
    // 30, 1 / 30, 0: E of the second column 0.508, 0.492.
    const CochranCheck tiny = CheckCochran({{30, 1}, {30, 0}});
    EXPECT_EQ(tiny.belowOne, 2);
    EXPECT_FALSE(tiny.Holds());

    // A zero row holds no observation and is left out of the rule.
    const CochranCheck zeroRow = CheckCochran({{10, 12}, {0, 0}, {9, 14}});
    EXPECT_EQ(zeroRow.cells, 4);
    EXPECT_TRUE(zeroRow.Holds());
    // A table of zeros has no cell to judge.
    EXPECT_EQ(CheckCochran({{0, 0}, {0, 0}}).cells, 0);
}

// Order of magnitude against R 4, set.seed(1) then set.seed(7),
// chisq.test(m, simulate.p.value = TRUE, B = 100000):
//   2, 0, 1 / 1, 3, 0 / 0, 1, 4: X² 10.16333, p 0.03386966;
//   the 6 x 6 table below: X² 21.86667, p 0.6881431;
//   6, 3, 2, 4 / 2, 5, 4, 1 / 3, 2, 7, 3 / 1, 4, 2, 6: X² 13.78156, p 0.1345787.
// Our 2000 replicates must be within four of their standard errors (plus the
// reference's own error) of these.
TEST(MonteCarloPValue, AgreesWithSimulatedChisqTest)
{
    struct Case {
        CountTable table;
        double statistic;
        double p;
    };
    const Case cases[] = {
        {{{2, 0, 1}, {1, 3, 0}, {0, 1, 4}}, 10.16333, 0.03386966},
        {{{3, 2, 1, 2, 0, 1},
          {1, 3, 2, 0, 2, 1},
          {2, 0, 3, 1, 1, 2},
          {0, 2, 1, 3, 2, 1},
          {1, 1, 2, 2, 3, 0},
          {2, 1, 0, 1, 2, 3}},
         21.86667,
         0.6881431},
        {{{6, 3, 2, 4}, {2, 5, 4, 1}, {3, 2, 7, 3}, {1, 4, 2, 6}}, 13.78156, 0.1345787},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(PearsonStatistic(c.table), c.statistic, 1e-5);
        const std::optional<MonteCarloResult> mc = MonteCarloPValue(c.table);
        ASSERT_TRUE(mc.has_value());
        EXPECT_EQ(mc->replicates, 2000);
        EXPECT_NEAR(mc->standardError, std::sqrt(mc->pValue * (1 - mc->pValue) / 2000), 1e-15);
        EXPECT_NEAR(mc->pValue, c.p, 4 * mc->standardError + 0.005) << "X² " << c.statistic;
    }
}

TEST(MonteCarloPValue, SameSeedSameFigureAndMarginsKept)
{
    const CountTable table = {{5, 0, 2, 1}, {0, 4, 1, 0}, {2, 1, 6, 3}};
    const std::optional<MonteCarloResult> first = MonteCarloPValue(table);
    const std::optional<MonteCarloResult> again = MonteCarloPValue(table);
    ASSERT_TRUE(first && again);
    EXPECT_EQ(first->pValue, again->pValue);
    // Every table drawn from a one-row margin pinned at 0 has that row empty,
    // so an observed zero row changes nothing: p within the error of the
    // same table without it.
    const CountTable withZeroRow = {{5, 0, 2, 1}, {0, 0, 0, 0}, {0, 4, 1, 0}, {2, 1, 6, 3}};
    const std::optional<MonteCarloResult> zero = MonteCarloPValue(withZeroRow);
    ASSERT_TRUE(zero.has_value());
    EXPECT_NEAR(zero->pValue, first->pValue, 4 * first->standardError + 0.01);

    EXPECT_FALSE(MonteCarloPValue({{1, -2}, {3, 4}}).has_value());
    // A table with a single possible arrangement: every replicate ties, p = 1.
    const std::optional<MonteCarloResult> fixed = MonteCarloPValue({{4, 0}, {0, 0}});
    ASSERT_TRUE(fixed.has_value());
    EXPECT_EQ(fixed->pValue, 1.0);
}

} // namespace
} // namespace dornavo::stats
