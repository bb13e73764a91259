#pragma once
#include <array>
#include <cmath>
#include <cstdint>

namespace dornavo::pages {

// Observed counts of a contingency table of up to six rows (sets) and six
// columns (classes), indexed [set][class].
using ChiSquareCounts = std::array<std::array<std::int32_t, 6>, 6>;

// Pearson's statistic over the first `rows` sets and the first `columns`
// classes of the table (both from 1 to 6):
//
//   Σ (O - E)² / E,  E = Ri × Cj / T,
//
// summed row by row, and within a row column by column. The totals are 64-bit
// integers: 36 counts of up to 2^31 - 1 cannot overflow them. A product of
// two totals reaches about 6e21, beyond 64 bits, so it is formed in double,
// which rounds the exact product once; wherever it fits in 32 bits the double
// product is exact, so the statistic is then the one of integer products. A
// cell whose expected count is not positive (a zero row or column, negative
// counts) adds nothing, and an empty table (T = 0) gives 0.
inline double ChiSquareStatistic(const ChiSquareCounts& counts, int rows, int columns)
{
    std::array<std::int64_t, 6> rowTotals{};
    std::array<std::int64_t, 6> columnTotals{};
    std::int64_t total = 0;
    for (int s = 0; s < rows; ++s) {
        for (int c = 0; c < columns; ++c) {
            rowTotals[s] += counts[s][c];
            columnTotals[c] += counts[s][c];
        }
        total += rowTotals[s];
    }
    double sum = 0.0;
    if (total == 0) {
        return sum;
    }
    for (int s = 0; s < rows; ++s) {
        for (int c = 0; c < columns; ++c) {
            const double expected =
                (static_cast<double>(rowTotals[s]) * static_cast<double>(columnTotals[c])) / static_cast<double>(total);
            if (expected > 0.0) {
                const double difference = static_cast<double>(counts[s][c]) - expected;
                sum += difference * difference / expected;
            }
        }
    }
    return sum;
}

// x truncated toward zero to a whole number of 1/scale: the statistic with
// scale 1e6, the p-value with 1e8. Done in double, not through a 32-bit count
// of units, which would hold statistics only up to 2147.483647.
inline double TruncateTo(double x, double scale)
{
    return std::trunc(x * scale) / scale;
}

} // namespace dornavo::pages
