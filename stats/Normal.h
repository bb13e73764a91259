#pragma once
// The standard normal distribution: its cumulative distribution function and
// two inverses. See Normal.cpp for the methods and their errors.
namespace dornavo::stats {

double NormalCdf(double x);
double NormalQuantile(double p);
double NormalQuantileRational(double p);

} // namespace dornavo::stats
