// Timings of the statistical functions the pages call, each beside its
// Boost.Math counterpart in the same run. Not part of the test suite.
#include "stats/IncompleteGamma.h"
#include "stats/Normal.h"
#include "stats/StudentQuantile.h"

#include <benchmark/benchmark.h>
#include <boost/math/distributions/normal.hpp>
#include <boost/math/distributions/students_t.hpp>
#include <boost/math/special_functions/gamma.hpp>

#include <cstdint>

namespace {

using namespace dornavo::stats;

// A few arguments of the kind the pages pass, cycled so that no single value
// is measured alone.
constexpr double kProbabilities[] = {0.975, 0.95, 0.995, 0.9, 0.8, 0.999999};
constexpr std::size_t kCount = sizeof kProbabilities / sizeof kProbabilities[0];

void BM_NormalQuantile(benchmark::State& state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(NormalQuantile(kProbabilities[i++ % kCount]));
    }
}
BENCHMARK(BM_NormalQuantile);

void BM_BoostNormalQuantile(benchmark::State& state)
{
    const boost::math::normal_distribution<double> normal;
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(boost::math::quantile(normal, kProbabilities[i++ % kCount]));
    }
}
BENCHMARK(BM_BoostNormalQuantile);

void BM_StudentQuantile(benchmark::State& state)
{
    const auto k = static_cast<std::int32_t>(state.range(0));
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(StudentQuantile(k, kProbabilities[i++ % (kCount - 1)]));
    }
}
BENCHMARK(BM_StudentQuantile)->Arg(10)->Arg(1000)->Arg(1000000);

void BM_BoostStudentQuantile(benchmark::State& state)
{
    const boost::math::students_t_distribution<double> student(static_cast<double>(state.range(0)));
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(boost::math::quantile(student, kProbabilities[i++ % (kCount - 1)]));
    }
}
BENCHMARK(BM_BoostStudentQuantile)->Arg(10)->Arg(1000)->Arg(1000000);

// Chi-square p-values: Q(df/2, χ²/2) for a few tables' worth of df and χ².
constexpr double kShapes[] = {0.5, 1.0, 2.5, 4.0, 12.5};
constexpr double kHalfChiSquares[] = {1.92, 3.0, 5.5, 9.0, 20.0};

void BM_IncompleteGammaComplement(benchmark::State& state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(IncompleteGammaComplement(kShapes[i % 5], kHalfChiSquares[(i / 5) % 5]));
        ++i;
    }
}
BENCHMARK(BM_IncompleteGammaComplement);

void BM_BoostGammaQ(benchmark::State& state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(boost::math::gamma_q(kShapes[i % 5], kHalfChiSquares[(i / 5) % 5]));
        ++i;
    }
}
BENCHMARK(BM_BoostGammaQ);

} // namespace

BENCHMARK_MAIN();
