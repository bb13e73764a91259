#pragma once
// Horner evaluation of the coefficient tables used by the statistical
// functions. Every table lists its coefficients from the highest power down and
// is evaluated in exactly that order, one multiply and one add per step; the
// stats target is compiled with -ffp-contract=off, so no step is fused into a
// multiply-add and the results are reproducible to the last bit.
#include <cstddef>

namespace dornavo::stats::detail {

// c[0]·x^(N-1) + c[1]·x^(N-2) + … + c[N-1]
template <std::size_t N>
inline double Polynomial(const double (&c)[N], double x)
{
    double r = c[0];
    for (std::size_t i = 1; i < N; ++i) {
        r = r * x + c[i];
    }
    return r;
}

// x^N + c[0]·x^(N-1) + … + c[N-1]: the leading coefficient 1 is implied, so
// the evaluation starts with x + c[0].
template <std::size_t N>
inline double MonicPolynomial(const double (&c)[N], double x)
{
    double r = x + c[0];
    for (std::size_t i = 1; i < N; ++i) {
        r = r * x + c[i];
    }
    return r;
}

} // namespace dornavo::stats::detail
