#pragma once
// The regularized incomplete beta integral I_x(a, b). See IncompleteBeta.cpp.
namespace dornavo::stats {

double IncompleteBeta(double a, double b, double x);
double IncompleteBetaSeries(double a, double b, double x);
double IncompleteBetaFraction1(double a, double b, double x);
double IncompleteBetaFraction2(double a, double b, double x);

} // namespace dornavo::stats
