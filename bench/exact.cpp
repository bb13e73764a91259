// The exact check of a design (goal: under 50 ms each), on the designs the
// pages accept that cost it most: the largest sizes still enumerated for
// each kind of test (beyond them the normal approximation takes over), with
// the search for the size that keeps the promise. Each is one calculation
// and its check, as dornavo-calc makes them.
#include <benchmark/benchmark.h>

#include "calc/ExactCheck.h"

namespace {

using dornavo::calc::Calculation;

void Check(benchmark::State& state, const Calculation& calculation)
{
    const dornavo::calc::Outcome outcome = dornavo::calc::Calculate(calculation);
    for (auto _ : state) {
        const auto check = dornavo::calc::CheckExactly(calculation, outcome);
        benchmark::DoNotOptimize(check);
    }
}

// Fisher's exact test near its limit: 2,096 per group, p 0.5 against 0.55.
void FisherTwoProportions(benchmark::State& state)
{
    Check(state, {"1", 4, {{"firstProportion4", "0.5"}, {"secondProportion4", "0.55"}, {"method4", "0"}}});
}
BENCHMARK(FisherTwoProportions)->Unit(benchmark::kMillisecond);

// Cohort, relative risk 1.2 on 0.1: 5,142 exposed and as many non-exposed.
void FisherCohort(benchmark::State& state)
{
    Check(state, {"4", 2, {{"positiveAmongUnexposed2", "0.1"}, {"relativeRisk2", "1.2"}}});
}
BENCHMARK(FisherCohort)->Unit(benchmark::kMillisecond);

// Case-control, 4 controls per case, odds ratio 1.3: 850 and 3,400.
void FisherCaseControlRatio(benchmark::State& state)
{
    Check(state, {"3", 2, {{"exposureAmongControls2", "0.3"}, {"oddsRatio2", "1.3"}, {"ratioList2", "4"}}});
}
BENCHMARK(FisherCaseControlRatio)->Unit(benchmark::kMillisecond);

// The exact binomial test at 2.6 million trials (p 0.5 against 0.499).
void BinomialTestLarge(benchmark::State& state)
{
    Check(state, {"1", 2, {{"testedProportion2", "0.5"}, {"estimatedProportion2", "0.499"}}});
}
BENCHMARK(BinomialTestLarge)->Unit(benchmark::kMillisecond);

// The exact test of a rate from 9.3 million events (0.15 against 0.15016),
// the gamma integrals' series at their slowest, just below Temme's expansion.
void RateFromEventsLarge(benchmark::State& state)
{
    Check(state, {"5", 2, {{"estimatedRate2", "0.15016"}}});
}
BENCHMARK(RateFromEventsLarge)->Unit(benchmark::kMillisecond);

// The estimate within ±0.001 of 0.5: 960,368 subjects.
void EstimateWithinPrecision(benchmark::State& state)
{
    Check(state, {"1", 1, {{"precision1", "0.001"}}});
}
BENCHMARK(EstimateWithinPrecision)->Unit(benchmark::kMillisecond);

// The conditional test of two rates near its limit (incidence 4, rates 0.5
// and 0.8 over a duration of 1: 375 per group, about 200 events expected).
void ConditionalRates(benchmark::State& state)
{
    Check(state, {"5", 4, {{"firstRate4", "0.5"}, {"secondRate4", "0.8"}, {"duration4", "1"}}});
}
BENCHMARK(ConditionalRates)->Unit(benchmark::kMillisecond);

// The exact test of two rates from 47 million events each (0.15 against 0.1501).
void TwoRatesFromEventsLarge(benchmark::State& state)
{
    Check(state, {"5", 3, {{"secondRate3", "0.1501"}}});
}
BENCHMARK(TwoRatesFromEventsLarge)->Unit(benchmark::kMillisecond);

// The t-test at 21 million per group (the noncentral t's approximation).
void TTestLarge(benchmark::State& state)
{
    Check(state, {"2", 4, {{"minDifference4", "0.001"}}});
}
BENCHMARK(TTestLarge)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
