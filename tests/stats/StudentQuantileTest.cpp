#include "stats/StudentQuantile.h"

#include "Reference.h"

#include <boost/math/distributions/students_t.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

namespace dornavo::stats {
namespace {

using testing::Args;
using testing::kEps;
using testing::LogSpace;
using testing::Real;
using testing::RelativeErrorEps;
using testing::WorstCase;

Real ExactQuantile(std::int32_t k, double p)
{
    return boost::math::quantile(boost::math::students_t_distribution<Real>(k), static_cast<Real>(p));
}

TEST(StudentQuantile, PublishedTables)
{
    struct Case {
        std::int32_t k;
        double p;
        double t; // tables, three significant digits
    };
    const Case cases[] = {
        {1, 0.975, 12.706}, {2, 0.975, 4.303}, {5, 0.975, 2.571}, {10, 0.975, 2.228},
        {30, 0.975, 2.042}, {5, 0.95, 2.015},  {10, 0.995, 3.169},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(StudentQuantile(c.k, c.p), c.t, 5e-4) << "k = " << c.k << ", p = " << c.p;
    }
}

TEST(StudentQuantile, CentralRegionAndItsBounds)
{
    EXPECT_NEAR(StudentQuantile(10, 0.6), 0.2601848, 1e-7);
    EXPECT_NEAR(StudentQuantile(10, 0.3), -0.5415280, 1e-7);
    // 0.75 and 0.25 are outside the central region (strict bounds): they go
    // through the tail form and still agree with each other and the tables.
    EXPECT_NEAR(StudentQuantile(3, 0.75), 0.7648923, 1e-7);
    EXPECT_EQ(StudentQuantile(3, 0.25), -StudentQuantile(3, 0.75));
    EXPECT_EQ(StudentQuantile(7, 0.2), -StudentQuantile(7, 0.8));
}

TEST(StudentQuantile, OutsideTheDomain)
{
    EXPECT_EQ(StudentQuantile(0, 0.975), 0.0); // n - 1 with n = 1
    EXPECT_EQ(StudentQuantile(-3, 0.975), 0.0);
    EXPECT_EQ(StudentQuantile(5, 0.5), 0.0);
    EXPECT_EQ(StudentQuantile(5, 0.0), 0.0);
    EXPECT_EQ(StudentQuantile(5, 1.0), 0.0);
    EXPECT_EQ(StudentQuantile(5, -0.2), 0.0);
    EXPECT_EQ(StudentQuantile(5, 1.2), 0.0);
}

// The quantiles at points the pages ask for, to the bit: the sizes are
// ceilings taken from them, so a change in any bit can change a page's answer
// and must be deliberate. Both branches of the prefactor (a + b below and
// above 171.6) and the central region.
TEST(StudentQuantile, KeepsEveryBitAtThePagesPoints)
{
    struct Case {
        std::int32_t k;
        double p;
        double t;
    };
    const Case cases[] = {
        {1, 0.975, 0x1.96993aacc4d1fp+3},     {12, 0.975, 0x1.16e356bbc352cp+1},
        {341, 0.975, 0x1.f789b74b7ca6dp+0},   {342, 0.975, 0x1.f7885fa208eb6p+0},
        {80000, 0.975, 0x1.f5c224a1343b1p+0}, {29, 0.95, 0x1.b2f9fd22b60a2p+0},
        {500, 0.995, 0x1.4af8258ba2e21p+1},   {10, 0.6, 0x1.0a6de45655d51p-2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StudentQuantile(c.k, c.p), c.t) << "k = " << c.k << ", p = " << c.p;
    }
}

// The bound the method allows on t, in eps.
//  - The inverse stops on a step below 128ε relative to its root z (256ε
//    after a fallback to halving). In the tails z = k/(k + t²), and t depends
//    on 1 - z: a relative change δ of z moves t by δ·(k + t²)/(2t²), which is
//    large when k is large beside t². In the central region
//    z = t²/(k + t²) and the factor is (k + t²)/(2k), about 1/2.
//  - IncompleteBeta's own relative error, a few ulps of ln Γ(k/2 + 1/2) (its
//    prefactor), moves t by that times the condition number of the quantile,
//    P/(t·f(t)) with P the tail probability inverted and f the density.
double AllowedEps(std::int32_t k, double p, Real t)
{
    constexpr double kFactor = 3.0; // see the grid test
    const boost::math::students_t_distribution<Real> dist(k);
    const double kd = k;
    const double t2 = static_cast<double>(t * t);
    const bool tails = !(p > 0.25 && p < 0.75);
    const double stop = 1.28e-13 / kEps * (tails ? (kd + t2) / (2.0 * t2) : (kd + t2) / (2.0 * kd));
    const Real probability = tails ? 1 - static_cast<Real>(p) : static_cast<Real>(p) - 0.5L;
    const double condition = static_cast<double>(probability / (t * boost::math::pdf(dist, t)));
    return kFactor * (stop + (1.0 + std::lgamma(0.5 * kd + 0.5)) * condition);
}

// The inverse's halving stage cannot find roots of I_z(k/2, 1/2) = 2(1 - p)
// above 0.75 (t² < k/3) when 2(1 - p) is below about ten times its tolerance
// of 1e-6: see BreakdownInTheFarTail.
bool InBreakdownZone(std::int32_t k, double p, Real t)
{
    return p >= 0.75 && 2.0 * (1.0 - p) < 1e-5 && t * t < k / 3.0L;
}

// t for k from 1 to 10^6 and p from 0.5 to 1 - 1e-9: the central region, its
// bound 0.75 on both sides, and the tails. Bound per point: AllowedEps, with a
// factor 3 over the two sources; the worst measured is 1.9 of them on this
// grid (2.6 on a denser one), at large k, where the step rule dominates.
TEST(StudentQuantile, AgreesWithTheReference)
{
    std::vector<std::int32_t> ks;
    for (double k : LogSpace(1.0, 1e6, 30)) {
        ks.push_back(static_cast<std::int32_t>(std::lround(k)));
    }
    for (std::int32_t k : {2, 3, 4, 5, 10, 30}) {
        ks.push_back(k);
    }
    std::vector<double> ps;
    for (double p = 0.5003; p < 0.99; p += 0.0097) {
        ps.push_back(p);
    }
    for (double q : LogSpace(1e-9, 1e-2, 25)) {
        ps.push_back(1.0 - q);
    }
    for (double p : {0.75, std::nextafter(0.75, 0.0), 0.95, 0.975, 0.995, 0.99995}) {
        ps.push_back(p);
    }

    WorstCase worst("eps");
    for (std::int32_t k : ks) {
        for (double p : ps) {
            const Real t = ExactQuantile(k, p);
            if (InBreakdownZone(k, p, t)) {
                continue;
            }
            worst.Record(RelativeErrorEps(StudentQuantile(k, p), t), AllowedEps(k, p, t), Args(k, p));
        }
    }
    ::testing::Test::RecordProperty("worst", worst.Report());
    EXPECT_TRUE(worst.Within()) << worst.Report();
}

// The search as built, pinned where it fails: for k = 10^6 and p = 1 - 1e-7
// the root z ≈ 0.99997 of I_z(k/2, 1/2) = 2e-7 lies above 0.75, so the halving
// stage switches to the other tail, whose target 1 - 2e-7 is within its
// relative tolerance of 1e-6 of the probe value 1; Newton then meets an
// integrand below 1e-300 at that probe and stops. The result is 258 for an
// exact 5.2. The pages never ask for p above 1 - 5e-5, where this cannot
// happen; a change here changes the algorithm and must be deliberate.
TEST(StudentQuantile, BreakdownInTheFarTail)
{
    EXPECT_NEAR(static_cast<double>(ExactQuantile(1000000, 1.0 - 1e-7)), 5.2, 0.01);
    EXPECT_NEAR(StudentQuantile(1000000, 1.0 - 1e-7), 258.2, 0.1);
    // Above ten times the tolerance the same k is fine.
    const double p = 1.0 - 1e-4;
    EXPECT_LE(RelativeErrorEps(StudentQuantile(1000000, p), ExactQuantile(1000000, p)),
              AllowedEps(1000000, p, ExactQuantile(1000000, p)));
}

} // namespace
} // namespace dornavo::stats
