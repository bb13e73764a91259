// The regularized incomplete gamma integrals
//
//   P(a, x) = (1/Γ(a)) ∫₀ˣ e^-t t^(a-1) dt,   Q(a, x) = 1 - P(a, x),
//
// P by its power series, Q by a continued fraction. Each routine evaluates its
// own expansion only where that converges well and hands the rest to the
// other, returning one minus its value.
#include "stats/IncompleteGamma.h"

#include "stats/Gamma.h"

#include <cmath>

namespace dornavo::stats {

namespace {

constexpr double kTolerance = 1e-15;
// -ln(largest double): exp of anything below it is subnormal or zero.
constexpr double kExpUnderflow = -709.782712893384;
constexpr double kBig = 4503599627370496;             // 2^52
constexpr double kBigInverse = 2.220446049250313e-16; // 2^-52
// Terms of the series, at most. The series of P needs about
// √(2a·ln(1e15·sum)) terms at its slowest (x = a); up to a = 2^53, where the
// index r = a + n is still exact, that is under 6e8, so this bound only ends
// series whose index has stopped advancing (see IncompleteGamma).
constexpr long long kMaxSeriesTerms = 1LL << 31;

// ln(x^a e^-x / Γ(a)), the logarithm of the prefactor shared by P and Q.
double LogPrefactor(double a, double x)
{
    return (std::log(x) * a - x) - LogGamma(a);
}

} // namespace

// P(a, x) by the series
//
//   P(a, x) = x^a e^-x / Γ(a + 1) · Σ_{n≥0} xⁿ / ((a+1)(a+2)…(a+n)),
//
// summed until a term falls to 1e-15 of the sum, with no cap on the number of
// terms. Used for x ≤ 1 or x ≤ a, where the term ratio x/(a + n) is below 1
// from the start (or soon, for x ≤ 1); for x > 1 and x > a the series would
// need about x terms and cancel badly, so the result is 1 - Q(a, x) from the
// continued fraction instead. The hand-over is one way: Q's own test sends
// back only x < 1 or x < a, which then fails here.
//
// For a ≥ 2^53 the index a + n no longer advances (r + 1 = r) and the series
// cannot be summed term by term: it stops when its term stops shrinking, or
// after 2^31 terms. Nothing below 2^53 meets either bound; above it, the
// prefactor's exponent is itself a difference of numbers near a·ln a whose
// rounding exceeds 1, so the result carries no digits there anyway.
//
// Error: the prefactor exp(a ln x - x - ln Γ(a)) has a relative error of about
// |a ln x - x - ln Γ(a)| plus the rounding of its terms in ulps; the sum itself
// adds a few ulps. Exponents below -709.78 (where exp would leave the normal
// range) give 0.
//
// Outside the domain: x ≤ 0 or a ≤ 0 gives 0.
double IncompleteGamma(double a, double x)
{
    if (x <= 0.0 || a <= 0.0) {
        return 0.0;
    }
    if (x > 1.0 && x > a) {
        return 1.0 - IncompleteGammaComplement(a, x);
    }
    const double e = LogPrefactor(a, x);
    if (e < kExpUnderflow) {
        return 0.0;
    }
    const double f = std::exp(e);

    double r = a;
    double c = 1.0;
    double sum = 1.0;
    long long terms = 0;
    bool more;
    do {
        const double previousR = r;
        const double previousC = c;
        r = r + 1.0;
        c = (c * x) / r;
        sum = sum + c;
        more = c / sum > kTolerance;
        // From a ≥ 2^53 on, r + 1 rounds back to r: the term ratio freezes at
        // x/r and, with x ≥ r, the term never shrinks again. Stop there, and
        // in any case after kMaxSeriesTerms.
        if (more && ((r == previousR && c >= previousC) || ++terms >= kMaxSeriesTerms)) {
            more = false;
        }
    } while (more);

    return (sum * f) / a;
}

// Q(a, x) by Legendre's continued fraction for Γ(a, x), times the prefactor
// x^a e^-x / Γ(a). The convergents A/B follow the three-term recurrence
// A_n = z_n·A_{n-1} - n(n + 1 - a)·A_{n-2} with z_n = x + 2n + 2 - a (and the
// same for B), started from A = 1, x + 1 and B = x, x(x + 2 - a); the loop
// runs until two successive ratios agree to 1e-15 relative, with no cap on
// the iterations. The convergents are scaled down by 2^-52 whenever A passes
// 2^52 (exact, so the ratio is unchanged); they are never scaled up. Used for x ≥ 1 and x ≥ a, where the fraction converges in
// a number of steps that falls as x grows past a; elsewhere the result is
// 1 - P(a, x) from the series.
//
// Error: as for P, dominated by the exponent of the prefactor. Exponents below
// -709.78 give 0 (Q(1, 800) = 0 and P(1, 800) = 1).
//
// Outside the domain: x ≤ 0 or a ≤ 0 gives 1.
double IncompleteGammaComplement(double a, double x)
{
    if (x <= 0.0 || a <= 0.0) {
        return 1.0;
    }
    if (x < 1.0 || x < a) {
        return 1.0 - IncompleteGamma(a, x);
    }
    const double e = LogPrefactor(a, x);
    if (e < kExpUnderflow) {
        return 0.0;
    }
    const double f = std::exp(e);

    double y = 1.0 - a;
    double z = (y + x) + 1.0;
    double c = 0.0;
    double a2 = 1.0;     // A two back
    double b2 = x;       // B two back
    double a1 = x + 1.0; // A one back
    double b1 = z * x;   // B one back
    double result = a1 / b1;
    double change;
    do {
        c = c + 1.0;
        y = y + 1.0;
        z = z + 2.0;
        const double m = c * y;
        const double an = a1 * z - a2 * m;
        const double bn = b1 * z - b2 * m;
        if (bn != 0.0) {
            const double ratio = an / bn;
            change = std::fabs((result - ratio) / ratio);
            result = ratio;
        } else {
            change = 1.0;
        }
        a2 = a1;
        a1 = an;
        b2 = b1;
        b1 = bn;
        if (std::fabs(an) > kBig) {
            a2 *= kBigInverse;
            a1 *= kBigInverse;
            b2 *= kBigInverse;
            b1 *= kBigInverse;
        }
    } while (change > kTolerance);

    return result * f;
}

} // namespace dornavo::stats
