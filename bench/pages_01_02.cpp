// The handlers of the proportion and mean pages, each as a click through the
// in-memory view (read, checks, formulas, write). The slowest is the fixed-size
// search of proportion group 3 over its whole range; the plain scan it
// replaces is measured beside it.
#include <cmath>
#include <functional>

#include <benchmark/benchmark.h>

#include "pages/CPageStatSondage01.h"
#include "pages/CPageStatSondage02.h"
#include "pages/ProportionSecondSample.h"
#include "stats/Normal.h"
#include "ui/core/MemoryPageView.h"

namespace {

using dornavo::ui::MemoryPageView;
using Setup = std::function<void(MemoryPageView&)>;

template <typename Page>
void Click(benchmark::State& state, int button, const Setup& setup)
{
    Page page;
    MemoryPageView view(page);
    page.Show();
    setup(view);
    for (auto _ : state) {
        view.Click(button);
        view.ClearWarnings();
    }
    benchmark::DoNotOptimize(view.WriteCount());
}

void Defaults(MemoryPageView&) {}

// Fixed size 100, raised to 13,831 beside d = 0.005: no h up to 10,000,099
// reaches the precision, so the search runs to its bound.
void FixedSizeSearchAtItsBound(MemoryPageView& view)
{
    view.CheckRadio({1027, 1028}, 1);
    view.SetText(1088, "100");
    view.SetText(1076, "0.005");
}

// The defaults in fixed mode with size 100: h = 795,446.
void FixedSizeSearchDefaults(MemoryPageView& view)
{
    view.CheckRadio({1027, 1028}, 1);
    view.SetText(1088, "100");
}

void ProportionGroup1(benchmark::State& state)
{
    Click<dornavo::pages::CPageStatSondage01>(state, 1764, Defaults);
}
void ProportionGroup2(benchmark::State& state)
{
    Click<dornavo::pages::CPageStatSondage01>(state, 1767, Defaults);
}
void ProportionGroup3Ratio(benchmark::State& state)
{
    Click<dornavo::pages::CPageStatSondage01>(state, 1765, Defaults);
}
void ProportionGroup3FixedSize(benchmark::State& state)
{
    Click<dornavo::pages::CPageStatSondage01>(state, 1765, FixedSizeSearchDefaults);
}
void ProportionGroup3FixedSizeAtItsBound(benchmark::State& state)
{
    Click<dornavo::pages::CPageStatSondage01>(state, 1765, FixedSizeSearchAtItsBound);
}
void ProportionGroup4(benchmark::State& state)
{
    Click<dornavo::pages::CPageStatSondage01>(state, 1766, Defaults);
}

void MeanGroup1(benchmark::State& state)
{
    Click<dornavo::pages::CPageStatSondage02>(state, 1764, Defaults);
}
void MeanGroup2(benchmark::State& state)
{
    Click<dornavo::pages::CPageStatSondage02>(state, 1767, [](MemoryPageView& view) { view.SetText(1086, "2"); });
}
void MeanGroup3(benchmark::State& state)
{
    Click<dornavo::pages::CPageStatSondage02>(state, 1765, Defaults);
}
void MeanGroup4(benchmark::State& state)
{
    Click<dornavo::pages::CPageStatSondage02>(state, 1766, Defaults);
}

// The search alone, by bisection and by trying every h, for a precision that
// the last h, 10,000,099, reaches first: the longest bisection and the
// longest scan.
dornavo::pages::SecondSampleCondition BoundCondition()
{
    const double z = dornavo::stats::NormalQuantile(0.975);
    const double precision = z * std::sqrt(0.09 / 866.0 + 0.16 / dornavo::pages::kSecondSampleLast);
    return {precision, z, 0.09, 866, 0.16};
}

void SecondSampleBisection(benchmark::State& state)
{
    const auto condition = BoundCondition();
    for (auto _ : state) {
        benchmark::DoNotOptimize(dornavo::pages::SecondSampleSize(condition));
    }
}

void SecondSampleScan(benchmark::State& state)
{
    const auto condition = BoundCondition();
    for (auto _ : state) {
        benchmark::DoNotOptimize(dornavo::pages::ScanFirstSatisfying(1, dornavo::pages::kSecondSampleLast,
                                                                      dornavo::pages::kNoSecondSample, condition));
    }
}

} // namespace

BENCHMARK(ProportionGroup1)->Unit(benchmark::kMicrosecond);
BENCHMARK(ProportionGroup2)->Unit(benchmark::kMicrosecond);
BENCHMARK(ProportionGroup3Ratio)->Unit(benchmark::kMicrosecond);
BENCHMARK(ProportionGroup3FixedSize)->Unit(benchmark::kMicrosecond);
BENCHMARK(ProportionGroup3FixedSizeAtItsBound)->Unit(benchmark::kMicrosecond);
BENCHMARK(ProportionGroup4)->Unit(benchmark::kMicrosecond);
BENCHMARK(MeanGroup1)->Unit(benchmark::kMicrosecond);
BENCHMARK(MeanGroup2)->Unit(benchmark::kMicrosecond);
BENCHMARK(MeanGroup3)->Unit(benchmark::kMicrosecond);
BENCHMARK(MeanGroup4)->Unit(benchmark::kMicrosecond);
BENCHMARK(SecondSampleBisection)->Unit(benchmark::kMicrosecond);
BENCHMARK(SecondSampleScan)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
