// The exact check of a group's sizes. Every figure comes from
// stats/ExactPower; this file only reads the group's inputs and sizes from the
// outcome (as the screen shows them, after the page's own substitutions) and
// says which figure is judged against which promise:
//
//   proportion 1      P(|p̂ − p| ≤ d) against 1 − α (hypergeometric when a
//                     population size is given), and the Wald interval's
//                     coverage beside it;
//   proportion 2      the exact binomial test's power against P;
//   proportion 4,     Fisher's exact test's power at the page's group sizes
//   case-control 2,   against P, Pearson's chi-square test's beside it;
//   cohort 2          (case-control and cohort test two-sided, as their
//                     formulas do);
//   incidence 2, 3    the page's n is a number of events: subjects each
//                     followed until their event (exponential times), the
//                     estimate n/S of a rate having the variance λ²/n its
//                     formulas use (which is why their sizes depend only on
//                     the ratio of the rates). Group 2: the exact test of a
//                     rate on the gamma (n, λ) total follow-up S; group 3:
//                     the exact test of two rates on S₁/(S₁ + S₂), beta (n, n)
//                     under equal rates;
//   incidence 4       n subjects per population entering evenly over the
//                     duration T and followed to its end (the model of the
//                     page's variance function): each has an event with
//                     probability π = 1 − (1 − e^−λT)/(λT) over an expected
//                     follow-up π/λ; the exact conditional test of two
//                     Poisson counts of means nπᵢ over the times nπᵢ/λᵢ;
//   mean 2, 4         the t-test's power (one sample, effect |μ − μ₀|/σ; two
//                     samples of n, effect |Δ|/√((σ₁² + σ₂²)/2)).
//
// The sizes that keep the promise are searched with SmallestKeepingSize, from
// the page's size as the hint, up to
// max(100n, n + 1000) for the page's n (the population size for an estimate in
// a finite population), two samples keeping the page's ratio (the second
// ⌈r m⌉ for m in the first); the window after the size reported is
// KeepWindow(m) for one sample and 10 sizes for two (3 for the continuous
// tests of rates from events).
#include "calc/ExactCheck.h"

#include "calc/NumberText.h"
#include "stats/ExactPower.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <functional>
#include <limits>
#include <mutex>
#include <thread>

namespace dornavo::calc {

namespace {

using stats::TestFigure;

constexpr std::int64_t kLargestSize = std::numeric_limits<std::int32_t>::max();

std::int64_t TwoSampleWindow(std::int64_t)
{
    return 10;
}

class Reader {
public:
    explicit Reader(const Outcome& outcome) : m_outcome(outcome) {}
    double Number(const std::string& name) const
    {
        const std::string* text = m_outcome.Field(name);
        if (!text) return std::numeric_limits<double>::quiet_NaN();
        return ParseFiniteNumber(*text).value_or(std::numeric_limits<double>::quiet_NaN());
    }
    std::int64_t Count(const std::string& name) const
    {
        const std::string* text = m_outcome.Field(name);
        if (!text) return 0;
        return ParseInt64(*text).value_or(0);
    }
    bool TwoSided(const std::string& name) const { return Count(name) != 0; }

private:
    const Outcome& m_outcome;
};

std::int64_t SearchBound(std::int64_t n)
{
    return std::min<std::int64_t>(kLargestSize, std::max<std::int64_t>(100 * n, n + 1000));
}

void Judge(ExactCheck& check, double value, bool exact, double bound)
{
    check.value = value;
    check.exact = exact;
    check.errorBound = bound;
    check.holds = value >= check.promise - kExactTolerance;
}

ExactCheck Check(const std::string& test, double promise)
{
    ExactCheck check;
    check.test = test;
    check.promise = promise;
    return check;
}

std::optional<ExactCheck> ProportionEstimate(const Reader& in)
{
    const double p = in.Number("proportion1"), d = in.Number("precision1"), alpha = in.Number("errorRisk1");
    const double populationSize = in.Number("populationSize");
    const std::int64_t n = in.Count("sampleSize1");
    if (!std::isfinite(p) || !std::isfinite(d) || !std::isfinite(alpha)) return std::nullopt;
    const bool finite = populationSize >= 1 && populationSize <= static_cast<double>(kLargestSize);
    const auto population = finite ? static_cast<std::int64_t>(populationSize) : 0;
    const auto within = [&](std::int64_t m) {
        return finite ? stats::HypergeometricWithinProbability(population, m, p, d)
                      : stats::BinomialWithinProbability(m, p, d);
    };
    ExactCheck check = Check("within", 1.0 - alpha);
    const stats::ExactFigure f = within(n);
    const stats::ExactFigure wald = stats::WaldCoverage(n, p, alpha);
    Judge(check, f.value, f.exact && wald.exact, std::max(f.errorBound, wald.errorBound));
    check.figures = {{"within", f.value}, {"waldCoverage", wald.value}};
    check.searchBound = finite ? population : SearchBound(n);
    check.sizes.push_back({"sampleSize1", n,
        stats::SmallestKeepingSize([&](std::int64_t m) { return within(m).value; }, check.promise, 1, check.searchBound,
            stats::KeepWindow, n)});
    return check;
}

// The tests of rates from events are continuous: their power rises smoothly
// with n, so a short window suffices, and the page's n (the same model's
// normal approximation) is within a few parts in a thousand of the answer, so
// the search starts in steps of n/4096.
std::int64_t SmoothWindow(std::int64_t)
{
    return 3;
}

// A one-sample test: its figure at n, judged at the page's n and searched.
std::optional<ExactCheck> OneSample(const std::string& test, const std::string& field, std::int64_t n, double power,
    const std::function<TestFigure(std::int64_t, bool)>& figure, std::int64_t minSize,
    const std::function<std::int64_t(std::int64_t)>& window, std::int64_t hintSteps = 16)
{
    ExactCheck check = Check(test, power);
    const TestFigure f = figure(n, true);
    if (!std::isfinite(f.power)) return std::nullopt; // counts beyond the doubles
    Judge(check, f.power, f.exact, f.errorBound);
    check.figures = {{"power", f.power}, {"size", f.size}};
    check.searchBound = SearchBound(n);
    check.sizes.push_back({field, n,
        stats::SmallestKeepingSize([&](std::int64_t m) { return figure(m, false).power; }, power, minSize,
            check.searchBound, window, n, hintSteps)});
    return check;
}

// Two proportions at the page's sizes n1 and n2.
std::optional<ExactCheck> TwoProportions(const std::string& field1, const std::string& field2, std::int64_t n1,
    std::int64_t n2, double p1, double p2, double alpha, double power, bool twoSided)
{
    if (!std::isfinite(p1) || !std::isfinite(p2) || !std::isfinite(alpha) || !std::isfinite(power)) return std::nullopt;
    ExactCheck check = Check("fisher", power);
    const TestFigure fisher = stats::TwoProportionsFisherPower(n1, n2, p1, p2, alpha, twoSided);
    const TestFigure chi = stats::TwoProportionsChiSquarePower(n1, n2, p1, p2, alpha, twoSided);
    Judge(check, fisher.power, fisher.exact && chi.exact, std::max(fisher.errorBound, chi.errorBound));
    check.figures = {{"fisherPower", fisher.power}, {"fisherSize", fisher.size}, {"chiSquarePower", chi.power},
        {"chiSquareSize", chi.size}};
    const double ratio = n1 > 0 ? static_cast<double>(n2) / static_cast<double>(n1) : 1.0;
    const auto second = [ratio](std::int64_t m) {
        return static_cast<std::int64_t>(std::ceil(ratio * static_cast<double>(m) - 1e-9));
    };
    check.searchBound = SearchBound(n1);
    if (ratio > 1.0) check.searchBound = std::max<std::int64_t>(1, static_cast<std::int64_t>(
        static_cast<double>(check.searchBound) / ratio));
    const std::int64_t keeps = stats::SmallestKeepingSize(
        [&](std::int64_t m) {
            return stats::TwoProportionsFisherPower(m, std::max<std::int64_t>(1, second(m)), p1, p2, alpha, twoSided, false)
                .power;
        },
        power, 1, check.searchBound, TwoSampleWindow, n1);
    check.sizes.push_back({field1, n1, keeps});
    if (field2 != field1) check.sizes.push_back({field2, n2, keeps > 0 ? std::max<std::int64_t>(1, second(keeps)) : 0});
    return check;
}

std::optional<ExactCheck> Proportion(int group, const Reader& in)
{
    switch (group) {
    case 1:
        return ProportionEstimate(in);
    case 2: {
        const double p0 = in.Number("testedProportion2"), pe = in.Number("estimatedProportion2");
        const double alpha = in.Number("errorRisk2"), power = in.Number("power2");
        const bool twoSided = in.TwoSided("testType2");
        if (!std::isfinite(p0) || !std::isfinite(pe) || !std::isfinite(alpha) || !std::isfinite(power)) return std::nullopt;
        return OneSample("binomial", "sampleSize2", in.Count("sampleSize2"), power,
            [&](std::int64_t m, bool size) { return stats::BinomialTestPower(m, p0, pe, alpha, twoSided, size); }, 1, stats::KeepWindow);
    }
    case 4: {
        const std::int64_t n = in.Count("sampleSize4");
        return TwoProportions("sampleSize4", "sampleSize4", n, n, in.Number("firstProportion4"),
            in.Number("secondProportion4"), in.Number("errorRisk4"), in.Number("power4"), in.TwoSided("testType4"));
    }
    default:
        return std::nullopt;
    }
}

std::optional<ExactCheck> Mean(int group, const Reader& in)
{
    if (group == 2) {
        const double effect = std::fabs(in.Number("estimatedMean2") - in.Number("testedMean2")) / in.Number("stdDev2");
        const double alpha = in.Number("errorRisk2"), power = in.Number("power2");
        const bool twoSided = in.TwoSided("testType2");
        if (!std::isfinite(effect) || !std::isfinite(alpha) || !std::isfinite(power)) return std::nullopt;
        return OneSample("t", "sampleSize2", in.Count("sampleSize2"), power,
            [&](std::int64_t m, bool) { return stats::OneSampleTTestPower(m, effect, alpha, twoSided); }, 2, TwoSampleWindow);
    }
    if (group == 4) {
        const double s1 = in.Number("firstStdDev4"), s2 = in.Number("secondStdDev4");
        const double effect = std::fabs(in.Number("minDifference4")) / std::sqrt((s1 * s1 + s2 * s2) * 0.5);
        const double alpha = in.Number("errorRisk4"), power = in.Number("power4");
        const bool twoSided = in.TwoSided("testType4");
        if (!std::isfinite(effect) || !std::isfinite(alpha) || !std::isfinite(power)) return std::nullopt;
        return OneSample("t", "sampleSize4", in.Count("sampleSize4"), power,
            [&](std::int64_t m, bool) { return stats::TwoSampleTTestPower(m, effect, alpha, twoSided); }, 2, TwoSampleWindow);
    }
    return std::nullopt;
}

std::optional<ExactCheck> Incidence(int group, const Reader& in)
{
    if (group == 2) {
        const double l0 = in.Number("testedRate2"), le = in.Number("estimatedRate2");
        const double alpha = in.Number("errorRisk2"), power = in.Number("power2");
        const bool twoSided = in.TwoSided("testType2");
        if (!std::isfinite(l0) || !std::isfinite(le) || !std::isfinite(alpha) || !std::isfinite(power)) return std::nullopt;
        return OneSample("rate-events", "sampleSize2", in.Count("sampleSize2"), power,
            [&](std::int64_t m, bool) { return stats::RateFromEventsTestPower(m, l0, le, alpha, twoSided); }, 1,
            SmoothWindow, 4096);
    }
    if (group != 3 && group != 4) return std::nullopt;
    const std::string g = std::to_string(group);
    const double l1 = in.Number("firstRate" + g), l2 = in.Number("secondRate" + g);
    const double alpha = in.Number("errorRisk" + g), power = in.Number("power" + g);
    const double duration = group == 4 ? in.Number("duration4") : 1.0;
    const bool twoSided = in.TwoSided("testType" + g);
    if (!std::isfinite(l1) || !std::isfinite(l2) || !std::isfinite(alpha) || !std::isfinite(power)
        || !(duration > 0) || !std::isfinite(duration))
        return std::nullopt;
    if (group == 3) {
        return OneSample("rates-events", "sampleSize3", in.Count("sampleSize3"), power,
            [&](std::int64_t m, bool) { return stats::TwoRatesFromEventsTestPower(m, l1, l2, alpha, twoSided); }, 1,
            SmoothWindow, 4096);
    }
    // Per subject, the chance of an event before the end and the expected
    // follow-up, entry being even over the duration (expm1 keeps λT small exact).
    const auto eventChance = [duration](double rate) {
        const double x = rate * duration;
        return x > 0 ? 1.0 + std::expm1(-x) / x : 0.0;
    };
    const auto followUp = [&](double rate) { return rate > 0 ? eventChance(rate) / rate : 0.5 * duration; };
    const double e1 = eventChance(l1), e2 = eventChance(l2), f1 = followUp(l1), f2 = followUp(l2);
    if (!std::isfinite(f1) || !std::isfinite(f2)) return std::nullopt;
    return OneSample("conditional-poisson", "sampleSize4", in.Count("sampleSize4"), power,
        [&](std::int64_t m, bool size) {
            const double n = static_cast<double>(m);
            return stats::ConditionalPoissonTestPower(n * e1, n * e2, n * f1, n * f2, alpha, twoSided, size);
        },
        1, TwoSampleWindow);
}

} // namespace

bool HasExactCheck(int page, int group)
{
    switch (page) {
    case 1: return group == 1 || group == 2 || group == 4;
    case 2: return group == 2 || group == 4;
    case 3: case 4: return group == 2;
    case 5: return group >= 2 && group <= 4;
    default: return false;
    }
}

std::optional<ExactCheck> CheckExactly(const Calculation& calculation, const Outcome& outcome)
{
    const int page = FindPage(calculation.page).number;
    if (!outcome.Computed() || !HasExactCheck(page, calculation.group)) return std::nullopt;
    const Reader in(outcome);
    switch (page) {
    case 1: return Proportion(calculation.group, in);
    case 2: return Mean(calculation.group, in);
    case 3:
        return TwoProportions("casesResult2", "controlsResult2", in.Count("casesResult2"), in.Count("controlsResult2"),
            in.Number("exposureAmongCases2"), in.Number("exposureAmongControls2"), in.Number("errorRisk2"),
            in.Number("power2"), true);
    case 4:
        return TwoProportions("exposedResult2", "unexposedResult2", in.Count("exposedResult2"),
            in.Count("unexposedResult2"), in.Number("positiveAmongExposed2"), in.Number("positiveAmongUnexposed2"),
            in.Number("errorRisk2"), in.Number("power2"), true);
    case 5: return Incidence(calculation.group, in);
    default: return std::nullopt;
    }
}

std::vector<std::optional<ExactCheck>> CheckPointsExactly(const Calculation& base, const std::vector<ScenarioPoint>& points)
{
    if (points.size() > kMaxExactPoints) {
        throw CalcError(CalcError::Kind::Refused, "the exact check takes at most " + std::to_string(kMaxExactPoints)
            + " points (this scenario has " + std::to_string(points.size()) + "): narrow the range or use --exact off");
    }
    FindPage(base.page); // an unknown page throws here, not in a thread
    std::vector<std::optional<ExactCheck>> checks(points.size());
    std::atomic<std::size_t> next{0};
    std::exception_ptr failure;
    std::mutex failureLock;
    const auto work = [&] {
        for (std::size_t i = next++; i < points.size(); i = next++) {
            try {
                checks[i] = CheckExactly(base, points[i].outcome);
            } catch (...) {
                const std::lock_guard<std::mutex> lock(failureLock);
                if (!failure) failure = std::current_exception();
            }
        }
    };
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    const std::size_t count = std::min(cores, points.size());
    std::vector<std::thread> threads;
    for (std::size_t t = 1; t < count; ++t) threads.emplace_back(work);
    work();
    for (std::thread& thread : threads) thread.join();
    if (failure) std::rethrow_exception(failure);
    return checks;
}

std::string ExactTestName(const std::string& test)
{
    if (test == "binomial") return "the exact binomial test";
    if (test == "poisson") return "the exact Poisson test";
    if (test == "rate-events") return "the exact test of the rate on the follow-up of n events";
    if (test == "rates-events") return "the exact test of two rates on the follow-up of n events each";
    if (test == "fisher") return "Fisher's exact test";
    if (test == "conditional-poisson") return "the exact conditional test of two rates";
    if (test == "t") return "the t-test";
    if (test == "within") return "the estimate within the precision";
    return test;
}

} // namespace dornavo::calc
