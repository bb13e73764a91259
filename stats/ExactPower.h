#pragma once
// What a study of a given size really delivers, by exact enumeration of the
// binomial, Poisson and hypergeometric outcomes (or the noncentral t for
// means), and the size that keeps a promise. See ExactPower.cpp for the
// methods, the bounds on the skipped tails and the sizes beyond which the
// normal approximation is used instead.
#include <cstdint>
#include <functional>

namespace dornavo::stats {

// Logarithms of probability mass functions; -inf outside the support.
double LogChoose(double n, double k);
double BinomialLogPmf(std::int64_t n, std::int64_t k, double p);
double PoissonLogPmf(std::int64_t k, double mu);
// k successes in a sample of n drawn without replacement from a population of
// size population holding successes successes.
double HypergeometricLogPmf(std::int64_t population, std::int64_t successes, std::int64_t n, std::int64_t k);

// An exact figure, or, beyond the sizes enumerated, the normal approximation
// with a bound on its error (exact = false, errorBound > 0).
struct ExactFigure {
    double value = 0;
    bool exact = true;
    double errorBound = 0; // bound on |value − exact value|, from the skipped tails or the approximation
};

// A test's power at the alternative and its real type-I error (its size) at
// the null; both exact or both approximate.
struct TestFigure {
    double power = 0;
    double size = 0;
    bool exact = true;
    double errorBound = 0;
};

// P(|X/n − p| ≤ d), X binomial(n, p).
ExactFigure BinomialWithinProbability(std::int64_t n, double p, double d);
// The same for a sample of n drawn without replacement from a population of
// size population holding K = round(p × population) successes, about the
// population's own proportion K/population (n ≤ population).
ExactFigure HypergeometricWithinProbability(std::int64_t population, std::int64_t n, double p, double d);
// The probability that the Wald interval p̂ ± z √(p̂(1 − p̂)/n), with
// z = Φ⁻¹(1 − α/2), holds p, X binomial(n, p).
ExactFigure WaldCoverage(std::int64_t n, double p, double alpha);

// The exact binomial test of p = p0 from n trials at level alpha (two-sided:
// the outcomes no more likely than the one observed; one-sided: the tail
// toward p1), its power when p = p1.
TestFigure BinomialTestPower(std::int64_t n, double p0, double p1, double alpha, bool twoSided, bool withSize = true);
// The exact Poisson test of a mean count mu0, its power at mu1. A mean that
// is negative or not finite gives NaN figures (as does one of the
// conditional test below).
TestFigure PoissonTestPower(double mu0, double mu1, double alpha, bool twoSided);
// Two independent binomials X1 (n1, p1) and X2 (n2, p2): the power of
// Pearson's chi-square test without correction (two-sided) or of its signed
// square root (one-sided, toward p1 − p2), and of Fisher's exact test; the
// size is taken at the pooled proportion (n1 p1 + n2 p2)/(n1 + n2). Without
// withSize the size is left at 0 (a search needs only the power).
TestFigure TwoProportionsChiSquarePower(std::int64_t n1, std::int64_t n2, double p1, double p2, double alpha, bool twoSided,
    bool withSize = true);
TestFigure TwoProportionsFisherPower(std::int64_t n1, std::int64_t n2, double p1, double p2, double alpha, bool twoSided,
    bool withSize = true);
// Two independent Poisson counts of means mu1 and mu2 observed over times t1
// and t2: the exact conditional test (the first count given the total is
// binomial with t1/(t1 + t2) under equal rates), its power.
TestFigure ConditionalPoissonTestPower(double mu1, double mu2, double t1, double t2, double alpha, bool twoSided,
    bool withSize = true);

// Rates from n events: each subject followed until its event, the times
// exponential, so that the total follow-up S of n events is gamma (n, λ) and
// the estimate n/S has a variance λ²/n. The exact test of a rate rate0 rejects
// when λ₀S falls in a tail of the gamma (n, 1) distribution (2λ₀S is
// chi-square with 2n degrees of freedom), on the side of rate1 when
// one-sided; its power at rate1, its size exactly α. A rate of 0 on either
// side (a follow-up that never or always ends) gives power 1.
TestFigure RateFromEventsTestPower(std::int64_t events, double rate0, double rate1, double alpha, bool twoSided);
// Two populations of n events each: the exact test of equal rates on the
// share S₁/(S₁ + S₂) of the first follow-up, beta (n, n) under equal rates
// (S₁/S₂ is F with 2n and 2n degrees of freedom); its power at rate1 and rate2.
TestFigure TwoRatesFromEventsTestPower(std::int64_t events, double rate1, double rate2, double alpha, bool twoSided);

// The noncentral t distribution: P(T ≤ t) with df degrees of freedom and
// noncentrality delta.
double NoncentralTCdf(double t, double df, double delta);
// The t-test's power at a standardised effect: one sample of n (df n − 1,
// noncentrality effect × √n) or two of n each (df 2n − 2, noncentrality
// effect × √(n/2)). Two-sided counts both tails.
TestFigure OneSampleTTestPower(std::int64_t n, double effect, double alpha, bool twoSided);
TestFigure TwoSampleTTestPower(std::int64_t n, double effect, double alpha, bool twoSided);

// The size that keeps a promise, for a figure that rises with the size but
// not monotonically (the sawtooth of discrete outcomes). Found by doubling,
// then bisection, then a walk: the size n returned is one at which the figure
// is at least target at every size from n to n + window(n) (or to maxSize)
// and below it at
// n − 1 (or n is the smallest size asked). 0 when no size up to maxSize
// reaches it. KeepWindow is the window of the one-sample figures:
// n/10, at least 10 and at most 50 sizes. A hint (a size near the answer,
// such as the normal approximation's) starts the bracket there instead of at
// minSize, in steps of hint/16 doubling (hint/hintSteps when given: a
// closer hint needs fewer bisections).
std::int64_t KeepWindow(std::int64_t n);
std::int64_t SmallestKeepingSize(const std::function<double(std::int64_t)>& figure, double target,
    std::int64_t minSize, std::int64_t maxSize,
    const std::function<std::int64_t(std::int64_t)>& window = KeepWindow, std::int64_t hint = 0,
    std::int64_t hintSteps = 16);

} // namespace dornavo::stats
