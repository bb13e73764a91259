// The inverse of the regularized incomplete beta integral, and Student's t
// quantile built on it.
#include "stats/StudentQuantile.h"

#include "stats/IncompleteBeta.h"
#include "stats/Normal.h"

#include <cmath>

namespace dornavo::stats {

namespace {

constexpr double kEpsilon = 5e-16;
constexpr double kOneMinusEpsilon = 0.9999999999999994;
constexpr double kNewtonTolerance = 6.4e-14;    // 128ε, relative step size
constexpr double kFallbackTolerance = 1.28e-13; // 256ε, halving after Newton failed
constexpr int kHalvingPasses = 100;
constexpr int kNewtonSteps = 8;
constexpr double kLooseTolerance = 1e-6;        // a ≤ 1 or b ≤ 1: start far from x
constexpr double kNormalTolerance = 1e-4;       // a > 1 and b > 1: good first guess
constexpr double kGoodGuess = 0.2;              // relative error that goes to Newton
constexpr double kTailSwitchPoint = 0.75;
// Tail switches allowed per call. A search with a root switches at most once
// (the root of one tail below 0.75 is above 0.25 on the other); only a target
// that neither tail can reach keeps switching, e.g. with a shape ≤ 0, where
// I_x is 0 everywhere and the bracket climbs past 0.75 on both tails in turn.
// Each switch restarts the passes, so without this bound that search would
// never end.
constexpr int kMaxTailSwitches = 16;

// The stages of IncompleteBetaInverse. Each stage function works on the
// shared search state and says which stage comes next.
enum class Stage {
    Halving, // guarded interval halving of [lo, hi] towards the target
    Newton,  // Newton steps on I_x(a, b) - target, kept inside [lo, hi]
    Finish,  // x is final (in the current tail)
};

struct Search {
    Search(double a, double b, double target) : a0(a), b0(b), y(target), asked(a, b), other(b, a) {}

    // The problem as asked: I_x(a0, b0) = y.
    double a0;
    double b0;
    double y;
    // The gamma factors of either tail, computed once for the whole search.
    BetaFactors asked;
    BetaFactors other;

    // The problem being solved: either the one asked, or, when swapped, the
    // other tail I_{1-x}(b0, a0) = 1 - y, whose root is 1 minus the root asked.
    double a = 0.0;
    double b = 0.0;
    double target = 0.0;
    bool swapped = false;

    double x = 0.0;  // current point
    double fx = 0.0; // I_x(a, b) at x (see the Newton stage for one exception)
    double lo = 0.0; // bracket: I(lo) = flo < target ≤ I(hi) = fhi
    double flo = 0.0;
    double hi = 1.0;
    double fhi = 1.0;
    double tol = 0.0;          // relative tolerance of the halving stage
    bool newtonDone = false;   // the Newton stage runs at most once
    int tailSwitches = 0;      // made so far, bounded by kMaxTailSwitches

    // Work on the tail asked (swapped = false) or on the other one.
    void TakeTail(bool other)
    {
        swapped = other;
        if (other) {
            a = b0;
            b = a0;
            target = 1.0 - y;
        } else {
            a = a0;
            b = b0;
            target = y;
        }
    }

    // The factors of the current tail, and I_x(a, b) on it.
    const BetaFactors& Factors() const { return swapped ? other : asked; }
    double Integral(double x) const { return IncompleteBeta(Factors(), x); }

    // Back to the whole interval [0, 1] of the current tail.
    void ResetBracket()
    {
        lo = 0.0;
        flo = 0.0;
        hi = 1.0;
        fhi = 1.0;
    }
};

// First approximation for a > 1 and b > 1 (Abramowitz and Stegun 26.5.22):
// the incomplete beta is approximated through a normal deviate g of the
// smaller tail,
//
//   x ≈ a / (a + b·e^(2w)),  w = g·√(h + λ)/h - (1/(2b - 1) - 1/(2a - 1))·(λ + 5/6 - 2/(3h)),
//   λ = (g² - 3)/6,  h = 2 / (1/(2a - 1) + 1/(2b - 1)).
//
// The approximation is good when both parameters are well above 1; if it
// lands within 20 % of the target (relative) the search goes straight to
// Newton, otherwise it halves from this point with the looser tolerance 1e-4
// (the guess is already close). A deviate so extreme that e^(2w) underflows
// means a root at 0.
Stage StartByNormalApproximation(Search& s)
{
    s.tol = kNormalTolerance;
    double g = -NormalQuantileRational(s.y);
    if (s.y > 0.5) {
        s.TakeTail(true);
        g = -g;
    } else {
        s.TakeTail(false);
    }
    const double a = s.a;
    const double b = s.b;
    const double l = (g * g - 3.0) / 6.0;
    const double h = 2.0 / (1.0 / ((a + a) - 1.0) + 1.0 / ((b + b) - 1.0));
    double d = (std::sqrt(l + h) * g) / h
        - ((l + 0.8333333333333334) - 2.0 / (h * 3.0)) * (1.0 / ((b + b) - 1.0) - 1.0 / ((a + a) - 1.0));
    d = d + d;
    if (d < std::log(1e-300)) {
        s.x = 0.0;
        return Stage::Finish;
    }
    s.x = a / (std::exp(d) * b + a);
    s.fx = s.Integral(s.x);
    if (std::fabs((s.fx - s.target) / s.target) < kGoodGuess) {
        return Stage::Newton;
    }
    return Stage::Halving;
}

// Guarded interval halving of [lo, hi].
//
// Each pass probes x = lo + frac·(hi - lo) and moves the bracket end on the
// probe's side of the target. frac adapts to the run of moves ("trend"):
//  - after a move of the other end, or in the first moves, frac is the
//    regula-falsi estimate from the target's position between flo and fhi
//    (or resets to 0.5 when the direction changes);
//  - after two or more moves of the same end, frac is pushed towards the
//    stuck end (halfway at first, then quadratically after four), so that a
//    one-sided regula falsi cannot creep.
// The pass i = 0 only classifies the point at hand (no new probe): it is the
// starting point, or the Newton stage's last point when Newton failed.
//
// Exits:
//  - to Newton when the bracket is narrow (|hi - lo|/(hi + lo) < tol) or the
//    probe's value is within tol of the target (relative);
//  - tail switch: when lo passes 0.75 the root lies in the upper quarter,
//    where 1 - x loses digits; the search restarts on the other tail from
//    1 - x with the whole interval, and a fresh set of passes;
//  - to Finish with x = 0 when the bracket collapses onto 0 (the root is
//    below the smallest double the bracket can reach), or, on the other tail,
//    when hi falls below ε (the root asked is then within ε of 1);
//  - after 100 passes: lo ≥ 1 finishes at 1 - ε, x ≤ 0 at 0, otherwise Newton
//    polishes whatever was reached. A search that has used up its tail
//    switches leaves the same way at its next switch.
Stage Halve(Search& s)
{
    int trend = 0; // > 0: successive moves of lo; < 0: of hi
    double frac = 0.5;
    for (int i = 0; i < kHalvingPasses; ++i) {
        if (i != 0) {
            s.x = (s.hi - s.lo) * frac + s.lo;
            if (s.x == 1.0) {
                s.x = kOneMinusEpsilon;
            }
            if (s.x == 0.0) {
                frac = 0.5;
                s.x = (s.hi - s.lo) * 0.5 + s.lo;
                if (s.x == 0.0) {
                    return Stage::Finish;
                }
            }
            s.fx = s.Integral(s.x);
            if (std::fabs((s.hi - s.lo) / (s.hi + s.lo)) < s.tol) {
                return Stage::Newton;
            }
            if (std::fabs((s.fx - s.target) / s.target) < s.tol) {
                return Stage::Newton;
            }
        }

        if (s.fx < s.target) {
            // x is below the root: move lo.
            s.lo = s.x;
            s.flo = s.fx;
            if (trend < 0) {
                trend = 0;
                frac = 0.5;
            } else if (trend > 3) {
                frac = 1.0 - (1.0 - frac) * (1.0 - frac);
            } else if (trend > 1) {
                frac = 0.5 * frac + 0.5;
            } else {
                frac = (s.target - s.fx) / (s.fhi - s.flo);
            }
            trend = trend + 1;

            if (s.lo > kTailSwitchPoint) {
                if (s.tailSwitches == kMaxTailSwitches) {
                    break; // no root on either tail: leave as after the last pass
                }
                ++s.tailSwitches;
                s.TakeTail(!s.swapped);
                s.x = 1.0 - s.x;
                s.fx = s.Integral(s.x);
                s.ResetBracket();
                trend = 0;
                frac = 0.5;
                i = -1; // the next pass is a fresh pass 0
            }
        } else {
            // x is at or above the root: move hi.
            s.hi = s.x;
            if (s.swapped && s.hi < kEpsilon) {
                s.x = 0.0;
                return Stage::Finish;
            }
            s.fhi = s.fx;
            if (trend > 0) {
                trend = 0;
                frac = 0.5;
            } else if (trend < -3) {
                frac = frac * frac;
            } else if (trend < -1) {
                frac = 0.5 * frac;
            } else {
                frac = (s.fx - s.target) / (s.fhi - s.flo);
            }
            trend = trend - 1;
        }
    }

    if (s.lo >= 1.0) {
        s.x = kOneMinusEpsilon;
        return Stage::Finish;
    }
    if (s.x <= 0.0) {
        s.x = 0.0;
        return Stage::Finish;
    }
    return Stage::Newton;
}

// Newton's method on I_x(a, b) = target, at most 8 steps, run once per call.
//
// The derivative of I_x(a, b) is the integrand x^(a-1) (1 - x)^(b-1) / B(a, b),
// formed by logarithms; l = ln Γ(a + b) - ln Γ(a) - ln Γ(b) is computed once.
// Each step first tightens the bracket with the point at hand (a value outside
// [flo, fhi] means the point drifted out: fall back to the bracket end). A
// step that would leave the bracket is replaced by a move halfway (in
// proportion to the point's position) towards the crossed end. The stage
// finishes when a step changes x by less than 128ε relative, or when the
// integrand underflows below 1e-300 (the root is then as good as found).
//
// Failure (x at 0 or 1, integrand above 1e300, a guarded step reaching 0 or 1,
// or 8 steps without convergence) returns to halving with the tighter
// tolerance 256ε from the current point and bracket. At that moment fx may
// hold the bracket ratio of a guarded step rather than a function value; the
// halving stage's first pass classifies the point by it all the same. A
// second arrival here finishes at once.
Stage RunNewton(Search& s)
{
    if (s.newtonDone) {
        return Stage::Finish;
    }
    s.newtonDone = true;
    const double a = s.a;
    const double b = s.b;
    const double logMin = std::log(1e-300);
    const double logMax = std::log(1e300);
    const BetaFactors& factors = s.Factors();
    const double l = (factors.LogGammaSum() - factors.LogGammaA()) - factors.LogGammaB();

    for (int i = 0; i < kNewtonSteps; ++i) {
        if (i != 0) {
            s.fx = s.Integral(s.x);
        }
        if (s.fx < s.flo) {
            s.x = s.lo;
            s.fx = s.flo;
        } else if (s.fx > s.fhi) {
            s.x = s.hi;
            s.fx = s.fhi;
        } else if (s.fx < s.target) {
            s.lo = s.x;
            s.flo = s.fx;
        } else {
            s.hi = s.x;
            s.fhi = s.fx;
        }
        if (s.x == 1.0 || s.x == 0.0) {
            break;
        }

        double d = (std::log(s.x) * (a - 1.0) + std::log(1.0 - s.x) * (b - 1.0)) + l;
        if (d < logMin) {
            return Stage::Finish;
        }
        if (d > logMax) {
            break;
        }
        d = (s.fx - s.target) / std::exp(d);
        double xt = s.x - d;
        if (xt <= s.lo) {
            s.fx = (s.x - s.lo) / (s.hi - s.lo);
            xt = (s.fx * 0.5) * (s.x - s.lo) + s.lo;
            if (xt <= 0.0) {
                break;
            }
        }
        if (xt >= s.hi) {
            s.fx = (s.hi - s.x) / (s.hi - s.lo);
            xt = s.hi - (s.fx * 0.5) * (s.hi - s.x);
            if (xt >= 1.0) {
                break;
            }
        }
        s.x = xt;
        if (std::fabs(d / s.x) < kNewtonTolerance) {
            return Stage::Finish;
        }
    }

    s.tol = kFallbackTolerance;
    return Stage::Halving;
}

// The root asked, from the root x of the current tail.
double FinishedRoot(const Search& s)
{
    if (s.swapped) {
        if (s.x <= kEpsilon) {
            return kOneMinusEpsilon;
        }
        return 1.0 - s.x;
    }
    return s.x;
}

} // namespace

// The x in [0, 1] with I_x(a, b) = y.
//
// Stages (see the functions above):
//  1. Start. With a ≤ 1 or b ≤ 1 there is no good closed-form guess: start
//     from the mean a/(a + b) and halve with tolerance 1e-6. With a > 1 and
//     b > 1, start from the normal approximation of A&S 26.5.22 on the
//     smaller tail, with tolerance 1e-4, going to Newton directly if the
//     guess is within 20 %.
//  2. Halving, with tail switches whenever the bracket climbs above 0.75.
//  3. Newton (once), which finishes when its steps fall below 128ε relative.
//  4. If Newton fails, halving again with tolerance 256ε; when that ends, the
//     search finishes (Newton does not run a second time).
//  5. On the other tail the answer is 1 - x, or 1 - ε when x ≤ ε.
//
// Every stage is bounded (100 halving passes per start, at most 16 restarts
// by tail switches, 8 Newton steps, one Newton stage), and each pass or step
// costs one IncompleteBeta. Shape parameters ≤ 0 have no root to find: the
// result is then whatever the bounded search ends on (not a number for 0). The result
// satisfies I_x(a, b) = y to within the tolerances above plus the error of
// IncompleteBeta itself.
//
// Outside the domain: y < 0, y = 0 and y > 1 give 0; y = 1 gives 1.
double IncompleteBetaInverse(double a, double b, double y)
{
    if (y < 0.0 || y > 1.0 || y == 0.0) {
        return 0.0;
    }
    if (y == 1.0) {
        return 1.0;
    }

    Search s(a, b, y);
    s.ResetBracket();
    s.newtonDone = false;

    Stage stage;
    if (a <= 1.0 || b <= 1.0) {
        s.tol = kLooseTolerance;
        s.TakeTail(false);
        s.x = s.a / (s.a + s.b);
        s.fx = s.Integral(s.x);
        stage = Stage::Halving;
    } else {
        stage = StartByNormalApproximation(s);
    }

    while (stage != Stage::Finish) {
        stage = (stage == Stage::Halving) ? Halve(s) : RunNewton(s);
    }
    return FinishedRoot(s);
}

// Student's t quantile: the t with P(T ≤ t) = p, T having k degrees of
// freedom, through the incomplete beta integral:
//
//   P(|T| ≤ t) = I_{t²/(k + t²)}(1/2, k/2),   P(|T| > t) = I_{k/(k + t²)}(k/2, 1/2).
//
//  - 0.25 < p < 0.75 (|t| small): invert the first form at |2p - 1| for
//    z = t²/(k + t²), so t = √(z·k/(1 - z)); the root z is small there and the
//    first form keeps its digits.
//  - otherwise (the tails, including the bounds 0.25 and 0.75): invert the
//    second at 2·min(p, 1 - p) for z = k/(k + t²), so t = √(k/z - k); here z
//    is the small one. If k/z would overflow (k > z·1e300) the result is
//    ±1e300.
// The sign is that of p - 1/2. Since one shape parameter is always 1/2, the
// inverse always starts by halving from the mean.
//
// Error: that of IncompleteBetaInverse carried through the square root; the
// test suite measures it against an independent quantile.
//
// Outside the domain: k ≤ 0, p ≤ 0, p ≥ 1 and p = 0.5 give 0.
double StudentQuantile(std::int32_t k, double p)
{
    if (k <= 0 || p <= 0.0 || p >= 1.0) {
        return 0.0;
    }
    const double kd = static_cast<double>(k);
    if (p > 0.25 && p < 0.75) {
        if (p == 0.5) {
            return 0.0;
        }
        const double z = IncompleteBetaInverse(0.5, kd * 0.5, std::fabs(1.0 - (p + p)));
        const double t = std::sqrt((z * kd) / (1.0 - z));
        if (p < 0.5) {
            return -t;
        }
        return t;
    }
    double sign = -1.0;
    if (p >= 0.5) {
        p = 1.0 - p;
        sign = 1.0;
    }
    const double z = IncompleteBetaInverse(kd * 0.5, 0.5, p + p);
    if (kd > z * 1e300) {
        return sign * 1e300;
    }
    return std::sqrt(kd / z - kd) * sign;
}

} // namespace dornavo::stats
