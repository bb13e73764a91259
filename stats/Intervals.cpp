// Confidence intervals of a proportion, of a difference of proportions and of
// means.
#include "stats/Intervals.h"

#include "stats/StudentQuantile.h"

#include <algorithm>
#include <cmath>

namespace dornavo::stats {

namespace {

// A number of successes k = p·n within this distance of a whole number is that
// number: 0.3 × 10 is 3.0000000000000004 in doubles.
constexpr double kWholeTolerance = 1e-9;

double Clip01(double x)
{
    return std::min(1.0, std::max(0.0, x));
}

} // namespace

// Wilson (1927): the set of proportions π for which |p - π| ≤ z·√(π(1 - π)/n),
// solved for π:
//
//   centre = (p + z²/(2n)) / (1 + z²/n),
//   half   = z/(1 + z²/n) · √(p(1 - p)/n + z²/(4n²)).
//
// It is the interval of R's prop.test(x, n, correct = FALSE). The bounds are
// clipped to [0, 1], which removes only rounding (at p = 0 the lower bound is 0
// to within an ulp). n < 1 or a p outside [0, 1] (or not a number) give
// [0, 0]: no interval; the callers check these first. Error: a few ulps of
// the formula.
Interval WilsonInterval(double p, std::int32_t n, double z)
{
    if (n < 1 || !(p >= 0.0 && p <= 1.0)) {
        return {};
    }
    const double nn = static_cast<double>(n);
    const double z2 = z * z;
    const double denominator = 1.0 + z2 / nn;
    const double centre = (p + z2 / (2.0 * nn)) / denominator;
    const double half = z / denominator * std::sqrt(p * (1.0 - p) / nn + z2 / (4.0 * nn * nn));
    return {Clip01(centre - half), Clip01(centre + half)};
}

// Clopper and Pearson (1934): with k = p·n successes, the bounds are the
// beta quantiles
//
//   lower = B⁻¹(α/2; k, n - k + 1)   (0 when k = 0),
//   upper = B⁻¹(1 - α/2; k + 1, n - k)   (1 when k = n),
//
// the interval of R's binom.test. A p·n that is not whole (a proportion typed
// with few digits) is used as it is: the beta quantiles are continuous in k.
// The error is that of IncompleteBetaInverse (about 1e-13 relative). Outside
// the domain (n < 1, p outside [0, 1], alpha outside (0, 1)) [0, 0].
Interval ClopperPearsonInterval(double p, std::int32_t n, double alpha)
{
    if (n < 1 || !(p >= 0.0 && p <= 1.0) || !(alpha > 0.0 && alpha < 1.0)) {
        return {};
    }
    const double nn = static_cast<double>(n);
    double k = p * nn;
    const double whole = std::round(k);
    if (std::fabs(k - whole) < kWholeTolerance) {
        k = whole;
    }
    Interval interval{0.0, 1.0};
    if (k > 0.0) {
        interval.lower = IncompleteBetaInverse(k, nn - k + 1.0, alpha / 2.0);
    }
    if (k < nn) {
        interval.upper = IncompleteBetaInverse(k + 1.0, nn - k, 1.0 - alpha / 2.0);
    }
    return {Clip01(interval.lower), Clip01(interval.upper)};
}

Interval NarrowAround(Interval interval, double p, double factor)
{
    return {p - (p - interval.lower) * factor, p + (interval.upper - p) * factor};
}

// Newcombe (1998), method 10: with (l1, u1) and (l2, u2) the Wilson intervals
// of p1 and p2 and d = p1 - p2,
//
//   lower = d - √((p1 - l1)² + (u2 - p2)²),
//   upper = d + √((u1 - p1)² + (p2 - l2)²).
//
// It always lies within [-1, 1]. Errors as for WilsonInterval.
Interval NewcombeInterval(double p1, std::int32_t n1, double p2, std::int32_t n2, double z, double factor1,
                          double factor2)
{
    const Interval w1 = NarrowAround(WilsonInterval(p1, n1, z), p1, factor1);
    const Interval w2 = NarrowAround(WilsonInterval(p2, n2, z), p2, factor2);
    const double d = p1 - p2;
    const double below = std::sqrt((p1 - w1.lower) * (p1 - w1.lower) + (w2.upper - p2) * (w2.upper - p2));
    const double above = std::sqrt((w1.upper - p1) * (w1.upper - p1) + (p2 - w2.lower) * (p2 - w2.lower));
    return {d - below, d + above};
}

// Student's t with df degrees of freedom through the incomplete beta integral:
// for t > 0 the upper tail is ½·I_x(df/2, ½) with x = df/(df + t²). So for
// p > ½, with y = 2(1 - p):
//
//   x = I⁻¹(df/2, ½; y),  t = √(df·(1 - x)/x),
//
// and when x is above ½ (small t, or large df, where 1 - x loses digits) the
// other tail w = 1 - x = I⁻¹(½, df/2; 1 - y) is solved instead,
// t = √(df·w/(1 - w)). p < ½ by symmetry. The error is that of
// IncompleteBetaInverse, a few units of 1e-13 relative for df up to 10⁸.
double StudentQuantileReal(double df, double p)
{
    if (!(df > 0.0) || !(p > 0.0 && p < 1.0) || p == 0.5 || std::isinf(df)) {
        return 0.0;
    }
    const double upper = p > 0.5 ? 1.0 - p : p; // tail probability beyond |t|
    const double y = 2.0 * upper;
    double t = 0.0;
    const double x = IncompleteBetaInverse(df / 2.0, 0.5, y);
    if (x <= 0.5) {
        t = std::sqrt(df * (1.0 - x) / x);
    } else {
        const double w = IncompleteBetaInverse(0.5, df / 2.0, 1.0 - y);
        t = std::sqrt(df * w / (1.0 - w));
    }
    return p > 0.5 ? t : -t;
}

// Welch (1947), Satterthwaite (1946):
//
//   df = (v1 + v2)² / (v1²/(n1 - 1) + v2²/(n2 - 1)),
//
// between min(n1, n2) - 1 and n1 + n2 - 2. The variances are scaled by their
// sum first so that neither the squares nor their quotient overflow.
double WelchDegreesOfFreedom(double v1, std::int32_t n1, double v2, std::int32_t n2)
{
    const double sum = v1 + v2;
    if (n1 < 2 || n2 < 2 || !(sum > 0.0)) {
        return 0.0;
    }
    const double r1 = v1 / sum;
    const double r2 = v2 / sum;
    return 1.0 / (r1 * r1 / static_cast<double>(n1 - 1) + r2 * r2 / static_cast<double>(n2 - 1));
}

} // namespace dornavo::stats
