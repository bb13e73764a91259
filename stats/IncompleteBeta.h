#pragma once
// The regularized incomplete beta integral I_x(a, b). See IncompleteBeta.cpp.
#include <optional>

namespace dornavo::stats {

// The gamma functions in the prefactor of I_x(a, b), which do not depend on
// x, each computed when first asked for and then kept: a search that takes
// I_x(a, b) at many x computes them once. Not to be shared between threads.
class BetaFactors {
public:
    BetaFactors(double a, double b) : m_a(a), m_b(b) {}
    double A() const { return m_a; }
    double B() const { return m_b; }
    double GammaRatio() const;  // Γ(a + b)/(Γ(a)·Γ(b)), as that product
    double LogGammaSum() const; // ln Γ(a + b)
    double LogGammaA() const;   // ln Γ(a)
    double LogGammaB() const;   // ln Γ(b)

private:
    double m_a;
    double m_b;
    mutable std::optional<double> m_gammaRatio;
    mutable std::optional<double> m_logGammaSum;
    mutable std::optional<double> m_logGammaA;
    mutable std::optional<double> m_logGammaB;
};

double IncompleteBeta(double a, double b, double x);
// The same value, to the bit, with the factors of a search.
double IncompleteBeta(const BetaFactors& factors, double x);
double IncompleteBetaSeries(double a, double b, double x);
double IncompleteBetaFraction1(double a, double b, double x);
double IncompleteBetaFraction2(double a, double b, double x);

} // namespace dornavo::stats
