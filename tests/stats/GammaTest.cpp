#include "stats/Gamma.h"

#include "Reference.h"

#include <boost/math/special_functions/gamma.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace dornavo::stats {
namespace {

using testing::Args;
using testing::kEps;
using testing::LogSpace;
using testing::Real;
using testing::RelativeErrorEps;
using testing::WorstCase;

constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(GammaFunction, KnownValues)
{
    struct Case {
        double x;
        double expected;
        double toleranceEps; // relative
    };
    const Case cases[] = {
        {1.0, 1.0, 0},
        {2.0, 1.0, 0},
        {3.0, 2.0, 0},
        {10.0, 362880.0, 0},                          // 9!, product of the recurrence
        {0.5, 1.7724538509055160273, 1},              // √π
        {4.5, 11.631728396567448929, 2},
        {33.0, 2.6313083693369353017e35, 2},          // last point of the recurrence
        {34.0, 8.6833176188118864956e36, 2},          // first point of Stirling
        {150.0, 3.8089226376305697e260, 2},           // split power above 143.01608
        {171.0, 7.257415615307998967e306, 3},
        {1e-10, 9999999999.4227843351, 1},            // small-argument form
        {-1e-10, -10000000000.577215665, 1},
        {-0.5, -3.5449077018110320546, 2},            // -2√π
        {-35.5, 5.0848001980288367e-41, 4},           // reflection
    };
    for (const Case& c : cases) {
        const double value = GammaFunction(c.x);
        EXPECT_LE(RelativeErrorEps(value, c.expected), c.toleranceEps) << "x = " << c.x << ": " << value;
    }
}

TEST(GammaFunction, PolesGiveInfinities)
{
    EXPECT_EQ(GammaFunction(0.0), kInf);
    EXPECT_EQ(GammaFunction(-1.0), -kInf);
    EXPECT_EQ(GammaFunction(-2.0), kInf);
    EXPECT_TRUE(std::isinf(GammaFunction(-40.0)));
    EXPECT_FALSE(std::isfinite(GammaFunction(172.0)));
}

// The reflections take the nearest integer and the parity of floor(-x) in
// double, so that arguments beyond 2^31 in magnitude, where a conversion to a
// 32-bit integer would not exist, stay defined.
TEST(GammaReflection, SignAndLargeArguments)
{
    // Between 171.6 and about 700 Γ(x) underflows to a zero that keeps the
    // sign rule: negative when floor(-x) is even.
    EXPECT_TRUE(std::signbit(GammaFunction(-200.5)));
    EXPECT_FALSE(std::signbit(GammaFunction(-201.5)));
    EXPECT_EQ(GammaFunction(-200.5), 0.0);
    // Further out Stirling's e^x and power both overflow: not a number, no trap.
    EXPECT_TRUE(std::isnan(GammaFunction(-4294967297.5)));
    EXPECT_TRUE(std::isnan(GammaFunction(-kInf)));

    // ln|Γ| stays finite there and must match the reference.
    for (double x : {-34.5, -35.25, -1000.75, -4294967296.5, -4294967297.25, -1e12 - 0.5}) {
        const Real exact = boost::math::lgamma(static_cast<Real>(x));
        EXPECT_LE(RelativeErrorEps(LogGamma(x), exact), 4) << "x = " << x;
    }
    EXPECT_EQ(LogGamma(-1e300), kInf); // every double this large is an integer: a pole
}

std::vector<double> PositiveGrid()
{
    std::vector<double> xs = LogSpace(1e-12, 171.0, 3000);
    for (double x = 0.5; x < 4.0; x += 0.0013) { // the zeros of ln Γ and [2, 3)
        xs.push_back(x);
    }
    for (double s : {1e-9, 1.0, 2.0, 3.0, 13.0, 33.0, 143.01608, 1000.0}) {
        xs.push_back(std::nextafter(s, 0.0));
        xs.push_back(s);
        xs.push_back(std::nextafter(s, kInf));
    }
    return xs;
}

// Γ on (0, 171] through the small-argument form, the recurrence onto [2, 3),
// Stirling above 33 and its split power above 143.01608. Tolerance 3 eps: the
// worst measured is 2.6 eps, near the top of the recurrence (x ≈ 21), where
// each of its steps has rounded once.
TEST(GammaFunction, AgreesWithTheReference)
{
    constexpr double kTolerance = 3.0; // eps
    WorstCase worst;
    for (double x : PositiveGrid()) {
        if (x > 171.0) {
            continue;
        }
        worst.Record(RelativeErrorEps(GammaFunction(x), boost::math::tgamma(static_cast<Real>(x))), kTolerance, Args(x));
    }
    ::testing::Test::RecordProperty("worst", worst.Report());
    EXPECT_TRUE(worst.Within()) << worst.Report();
}

TEST(LogGamma, KnownValues)
{
    EXPECT_EQ(LogGamma(1.0), 0.0);
    EXPECT_EQ(LogGamma(2.0), 0.0);
    EXPECT_EQ(LogGamma(3.0), std::log(2.0));
    struct Case {
        double x;
        double expected;
        double toleranceEps; // relative
    };
    const Case cases[] = {
        {0.5, 0.57236494292470008707, 2},       // ln √π
        {12.9, 19.735015850713005, 2},          // rational form, 10 steps down
        {13.0, 19.987214495661886150, 2},       // ln 12!, Stirling series
        {100.0, 359.13420536957539878, 2},      // ln 99!
        {1000.0, 5905.2204232091812118, 2},     // ln 999!, short series
        {2e8, 3622765576.2644868, 2},           // no series
        {-0.5, 1.2655121234846453965, 2},       // ln 2√π
        {-35.5, -92.779733076450356, 4},        // reflection
    };
    for (const Case& c : cases) {
        const double value = LogGamma(c.x);
        EXPECT_LE(RelativeErrorEps(value, c.expected), c.toleranceEps) << "x = " << c.x << ": " << value;
    }
    EXPECT_EQ(LogGamma(0.0), kInf);
    EXPECT_EQ(LogGamma(-1.0), kInf);
    EXPECT_EQ(LogGamma(-40.0), kInf);
}

// ln Γ on (0, 171] through the recurrence, the rational form on [2, 3) and
// Stirling's series from 13. Near the zeros at 1 and 2 a relative error means
// nothing, so the error is measured against max(1, |ln Γ|): absolute below 1,
// relative above. Tolerance 2 eps: the worst measured is 1.5 eps, in the
// Stirling series (x ≈ 117), from the rounding of (x - 1/2)·ln x - x.
TEST(LogGamma, AgreesWithTheReference)
{
    constexpr double kTolerance = 2.0; // eps
    WorstCase worst;
    for (double x : PositiveGrid()) {
        if (x > 171.0) {
            continue;
        }
        const Real exact = boost::math::lgamma(static_cast<Real>(x));
        const Real scale = std::fmax(1.0L, std::fabs(exact));
        const double error = static_cast<double>(std::fabs(LogGamma(x) - exact) / scale) / kEps;
        worst.Record(error, kTolerance, Args(x));
    }
    ::testing::Test::RecordProperty("worst", worst.Report());
    EXPECT_TRUE(worst.Within()) << worst.Report();
}

} // namespace
} // namespace dornavo::stats
