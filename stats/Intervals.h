#pragma once
// Confidence intervals of a proportion, of a difference of proportions and of
// means, for small counts and extreme proportions as well as large ones. See
// Intervals.cpp for the methods and their errors.
#include <cstdint>

namespace dornavo::stats {

struct Interval {
    double lower = 0.0;
    double upper = 0.0;
};

// Wilson's score interval of a proportion p observed on n subjects, at the
// normal deviate z (two-sided: z = Φ⁻¹(1 - α/2)).
Interval WilsonInterval(double p, std::int32_t n, double z);

// The exact (Clopper-Pearson) interval of a proportion p observed on n
// subjects, at the error risk alpha (two-sided).
Interval ClopperPearsonInterval(double p, std::int32_t n, double alpha);

// An interval around the estimate p narrowed by the finite-population factor
// f = √((N - n)/(N - 1)): each bound's distance to p is multiplied by f.
Interval NarrowAround(Interval interval, double p, double factor);

// Newcombe's hybrid score interval of p1 - p2 (his method 10), built on the
// two Wilson intervals; factor1 and factor2 narrow each Wilson interval for a
// finite population (1 when there is none).
Interval NewcombeInterval(double p1, std::int32_t n1, double p2, std::int32_t n2, double z, double factor1 = 1.0,
                          double factor2 = 1.0);

// Student's t quantile for a real number of degrees of freedom df > 0 and a
// probability p in (0, 1); 0 outside that domain.
double StudentQuantileReal(double df, double p);

// Welch-Satterthwaite degrees of freedom of a difference of two means whose
// variances of the mean are v1 = s1²/n1 and v2 = s2²/n2; n1, n2 ≥ 2. Zero when
// both variances are 0.
double WelchDegreesOfFreedom(double v1, std::int32_t n1, double v2, std::int32_t n2);

} // namespace dornavo::stats
