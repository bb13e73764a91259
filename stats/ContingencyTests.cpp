// Tests of a contingency table that hold at small counts.
#include "stats/ContingencyTests.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <random>

namespace dornavo::stats {

namespace {

// R's fisher.test counts a table as "no more probable" when its probability is
// at most the observed one times 1 + 1e-7, so that tables equally probable in
// exact arithmetic are not split by rounding.
constexpr double kRelativeTie = 1e-7;
// chisq.test's tolerance for a simulated statistic equal to the observed one.
constexpr double kStatisticTie = 1.0 - 64.0 * 2.220446049250313e-16;

struct Margins {
    std::vector<std::int64_t> rows;
    std::vector<std::int64_t> columns;
    std::int64_t total = 0;
    bool negative = false;
};

Margins MarginsOf(const CountTable& table)
{
    Margins m;
    const std::size_t columns = table.empty() ? 0 : table.front().size();
    m.rows.assign(table.size(), 0);
    m.columns.assign(columns, 0);
    for (std::size_t i = 0; i < table.size(); ++i) {
        for (std::size_t j = 0; j < columns; ++j) {
            const std::int64_t count = table[i][j];
            m.negative = m.negative || count < 0;
            m.rows[i] += count;
            m.columns[j] += count;
        }
        m.total += m.rows[i];
    }
    return m;
}

double LogFactorial(std::int64_t k)
{
    return std::lgamma(static_cast<double>(k) + 1.0);
}

// ln k! for k = 0..min(total, 10^6), for the walk that takes it millions of
// times (8 MB at most; beyond, std::lgamma is called).
constexpr std::int64_t kLogFactorialTableSize = kExactTotalLimit;
std::vector<double> LogFactorials(std::int64_t total)
{
    std::vector<double> table(static_cast<std::size_t>(std::min(total, kLogFactorialTableSize)) + 1, 0.0);
    for (std::size_t k = 2; k < table.size(); ++k) {
        table[k] = std::lgamma(static_cast<double>(k) + 1.0);
    }
    return table;
}

// Σ ln Ri! + Σ ln Cj! - ln T!, the part of every table's log-probability that
// its margins fix.
double LogMarginsTerm(const Margins& m)
{
    double term = -LogFactorial(m.total);
    for (std::int64_t r : m.rows) {
        term += LogFactorial(r);
    }
    for (std::int64_t c : m.columns) {
        term += LogFactorial(c);
    }
    return term;
}

// Depth-first walk over the tables with the observed margins, column by column
// and, within a column, row by row; the last row of a column and the last
// column are fixed by the margins. Each table's log-probability is
//
//   Σ ln Ri! + Σ ln Cj! - ln T! - Σ ln nij!,
//
// and the walk adds exp(lp - lpObserved) for those with lp ≤ lpObserved +
// ln(1 + 1e-7) (each term is then at most 1 + 1e-7, so the sum never
// overflows). At the start of each column, bounds on what the remaining
// columns can add (FutureBounds) settle whole subtrees: all counted at once
// through the closed form of their total probability (kept in logarithm, as
// it may exceed the observed probability by any factor), or all left out;
// only the subtrees that straddle the threshold are walked, as the network
// algorithm of Mehta and Patel does with sharper bounds. Every cell placed
// and every column started counts against the budget.
class ExactWalk {
public:
    ExactWalk(const Margins& m, double logObserved, std::int64_t budget)
        : m_columns(m.columns), m_remaining(m.rows), m_logFactorials(LogFactorials(m.total)), m_budget(budget),
          m_threshold(logObserved + std::log1p(kRelativeTie)), m_constant(LogMarginsTerm(m)),
          m_logObserved(logObserved)
    {
    }

    // False when the budget ran out.
    bool Run()
    {
        Column(0, 0, m_columns.empty() ? 0 : m_columns[0], m_constant);
        return m_budget >= 0;
    }
    // ln Σ exp(lp - lpObserved) over the tables counted.
    double LogSum() const
    {
        const double leaves = std::log(m_sum);
        if (m_logBulk == -std::numeric_limits<double>::infinity()) {
            return leaves;
        }
        return LogAdd(leaves, m_logBulk);
    }

private:
    double Lf(std::int64_t k) const
    {
        const auto index = static_cast<std::size_t>(k);
        return index < m_logFactorials.size() ? m_logFactorials[index] : LogFactorial(k);
    }

    static double LogAdd(double a, double b)
    {
        const double high = std::max(a, b);
        if (high == -std::numeric_limits<double>::infinity()) {
            return high;
        }
        return high + std::log1p(std::exp(std::min(a, b) - high));
    }

    // Bounds on what the columns from j on can add to a table's
    // log-probability, -Σ ln nij!, with the rows' remaining totals: each
    // column alone, its row limits kept but not the other columns' claims on
    // them, so the true extremes lie between. The largest of a column spreads
    // its total as evenly as the limits allow (ln n! is convex), the smallest
    // piles it into the largest limits.
    void FutureBounds(std::size_t j, double* most, double* least)
    {
        m_sorted = m_remaining;
        std::sort(m_sorted.begin(), m_sorted.end());
        const std::size_t rows = m_sorted.size();
        *most = 0.0;
        *least = 0.0;
        for (std::size_t c = j; c < m_columns.size(); ++c) {
            std::int64_t left = m_columns[c];
            for (std::size_t k = 0; k < rows && left > 0; ++k) {
                const auto others = static_cast<std::int64_t>(rows - k);
                const std::int64_t share = left / others;
                if (m_sorted[k] <= share) {
                    *most -= Lf(m_sorted[k]);
                    left -= m_sorted[k];
                    continue;
                }
                const std::int64_t extra = left - share * others;
                *most -= static_cast<double>(others - extra) * Lf(share) + static_cast<double>(extra) * Lf(share + 1);
                left = 0;
            }
            left = m_columns[c];
            for (std::size_t k = rows; k > 0 && left > 0; --k) {
                const std::int64_t take = std::min(left, m_sorted[k - 1]);
                *least -= Lf(take);
                left -= take;
            }
        }
    }

    // Σ over every completion of exp(lp + future - lpObserved), in logarithm:
    // the completions of row totals R' and column totals C' have
    // Σ Π 1/nij! = T'!/(Π R'i! Π C'j!).
    void CountAll(std::size_t j, double lp)
    {
        std::int64_t total = 0;
        double mass = 0.0;
        for (std::int64_t r : m_remaining) {
            mass -= Lf(r);
            total += r;
        }
        for (std::size_t c = j; c < m_columns.size(); ++c) {
            mass -= Lf(m_columns[c]);
        }
        mass += Lf(total);
        m_logBulk = LogAdd(m_logBulk, lp + mass - m_logObserved);
    }

    void Column(std::size_t j, std::size_t i, std::int64_t left, double lp)
    {
        if (m_budget < 0) {
            return;
        }
        const std::size_t rows = m_remaining.size();
        if (i == 0 && j + 1 < m_columns.size()) {
            // At the start of a column: when every completion is no more
            // probable than the table observed, all count at once; when none
            // is, none does.
            // The bounds cost about two steps per cell still to fill.
            m_budget -= 2 * static_cast<std::int64_t>(rows * (m_columns.size() - j));
            double most = 0.0;
            double least = 0.0;
            FutureBounds(j, &most, &least);
            if (lp + most <= m_threshold) {
                CountAll(j, lp);
                return;
            }
            if (lp + least > m_threshold) {
                return;
            }
        }
        if (j + 1 == m_columns.size()) {
            // The last column takes what each row has left.
            for (std::int64_t r : m_remaining) {
                lp -= Lf(r);
            }
            --m_budget;
            if (lp <= m_threshold) {
                m_sum += std::exp(lp - m_logObserved);
            }
            return;
        }
        if (i + 1 == rows) {
            // The last row of the column takes what the column has left.
            if (left > m_remaining[i]) {
                return;
            }
            --m_budget;
            m_remaining[i] -= left;
            Column(j + 1, 0, m_columns[j + 1], lp - Lf(left));
            m_remaining[i] += left;
            return;
        }
        // What the rows below can still take bounds this cell from below.
        std::int64_t below = 0;
        for (std::size_t k = i + 1; k < rows; ++k) {
            below += m_remaining[k];
        }
        const std::int64_t low = std::max<std::int64_t>(0, left - below);
        const std::int64_t high = std::min(left, m_remaining[i]);
        for (std::int64_t x = low; x <= high && m_budget >= 0; ++x) {
            --m_budget;
            m_remaining[i] -= x;
            Column(j, i + 1, left - x, lp - Lf(x));
            m_remaining[i] += x;
        }
    }

    std::vector<std::int64_t> m_columns;
    std::vector<std::int64_t> m_remaining;
    std::vector<double> m_logFactorials;
    std::int64_t m_budget;
    double m_threshold;
    double m_constant;
    double m_logObserved;
    double m_sum = 0.0;                                               // tables counted one by one
    double m_logBulk = -std::numeric_limits<double>::infinity();     // whole subtrees, in logarithm
    std::vector<std::int64_t> m_sorted;
};

// A uniform double in [0, 1) from the 53 high bits of the generator's output.
// std::mt19937_64's sequence is fixed by the standard, and this conversion is
// ours, so a seed gives the same draws with every library.
double Uniform(std::mt19937_64& engine)
{
    return static_cast<double>(engine() >> 11) * 0x1.0p-53;
}

// A hypergeometric draw: the number of marked items among `draws` taken
// without replacement from `good` marked and `bad` unmarked ones. Inversion
// starting at the mode and walking outward, alternately down and up, so that
// the first probability is the largest (no underflow however large the
// counts) and the walk is about a standard deviation long. Rounding that
// leaves u unspent after the whole support gives the mode.
std::int64_t Hypergeometric(std::int64_t good, std::int64_t bad, std::int64_t draws, std::mt19937_64& engine)
{
    const std::int64_t low = std::max<std::int64_t>(0, draws - bad);
    const std::int64_t high = std::min(draws, good);
    if (low >= high) {
        return low;
    }
    const double total = static_cast<double>(good + bad);
    std::int64_t mode = static_cast<std::int64_t>(
        std::floor((static_cast<double>(draws) + 1.0) * (static_cast<double>(good) + 1.0) / (total + 2.0)));
    mode = std::min(high, std::max(low, mode));
    auto logPmf = [&](std::int64_t x) {
        return LogFactorial(good) - LogFactorial(x) - LogFactorial(good - x) + LogFactorial(bad) -
               LogFactorial(draws - x) - LogFactorial(bad - draws + x) - LogFactorial(good + bad) +
               LogFactorial(draws) + LogFactorial(good + bad - draws);
    };
    const double pMode = std::exp(logPmf(mode));
    double u = Uniform(engine) - pMode;
    if (u < 0.0) {
        return mode;
    }
    // p(x + 1)/p(x) = (good - x)(draws - x) / ((x + 1)(bad - draws + x + 1)).
    std::int64_t down = mode;
    std::int64_t up = mode;
    double pDown = pMode;
    double pUp = pMode;
    while (down > low || up < high) {
        if (down > low) {
            const double x = static_cast<double>(down - 1);
            pDown *= (x + 1.0) * static_cast<double>(bad - draws) + (x + 1.0) * (x + 1.0);
            pDown /= (static_cast<double>(good) - x) * (static_cast<double>(draws) - x);
            --down;
            u -= pDown;
            if (u < 0.0) {
                return down;
            }
        }
        if (up < high) {
            const double x = static_cast<double>(up);
            pUp *= (static_cast<double>(good) - x) * (static_cast<double>(draws) - x);
            pUp /= (x + 1.0) * (static_cast<double>(bad - draws) + x + 1.0);
            ++up;
            u -= pUp;
            if (u < 0.0) {
                return up;
            }
        }
    }
    return mode;
}

} // namespace

std::vector<std::vector<double>> ExpectedCounts(const CountTable& table)
{
    const Margins m = MarginsOf(table);
    std::vector<std::vector<double>> expected(table.size(), std::vector<double>(m.columns.size(), 0.0));
    if (m.total <= 0) {
        return expected;
    }
    const double total = static_cast<double>(m.total);
    for (std::size_t i = 0; i < table.size(); ++i) {
        for (std::size_t j = 0; j < m.columns.size(); ++j) {
            // Each total is below 2^63 / 2 only in theory: in doubles the
            // product cannot overflow.
            expected[i][j] = static_cast<double>(m.rows[i]) * static_cast<double>(m.columns[j]) / total;
        }
    }
    return expected;
}

CochranCheck CheckCochran(const CountTable& table)
{
    const Margins m = MarginsOf(table);
    const std::vector<std::vector<double>> expected = ExpectedCounts(table);
    CochranCheck check;
    for (std::size_t i = 0; i < table.size(); ++i) {
        for (std::size_t j = 0; j < m.columns.size(); ++j) {
            if (m.rows[i] <= 0 || m.columns[j] <= 0) {
                continue;
            }
            ++check.cells;
            check.belowFive += expected[i][j] < 5.0 ? 1 : 0;
            check.belowOne += expected[i][j] < 1.0 ? 1 : 0;
        }
    }
    return check;
}

double PearsonStatistic(const CountTable& table)
{
    const std::vector<std::vector<double>> expected = ExpectedCounts(table);
    double sum = 0.0;
    for (std::size_t i = 0; i < table.size(); ++i) {
        for (std::size_t j = 0; j < table[i].size(); ++j) {
            const double e = expected[i][j];
            if (e > 0.0) {
                const double o = static_cast<double>(table[i][j]);
                sum += (o - e) * (o - e) / e;
            }
        }
    }
    return sum;
}

// Method: enumeration with bounds (ExactWalk above), the p-value being
// exp(lpObserved + ln Σ exp(lp - lpObserved)). A table of one row or one column,
// or of total 0, has only itself: p = 1. The log-factorials come from
// std::lgamma, whose relative error (about 1e-15 of ln T!) is far inside the
// 1e-7 tie tolerance for the totals a table of counts can reach here; the
// p-value's own relative error is about 1e-12.
std::optional<double> ExactTestPValue(const CountTable& table, std::int64_t budget)
{
    const Margins m = MarginsOf(table);
    if (m.negative || table.empty() || m.columns.empty()) {
        return std::nullopt;
    }
    if (m.total == 0 || table.size() < 2 || m.columns.size() < 2) {
        return 1.0;
    }
    if (m.total > kExactTotalLimit) {
        return std::nullopt;
    }
    double logObserved = LogMarginsTerm(m);
    for (const auto& row : table) {
        for (std::int64_t count : row) {
            logObserved -= LogFactorial(count);
        }
    }
    // The p-value does not depend on the order of the rows or the columns:
    // walking the smaller columns first and leaving the largest to be fixed
    // by the margins, with the rows from the largest down, visits far fewer
    // partial tables.
    Margins ordered = m;
    if (ordered.rows.size() > ordered.columns.size()) {
        std::swap(ordered.rows, ordered.columns);
    }
    std::sort(ordered.columns.begin(), ordered.columns.end());
    std::sort(ordered.rows.begin(), ordered.rows.end(), std::greater<>());
    ExactWalk walk(ordered, logObserved, budget);
    if (!walk.Run()) {
        return std::nullopt;
    }
    return std::min(1.0, std::exp(logObserved + walk.LogSum()));
}

// Method: each replicate fills the table column by column; within a column,
// row i receives a hypergeometric share of what the column has left, among
// the places rows i..r-1 have left (Hypergeometric above). This draws each
// table with its exact conditional probability given the margins, the law of
// R's r2dtable (Patefield's algorithm draws from the same law, in another
// way, so the figures agree only within the Monte Carlo error).
std::optional<MonteCarloResult> MonteCarloPValue(const CountTable& table, std::int32_t replicates, std::uint64_t seed)
{
    const Margins m = MarginsOf(table);
    if (m.negative || table.empty() || m.columns.empty() || replicates < 1 || m.total > kMonteCarloTotalLimit) {
        return std::nullopt;
    }
    const double observed = PearsonStatistic(table);
    std::mt19937_64 engine(seed);
    CountTable drawn(table.size(), std::vector<std::int64_t>(m.columns.size(), 0));
    std::int64_t atLeast = 0;
    for (std::int32_t b = 0; b < replicates; ++b) {
        std::vector<std::int64_t> rowsLeft = m.rows;
        std::int64_t totalLeft = m.total;
        for (std::size_t j = 0; j < m.columns.size(); ++j) {
            std::int64_t columnLeft = m.columns[j];
            std::int64_t placesBelow = totalLeft;
            for (std::size_t i = 0; i < table.size(); ++i) {
                placesBelow -= rowsLeft[i];
                const std::int64_t x = Hypergeometric(rowsLeft[i], placesBelow, columnLeft, engine);
                drawn[i][j] = x;
                rowsLeft[i] -= x;
                columnLeft -= x;
            }
            totalLeft -= m.columns[j];
        }
        if (PearsonStatistic(drawn) >= observed * kStatisticTie) {
            ++atLeast;
        }
    }
    MonteCarloResult result;
    result.replicates = replicates;
    result.pValue = static_cast<double>(atLeast + 1) / (static_cast<double>(replicates) + 1.0);
    result.standardError = std::sqrt(result.pValue * (1.0 - result.pValue) / static_cast<double>(replicates));
    return result;
}

} // namespace dornavo::stats
