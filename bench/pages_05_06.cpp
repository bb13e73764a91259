// The cost of one "Calculer" on the incidence and chi-square pages, through
// the page logic and the in-memory view (reading and writing every field).
#include <benchmark/benchmark.h>

#include "pages/CPageStatSondage05.h"
#include "pages/CPageStatSondage06.h"
#include "pages/ChiSquareStatistic.h"
#include "ui/core/MemoryPageView.h"

namespace {

using dornavo::pages::CPageStatSondage05;
using dornavo::pages::CPageStatSondage06;
using dornavo::ui::MemoryPageView;

void IncidenceGroup4(benchmark::State& state)
{
    CPageStatSondage05 page;
    MemoryPageView view(page);
    page.Show();
    for (auto _ : state) {
        // The view keeps the defaults that Show wrote, so every iteration repeats the same group 4
        // calculation.
        view.Click(1767);
    }
    benchmark::DoNotOptimize(page.m_sampleSize4);
}
BENCHMARK(IncidenceGroup4);

void ChiSquarePage6By6(benchmark::State& state)
{
    CPageStatSondage06 page;
    MemoryPageView view(page);
    page.Show();
    // Ticks boxes 2003 to 2010 and clicks each, so the page handles every box as it would a user's
    // tick before the cells are typed.
    for (int box = 2003; box <= 2010; ++box) {
        view.SetChecked(box, 1);
        view.Click(box);
    }
    for (int s = 0; s < 6; ++s) {
        for (int c = 0; c < 6; ++c) {
            // The modulo binds to 7 * c before the addition: s = 1, c = 2 gives 10 + 3 + 14 % 11 =
            // 16.
            view.SetText(CPageStatSondage06::CellId(s, c), std::to_string(10 + 3 * s + 7 * c % 11));
        }
    }
    for (auto _ : state) {
        view.Click(1764);
    }
    benchmark::DoNotOptimize(page.m_pValue);
}
BENCHMARK(ChiSquarePage6By6);

void ChiSquareStatisticOnly(benchmark::State& state)
{
    dornavo::pages::ChiSquareCounts counts{};
    for (int s = 0; s < 6; ++s) {
        for (int c = 0; c < 6; ++c) {
            // Counts between 1,000,000 and 1,783,425 (s = c = 5).
            counts[s][c] = 1000000 + 31337 * s * c;
        }
    }
    for (auto _ : state) {
        // Passing the counts each time keeps the compiler from treating the statistic as a
        // constant computed once outside the loop.
        benchmark::DoNotOptimize(counts);
        benchmark::DoNotOptimize(dornavo::pages::ChiSquareStatistic(counts, 6, 6));
    }
}
BENCHMARK(ChiSquareStatisticOnly);

} // namespace

BENCHMARK_MAIN();
