// The regularized incomplete beta integral
//
//   I_x(a, b) = (1 / B(a, b)) ∫₀ˣ t^(a-1) (1 - t)^(b-1) dt,
//
// by a power series for small b·x and by two continued fractions otherwise.
#include "stats/IncompleteBeta.h"

#include "stats/Gamma.h"

#include <cmath>
#include <utility>

namespace dornavo::stats {

namespace {

constexpr double kEpsilon = 5e-16;                    // series tolerance, tail floor
constexpr double kOneMinusEpsilon = 0.9999999999999994;
constexpr double kFractionTolerance = 1.5000000000000001e-15; // 3ε
constexpr double kGammaLimit = 171.6243769563027;     // Γ(a + b) finite below this
constexpr double kBig = 4503599627370496;             // 2^52
constexpr double kBigInverse = 2.220446049250313e-16; // 2^-52
constexpr int kFractionIterations = 300;

// The parameters of the integral being evaluated, either (a, b) of the
// factors or, on the other tail, (b, a), with the logarithms of their gamma
// functions in that order.
struct Shape {
    const BetaFactors& factors;
    bool swapped;

    double A() const { return swapped ? factors.B() : factors.A(); }
    double B() const { return swapped ? factors.A() : factors.B(); }
    double LogGammaA() const { return swapped ? factors.LogGammaB() : factors.LogGammaA(); }
    double LogGammaB() const { return swapped ? factors.LogGammaA() : factors.LogGammaB(); }
};

double SeriesTimesPrefactor(const Shape& shape, double x);

// The region where the power series converges fast enough to be used directly.
bool InSeriesRegion(double b, double x)
{
    return b * x <= 1.0 && x <= 0.95;
}

// One continued fraction for I_x(a, b) by its convergents A/B.
//
// Each iteration takes two partial numerators, the "odd" one
// -z·c1·c2/(c3·c4) and the "even" one z·c5·c6/(c7·c8), with the c's stepped
// by fixed amounts after each iteration. The two expansions of this unit
// differ only in z and in the starts and steps of the c's, so they share this
// loop.
//
// The convergents are not normalised at each step; instead, when they grow
// past 2^52 they are scaled down by 2^-52, and when either of the latest A, B
// falls below 2^-52 all four are scaled up by 2^52, which keeps them within
// range without changing their ratio (the scalings are exact powers of two).
// The loop stops when two successive ratios agree to 3ε relative, or after
// 300 iterations with the latest ratio, unreported.
struct FractionTerms {
    double start[8];
    double step[8];
};

double ContinuedFraction(double z, const FractionTerms& terms)
{
    double c1 = terms.start[0], c2 = terms.start[1], c3 = terms.start[2], c4 = terms.start[3];
    double c5 = terms.start[4], c6 = terms.start[5], c7 = terms.start[6], c8 = terms.start[7];

    double a2 = 0.0; // A two back
    double b2 = 1.0; // B two back
    double a1 = 1.0; // A one back
    double b1 = 1.0; // B one back
    double result = 1.0;
    double ratio = 1.0;

    for (int n = 0; n < kFractionIterations; ++n) {
        double e = (((-z) * c1) * c2) / (c4 * c3);
        double a = a1 + a2 * e;
        double b = b1 + b2 * e;
        a2 = a1;
        a1 = a;
        b2 = b1;
        b1 = b;

        e = ((c5 * z) * c6) / (c8 * c7);
        a = a1 + a2 * e;
        b = b1 + b2 * e;
        a2 = a1;
        a1 = a;
        b2 = b1;
        b1 = b;

        if (b != 0.0) {
            ratio = a / b;
        }
        double change;
        if (ratio != 0.0) {
            change = std::fabs((result - ratio) / ratio);
            result = ratio;
        } else {
            change = 1.0;
        }
        if (change < kFractionTolerance) {
            return result;
        }

        c1 += terms.step[0];
        c2 += terms.step[1];
        c3 += terms.step[2];
        c4 += terms.step[3];
        c5 += terms.step[4];
        c6 += terms.step[5];
        c7 += terms.step[6];
        c8 += terms.step[7];

        if (std::fabs(b) + std::fabs(a) > kBig) {
            a2 *= kBigInverse;
            a1 *= kBigInverse;
            b2 *= kBigInverse;
            b1 *= kBigInverse;
        }
        if (std::fabs(b) < kBigInverse || std::fabs(a) < kBigInverse) {
            a2 *= kBig;
            a1 *= kBig;
            b2 *= kBig;
            b1 *= kBig;
        }
    }
    return result;
}

// Steps 4 to 7 of IncompleteBeta, away from the series region: the continued
// fraction chosen by the side of the mode, times the prefactor
// x^a (1 - x)^b / (a B(a, b)). c is 1 - x (as computed by the caller, which
// after a tail switch is the original x).
double FractionTimesPrefactor(const Shape& shape, double x, double c)
{
    const double a = shape.A();
    const double b = shape.B();
    double w;
    const double y = (a + b - 2.0) * x - (a - 1.0);
    if (y < 0.0) {
        w = IncompleteBetaFraction1(a, b, x);
    } else {
        w = IncompleteBetaFraction2(a, b, x) / c;
    }

    const double logMax = std::log(1e300);
    const double logMin = std::log(1e-300);
    const double ya = std::log(x) * a;
    double t = std::log(c) * b;
    if (a + b < kGammaLimit && std::fabs(ya) < logMax && std::fabs(t) < logMax) {
        t = ((std::pow(x, a) * std::pow(c, b)) / a) * w;
        t = shape.factors.GammaRatio() * t;
        return t;
    }

    double s = (ya + t) + shape.factors.LogGammaSum();
    s = s - shape.LogGammaA();
    s = s - shape.LogGammaB();
    s = std::log(w / a) + s;
    if (s < logMin) {
        return 0.0;
    }
    return std::exp(s);
}

} // namespace

// I_x(a, b).
//
// Method:
//  - b·x ≤ 1 and x ≤ 0.95: the power series (IncompleteBetaSeries). The ratio
//    of its successive terms, (n - b)·x/n, is at most max(x, b·x/n) in
//    magnitude there, so it converges geometrically; 0.95 keeps that rate away
//    from 1.
//  - otherwise, if x lies above the mean a/(a + b), the integral is computed
//    on the other tail, I_x(a, b) = 1 - I_{1-x}(b, a), so that the quantity
//    actually evaluated is the smaller tail and the complement loses nothing.
//    The swapped problem may fall into the series region, and is then
//    summed by the series.
//  - otherwise a continued fraction: IncompleteBetaFraction1 below the point
//    x = (a - 1)/(a + b - 2), IncompleteBetaFraction2 (in x/(1 - x)) above it,
//    each where it converges fastest, times the prefactor
//    x^a (1 - x)^b Γ(a + b)/(a Γ(a) Γ(b)). The prefactor is formed directly
//    while Γ(a + b) is finite (a + b < 171.62) and both powers stay within
//    1e±300; otherwise by logarithms, with results below 1e-300 flushed to 0.
//
// A complement that would be ε = 5e-16 or less is returned as 1 - ε.
//
// Error: the power and gamma products of the prefactor make the relative
// error grow with a·|ln x| and b·|ln(1 - x)|; on the logarithmic path the
// difference ln Γ(a + b) - ln Γ(a) - ln Γ(b) cancels, and its absolute
// rounding (a few ulps of ln Γ(a + b)) becomes a relative error of the result.
// Both are small for small a, b and grow to about 1e-11 at a, b ≈ 10^4; the
// test suite measures them against an independent implementation.
//
// Outside the domain: a ≤ 0 or b ≤ 0 gives 0; x < 0, x = 0 or x > 1 gives 0;
// x = 1 gives 1.
double IncompleteBeta(double a, double b, double x)
{
    return IncompleteBeta(BetaFactors(a, b), x);
}

double IncompleteBeta(const BetaFactors& factors, double x)
{
    const double a = factors.A();
    const double b = factors.B();
    if (a <= 0.0 || b <= 0.0) {
        return 0.0;
    }
    if (x < 0.0 || x > 1.0 || x == 0.0) {
        return 0.0;
    }
    if (x == 1.0) {
        return 1.0;
    }
    if (InSeriesRegion(b, x)) {
        return SeriesTimesPrefactor({factors, false}, x);
    }

    const double w = 1.0 - x;
    double c;
    double t;
    bool switched = false;
    if (x > a / (a + b)) {
        switched = true;
        const Shape other{factors, true};
        c = x;
        x = w;
        if (InSeriesRegion(other.B(), x)) {
            t = SeriesTimesPrefactor(other, x);
        } else {
            t = FractionTimesPrefactor(other, x, c);
        }
    } else {
        c = w;
        t = FractionTimesPrefactor({factors, false}, x, c);
    }

    if (switched) {
        if (t <= kEpsilon) {
            return kOneMinusEpsilon;
        }
        return 1.0 - t;
    }
    return t;
}

double BetaFactors::GammaRatio() const
{
    if (!m_gammaRatio) {
        m_gammaRatio = GammaFunction(m_a + m_b) / (GammaFunction(m_a) * GammaFunction(m_b));
    }
    return *m_gammaRatio;
}

double BetaFactors::LogGammaSum() const
{
    if (!m_logGammaSum) {
        m_logGammaSum = LogGamma(m_a + m_b);
    }
    return *m_logGammaSum;
}

double BetaFactors::LogGammaA() const
{
    if (!m_logGammaA) {
        m_logGammaA = LogGamma(m_a);
    }
    return *m_logGammaA;
}

double BetaFactors::LogGammaB() const
{
    if (!m_logGammaB) {
        m_logGammaB = LogGamma(m_b);
    }
    return *m_logGammaB;
}

// I_x(a, b) by the power series
//
//   I_x(a, b) = x^a Γ(a + b)/(Γ(a) Γ(b)) · [1/a + Σ_{n≥1} (1-b)(2-b)…(n-b) xⁿ / (n! (a + n))],
//
// summed until a term falls to ε/a (relative to the leading 1/a). There is no
// cap on the number of terms: the caller enters only when b·x ≤ 1 and
// x ≤ 0.95, where the terms decay geometrically. The first term is added last
// (s + first + 1/a). The prefactor is formed directly while Γ(a + b) is finite
// and x^a stays above 1e-300, otherwise by logarithms, flushing results below
// 1e-300 to 0.
double IncompleteBetaSeries(double a, double b, double x)
{
    return SeriesTimesPrefactor({BetaFactors(a, b), false}, x);
}

namespace {

double SeriesTimesPrefactor(const Shape& shape, double x)
{
    const double a = shape.A();
    const double b = shape.B();
    const double r = 1.0 / a;
    double u = (1.0 - b) * x;
    double v = u / (a + 1.0);
    const double first = v;
    double t = u;
    double n = 2.0;
    double s = 0.0;
    const double z = r * kEpsilon;
    // Term n is u = (n - b)·x/n, t = t·u, v = t/(n + a), added to s. The
    // terms are taken two at a time so that each pair's two divisions of a
    // kind go to the divider together, as one division of two lanes, which
    // costs about what one division does. Each lane is rounded as its scalar
    // division would be and the sums are the same, term by term: a pair whose
    // first term ends the series leaves its second term unused.
    using Pair = double __attribute__((vector_size(2 * sizeof(double))));
    while (std::fabs(v) > z) {
        const Pair ns = {n, n + 1.0};
        const Pair us = ((ns - b) * x) / ns;
        t = t * us[0];
        const double next = t * us[1];
        const Pair vs = Pair{t, next} / (ns + a);
        n = n + 1.0;
        v = vs[0];
        s = s + v;
        if (!(std::fabs(v) > z)) {
            break;
        }
        t = next;
        n = n + 1.0;
        v = vs[1];
        s = s + v;
    }
    s = (s + first) + r;

    const double e = std::log(x) * a;
    if (a + b < kGammaLimit && std::fabs(e) < std::log(1e300)) {
        const double g = shape.factors.GammaRatio();
        return std::pow(x, a) * (s * g);
    }
    double h = ((shape.factors.LogGammaSum() - shape.LogGammaA()) - shape.LogGammaB()) + e;
    h = std::log(s) + h;
    if (h < std::log(1e-300)) {
        return 0.0;
    }
    return std::exp(h);
}

} // namespace

// The continued fraction of I_x(a, b) in x, for x below (a - 1)/(a + b - 2):
//
//   I_x(a, b) = prefactor · 1/(1+ d1/(1+ d2/(1+ …))),
//   d_{2m+1} = -(a+m)(a+b+m) x / ((a+2m)(a+2m+1)),
//   d_{2m}   =  m(b-m) x / ((a+2m-1)(a+2m)).
// Returns the value of the fraction; the caller applies the prefactor.
double IncompleteBetaFraction1(double a, double b, double x)
{
    const FractionTerms terms = {
        {a, a + b, a, a + 1.0, 1.0, b - 1.0, a + 1.0, a + 2.0},
        {1.0, 1.0, 2.0, 2.0, 1.0, -1.0, 2.0, 2.0},
    };
    return ContinuedFraction(x, terms);
}

// The second continued fraction, in z = x/(1 - x), for x at or above
// (a - 1)/(a + b - 2), where it converges faster than the first. The caller
// divides its value by 1 - x and applies the prefactor.
double IncompleteBetaFraction2(double a, double b, double x)
{
    const double z = x / (1.0 - x);
    const FractionTerms terms = {
        {a, b - 1.0, a, a + 1.0, 1.0, a + b, a + 1.0, a + 2.0},
        {1.0, -1.0, 2.0, 2.0, 1.0, 1.0, 2.0, 2.0},
    };
    return ContinuedFraction(z, terms);
}

} // namespace dornavo::stats
