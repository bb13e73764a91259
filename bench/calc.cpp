// The calculation layer: a 10,000-point scenario (goal: under 100 ms) and a
// solve (goal: under 5 ms), each a whole run as the command line makes it,
// output left out. The scenarios vary a precision over a range; the solves
// search a power and a precision.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "calc/Scenario.h"
#include "calc/Solve.h"

namespace {

using dornavo::calc::Calculation;

void Scenario(benchmark::State& state, const Calculation& base, const char* vary)
{
    const dornavo::calc::PageSession session(dornavo::calc::FindPage(base.page));
    const auto& group = session.Group(base.group);
    const std::vector<dornavo::calc::Variation> variations = {dornavo::calc::ParseVariation(vary, session, group)};
    for (auto _ : state) {
        const auto points = dornavo::calc::RunScenario(base, variations);
        benchmark::DoNotOptimize(points.data());
    }
    state.counters["points"] = static_cast<double>(variations.front().texts.size());
}

// Proportion group 1: each point refines its size with Student's t.
void ScenarioProportionPrecision(benchmark::State& state)
{
    Scenario(state, {"1", 1, {{"proportion1", "0.3"}}}, "precision1=0.0001:0.49996:0.00005");
}
BENCHMARK(ScenarioProportionPrecision)->Unit(benchmark::kMillisecond);

// Incidence group 1: a normal deviate per point.
void ScenarioIncidencePrecision(benchmark::State& state)
{
    Scenario(state, {"5", 1, {}}, "relativePrecision1=0.0001:1:0.0001");
}
BENCHMARK(ScenarioIncidencePrecision)->Unit(benchmark::kMillisecond);

// The page's own cycle alone, for reading the figures above: 10,000 presses
// of incidence group 1 on one page, a precision typed before each.
void PressesOnlyIncidencePrecision(benchmark::State& state)
{
    dornavo::calc::PageSession session(dornavo::calc::FindPage("5"));
    const auto& group = session.Group(1);
    std::vector<std::string> texts;
    for (int i = 1; i <= 10000; ++i) {
        texts.push_back(std::to_string(i * 0.0001));
    }
    for (auto _ : state) {
        for (const std::string& text : texts) {
            session.View().SetText(1070, text);
            session.View().Click(group.buttonId);
        }
        session.View().ClearWarnings();
    }
}
BENCHMARK(PressesOnlyIncidencePrecision)->Unit(benchmark::kMillisecond);

// Two inputs: 100 precisions x 100 expected proportions.
void ScenarioProportionGrid(benchmark::State& state)
{
    const Calculation base{"1", 1, {}};
    const dornavo::calc::PageSession session(dornavo::calc::FindPage("1"));
    const auto& group = session.Group(1);
    const std::vector<dornavo::calc::Variation> variations = {
        dornavo::calc::ParseVariation("precision1=0.005:0.5:0.005", session, group),
        dornavo::calc::ParseVariation("proportion1=0.01:1:0.01", session, group)};
    for (auto _ : state) {
        const auto points = dornavo::calc::RunScenario(base, variations);
        benchmark::DoNotOptimize(points.data());
    }
}
BENCHMARK(ScenarioProportionGrid)->Unit(benchmark::kMillisecond);

void Solve(benchmark::State& state, const Calculation& base, const dornavo::calc::SolveRequest& request)
{
    int calculations = 0;
    for (auto _ : state) {
        const auto solved = dornavo::calc::Solve(base, request);
        calculations = solved.calculations;
        benchmark::DoNotOptimize(solved.answer.text.data());
    }
    state.counters["calculations"] = calculations;
}

// The power that 150 subjects give.
void SolvePowerForSize(benchmark::State& state)
{
    Solve(state, {"1", 2, {}}, {"power2", "sampleSize2", false, 150});
}
BENCHMARK(SolvePowerForSize)->Unit(benchmark::kMillisecond);

// The precision that 400 subjects give (an open bound at 0 to search for).
void SolvePrecisionForSize(benchmark::State& state)
{
    Solve(state, {"1", 1, {{"proportion1", "0.3"}}}, {"precision1", "sampleSize1", false, 400});
}
BENCHMARK(SolvePrecisionForSize)->Unit(benchmark::kMillisecond);

// The smallest odds ratio 300 cases and 300 controls detect.
void SolveOddsRatioForCases(benchmark::State& state)
{
    Solve(state, {"3", 2, {{"exposureAmongControls2", "0.3"}}}, {"oddsRatio2", "casesResult2", false, 300});
}
BENCHMARK(SolveOddsRatioForCases)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
