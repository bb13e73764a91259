// The gamma function and the logarithm of its absolute value: recurrence onto
// [2, 3) with a rational fit there, Stirling's formula for large arguments,
// reflection for large negative ones.
#include "stats/Gamma.h"

#include "stats/Polynomial.h"

#include <cmath>

namespace dornavo::stats {

namespace {

constexpr double kStirlingSwitch = 33.0;        // |x| above which Γ uses Stirling
constexpr double kStirlingSplit = 143.01608;    // x^(x-1/2) overflows beyond this
constexpr double kSqrt2Pi = 2.5066282746310007;
constexpr double kEuler = 0.5772156649015329;
constexpr double kSmall = 1e-9;                  // 1/(x(1 + γx)) form below this

constexpr double kLogReflectionSwitch = -34.0;
constexpr double kLogSeriesSwitch = 13.0;
constexpr double kLogPi = 1.1447298858494002;
constexpr double kLogSqrt2Pi = 0.9189385332046728;
constexpr double kLogNoCorrection = 1e8;         // 1/(12x) below half an ulp of ln Γ
constexpr double kLogShortCorrection = 1000.0;

// 1 + w·S(w), w = 1/x: Stirling's correction series for Γ.
constexpr double kStirling[5] = {
    0.0007873113957930937, -0.00022954996161337813, -0.0026813261780578124,
    0.0034722222160545866, 0.08333333333334822,
};

// Γ(2 + t) = P(t)/Q(t) on 0 ≤ t < 1.
constexpr double kGammaP[7] = {
    0.00016011952247675185, 0.0011913514700658638, 0.010421379756176158,
    0.04763678004571372,    0.20744822764843598,   0.4942148268014971,
    1.0,
};
constexpr double kGammaQ[8] = {
    -0.000023158187332412014, 0.0005396055804933034, -0.004456419138517973,
    0.011813978522206043,     0.035823639860549865,  -0.23459179571824335,
    0.0714304917030273,       1.0,
};

// ln Γ(2 + t) = t·B(t)/C(t) on 0 ≤ t < 1; C is monic.
constexpr double kLogB[6] = {
    -1378.2515256912086, -38801.631513463784, -331612.9927388712,
    -1162370.974927623,  -1721737.0082083966, -853555.6642457654,
};
constexpr double kLogC[6] = {
    -351.81570143652345, -17064.210665188115, -220528.59055385445,
    -1139334.4436798252, -2532523.0717758294, -2018891.4143353277,
};

// ln Γ(x) - [(x - 1/2) ln x - x + ln √(2π)] = S(1/x²)/x for 13 ≤ x < 1000.
constexpr double kLogStirling[5] = {
    0.0008116141674705084, -0.0005950619042843014, 0.0007936503404577169,
    -0.002777777777300997, 0.0833333333333332,
};

// Γ near a pole or zero crossing at the origin: 1/Γ(x) ≈ x(1 + γx).
double GammaSmall(double z, double x)
{
    return z / ((x * kEuler + 1.0) * x);
}

} // namespace

// Γ(x) for x > 33 by Stirling's formula
//
//   Γ(x) ≈ √(2π) · x^(x - 1/2) · e^-x · (1 + w·S(w)),  w = 1/x,
//
// with a five-term correction series S. Above 143.01608 the power x^(x - 1/2)
// alone would overflow although Γ(x) does not (up to x ≈ 171.62), so it is
// split as v·(v/e^x) with v = x^(x/2 - 1/4). With exp and pow rounded to
// within an ulp the result stays within a few ulps up to 171; above about
// 171.62 it is not finite.
double GammaStirling(double x)
{
    const double w = 1.0 / x;
    const double s = detail::Polynomial(kStirling, w) * w + 1.0;
    const double y = std::exp(x);
    double g;
    if (x > kStirlingSplit) {
        const double v = std::pow(x, x * 0.5 - 0.25);
        g = (v / y) * v;
    } else {
        g = std::pow(x, x - 0.5) / y;
    }
    return (g * kSqrt2Pi) * s;
}

// Γ(x) for any double.
//
// Regions:
//  - |x| ≤ 33: the recurrence Γ(x + 1) = xΓ(x) brings x into [2, 3), where
//    Γ(2 + t) = P(t)/Q(t) (degrees 6 and 7). Integers from 1 to 33 land on
//    exactly 2 and return the product of the recurrence, so Γ(n) = (n - 1)! is
//    exact as long as the factorial is a double. Within 1e-9 of the origin
//    (reached directly, or by stepping up from a negative x) the reciprocal
//    form 1/(x(1 + γx)) takes over, because the recurrence would divide by a
//    number too small for the rational fit to follow.
//  - x > 33: Stirling's formula (GammaStirling), accurate to a few ulps. 33
//    keeps the recurrence short (at most about 35 steps), each of whose
//    steps rounds once; the worst error, under 3 ulps, is near its top.
//  - x < -33: reflection, Γ(x) = -π / (x sin(πx) Γ(-x)), with the sine taken of
//    the distance from q = -x to its nearest integer, which keeps its argument
//    in [0, π/2]; the sign of Γ(x) is negative when floor(q) is even.
//
// Poles: 0 and the negative integers give an infinity (division by zero in the
// small-argument form down to -33, by a zero sine below), never a trap. Above
// about 171.62 the result is not finite.
//
// The parity of floor(q) is taken in double (fmod by 2), not by converting it
// to an integer type: the conversion would be undefined for |x| ≥ 2^31, while
// fmod is exact for every double and agrees with integer parity wherever that
// conversion is defined.
double GammaFunction(double x)
{
    const double pi = std::acos(-1.0);
    double sign = 1.0;
    const double q = std::fabs(x);
    if (q > kStirlingSwitch) {
        if (x < 0.0) {
            const double i = std::floor(q);
            sign = (std::fmod(i, 2.0) == 0.0) ? -1.0 : 1.0;
            double f = q - i;
            if (f > 0.5) {
                f = q - (i + 1.0);
            }
            const double z = std::fabs(std::sin(f * pi) * q);
            return (pi / (GammaStirling(q) * z)) * sign;
        }
        return GammaStirling(x) * sign;
    }

    double z = 1.0;
    while (x >= 3.0) {
        x = x - 1.0;
        z = z * x;
    }
    while (x < 0.0) {
        if (x > -kSmall) {
            return GammaSmall(z, x);
        }
        z = z / x;
        x = x + 1.0;
    }
    while (x < 2.0) {
        if (x < kSmall) {
            return GammaSmall(z, x);
        }
        z = z / x;
        x = x + 1.0;
    }
    if (x == 2.0) {
        return z;
    }
    const double t = x - 2.0;
    return (detail::Polynomial(kGammaP, t) * z) / detail::Polynomial(kGammaQ, t);
}

// ln |Γ(x)| for any double.
//
// Regions:
//  - x < 13: the recurrence, kept as a product z with the shift p counted in
//    double (u = p + x is recomputed from x at each step instead of being
//    accumulated, so no rounding builds up in the argument), brings u into
//    [2, 3); there ln Γ(2 + t) = t·B(t)/C(t), which vanishes at t = 0 as
//    ln Γ(2) does, so the absolute error near the zero of ln Γ at 2 stays at a
//    few ulps of the terms. Integers end on u = 2 exactly and return ln z.
//    Below 2 the product may be negative (negative x): its magnitude is
//    taken.
//  - 13 ≤ x: Stirling's series (x - 1/2) ln x - x + ln √(2π) + S(1/x²)/x.
//    13 is where the five-term series S reaches full double precision; from
//    1000 on three terms suffice, and above 1e8 the correction 1/(12x) is far
//    below an ulp of the result and is dropped. The error is that of
//    (x - 1/2)·ln x - x: under 2 ulps relative to the result.
//  - x < -34: reflection, ln|Γ(x)| = ln π - ln|x sin(πx)| - ln Γ(-x), with the
//    sine of the distance from -x to its nearest integer. Near the poles the
//    result is a difference of nearly equal logarithms and loses relative
//    accuracy, as any reflection does.
//
// Poles (0 and the negative integers) give +∞.
//
// The nearest integer in the reflection is formed in double, as in
// GammaFunction, so there is no conversion that could overflow.
double LogGamma(double x)
{
    const double pi = std::acos(-1.0);
    if (x < kLogReflectionSwitch) {
        const double q = -x;
        const double w = LogGamma(q);
        const double i = std::floor(q);
        double f = q - i;
        if (f > 0.5) {
            f = (i + 1.0) - q;
        }
        const double z = std::sin(f * pi) * q;
        return (kLogPi - std::log(z)) - w;
    }

    if (x < kLogSeriesSwitch) {
        double z = 1.0;
        double p = 0.0;
        double u = x;
        while (u >= 3.0) {
            p = p - 1.0;
            u = p + x;
            z = z * u;
        }
        while (u < 2.0) {
            p = p + 1.0;
            z = z / u;
            u = p + x;
        }
        if (z < 0.0) {
            z = -z;
        }
        if (u == 2.0) {
            return std::log(z);
        }
        const double t = (p - 2.0) + x;
        return std::log(z) + (detail::Polynomial(kLogB, t) * t) / detail::MonicPolynomial(kLogC, t);
    }

    double q = std::log(x) * (x - 0.5) - x + kLogSqrt2Pi;
    if (x > kLogNoCorrection) {
        return q;
    }
    const double r = 1.0 / (x * x);
    if (x >= kLogShortCorrection) {
        q = q + ((r * 0.0007936507936507938 - 0.002777777777777778) * r + 0.08333333333333333) / x;
    } else {
        q = q + detail::Polynomial(kLogStirling, r) / x;
    }
    return q;
}

} // namespace dornavo::stats
