#include "stats/Normal.h"

#include "Reference.h"

#include <boost/math/distributions/normal.hpp>
#include <gtest/gtest.h>

#include <cmath>

namespace dornavo::stats {
namespace {

using testing::Args;
using testing::LogSpace;
using testing::Real;
using testing::RelativeErrorEps;
using testing::WorstCase;

const boost::math::normal_distribution<Real> kStandardNormal;

Real Phi(double x) { return boost::math::cdf(kStandardNormal, static_cast<Real>(x)); }

// The largest absolute error of the seven-digit A&S 26.2.17 polynomial over the
// real line, measured: 2.1e-7 near |x| = 0.058 (1.5e-7 at 0 itself). The
// method is no better than this, so neither is anything built on it.
constexpr double kCdfAbsoluteError = 2.2e-7;

TEST(NormalCdf, KnownValues)
{
    // 0: the five b's sum to 1.2533137, so Φ(0) comes out 1.5e-7 high.
    EXPECT_NEAR(NormalCdf(0.0), 0.5 + 1.5e-7, 1e-9);
    EXPECT_GT(NormalCdf(1.96), 0.9750021048517795);
    EXPECT_NEAR(NormalCdf(1.96), 0.9750021048517795, 2e-6);
    EXPECT_EQ(NormalCdf(-1.96), 1.0 - NormalCdf(1.96));
    EXPECT_EQ(NormalCdf(-0.0), NormalCdf(0.0)); // -0 takes the right-hand branch
    EXPECT_EQ(NormalCdf(100.0), 1.0);
    EXPECT_EQ(NormalCdf(8.3), 1.0);
    EXPECT_LT(NormalCdf(8.2), 1.0);
    EXPECT_EQ(NormalCdf(-40.0), 0.0);
}

TEST(NormalCdf, AbsoluteErrorIsThatOfThePolynomial)
{
    WorstCase worst("absolute");
    for (double x = -10.0; x <= 10.0; x += 0.0007) {
        const double error = static_cast<double>(std::fabs(NormalCdf(x) - Phi(x)));
        worst.Record(error, kCdfAbsoluteError, Args(x));
    }
    ::testing::Test::RecordProperty("worst", worst.Report());
    EXPECT_TRUE(worst.Within()) << worst.Report();
}

TEST(NormalQuantile, KnownValues)
{
    struct Case {
        double p;
        double expected; // the deviate NormalCdf gives, not the exact one
        double tolerance;
    };
    const Case cases[] = {
        {0.975, 1.96, 5e-5},
        {0.95, 1.64485, 1e-5},
        {0.9, 1.28155, 1e-5},
        {0.8, 0.84162, 1e-5},
        {0.999999, 4.7537, 1e-4},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(NormalQuantile(c.p), c.expected, c.tolerance) << "p = " << c.p;
    }
    // The bias the pages inherit: about 1.3e-6 below the exact 1.959963984540054.
    EXPECT_NEAR(NormalQuantile(0.975) - 1.959963984540054, -1.256e-6, 2e-8);
    EXPECT_EQ(NormalQuantile(-0.975), -NormalQuantile(0.975));
}

// The deviates of the pages' usual levels, to the bit (the bias above
// included): the sizes are ceilings taken from them.
TEST(NormalQuantile, KeepsEveryBitAtThePagesLevels)
{
    const struct {
        double p;
        double z;
    } cases[] = {
        {0.9, 0x1.4813c7fc0613p+0},
        {0.95, 0x1.a5151cc8ee86ep+0},
        {0.975, 0x1.f5c01e0bf0dbcp+0},
        {0.995, 0x1.49b4d70b6214ep+1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NormalQuantile(c.p), c.z) << "p = " << c.p;
    }
}

TEST(NormalQuantile, OutsideTheUpperHalf)
{
    const double floorValue = 100.0 * std::ldexp(1.0, -101);
    EXPECT_EQ(NormalQuantile(0.5), floorValue);
    EXPECT_EQ(NormalQuantile(0.3), floorValue);
    EXPECT_EQ(NormalQuantile(0.0), floorValue);
    EXPECT_EQ(NormalQuantile(-0.3), -floorValue);
    EXPECT_EQ(NormalQuantile(1.0), 100.0);
    EXPECT_EQ(NormalQuantile(1.5), 100.0);
    EXPECT_EQ(NormalQuantile(-1.5), 100.0); // positive whatever the sign
}

// The bisection inverts NormalCdf exactly (to the last bits), so the deviate it
// returns satisfies Φ(z) = p only to within the polynomial's absolute error.
// That is the bound the method allows; the error on the deviate itself is that
// divided by the density, about 1.3e-6 at 0.975 and larger in the tails.
TEST(NormalQuantile, InvertsThePolynomialCdf)
{
    WorstCase worst("absolute");
    for (double p = NormalCdf(0.0) + 1e-12; p < 1.0 - 1e-12; p += (1.0 - p) * 2e-3) {
        const double z = NormalQuantile(p);
        worst.Record(static_cast<double>(std::fabs(Phi(z) - p)), kCdfAbsoluteError, Args(p));
    }
    ::testing::Test::RecordProperty("worst", worst.Report());
    EXPECT_TRUE(worst.Within()) << worst.Report();
}

TEST(NormalQuantileRational, KnownValues)
{
    EXPECT_NEAR(NormalQuantileRational(0.975), 1.959963984540054, 4 * testing::kEps * 1.96);
    EXPECT_EQ(NormalQuantileRational(0.025), -1.9599639845400545);
    EXPECT_EQ(NormalQuantileRational(0.5), 0.0);
    EXPECT_NEAR(NormalQuantileRational(1e-20), -9.262340089798408, 1e-14); // far tail, r ≥ 8
    EXPECT_EQ(NormalQuantileRational(0.0), -1e300);
    EXPECT_EQ(NormalQuantileRational(-1.0), -1e300);
    EXPECT_EQ(NormalQuantileRational(1.0), 1e300);
    EXPECT_EQ(NormalQuantileRational(2.0), 1e300);
}

// Against the exact quantile on (1e-300, 1 - 1e-16), through the three ranges,
// both switch points e^-2 and 1 - e^-2 and the far-tail switch at v = e^-32.
// Tolerance 3 eps: the worst measured is 2.9 eps, in the central range just
// above e^-2, from the rounding of u + u·s·P0/Q0 and the scaling by √(2π).
TEST(NormalQuantileRational, AgreesWithTheExactQuantile)
{
    constexpr double kTolerance = 3.0; // eps
    std::vector<double> ps = LogSpace(1e-300, 0.1, 1500);
    for (double p = 0.1; p < 0.9; p += 0.0007) {
        ps.push_back(p);
    }
    for (double q : LogSpace(1e-16, 0.1, 500)) {
        ps.push_back(1.0 - q);
    }
    const double e2 = 0.1353352832366127;
    const double e32 = std::exp(-32.0);
    for (double s : {e2, 1.0 - e2, e32}) {
        ps.push_back(std::nextafter(s, 0.0));
        ps.push_back(s);
        ps.push_back(std::nextafter(s, 1.0));
    }
    WorstCase worst;
    for (double p : ps) {
        const Real exact = boost::math::quantile(kStandardNormal, static_cast<Real>(p));
        worst.Record(RelativeErrorEps(NormalQuantileRational(p), exact), kTolerance, Args(p));
    }
    ::testing::Test::RecordProperty("worst", worst.Report());
    EXPECT_TRUE(worst.Within()) << worst.Report();
}

} // namespace
} // namespace dornavo::stats
