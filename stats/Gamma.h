#pragma once
// The gamma function and its logarithm. See Gamma.cpp.
namespace dornavo::stats {

double GammaStirling(double x);
double GammaFunction(double x);
double LogGamma(double x);

} // namespace dornavo::stats
