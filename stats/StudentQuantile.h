#pragma once
#include <cstdint>
// The inverse of the regularized incomplete beta integral, and Student's t
// quantile built on it. See StudentQuantile.cpp.
namespace dornavo::stats {

double IncompleteBetaInverse(double a, double b, double y);
double StudentQuantile(std::int32_t k, double p);

} // namespace dornavo::stats
