// Every handler of the case-control and cohort pages, run through the
// in-memory view as a click runs it: each must answer well under 1 ms, the
// fixed-count searches at their bound included. The plain scan that the
// bisection replaces is measured beside them for comparison.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "pages/CPageStatSondage03.h"
#include "pages/CPageStatSondage04.h"
#include "pages/ExposureSizes.h"
#include "ui/core/MemoryPageView.h"

namespace {

using dornavo::pages::CPageStatSondage03;
using dornavo::pages::CPageStatSondage04;
using dornavo::ui::MemoryPageView;

using Texts = std::vector<std::pair<int, std::string>>;

template <typename Page>
struct Shown {
    Shown() : view(page) { page.Show(); }
    Page page;
    MemoryPageView view;
};

// Checks the mode's radio button, then types the texts and clicks `id` over
// and over (a success writes a raised fixed count back, so the texts are
// typed again each time); every click must end as expected (warnings
// included), else the benchmark reports an error.
template <typename Page>
void RunClick(benchmark::State& state, const Texts& texts, std::vector<int> radios, int mode, int id,
              std::size_t expectedWarnings)
{
    Shown<Page> s;
    if (!radios.empty()) {
        s.view.CheckRadio(radios, mode);
    }
    for (auto _ : state) {
        for (const auto& [control, text] : texts) {
            s.view.SetText(control, text);
        }
        s.view.ClearWarnings();
        s.view.Click(id);
        if (s.view.Warnings().size() != expectedWarnings) {
            state.SkipWithError("unexpected warnings");
            break;
        }
    }
}

const std::vector<int> kModes1{1020, 1021};
const std::vector<int> kModes2{1022, 1023};

// Case-control, group 1: p0 = 0.3, OR = 2.
const Texts kCc1{{1071, "0.3"}};
// Fixed mode with the minimum number of cases: about 1.47 million controls.
const Texts kCc1Fixed{{1071, "0.3"}, {1075, "100"}};
// p1 = 1: the variance term is infinite and the search runs to its bound.
const Texts kCc1Bound{{1070, "1"}, {1071, "0.3"}, {1075, "1000000"}};
// Case-control, group 2.
const Texts kCc2{{1079, "0.3"}};
const Texts kCc2Fixed{{1079, "0.3"}, {1083, "50"}};
// A difference too small for any number of controls: the search's bound.
const Texts kCc2Bound{{1078, "0.3"}, {1079, "0.3000001"}, {1083, "1000000"}};

// Cohort.
const Texts kCo1{{1071, "0.1"}};
const Texts kCo1Fixed{{1071, "0.1"}, {1075, "100"}}; // about 2.40 million
const Texts kCo1Bound{{1070, "0.3"}, {1071, "0.2"}, {1073, "1e-20"}, {1075, "10"}};
const Texts kCo2{{1079, "0.1"}};
const Texts kCo2Fixed{{1079, "0.1"}, {1083, "10"}}; // raised to 123, 10135 non-exposed
const Texts kCo2Bound{{1078, "0.3"}, {1079, "0.3000001"}, {1083, "1000000"}};

void CaseControlCalculate1List(benchmark::State& s) { RunClick<CPageStatSondage03>(s, kCc1, kModes1, 0, 1764, 0); }
void CaseControlCalculate1Fixed(benchmark::State& s) { RunClick<CPageStatSondage03>(s, kCc1Fixed, kModes1, 1, 1764, 1); }
void CaseControlCalculate1FixedAtBound(benchmark::State& s)
{
    RunClick<CPageStatSondage03>(s, kCc1Bound, kModes1, 1, 1764, 1);
}
void CaseControlCalculate2List(benchmark::State& s) { RunClick<CPageStatSondage03>(s, kCc2, kModes2, 0, 1765, 0); }
void CaseControlCalculate2Fixed(benchmark::State& s) { RunClick<CPageStatSondage03>(s, kCc2Fixed, kModes2, 1, 1765, 0); }
void CaseControlCalculate2FixedAtBound(benchmark::State& s)
{
    RunClick<CPageStatSondage03>(s, kCc2Bound, kModes2, 1, 1765, 1);
}
void CaseControlSizeMode1(benchmark::State& s) { RunClick<CPageStatSondage03>(s, {}, kModes1, 1, 1021, 0); }
void CaseControlSizeMode2(benchmark::State& s) { RunClick<CPageStatSondage03>(s, {}, kModes2, 1, 1023, 0); }
void CaseControlHelp(benchmark::State& s) { RunClick<CPageStatSondage03>(s, {}, {}, 0, 1925, 0); }

void CohortCalculate1List(benchmark::State& s) { RunClick<CPageStatSondage04>(s, kCo1, kModes1, 0, 1764, 0); }
void CohortCalculate1Fixed(benchmark::State& s) { RunClick<CPageStatSondage04>(s, kCo1Fixed, kModes1, 1, 1764, 1); }
void CohortCalculate1FixedAtBound(benchmark::State& s)
{
    RunClick<CPageStatSondage04>(s, kCo1Bound, kModes1, 1, 1764, 1);
}
void CohortCalculate2List(benchmark::State& s) { RunClick<CPageStatSondage04>(s, kCo2, kModes2, 0, 1765, 0); }
void CohortCalculate2Fixed(benchmark::State& s) { RunClick<CPageStatSondage04>(s, kCo2Fixed, kModes2, 1, 1765, 1); }
void CohortCalculate2FixedAtBound(benchmark::State& s)
{
    RunClick<CPageStatSondage04>(s, kCo2Bound, kModes2, 1, 1765, 1);
}
void CohortSizeMode1(benchmark::State& s) { RunClick<CPageStatSondage04>(s, {}, kModes1, 1, 1021, 0); }
void CohortSizeMode2(benchmark::State& s) { RunClick<CPageStatSondage04>(s, {}, kModes2, 1, 1023, 0); }
void CohortHelp(benchmark::State& s) { RunClick<CPageStatSondage04>(s, {}, {}, 0, 1925, 0); }

// The first showing: defaults written, then OnInitDialog.
template <typename Page>
void FirstShowing(benchmark::State& state)
{
    for (auto _ : state) {
        auto s = std::make_unique<Shown<Page>>();
        benchmark::DoNotOptimize(s->page.m_sizeMode2);
    }
}

// For comparison: trying k = 1, 2, 3, ... up to the bound, as the search
// would without bisection.
void PlainScanAtBound(benchmark::State& state)
{
    const dornavo::pages::PooledPowerReached goal{1e-7, 1.96, 1.28, 0.3, 0.3, 0.21, 0.21, 1e6};
    for (auto _ : state) {
        benchmark::DoNotOptimize(dornavo::pages::ScanFirstSatisfying(
            dornavo::pages::kFirstTriedCount, dornavo::pages::kLastTriedCount, dornavo::pages::kNoCountFound, goal));
    }
}

} // namespace

BENCHMARK(CaseControlCalculate1List)->Unit(benchmark::kMicrosecond);
BENCHMARK(CaseControlCalculate1Fixed)->Unit(benchmark::kMicrosecond);
BENCHMARK(CaseControlCalculate1FixedAtBound)->Unit(benchmark::kMicrosecond);
BENCHMARK(CaseControlCalculate2List)->Unit(benchmark::kMicrosecond);
BENCHMARK(CaseControlCalculate2Fixed)->Unit(benchmark::kMicrosecond);
BENCHMARK(CaseControlCalculate2FixedAtBound)->Unit(benchmark::kMicrosecond);
BENCHMARK(CaseControlSizeMode1)->Unit(benchmark::kMicrosecond);
BENCHMARK(CaseControlSizeMode2)->Unit(benchmark::kMicrosecond);
BENCHMARK(CaseControlHelp)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(FirstShowing, CPageStatSondage03)->Unit(benchmark::kMicrosecond);
BENCHMARK(CohortCalculate1List)->Unit(benchmark::kMicrosecond);
BENCHMARK(CohortCalculate1Fixed)->Unit(benchmark::kMicrosecond);
BENCHMARK(CohortCalculate1FixedAtBound)->Unit(benchmark::kMicrosecond);
BENCHMARK(CohortCalculate2List)->Unit(benchmark::kMicrosecond);
BENCHMARK(CohortCalculate2Fixed)->Unit(benchmark::kMicrosecond);
BENCHMARK(CohortCalculate2FixedAtBound)->Unit(benchmark::kMicrosecond);
BENCHMARK(CohortSizeMode1)->Unit(benchmark::kMicrosecond);
BENCHMARK(CohortSizeMode2)->Unit(benchmark::kMicrosecond);
BENCHMARK(CohortHelp)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(FirstShowing, CPageStatSondage04)->Unit(benchmark::kMicrosecond);
BENCHMARK(PlainScanAtBound)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
