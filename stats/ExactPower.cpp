// Exact figures of discrete designs, by enumeration of their outcomes.
//
// Method. Each distribution is held on a window [lo, hi] of its support: the
// mass function at the mode from log-gamma (LogChoose), the rest by the
// ratio of successive terms, outward. The window is mean ± t with t the root
// of t² = 2L(σ² + t/3), L = ln(2/1e-13): by Bernstein's inequality
// P(|X − μ| ≥ t) ≤ 2 exp(−t²/(2(σ² + t/3))) = 1e-13 for a binomial and a
// Poisson count (σ² their variance), and for a hypergeometric count with the
// binomial's σ² (Hoeffding: sampling without replacement is at least as
// concentrated). So every sum below leaves out at most 1e-13 of each
// distribution; the error bound returned counts those and the rounding of
// the terms (a few units in 1e-14 over windows of at most 10⁵ terms).
//
// Tests. A two-sided exact test rejects an outcome whose null probability,
// summed over every outcome at most (1 + 1e-7) times as likely, is at most α
// (the "minimum likelihood" p-value of the usual exact binomial, Poisson and
// Fisher tests); the null mass functions are unimodal, so that set is one
// tail on each side of the mode, found by bisection. A one-sided test rejects
// when the tail toward the alternative is at most α. An outcome outside the
// null's window lies in a tail of mass below 1e-13 and is rejected.
//
// Sizes beyond enumeration. A window wider than kMaxWindow terms (a binomial
// variance np(1 − p) above about 1.6e6), a pair of windows with more than
// kMaxPairs = 150,000 outcomes (two binomial variances of about 360 each:
// 1,440 per group at p = 0.5, 7,600 at p = 0.05), or a conditional test
// whose totals times first counts exceed 50,000 (a mean total of about 250
// events), is not enumerated, so that a whole check with its search stays
// within 50 ms: the figure is then the normal
// approximation, marked so, with the Berry–Esseen bound on its error,
// C·Σρᵢ/σ³ with C = 0.5600 (Shevtsova, 2010) and ρ the third absolute central
// moments of the terms: 0.56(p² + q²)/√(npq) for one binomial, below 5e-4
// there. The approximation of a statistic whose variance is estimated adds
// the effect of that estimate, bounded the same way.
#include "stats/ExactPower.h"

#include "stats/Gamma.h"
#include "stats/IncompleteBeta.h"
#include "stats/IncompleteGamma.h"
#include "stats/Normal.h"
#include "stats/StudentQuantile.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <vector>

namespace dornavo::stats {

namespace {

constexpr double kTailMass = 1e-13;           // mass left out of each window, at most
constexpr double kLogTwoOverTail = 30.624;    // ln(2/1e-13)
constexpr double kTieFactor = 1.0 + 1e-7;     // outcomes this close count as equally likely
constexpr std::int64_t kMaxWindow = 20000;    // terms of one enumerated distribution
constexpr double kMaxPairs = 1.5e5;           // outcomes of two enumerated distributions
constexpr double kMaxConditionalPairs = 5e4;  // totals × first counts of the conditional test
constexpr double kBerryEsseen = 0.56;
constexpr double kRounding = 1e-12;           // rounding over a window's sums, at most
constexpr double kInf = std::numeric_limits<double>::infinity();

// A distribution's mass on the integers lo to hi.
struct Window {
    std::int64_t lo = 0;
    std::int64_t hi = -1;
    std::int64_t mode = 0;
    std::vector<double> pmf;

    double At(std::int64_t k) const { return k < lo || k > hi ? 0.0 : pmf[static_cast<std::size_t>(k - lo)]; }
    std::int64_t Size() const { return hi - lo + 1; }
};

// Half-width of the window of a count of variance var (Bernstein, above).
double HalfWidth(double var)
{
    const double l3 = kLogTwoOverTail / 3.0;
    return l3 + std::sqrt(l3 * l3 + 2.0 * kLogTwoOverTail * var);
}

// The window of a unimodal mass function on [supportLo, supportHi] of mean
// mean and variance var, from its log at the mode and the ratio
// ratio(k) = f(k + 1)/f(k).
template <class LogPmf, class Ratio>
Window MakeWindow(std::int64_t supportLo, std::int64_t supportHi, double mean, double var, std::int64_t mode,
    LogPmf logPmf, Ratio ratio)
{
    Window w;
    const double t = HalfWidth(var);
    w.lo = static_cast<std::int64_t>(std::max<double>(static_cast<double>(supportLo), std::floor(mean - t)));
    w.hi = static_cast<std::int64_t>(std::min<double>(static_cast<double>(supportHi), std::ceil(mean + t)));
    mode = std::clamp(mode, w.lo, w.hi);
    w.mode = mode;
    w.pmf.assign(static_cast<std::size_t>(w.hi - w.lo + 1), 0.0);
    const double atMode = std::exp(logPmf(mode));
    w.pmf[static_cast<std::size_t>(mode - w.lo)] = atMode;
    double f = atMode;
    for (std::int64_t k = mode; k < w.hi; ++k) {
        f *= ratio(k);
        w.pmf[static_cast<std::size_t>(k + 1 - w.lo)] = f;
    }
    f = atMode;
    for (std::int64_t k = mode; k > w.lo; --k) {
        f /= ratio(k - 1);
        if (!(f < kInf)) f = 0.0;
        w.pmf[static_cast<std::size_t>(k - 1 - w.lo)] = f;
    }
    return w;
}

Window PointWindow(std::int64_t k)
{
    Window w;
    w.lo = w.hi = w.mode = k;
    w.pmf.assign(1, 1.0);
    return w;
}

double BinomialHalfWidth(std::int64_t n, double p)
{
    return HalfWidth(static_cast<double>(n) * p * (1.0 - p));
}

bool BinomialEnumerable(std::int64_t n, double p)
{
    return 2.0 * BinomialHalfWidth(n, p) + 2.0 <= static_cast<double>(kMaxWindow);
}

Window BinomialWindow(std::int64_t n, double p)
{
    if (p <= 0.0) return PointWindow(0);
    if (p >= 1.0) return PointWindow(n);
    const double nd = static_cast<double>(n);
    const double odds = p / (1.0 - p);
    const auto mode = static_cast<std::int64_t>(std::floor((nd + 1.0) * p));
    return MakeWindow(0, n, nd * p, nd * p * (1.0 - p), std::min(mode, n),
        [&](std::int64_t k) { return BinomialLogPmf(n, k, p); },
        [&](std::int64_t k) { return static_cast<double>(n - k) / static_cast<double>(k + 1) * odds; });
}

Window PoissonWindow(double mu)
{
    if (mu <= 0.0) return PointWindow(0);
    const auto mode = static_cast<std::int64_t>(std::floor(mu));
    const double hi = mu + HalfWidth(mu) + 1.0;
    return MakeWindow(0, static_cast<std::int64_t>(hi), mu, mu, mode,
        [&](std::int64_t k) { return PoissonLogPmf(k, mu); },
        [&](std::int64_t k) { return mu / static_cast<double>(k + 1); });
}

// Successes among n drawn from population holding successes.
Window HypergeometricWindow(std::int64_t population, std::int64_t successes, std::int64_t n)
{
    const std::int64_t lo = std::max<std::int64_t>(0, n - (population - successes));
    const std::int64_t hi = std::min(n, successes);
    if (lo >= hi) return PointWindow(lo);
    const double share = static_cast<double>(successes) / static_cast<double>(population);
    const auto mode = static_cast<std::int64_t>(
        std::floor((static_cast<double>(n) + 1.0) * (static_cast<double>(successes) + 1.0) / (static_cast<double>(population) + 2.0)));
    const double failures = static_cast<double>(population - successes);
    return MakeWindow(lo, hi, static_cast<double>(n) * share, static_cast<double>(n) * share * (1.0 - share), mode,
        [&](std::int64_t k) { return HypergeometricLogPmf(population, successes, n, k); },
        [&](std::int64_t k) {
            const double kd = static_cast<double>(k);
            return (static_cast<double>(successes) - kd) * (static_cast<double>(n) - kd)
                / ((kd + 1.0) * (failures - static_cast<double>(n) + kd + 1.0));
        });
}

// Which side a one-sided test looks at.
enum class Tail { Two, Upper, Lower };

// The outcomes a test rejects, for a null held on a window: a tail on each
// side of the mode, [lo, lo + leftEnd) and [lo + rightStart, hi], since an
// outcome's p-value only grows toward the mode. Each boundary is found by
// bisection on the p-values of its side.
class Rejection {
public:
    Rejection(const Window& null, double alpha, Tail tail) : m_null(null), m_tail(tail)
    {
        const std::size_t size = null.pmf.size();
        std::vector<double> below(size + 1, 0.0); // below[i]: mass of the first i terms
        for (std::size_t i = 0; i < size; ++i) below[i + 1] = below[i] + null.pmf[i];
        const double total = below[size];
        const std::size_t modeIndex = static_cast<std::size_t>(null.mode - null.lo);
        const auto twoSided = [&](std::size_t i) {
            const double limit = null.pmf[i] * kTieFactor;
            // Left side [0, mode] rises: the terms ≤ limit are [0, a).
            const std::size_t a = static_cast<std::size_t>(
                std::upper_bound(null.pmf.begin(), null.pmf.begin() + static_cast<std::ptrdiff_t>(modeIndex) + 1, limit)
                - null.pmf.begin());
            // Right side (mode, end) falls: the terms ≤ limit are [b, end).
            const auto first = null.pmf.begin() + static_cast<std::ptrdiff_t>(modeIndex) + 1;
            const std::size_t b = static_cast<std::size_t>(
                std::lower_bound(first, null.pmf.end(), limit, [](double v, double lim) { return v > lim; })
                - null.pmf.begin());
            return below[a] + (total - below[b]);
        };
        // The first index of [from, to) where rejected(i) turns to want.
        const auto boundary = [](std::size_t from, std::size_t to, auto rejected, bool want) {
            while (from < to) {
                const std::size_t mid = from + (to - from) / 2;
                if (rejected(mid) == want) to = mid;
                else from = mid + 1;
            }
            return from;
        };
        m_leftEnd = 0;
        m_rightStart = size;
        if (tail == Tail::Upper) {
            m_rightStart = boundary(0, size, [&](std::size_t i) { return total - below[i] <= alpha; }, true);
        } else if (tail == Tail::Lower) {
            m_leftEnd = boundary(0, size, [&](std::size_t i) { return below[i + 1] <= alpha; }, false);
        } else {
            m_leftEnd = boundary(0, modeIndex + 1, [&](std::size_t i) { return twoSided(i) <= alpha; }, false);
            m_rightStart = boundary(modeIndex + 1, size, [&](std::size_t i) { return twoSided(i) <= alpha; }, true);
        }
    }
    bool Rejects(std::int64_t k) const
    {
        if (k < m_null.lo) return m_tail != Tail::Upper;
        if (k > m_null.hi) return m_tail != Tail::Lower;
        const auto i = static_cast<std::size_t>(k - m_null.lo);
        return i < m_leftEnd || i >= m_rightStart;
    }

private:
    const Window& m_null;
    Tail m_tail;
    std::size_t m_leftEnd = 0;
    std::size_t m_rightStart = 0;
};

double RejectedMass(const Window& w, const Rejection& r)
{
    double sum = 0;
    for (std::int64_t k = w.lo; k <= w.hi; ++k)
        if (r.Rejects(k)) sum += w.pmf[static_cast<std::size_t>(k - w.lo)];
    return std::min(sum, 1.0);
}

double BerryEsseenBinomial(std::int64_t n, double p)
{
    const double q = 1.0 - p;
    const double v = static_cast<double>(n) * p * q;
    return v > 0 ? kBerryEsseen * (p * p + q * q) / std::sqrt(v) : 1.0;
}

Tail OneSidedToward(double null, double alternative)
{
    return alternative > null ? Tail::Upper : Tail::Lower;
}

// Normal approximation of a one-sample test's power: the statistic
// (X − μ0)/σ0 against z, X of mean μ1 and standard deviation σ1.
TestFigure NormalTestFigure(double mu0, double sd0, double mu1, double sd1, double alpha, bool twoSided, double bound)
{
    TestFigure f;
    f.exact = false;
    f.errorBound = bound;
    const double z = NormalQuantile(1.0 - (twoSided ? alpha * 0.5 : alpha));
    const double up = (mu0 + z * sd0 - mu1) / sd1;
    const double down = (mu0 - z * sd0 - mu1) / sd1;
    if (twoSided) {
        f.power = (1.0 - NormalCdf(up)) + NormalCdf(down);
    } else {
        f.power = mu1 > mu0 ? 1.0 - NormalCdf(up) : NormalCdf(down);
    }
    f.size = alpha;
    return f;
}

} // namespace

double LogChoose(double n, double k)
{
    if (k < 0 || k > n) return -kInf;
    return LogGamma(n + 1.0) - LogGamma(k + 1.0) - LogGamma(n - k + 1.0);
}

double BinomialLogPmf(std::int64_t n, std::int64_t k, double p)
{
    if (k < 0 || k > n) return -kInf;
    if (p <= 0.0) return k == 0 ? 0.0 : -kInf;
    if (p >= 1.0) return k == n ? 0.0 : -kInf;
    const double kd = static_cast<double>(k);
    return LogChoose(static_cast<double>(n), kd) + kd * std::log(p) + static_cast<double>(n - k) * std::log1p(-p);
}

double PoissonLogPmf(std::int64_t k, double mu)
{
    if (k < 0) return -kInf;
    if (mu <= 0.0) return k == 0 ? 0.0 : -kInf;
    const double kd = static_cast<double>(k);
    return kd * std::log(mu) - mu - LogGamma(kd + 1.0);
}

double HypergeometricLogPmf(std::int64_t population, std::int64_t successes, std::int64_t n, std::int64_t k)
{
    return LogChoose(static_cast<double>(successes), static_cast<double>(k))
        + LogChoose(static_cast<double>(population - successes), static_cast<double>(n - k))
        - LogChoose(static_cast<double>(population), static_cast<double>(n));
}

// Σ over k with |k − np| ≤ nd (to 1e-9 of a count, so that a bound falling on
// a count includes it) of the binomial terms.
ExactFigure BinomialWithinProbability(std::int64_t n, double p, double d)
{
    ExactFigure f;
    if (n <= 0) return f;
    const double nd = static_cast<double>(n);
    if (!BinomialEnumerable(n, p)) {
        const double s = std::sqrt(p * (1.0 - p) / nd);
        f.exact = false;
        f.value = 2.0 * NormalCdf(d / s) - 1.0;
        f.errorBound = 2.0 * BerryEsseenBinomial(n, p);
        return f;
    }
    const Window w = BinomialWindow(n, p);
    const double centre = nd * p;
    const double half = nd * d + 1e-9;
    double sum = 0;
    for (std::int64_t k = w.lo; k <= w.hi; ++k)
        if (std::fabs(static_cast<double>(k) - centre) <= half) sum += w.At(k);
    f.value = std::min(sum, 1.0);
    f.errorBound = kTailMass + kRounding;
    return f;
}

ExactFigure HypergeometricWithinProbability(std::int64_t population, std::int64_t n, double p, double d)
{
    ExactFigure f;
    if (n <= 0 || population <= 0) return f;
    n = std::min(n, population);
    const auto successes = static_cast<std::int64_t>(std::llround(p * static_cast<double>(population)));
    const double share = static_cast<double>(successes) / static_cast<double>(population);
    if (!BinomialEnumerable(n, share)) {
        // Less spread than the binomial: its normal approximation with the
        // finite-population factor, and the binomial's bound.
        const double fpc = population > 1 ? static_cast<double>(population - n) / static_cast<double>(population - 1) : 0.0;
        const double s = std::sqrt(share * (1.0 - share) / static_cast<double>(n) * fpc);
        f.exact = false;
        f.value = s > 0 ? 2.0 * NormalCdf(d / s) - 1.0 : 1.0;
        f.errorBound = 2.0 * BerryEsseenBinomial(n, share);
        return f;
    }
    const Window w = HypergeometricWindow(population, successes, n);
    const double centre = static_cast<double>(n) * share;
    const double half = static_cast<double>(n) * d + 1e-9;
    double sum = 0;
    for (std::int64_t k = w.lo; k <= w.hi; ++k)
        if (std::fabs(static_cast<double>(k) - centre) <= half) sum += w.At(k);
    f.value = std::min(sum, 1.0);
    f.errorBound = kTailMass + kRounding;
    return f;
}

// Σ over k of the binomial terms whose interval k/n ± z √(k(n − k))/n^{3/2}
// holds p (an outcome of 0 or n gives an interval of width 0).
ExactFigure WaldCoverage(std::int64_t n, double p, double alpha)
{
    ExactFigure f;
    if (n <= 0) return f;
    const double nd = static_cast<double>(n);
    const double z = NormalQuantile(1.0 - alpha * 0.5);
    if (!BinomialEnumerable(n, p)) {
        // |p̂ − p| ≤ z ŝ against |p̂ − p| ≤ z s: within 6 s of p (all but
        // 2e-9 of the mass) ŝ/s differs from 1 by at most r.
        const double q = 1.0 - p;
        const double s = std::sqrt(p * q / nd);
        const double r = (std::fabs(1.0 - 2.0 * p) * 6.0 * s + 36.0 * s * s) / (2.0 * p * q);
        f.exact = false;
        f.value = 1.0 - alpha;
        f.errorBound = 2.0 * BerryEsseenBinomial(n, p) + 0.8 * z * r + 2e-9;
        return f;
    }
    const Window w = BinomialWindow(n, p);
    double sum = 0;
    for (std::int64_t k = w.lo; k <= w.hi; ++k) {
        const double ph = static_cast<double>(k) / nd;
        const double half = z * std::sqrt(ph * (1.0 - ph) / nd);
        if (std::fabs(ph - p) <= half) sum += w.At(k);
    }
    f.value = std::min(sum, 1.0);
    f.errorBound = kTailMass + kRounding;
    return f;
}

TestFigure BinomialTestPower(std::int64_t n, double p0, double p1, double alpha, bool twoSided, bool withSize)
{
    TestFigure f;
    if (n <= 0) return f;
    if (!BinomialEnumerable(n, p0) || !BinomialEnumerable(n, p1)) {
        const double nd = static_cast<double>(n);
        return NormalTestFigure(nd * p0, std::sqrt(nd * p0 * (1 - p0)), nd * p1, std::sqrt(nd * p1 * (1 - p1)), alpha,
            twoSided, BerryEsseenBinomial(n, p0) + BerryEsseenBinomial(n, p1));
    }
    const Window null = BinomialWindow(n, p0);
    const Window alt = BinomialWindow(n, p1);
    const Rejection r(null, alpha, twoSided ? Tail::Two : OneSidedToward(p0, p1));
    f.power = RejectedMass(alt, r);
    f.size = withSize ? RejectedMass(null, r) : 0.0;
    f.errorBound = 2.0 * kTailMass + kRounding;
    return f;
}

namespace {

// A figure that cannot be had (a mean count beyond the doubles): NaN, with
// an unbounded error.
TestFigure Unavailable()
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    return TestFigure{nan, nan, false, kInf};
}

} // namespace

namespace {

// From this many events on, the gamma integrals come from Temme's uniform
// expansion instead of their series (whose terms grow as √a):
//   Q(a, x) = ½ erfc(η √(a/2)) + e^(−aη²/2)/√(2πa) (c₀(η) + c₁(η)/a + …),
//   λ = x/a, η = sign(λ − 1) √(2(λ − 1 − ln λ)), c₀(η) = 1/(λ − 1) − 1/η,
// kept to c₀: the first term left out, |c₁(η)| ≤ 1/100 where the
// exponential is not negligible, weighs below 1e-2/a × 1/√(2πa) < 2e-13.
constexpr double kTemmeEvents = 1e7;

// λ − 1 − ln λ for λ = 1 + t, by its series for small t (no cancellation).
double TemmeHalfEtaSquared(double t)
{
    if (std::fabs(t) > 0.01) return t - std::log1p(t);
    double term = t * t, sum = 0;
    for (int k = 2; k < 12; ++k) {
        sum += (k % 2 == 0 ? 1.0 : -1.0) * term / k;
        term *= t;
    }
    return sum;
}

// c₀(η) = 1/t − 1/η, by its series −1/3 + η/12 − 23η²/540 near η = 0.
double TemmeC0(double t, double eta)
{
    if (std::fabs(eta) < 1e-3) return -1.0 / 3.0 + eta / 12.0 - 23.0 * eta * eta / 540.0;
    return 1.0 / t - 1.0 / eta;
}

// P(a, x) (lower) or Q(a, x) (upper).
double GammaTail(double a, double x, bool upper)
{
    if (a < kTemmeEvents) return upper ? IncompleteGammaComplement(a, x) : IncompleteGamma(a, x);
    if (!(x > 0)) return upper ? 1.0 : 0.0;
    const double t = x / a - 1.0;
    const double eta = std::copysign(std::sqrt(2.0 * TemmeHalfEtaSquared(t)), t);
    const double r = std::exp(-0.5 * a * eta * eta) / std::sqrt(2.0 * 3.14159265358979323846 * a) * TemmeC0(t, eta);
    const double s = eta * std::sqrt(0.5 * a);
    return upper ? 0.5 * std::erfc(s) + r : 0.5 * std::erfc(-s) - r;
}

// The quantile x of the gamma (a, 1) distribution with P(a, x) = p (lower) or
// Q(a, x) = p (upper): Wilson–Hilferty's cube for a start, then Newton's steps
// on the logarithm of x, kept inside a bracket that bisection narrows when a
// step leaves it; 1e-13 relative.
double GammaQuantile(double a, double p, bool upper)
{
    const double z = NormalQuantile(upper ? 1.0 - p : p);
    const double c = 1.0 - 1.0 / (9.0 * a) + z / (3.0 * std::sqrt(a));
    double x = c > 0 ? a * c * c * c : std::max(1e-300, std::pow(p * std::exp(LogGamma(a + 1.0)), 1.0 / a));
    double low = 0, high = std::numeric_limits<double>::infinity();
    for (int i = 0; i < 200; ++i) {
        const double f = upper ? p - GammaTail(a, x, true) : GammaTail(a, x, false) - p;
        if (f > 0) high = x; else low = x;
        // d/dx P(a, x) = x^(a−1) e^−x / Γ(a).
        const double density = std::exp((a - 1.0) * std::log(x) - x - LogGamma(a));
        double next = density > 0 ? x - f / density : std::numeric_limits<double>::quiet_NaN();
        if (!(next > low && next < high)) next = std::isfinite(high) ? 0.5 * (low + high) : 2.0 * x;
        if (std::fabs(next - x) <= 1e-13 * x) return next;
        x = next;
    }
    return x;
}

// The figure of a test of rates that needs no computing: not a number for a
// rate that is none or no events, power 1 when a rate is 0; nothing otherwise.
std::optional<TestFigure> SettledRateTest(std::int64_t events, double rateA, double rateB, double alpha)
{
    TestFigure figure;
    figure.size = alpha;
    if (!(rateA >= 0) || !(rateB >= 0) || !std::isfinite(rateA) || !std::isfinite(rateB) || events < 1) {
        figure.power = figure.size = std::numeric_limits<double>::quiet_NaN();
        return figure;
    }
    if (rateA == 0 || rateB == 0) {
        figure.power = 1;
        return figure;
    }
    return std::nullopt;
}

} // namespace

TestFigure RateFromEventsTestPower(std::int64_t events, double rate0, double rate1, double alpha, bool twoSided)
{
    if (const std::optional<TestFigure> settled = SettledRateTest(events, rate0, rate1, alpha)) {
        return *settled;
    }
    TestFigure figure;
    figure.size = alpha;
    const double n = static_cast<double>(events);
    const double ratio = rate1 / rate0, tail = twoSided ? 0.5 * alpha : alpha;
    // λ₁S is gamma (n, 1): λ₀S < g is λ₁S < g λ₁/λ₀.
    double power = 0;
    if (twoSided || ratio > 1) power += GammaTail(n, GammaQuantile(n, tail, false) * ratio, false);
    if (twoSided || ratio < 1) power += GammaTail(n, GammaQuantile(n, tail, true) * ratio, true);
    figure.power = std::min(1.0, power);
    return figure;
}

TestFigure TwoRatesFromEventsTestPower(std::int64_t events, double rate1, double rate2, double alpha, bool twoSided)
{
    if (const std::optional<TestFigure> settled = SettledRateTest(events, rate1, rate2, alpha)) {
        return *settled;
    }
    TestFigure figure;
    figure.size = alpha;
    const double n = static_cast<double>(events);
    const double ratio = rate1 / rate2, tail = twoSided ? 0.5 * alpha : alpha;
    // B = S₁/(S₁ + S₂) < b is G₁/(G₁ + G₂) < c/(1 + c), c = b/(1 − b) λ₁/λ₂,
    // with Gᵢ = λᵢSᵢ gamma (n, 1); beta (n, n) is symmetric about 1/2.
    const double b = IncompleteBetaInverse(n, n, tail);
    const auto share = [ratio](double quantile, double complement) {
        const double c = quantile / complement * ratio;
        return std::isfinite(c) ? c / (1.0 + c) : 1.0;
    };
    double power = 0;
    if (twoSided || ratio > 1) power += IncompleteBeta(n, n, share(b, 1.0 - b));
    if (twoSided || ratio < 1) power += 1.0 - IncompleteBeta(n, n, share(1.0 - b, b));
    figure.power = std::min(1.0, std::max(0.0, power));
    return figure;
}

TestFigure PoissonTestPower(double mu0, double mu1, double alpha, bool twoSided)
{
    if (!(mu0 >= 0 && mu1 >= 0 && mu0 < kInf && mu1 < kInf)) return Unavailable();
    const double big = std::max(mu0, mu1);
    if (2.0 * HalfWidth(big) + 2.0 > static_cast<double>(kMaxWindow)) {
        // Berry–Esseen for a Poisson count as a sum of μ/m Poisson(m) terms, m → 0.
        const auto bound = [](double mu) { return mu > 0 ? kBerryEsseen / std::sqrt(mu) : 1.0; };
        return NormalTestFigure(mu0, std::sqrt(mu0), mu1, std::sqrt(mu1), alpha, twoSided, bound(mu0) + bound(mu1));
    }
    TestFigure f;
    const Window null = PoissonWindow(mu0);
    const Window alt = PoissonWindow(mu1);
    const Rejection r(null, alpha, twoSided ? Tail::Two : OneSidedToward(mu0, mu1));
    f.power = RejectedMass(alt, r);
    f.size = RejectedMass(null, r);
    f.errorBound = 2.0 * kTailMass + kRounding;
    return f;
}

namespace {

// Pearson's statistic for x1 of n1 against x2 of n2, signed as p̂1 − p̂2;
// NaN when both columns are empty or full.
double SignedPearson(std::int64_t x1, std::int64_t n1, std::int64_t x2, std::int64_t n2)
{
    const double a = static_cast<double>(n1), b = static_cast<double>(n2);
    const double pooled = static_cast<double>(x1 + x2) / (a + b);
    const double var = pooled * (1.0 - pooled) * (1.0 / a + 1.0 / b);
    if (!(var > 0)) return std::numeric_limits<double>::quiet_NaN();
    return (static_cast<double>(x1) / a - static_cast<double>(x2) / b) / std::sqrt(var);
}

bool PairEnumerable(std::int64_t n1, double p1, std::int64_t n2, double p2)
{
    const double w1 = 2.0 * BinomialHalfWidth(n1, p1) + 2.0;
    const double w2 = 2.0 * BinomialHalfWidth(n2, p2) + 2.0;
    return w1 <= kMaxWindow && w2 <= kMaxWindow && w1 * w2 <= kMaxPairs;
}

// Normal approximation of the two-proportion test (continuity correction
// for Fisher's), with the Berry–Esseen bound of the difference of the two
// proportions.
TestFigure TwoProportionsNormal(std::int64_t n1, std::int64_t n2, double p1, double p2, double alpha, bool twoSided,
    bool corrected)
{
    const double a = static_cast<double>(n1), b = static_cast<double>(n2);
    const double pooled = (a * p1 + b * p2) / (a + b);
    const double sd0 = std::sqrt(pooled * (1 - pooled) * (1 / a + 1 / b));
    const double sd1 = std::sqrt(p1 * (1 - p1) / a + p2 * (1 - p2) / b);
    const double shift = corrected ? 0.5 * (1 / a + 1 / b) : 0.0;
    const double rho = p1 * (1 - p1) * (p1 * p1 + (1 - p1) * (1 - p1)) / (a * a)
        + p2 * (1 - p2) * (p2 * p2 + (1 - p2) * (1 - p2)) / (b * b);
    const double bound = sd1 > 0 ? kBerryEsseen * rho / (sd1 * sd1 * sd1) : 1.0;
    TestFigure f = NormalTestFigure(0.0, sd0, std::fabs(p1 - p2) - shift, sd1, alpha, twoSided, 2.0 * bound);
    f.size = alpha;
    return f;
}

double ChiSquareRejected(std::int64_t n1, std::int64_t n2, const Window& w1, const Window& w2, double alpha, Tail tail)
{
    const double z = NormalQuantile(1.0 - (tail == Tail::Two ? alpha * 0.5 : alpha));
    const double critical = z * z;
    double sum = 0;
    for (std::int64_t x1 = w1.lo; x1 <= w1.hi; ++x1) {
        const double f1 = w1.At(x1);
        if (f1 == 0) continue;
        double inner = 0;
        for (std::int64_t x2 = w2.lo; x2 <= w2.hi; ++x2) {
            const double s = SignedPearson(x1, n1, x2, n2);
            if (std::isnan(s)) continue;
            bool reject = false;
            if (tail == Tail::Two) reject = s * s >= critical;
            else if (tail == Tail::Upper) reject = s >= z;
            else reject = s <= -z;
            if (reject) inner += w2.At(x2);
        }
        sum += f1 * inner;
    }
    return std::min(sum, 1.0);
}

double FisherRejected(std::int64_t n1, std::int64_t n2, const Window& w1, const Window& w2, double alpha, Tail tail)
{
    double sum = 0;
    for (std::int64_t s = w1.lo + w2.lo; s <= w1.hi + w2.hi; ++s) {
        const std::int64_t from = std::max(w1.lo, s - w2.hi);
        const std::int64_t to = std::min(w1.hi, s - w2.lo);
        if (from > to) continue;
        // Given s successes in all, the first group's count is hypergeometric.
        const Window null = HypergeometricWindow(n1 + n2, n1, s);
        const Rejection r(null, alpha, tail);
        double inner = 0;
        for (std::int64_t x1 = from; x1 <= to; ++x1)
            if (r.Rejects(x1)) inner += w1.At(x1) * w2.At(s - x1);
        sum += inner;
    }
    return std::min(sum, 1.0);
}

template <class Rejected>
TestFigure TwoProportions(std::int64_t n1, std::int64_t n2, double p1, double p2, bool twoSided, bool withSize,
    Rejected rejected)
{
    TestFigure f;
    const Tail tail = twoSided ? Tail::Two : OneSidedToward(p2, p1);
    const double pooled = (static_cast<double>(n1) * p1 + static_cast<double>(n2) * p2) / static_cast<double>(n1 + n2);
    f.power = rejected(BinomialWindow(n1, p1), BinomialWindow(n2, p2), tail);
    f.size = withSize ? rejected(BinomialWindow(n1, pooled), BinomialWindow(n2, pooled), tail) : 0.0;
    f.errorBound = 4.0 * kTailMass + kRounding;
    return f;
}

} // namespace

TestFigure TwoProportionsChiSquarePower(std::int64_t n1, std::int64_t n2, double p1, double p2, double alpha, bool twoSided,
    bool withSize)
{
    if (n1 <= 0 || n2 <= 0) return TestFigure{};
    if (!PairEnumerable(n1, p1, n2, p2)) return TwoProportionsNormal(n1, n2, p1, p2, alpha, twoSided, false);
    return TwoProportions(n1, n2, p1, p2, twoSided, withSize, [&](const Window& a, const Window& b, Tail tail) {
        return ChiSquareRejected(n1, n2, a, b, alpha, tail);
    });
}

TestFigure TwoProportionsFisherPower(std::int64_t n1, std::int64_t n2, double p1, double p2, double alpha, bool twoSided,
    bool withSize)
{
    if (n1 <= 0 || n2 <= 0) return TestFigure{};
    if (!PairEnumerable(n1, p1, n2, p2)) return TwoProportionsNormal(n1, n2, p1, p2, alpha, twoSided, true);
    return TwoProportions(n1, n2, p1, p2, twoSided, withSize, [&](const Window& a, const Window& b, Tail tail) {
        return FisherRejected(n1, n2, a, b, alpha, tail);
    });
}

// Σ over totals m (Poisson of mean μ1 + μ2) of the exact binomial test of the
// first count among m at t1/(t1 + t2), its power at μ1/(μ1 + μ2) and its size
// at t1/(t1 + t2) (equal rates, the same mean total).
TestFigure ConditionalPoissonTestPower(double mu1, double mu2, double t1, double t2, double alpha, bool twoSided,
    bool withSize)
{
    TestFigure f;
    const double total = mu1 + mu2;
    if (!(mu1 >= 0 && mu2 >= 0 && total < kInf && t1 > 0 && t2 > 0 && t1 < kInf && t2 < kInf)) return Unavailable();
    if (!(total > 0)) return f;
    const double share0 = t1 / (t1 + t2);
    const double share1 = mu1 / total;
    const double totalWidth = 2.0 * HalfWidth(total) + 2.0;
    const double countWidth = 2.0 * HalfWidth((total + HalfWidth(total)) * 0.25) + 2.0;
    if (totalWidth * countWidth > kMaxConditionalPairs) {
        // The total taken at its mean M: the exact binomial test of the
        // first count among M (itself normal beyond its own limit), with the
        // Berry–Esseen bounds of that binomial under both hypotheses and of
        // the Poisson total.
        const auto bound = [&](double share) {
            const double v = total * share * (1.0 - share);
            return v > 0 ? kBerryEsseen * (share * share + (1 - share) * (1 - share)) / std::sqrt(v) : 1.0;
        };
        TestFigure a = total < 1e15
            ? BinomialTestPower(static_cast<std::int64_t>(std::llround(total)), share0, share1, alpha, twoSided, withSize)
            : NormalTestFigure(total * share0, std::sqrt(total * share0 * (1 - share0)), total * share1,
                  std::sqrt(total * share1 * (1 - share1)), alpha, twoSided, 0.0);
        a.exact = false;
        a.errorBound = bound(share0) + bound(share1) + kBerryEsseen / std::sqrt(total);
        return a;
    }
    const Window totals = PoissonWindow(total);
    for (std::int64_t m = totals.lo; m <= totals.hi; ++m) {
        const double weight = totals.At(m);
        if (weight == 0 || m == 0) continue;
        const TestFigure given = BinomialTestPower(m, share0, share1, alpha, twoSided, withSize);
        f.power += weight * given.power;
        f.size += weight * given.size;
    }
    f.power = std::min(f.power, 1.0);
    f.size = std::min(f.size, 1.0);
    f.errorBound = 3.0 * kTailMass + kRounding;
    return f;
}

// P(T ≤ t) for the noncentral t, by the series of Lenth (1989, algorithm AS
// 243): Φ(−δ) plus Poisson-weighted incomplete beta integrals I_x(j + 1/2,
// ν/2) and I_x(j + 1, ν/2), x = t²/(t² + ν), summed until the bound on the
// rest, 2·s·(I_odd − g_odd) with s the Poisson mass not yet used, falls below
// 1e-12 (at most 1000 terms). A negative t is the complement of −t at −δ.
// Where δ² > 1415.7 (e^(−δ²/2) underflows) or ν > 4e5, the approximation of
// Abramowitz and Stegun 26.7.10: Φ((t(1 − 1/(4ν)) − δ)/√(1 + t²/(2ν))),
// within 1e-3 there.
double NoncentralTCdf(double t, double df, double delta)
{
    if (!(df > 0)) return std::numeric_limits<double>::quiet_NaN();
    if (std::isinf(t)) return t < 0 ? 0.0 : 1.0;
    bool negative = false;
    double tt = t, del = delta;
    if (t < 0) {
        if (delta > 40) return 0.0;
        negative = true;
        tt = -t;
        del = -delta;
    }
    double tnc = 0;
    if (df > 4e5 || del * del > 1415.7) {
        const double s = 1.0 / (4.0 * df);
        tnc = NormalCdf((tt * (1.0 - s) - del) / std::sqrt(1.0 + tt * tt * 2.0 * s));
        return negative ? 1.0 - tnc : tnc;
    }
    const double x = tt * tt / (tt * tt + df);
    if (x > 0) {
        const double lambda = del * del;
        double p = 0.5 * std::exp(-0.5 * lambda);
        double q = 0.7978845608028654 * p * del; // √(2/π)
        double s = 0.5 - p;
        if (s < 1e-7) s = -0.5 * std::expm1(-0.5 * lambda);
        double a = 0.5;
        const double b = 0.5 * df;
        const double rxb = std::pow(1.0 - x, b);
        const double logBeta = 0.5723649429247001 + LogGamma(b) - LogGamma(0.5 + b); // ln B(1/2, b)
        double xodd = IncompleteBeta(a, b, x);
        double godd = 2.0 * rxb * std::exp(a * std::log(x) - logBeta);
        const double bx = b * x;
        double xeven = bx < std::numeric_limits<double>::epsilon() ? bx : 1.0 - rxb;
        double geven = bx * rxb;
        tnc = p * xodd + q * xeven;
        for (int it = 1; it <= 1000; ++it) {
            a += 1.0;
            xodd -= godd;
            xeven -= geven;
            godd *= x * (a + b - 1.0) / a;
            geven *= x * (a + b - 0.5) / (a + 0.5);
            p *= lambda / (2.0 * it);
            q *= lambda / (2.0 * it + 1.0);
            tnc += p * xodd + q * xeven;
            s -= p;
            if (s < -1e-10) break;
            if (s <= 0 && it > 1) break;
            if (std::fabs(2.0 * s * (xodd - godd)) < 1e-12) break;
        }
    }
    tnc += NormalCdf(-del);
    tnc = std::min(tnc, 1.0);
    return negative ? 1.0 - tnc : tnc;
}

namespace {

TestFigure TTestPower(double df, double ncp, double alpha, bool twoSided)
{
    TestFigure f;
    f.size = alpha;
    if (!(df >= 1) || !std::isfinite(ncp)) return f;
    // Beyond 2^31 − 1 degrees of freedom the quantile is the normal one to
    // within 1e-9: the largest count StudentQuantile takes stands for them.
    const auto k = static_cast<std::int32_t>(std::min(df, 2147483647.0));
    ncp = std::fabs(ncp);
    if (twoSided) {
        const double q = StudentQuantile(k, 1.0 - alpha * 0.5);
        f.power = (1.0 - NoncentralTCdf(q, df, ncp)) + NoncentralTCdf(-q, df, ncp);
    } else {
        const double q = StudentQuantile(k, 1.0 - alpha);
        f.power = 1.0 - NoncentralTCdf(q, df, ncp);
    }
    f.power = std::clamp(f.power, 0.0, 1.0);
    // The series' own bound; beyond its range the approximation's.
    const bool series = df <= 4e5 && ncp * ncp <= 1415.7;
    f.exact = series;
    f.errorBound = series ? 4e-12 : 2e-3;
    return f;
}

} // namespace

TestFigure OneSampleTTestPower(std::int64_t n, double effect, double alpha, bool twoSided)
{
    if (n < 2) return TestFigure{0.0, alpha, true, 0.0};
    const double nd = static_cast<double>(n);
    return TTestPower(nd - 1.0, effect * std::sqrt(nd), alpha, twoSided);
}

TestFigure TwoSampleTTestPower(std::int64_t n, double effect, double alpha, bool twoSided)
{
    if (n < 2) return TestFigure{0.0, alpha, true, 0.0};
    const double nd = static_cast<double>(n);
    return TTestPower(2.0 * nd - 2.0, effect * std::sqrt(nd * 0.5), alpha, twoSided);
}

std::int64_t KeepWindow(std::int64_t n)
{
    return std::clamp<std::int64_t>(n / 10, 10, 50);
}

// Doubling from minSize until the figure reaches target, bisection between
// the last size below and the first at or above it, then the window: a size
// in the next window(n) (up to maxSize) that falls short moves n past it; none
// left below maxSize gives 0. Finally the
// run is followed down while the figure holds. Each size's figure is taken
// once.
std::int64_t SmallestKeepingSize(const std::function<double(std::int64_t)>& figure, double target,
    std::int64_t minSize, std::int64_t maxSize, const std::function<std::int64_t(std::int64_t)>& window,
    std::int64_t hint, std::int64_t hintSteps)
{
    if (minSize < 1) minSize = 1;
    if (maxSize < minSize) return 0;
    std::map<std::int64_t, bool> seen;
    const auto holds = [&](std::int64_t n) {
        const auto it = seen.find(n);
        if (it != seen.end()) return it->second;
        const bool ok = figure(n) >= target;
        seen.emplace(n, ok);
        return ok;
    };
    std::int64_t below = minSize - 1;
    std::int64_t n = minSize;
    if (hint > minSize && hint <= maxSize) {
        // The bracket around the hint: below fails (or is minSize − 1), n holds.
        std::int64_t step = std::max<std::int64_t>(1, hint / std::max<std::int64_t>(1, hintSteps));
        if (holds(hint)) {
            n = hint;
            below = std::max(minSize - 1, n - step);
            while (below >= minSize && holds(below)) {
                n = below;
                step *= 2;
                below = std::max(minSize - 1, n - step);
            }
        } else {
            below = hint;
            n = std::min(maxSize, below + step);
            while (!holds(n)) {
                if (n >= maxSize) return 0;
                below = n;
                step *= 2;
                n = std::min(maxSize, below + step);
            }
        }
    }
    while (!holds(n)) {
        if (n >= maxSize) return 0;
        below = n;
        n = n > maxSize / 2 ? maxSize : 2 * n;
    }
    while (n - below > 1) {
        const std::int64_t mid = below + (n - below) / 2;
        if (holds(mid)) n = mid;
        else below = mid;
    }
    for (std::int64_t m = n; m <= std::min(n + window(n), maxSize);) {
        if (holds(m)) {
            ++m;
        } else {
            n = m + 1;
            m = n;
        }
    }
    if (n > maxSize) return 0;
    while (n > minSize && holds(n - 1)) --n;
    return n;
}

} // namespace dornavo::stats
