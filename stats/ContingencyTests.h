#pragma once
// Tests of a contingency table that hold at small counts: expected counts and
// Cochran's rule, the exact (Fisher) p-value, and a Monte Carlo p-value of
// Pearson's statistic. See ContingencyTests.cpp.
#include <cstdint>
#include <optional>
#include <vector>

namespace dornavo::stats {

// Observed counts, [row][column]; every row of the same length.
using CountTable = std::vector<std::vector<std::int64_t>>;

// E = Ri·Cj/T for each cell; all 0 when the grand total T is not positive.
std::vector<std::vector<double>> ExpectedCounts(const CountTable& table);

// Cochran's rule over the cells of the rows and columns whose totals are
// positive (an empty row or column is left out: it holds no observation):
// the chi-square approximation is trusted when no expected count is below 1
// and at most 20 % of them are below 5.
struct CochranCheck {
    int cells = 0;
    int belowFive = 0;
    int belowOne = 0;
    bool Holds() const { return belowOne == 0 && belowFive * 5 <= cells; }
};
CochranCheck CheckCochran(const CountTable& table);

// Pearson's statistic Σ (O - E)²/E over the cells with E > 0.
double PearsonStatistic(const CountTable& table);

// The exact p-value of a table with non-negative counts (Fisher's for 2 × 2,
// Freeman-Halton's for r × c): the sum of the probabilities, with the margins
// fixed, of the tables no more probable than the one observed. Empty when a
// count is negative, when the grand total is above kExactTotalLimit (the
// chi-square approximation is then sound unless a margin is tiny, and the
// Monte Carlo p-value answers), or when more than `budget` partial tables
// would have to be visited (a cell placed or a bound taken is a step; the
// budget is walked in well under a second).
constexpr std::int64_t kExactTableBudget = 80'000'000;
constexpr std::int64_t kExactTotalLimit = 1'000'000;
std::optional<double> ExactTestPValue(const CountTable& table, std::int64_t budget = kExactTableBudget);

// The Monte Carlo p-value of Pearson's statistic: `replicates` tables drawn
// with the observed margins, p = (1 + #{X² ≥ X²obs}) / (replicates + 1), and
// its standard error √(p(1 - p)/replicates). The same table and seed give the
// same figure. Empty when a count is negative or the table is too large to
// draw (a grand total above kMonteCarloTotalLimit).
struct MonteCarloResult {
    double pValue = 0.0;
    std::int32_t replicates = 0;
    double standardError = 0.0;
};
constexpr std::int32_t kMonteCarloReplicates = 2000;
constexpr std::uint64_t kMonteCarloSeed = 20261214;
constexpr std::int64_t kMonteCarloTotalLimit = 100'000'000;
std::optional<MonteCarloResult> MonteCarloPValue(const CountTable& table,
                                                 std::int32_t replicates = kMonteCarloReplicates,
                                                 std::uint64_t seed = kMonteCarloSeed);

} // namespace dornavo::stats
