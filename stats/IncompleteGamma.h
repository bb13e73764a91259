#pragma once
// The regularized incomplete gamma integrals P(a, x) and Q(a, x) = 1 - P(a, x).
// See IncompleteGamma.cpp.
namespace dornavo::stats {

double IncompleteGamma(double a, double x);
double IncompleteGammaComplement(double a, double x);

} // namespace dornavo::stats
