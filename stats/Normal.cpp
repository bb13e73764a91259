// The standard normal distribution: Φ(x) by a five-term polynomial, its inverse
// by bisection on that polynomial, and an independent rational inverse.
#include "stats/Normal.h"

#include "stats/Polynomial.h"

#include <cmath>

namespace dornavo::stats {

namespace {

// Abramowitz and Stegun 26.2.17, coefficients cut to seven significant digits.
constexpr double kCdfScale = 0.2316419;       // t = 1 / (1 + 0.2316419·|x|)
constexpr double kCdfDensity = 0.3989423;     // 1/√(2π), cut
constexpr double kCdfB[5] = {
    1.330274,   // b5
    -1.821256,  // b4
    1.781478,   // b3
    -0.3565638, // b2
    0.3193815,  // b1
};

// The bisection of NormalQuantile: interval [0, 100], a fixed number of steps.
constexpr double kQuantileTop = 100.0;
constexpr int kQuantileHalvings = 100;

// NormalQuantileRational: switch points e^-2 and 1 - e^-2, tail switch r = 8.
constexpr double kUpperSwitch = 0.8646647167633873; // 1 - e^-2
constexpr double kLowerSwitch = 0.1353352832366127; // e^-2
constexpr double kSqrt2Pi = 2.5066282746310007;
constexpr double kFarTail = 8.0;

// Central range, in s = (y - 0.5)^2: x = u + u·s·P0(s)/Q0(s), times √(2π).
constexpr double kP0[5] = {
    -59.96335010141079, 98.00107541859997, -56.67628574690703,
    13.931260938727968, -1.2391658386738125,
};
constexpr double kQ0[8] = { // monic
    1.9544885833814176, 4.676279128988815,   86.36024213908905, -225.46268785411937,
    200.26021238006066, -82.03722561683334,  15.90562251262117, -1.1833162112133,
};
// Tails with 2 ≤ r < 8 (e^-32 < v < e^-2), in z = 1/r.
constexpr double kP1[9] = {
    4.0554489230596245,  31.525109459989388,  57.16281922464213,
    44.08050738932008,   14.684956192885803,  2.1866330685079025,
    -0.1402560791713545, -0.03504246268278482, -0.0008574567851546854,
};
constexpr double kQ1[8] = { // monic
    15.779988325646675,  45.39076351288792,     41.3172038254672,
    15.04253856929075,   2.504649462083094,     -0.1421829228547878,
    -0.038080640769157834, -0.0009332594808954575,
};
// Far tails with r ≥ 8 (v ≤ e^-32, about 1.3e-14), in z = 1/r.
constexpr double kP2[9] = {
    3.2377489177694603,     6.915228890689842,      3.9388102529247444,
    1.3330346081580755,     0.2014853895491791,     0.012371663481782003,
    0.00030158155350823543, 2.658069746867375e-6,   6.239745391849833e-9,
};
constexpr double kQ2[8] = { // monic
    6.02427039364742,    3.6798356385616087,     1.3770209948908132,
    0.21623699359449666, 0.01342040060885432,    0.00032801446468212774,
    2.8924786474538064e-6, 6.790194080099813e-9,
};

} // namespace

// Φ(x) by Abramowitz and Stegun 26.2.17:
//
//   Φ(x) ≈ 1 - φ(x)·(b1·t + b2·t² + b3·t³ + b4·t⁴ + b5·t⁵),  t = 1/(1 + p·|x|),
//
// for x ≥ 0, and 1 minus that for x < 0. A&S give the absolute error of the
// approximation as below 7.5e-8. Here the coefficients and the density factor
// 1/√(2π) are cut to seven significant digits, which adds an error of its own:
// at x = 0 the five b's sum to 1.2533137 and the result is 0.50000015, about
// 1.5e-7 too high (so the two sides of 0 disagree by 3e-7), and the largest
// absolute error over the real line is about 2.1e-7, near |x| = 0.058; it
// shrinks with the density in the tails. The error is absolute, not relative:
// deep in the lower tail the result is 1 - e computed in double and says
// nothing useful below about 1e-7.
//
// Beyond |x| ≈ 8.29 the correction falls below half an ulp of 1 and the result
// is exactly 1 (or exactly 0 on the left). x = -0.0 takes the right-hand
// branch.
double NormalCdf(double x)
{
    const double t = 1.0 / (std::fabs(x) * kCdfScale + 1.0);
    const double d = std::exp(((-x) * x) * 0.5);
    // (((b5·t + b4)·t + b3)·t + b2)·t + b1
    const double poly = detail::Polynomial(kCdfB, t);
    const double e = 1.0 - ((d * kCdfDensity) * t) * poly;
    if (x < 0.0) {
        return 1.0 - e;
    }
    return e;
}

// The deviate z ≥ 0 with NormalCdf(z) = |p|, by bisection of [0, 100].
//
// The search makes 100 halvings; after about 60 of them lo and hi are
// neighbouring doubles and the remaining steps change nothing, so the result
// is the midpoint of the last bracket. A tie (NormalCdf(mid) == c) moves lo.
// Each step depends on the bracket alone, so the first step that leaves it
// as it was would be repeated by every later one: the search stops there,
// with the very bracket the 100 halvings end on.
//
// Error: the result inverts NormalCdf, not Φ, so it carries the polynomial's
// absolute error δ(z) (at most about 2.1e-7) divided by the density:
// z - Φ⁻¹(p) ≈ -δ(z)/φ(z). At p = 0.975 that is about -1.3e-6; the pages take
// ceilings of sample sizes built on this deviate, so this bias is part of the
// program's answers and must be kept.
//
// Only the upper half is reachable: for |p| below NormalCdf(0) (a little above
// 0.5) every probe moves hi and the result is 100·2^-101, in effect zero, with
// the sign of p. For |p| above NormalCdf(100) = 1 the result is +100 whatever
// the sign of p; p = 1 itself also ends at 100, every probe moving lo.
double NormalQuantile(double p)
{
    const double c = std::fabs(p);
    if (c > NormalCdf(kQuantileTop)) {
        return kQuantileTop;
    }
    double lo = 0.0;
    double hi = kQuantileTop;
    for (int i = 0; i < kQuantileHalvings; ++i) {
        const double mid = (hi + lo) * 0.5;
        if (NormalCdf(mid) > c) {
            if (hi == mid) {
                break;
            }
            hi = mid;
        } else {
            if (lo == mid) {
                break;
            }
            lo = mid;
        }
    }
    const double z = (hi + lo) * 0.5;
    if (p < 0.0) {
        return -z;
    }
    return z;
}

// Φ⁻¹(y) on the whole of (0, 1) by rational approximations in three ranges.
// Used as the first guess of the incomplete
// beta inverse, never by the pages.
//
// The upper tail is folded onto the lower one (v = 1 - y, result negated
// back), so v ≤ 1 - e^-2 on entry to the ranges:
//  - central range e^-2 < v ≤ 1 - e^-2 (|Φ⁻¹| < about 1.1): an odd rational
//    function of u = v - 0.5 in s = u², scaled by √(2π). The switch points
//    e^-2 sit where r = √(-2 ln v) reaches 2, the start of the tail fits.
//  - tails, r = √(-2 ln v) ≥ 2: x = r - ln(r)/r - R(1/r), the asymptotic
//    expansion of the tail plus a rational correction in z = 1/r, one fit for
//    2 ≤ r < 8 and another for r ≥ 8 (v below about 1.3e-14).
// The central value already has its sign; the tail value is negated unless
// the argument was folded.
//
// Error: under 3 ulps over (1e-300, 1 - 1e-16), the worst in the central
// range. Arguments outside (0, 1) give ∓1e300.
double NormalQuantileRational(double y)
{
    if (y <= 0.0) {
        return -1e300;
    }
    if (y >= 1.0) {
        return 1e300;
    }
    bool negate = true;
    double v = y;
    if (v > kUpperSwitch) {
        v = 1.0 - v;
        negate = false;
    }
    if (v > kLowerSwitch) {
        const double u = v - 0.5;
        const double s = u * u;
        const double x = ((s * u) * detail::Polynomial(kP0, s)) / detail::MonicPolynomial(kQ0, s) + u;
        return x * kSqrt2Pi;
    }
    const double r = std::sqrt(std::log(v) * -2.0);
    const double x0 = r - std::log(r) / r;
    const double z = 1.0 / r;
    double x1;
    if (r < kFarTail) {
        x1 = (detail::Polynomial(kP1, z) * z) / detail::MonicPolynomial(kQ1, z);
    } else {
        x1 = (detail::Polynomial(kP2, z) * z) / detail::MonicPolynomial(kQ2, z);
    }
    const double x = x0 - x1;
    if (negate) {
        return -x;
    }
    return x;
}

} // namespace dornavo::stats
