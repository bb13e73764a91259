#pragma once
#include <cmath>

namespace dornavo::pages {

// Below this value of λT the difference (λT - 1) + exp(-λT) has cancelled
// more than six of its sixteen digits: it is about (λT)² / 2 while its two
// terms are about 1, so its rounding error is some 1e-16 / (λT)² relative.
// From this value up the plain form is kept, so that the sizes of the usual
// rates and durations are exactly those of the plain formula.
inline constexpr double kIncidenceSeriesBelow = 1e-3;

// The variance function of a rate λ over a study of fixed duration T (λT a
// pure number):
//
//   φ(λ) = λ³T / ((λT - 1) + exp(-λT)),  0 where the quotient is negative.
//
// For small λT the denominator is the series (λT)² · s(λT) with
//
//   s(x) = Σ_{k≥0} (-x)^k / (k + 2)! = 1/2 - x/6 + x²/24 - x³/120 + …,
//
// and φ(λ) = λ / (T · s(λT)) there: no cancellation, no 0 ÷ 0 at λ = 0 (the
// limit, 0, comes out of the same expression) and no underflow of λ³. Below
// 1e-3 the terms of s after x⁴/720 are below 1e-19 of the sum.
//
// Expects λ ≥ 0 and T > 0. The result may be infinite or not a number for
// rates or durations near the limits of the double range; the caller's size
// check refuses those.
inline double IncidenceVariance(double lambda, double duration)
{
    const double x = lambda * duration;
    if (x < kIncidenceSeriesBelow) {
        // Horner's rule, highest power first: 1/720, -1/120, 1/24, -1/6, 1/2.
        const double s = (((x / 720.0 - 1.0 / 120.0) * x + 1.0 / 24.0) * x - 1.0 / 6.0) * x + 0.5;
        return lambda / (duration * s);
    }
    const double phi = (lambda * lambda * lambda * duration) / ((lambda * duration - 1.0) + std::exp(-lambda * duration));
    if (phi < 0.0) {
        return 0.0;
    }
    return phi;
}

} // namespace dornavo::pages
