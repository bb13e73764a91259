#include "stats/IncompleteBeta.h"
#include "stats/StudentQuantile.h"

#include "Reference.h"

#include <boost/math/special_functions/beta.hpp>
#include <gtest/gtest.h>

#include <cmath>

namespace dornavo::stats {
namespace {

using testing::Args;
using testing::kEps;
using testing::LogSpace;
using testing::Real;
using testing::RelativeErrorEps;
using testing::WorstCase;

Real Ibeta(double a, double b, double x)
{
    return boost::math::ibeta(static_cast<Real>(a), static_cast<Real>(b), static_cast<Real>(x));
}

TEST(IncompleteBeta, KnownValues)
{
    struct Case {
        double a, b, x;
        double expected;
        double toleranceEps; // relative
    };
    const Case cases[] = {
        {2, 3, 0.4, 0.5248, 4},                           // fraction, direct prefactor
        {1, 1, 0.5, 0.5, 0},                              // series
        {0.5, 0.5, 0.3, 0.36901011956554536, 4},          // series
        {50, 60, 0.45, 0.46423529143060355, 2000},        // a + b < 171.62, large powers
        {200, 300, 0.4, 0.50242861631993187, 2e5},        // logarithmic path
        {5, 0.5, 0.9, 0.31664291502001225, 12},           // series near its bound: b·x = 0.45, no tail switch
        {5, 0.5, 0.97, 0.59034918810134437, 4},           // other tail: x > a/(a + b)
    };
    for (const Case& c : cases) {
        const double value = IncompleteBeta(c.a, c.b, c.x);
        EXPECT_LE(RelativeErrorEps(value, c.expected), c.toleranceEps) << Args(c.a, c.b, c.x) << ": " << value;
    }
}

TEST(IncompleteBeta, OutsideTheDomain)
{
    EXPECT_EQ(IncompleteBeta(2, 3, 0.0), 0.0);
    EXPECT_EQ(IncompleteBeta(2, 3, 1.0), 1.0);
    EXPECT_EQ(IncompleteBeta(2, 2, 1.2), 0.0);
    EXPECT_EQ(IncompleteBeta(2, 2, -0.1), 0.0);
    EXPECT_EQ(IncompleteBeta(0, 2, 0.5), 0.0);
    EXPECT_EQ(IncompleteBeta(2, -1, 0.5), 0.0);
    // A complement of ε or less is returned as 1 - ε.
    EXPECT_EQ(IncompleteBeta(2, 100, 0.9), 0.9999999999999994);
}

// The bound the method allows at (a, b, x), in eps. The prefactor
// x^a (1-x)^b Γ(a+b)/(a Γ(a) Γ(b)) is a product of large factors, or on the
// logarithmic path the exponential of a sum of large logarithms: either way
// its relative error is a few ulps of the largest term, so the bound scales
// with M = 1 + ln Γ(a+b) + |ln Γ(a)| + |ln Γ(b)| + |a ln x| + |b ln(1-x)|.
// When the other tail is computed and complemented, its error grows by
// (1 - I)/I relative to the result.
double AllowedEps(double a, double b, double x, Real exact)
{
    constexpr double kPerTerm = 10.0; // see the grid test
    double m = 1.0 + std::lgamma(a + b) + std::fabs(std::lgamma(a)) + std::fabs(std::lgamma(b))
        + std::fabs(a * std::log(x)) + std::fabs(b * std::log1p(-x));
    const bool series = b * x <= 1.0 && x <= 0.95;
    if (!series && x > a / (a + b)) {
        m *= std::fmax(1.0, static_cast<double>((1 - exact) / exact));
    }
    return kPerTerm * m;
}

// Where the fraction is taken directly at x in (0.95, a/(a + b)] (b small
// beside a), it converges slowly and may stop at its cap of 300 iterations,
// which bounds the accuracy there (see IncompleteBeta.MethodLimitNearOne).
bool FractionMayStopAtItsCap(double a, double b, double x)
{
    return x > 0.95 && x <= a / (a + b);
}

// I_x(a, b) for a, b from 0.01 to 10^4 and x across (0, 1), with the switch
// points of every region: the mean a/(a + b) (tail switch) and the series
// bound b·x = 1, each on both sides. The bound per point is AllowedEps, 10 eps
// per unit of M; the worst measured is 8.4, at x = 0.95 where the series, with
// a term ratio near 0.95, stops on a term of ε/a and leaves a tail about 20
// times that.
TEST(IncompleteBeta, AgreesWithTheReference)
{
    const std::vector<double> shapes = LogSpace(0.01, 1e4, 19);
    const std::vector<double> xs = {1e-300, 1e-100, 1e-20, 1e-10, 1e-5, 1e-3, 0.01, 0.05, 0.1, 0.2, 0.3,
                                    0.5,    0.7,    0.8,   0.9,   0.95, 0.96, 0.99, 0.999, 1 - 1e-6, 1 - 1e-12};
    WorstCase worst("eps/M");
    for (double a : shapes) {
        for (double b : shapes) {
            std::vector<double> points = xs;
            const double mean = a / (a + b);
            points.push_back(mean);
            points.push_back(std::nextafter(mean, 1.0));
            if (1.0 / b < 0.95) {
                points.push_back(1.0 / b);
                points.push_back(std::nextafter(1.0 / b, 1.0));
            }
            for (double x : points) {
                const Real exact = Ibeta(a, b, x);
                if (exact < 1e-290L || FractionMayStopAtItsCap(a, b, x)) {
                    continue;
                }
                const double allowed = AllowedEps(a, b, x, exact);
                worst.Record(RelativeErrorEps(IncompleteBeta(a, b, x), exact) / allowed * 10.0, 10.0, Args(a, b, x));
            }
        }
    }
    ::testing::Test::RecordProperty("worst", worst.Report());
    EXPECT_TRUE(worst.Within()) << worst.Report();
}

// The continued fraction's cap of 300 iterations: at x just below a large
// mean with a small b it needs thousands, and stops short. This is the
// method's accuracy there, kept as it is; the check bounds it.
TEST(IncompleteBeta, MethodLimitNearOne)
{
    const double value = IncompleteBeta(1e4, 0.01, 0.999999);
    const double relative = static_cast<double>(std::fabs(value - Ibeta(1e4, 0.01, 0.999999)) / Ibeta(1e4, 0.01, 0.999999));
    EXPECT_LT(relative, 2e-3);
    EXPECT_GT(relative, 1e-4) << "the fraction converged: has its cap changed?";
}

TEST(IncompleteBetaInverse, KnownValues)
{
    const double x1 = IncompleteBetaInverse(2, 3, 0.5); // normal approximation start
    EXPECT_NEAR(x1, 0.38572756813238945, 1e-15);
    EXPECT_NEAR(IncompleteBeta(2, 3, x1), 0.5, 1e-15);
    const double x2 = IncompleteBetaInverse(5, 0.5, 0.05); // halving start
    EXPECT_NEAR(x2, 0.66824359932905, 1e-14);
    EXPECT_NEAR(IncompleteBeta(5, 0.5, x2), 0.05, 1e-15);

    EXPECT_EQ(IncompleteBetaInverse(2, 3, 0.0), 0.0);
    EXPECT_EQ(IncompleteBetaInverse(2, 3, 1.0), 1.0);
    EXPECT_EQ(IncompleteBetaInverse(2, 3, 1.5), 0.0); // above one gives 0, not 1
    EXPECT_EQ(IncompleteBetaInverse(2, 3, -0.5), 0.0);
}

// With a shape ≤ 0, I_x is 0 on both tails and the search's bracket climbs
// past 0.75 on each in turn; the tail switches are bounded, so it ends.
TEST(IncompleteBetaInverse, EndsWhenNoTailHasARoot)
{
    const double cases[][3] = {
        {0.0, 2.0, 0.3}, {-1.0, 2.0, 0.5}, {2.0, 0.0, 0.3}, {0.0, INFINITY, 4.9406564584124654e-324},
    };
    for (const auto& c : cases) {
        const double x = IncompleteBetaInverse(c[0], c[1], c[2]);
        EXPECT_FALSE(x >= 0.0 && x <= 1.0 && IncompleteBeta(c[0], c[1], x) == c[2]) << Args(c[0], c[1], c[2]);
    }
}

// The zone where the inverse's search cannot find the root. Its halving stage
// accepts a probe whose value is within a relative tolerance (1e-6, or 1e-4
// after the normal start) of the target. When the target is near 1, that
// accepts any probe whose value rounds to 1 once the complement is below about
// ten times the tolerance (measured: the residual is still within its bound at
// ten times, and 1.7 times over it at six times), and Newton, started at such a point deep in the
// tail, finds the integrand below 1e-300 and stops there. The search works on
// a target near 1 in two cases:
//  - the halving start (a ≤ 1 or b ≤ 1) keeps the target y as asked, so y
//    near 1 is solved directly;
//  - a tail switch (the bracket climbing above 0.75, i.e. the root of the
//    tail being solved lies there) turns a small target into its complement.
// See also StudentQuantile.BreakdownInTheFarTail.
bool InBreakdownZone(double a, double b, double y)
{
    const bool halvingStart = a <= 1.0 || b <= 1.0;
    const double tolerance = halvingStart ? 1e-6 : 1e-4;
    const double tail = std::fmin(y, 1.0 - y);
    if (tail >= 10.0 * tolerance) {
        return false;
    }
    if (halvingStart && y > 0.5) {
        return true;
    }
    // The tail first solved: y itself after the halving start, the smaller
    // one after the normal start.
    const Real root = boost::math::ibeta_inv(static_cast<Real>(a), static_cast<Real>(b), static_cast<Real>(y));
    const Real firstTailRoot = (y <= 0.5) ? root : 1 - root;
    return firstTailRoot > 0.75L;
}

// I_x(a, b) at x = IncompleteBetaInverse(a, b, y) gives back y, through both
// starts (halving from the mean when a or b ≤ 1, the normal approximation
// otherwise), tail switches and Newton. The inverse stops on steps of 128ε
// relative to x (256ε after a fallback), so the residual it allows is that
// step times x·I'(x), relative to y, plus the error of IncompleteBeta itself
// (AllowedEps). The worst measured residual is a small fraction of that bound:
// Newton's last step is usually far below the stopping threshold.
TEST(IncompleteBetaInverse, RoundTrip)
{
    const double shapes[] = {0.1, 0.5, 1.0, 1.5, 3.0, 10.0, 50.0, 400.0, 5000.0};
    std::vector<double> ys = LogSpace(1e-12, 0.5, 20);
    for (double q : LogSpace(1e-12, 0.5, 20)) {
        ys.push_back(1.0 - q);
    }
    WorstCase worst("of the bound");
    for (double a : shapes) {
        for (double b : shapes) {
            for (double y : ys) {
                if (InBreakdownZone(a, b, y)) {
                    continue;
                }
                const double x = IncompleteBetaInverse(a, b, y);
                const Real slope = boost::math::ibeta_derivative(static_cast<Real>(a), static_cast<Real>(b), static_cast<Real>(x));
                const double step = static_cast<double>(1.28e-13L * x * slope / y) / kEps;
                const double allowed = step + AllowedEps(a, b, x, static_cast<Real>(y));
                worst.Record(RelativeErrorEps(IncompleteBeta(a, b, x), y) / allowed, 1.0, Args(a, b, y));
            }
        }
    }
    ::testing::Test::RecordProperty("worst", worst.Report());
    EXPECT_TRUE(worst.Within()) << worst.Report();
}

} // namespace
} // namespace dornavo::stats
