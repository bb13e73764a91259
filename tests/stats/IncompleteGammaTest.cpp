#include "stats/IncompleteGamma.h"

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

TEST(IncompleteGamma, KnownValues)
{
    struct Case {
        double a, x;
        double q;           // Q(a, x)
        double toleranceEps; // relative
    };
    const Case cases[] = {
        {0.5, 3.841458820694124 / 2, 0.05, 24},  // χ² 5 % point, 1 df
        {0.5, 0.5, 0.31731050786291410, 8},
        {2, 3, 0.19914827347145577, 8},
        {10, 30, 7.1217508628155855e-6, 24},
        {1, 1, 0.36787944117144233, 4},          // e^-1, fraction at the shared boundary
    };
    for (const Case& c : cases) {
        const double q = IncompleteGammaComplement(c.a, c.x);
        EXPECT_LE(RelativeErrorEps(q, c.q), c.toleranceEps) << Args(c.a, c.x) << ": " << q;
    }
    EXPECT_LE(RelativeErrorEps(IncompleteGamma(1, 1), 0.63212055882855768), 4); // series at the same point
    EXPECT_LE(RelativeErrorEps(IncompleteGamma(5, 1), 0.0036598468273437123), 4);
}

TEST(IncompleteGamma, UnderflowAndOutsideTheDomain)
{
    EXPECT_EQ(IncompleteGammaComplement(1, 800), 0.0); // exponent below -709.78
    EXPECT_EQ(IncompleteGamma(1, 800), 1.0);
    EXPECT_EQ(IncompleteGamma(800, 1), 0.0);
    EXPECT_EQ(IncompleteGammaComplement(800, 1), 1.0);

    EXPECT_EQ(IncompleteGammaComplement(2, 0), 1.0);
    EXPECT_EQ(IncompleteGammaComplement(0, 2), 1.0);
    EXPECT_EQ(IncompleteGammaComplement(2, -1), 1.0);
    EXPECT_EQ(IncompleteGamma(2, 0), 0.0);
    EXPECT_EQ(IncompleteGamma(0, 2), 0.0);
    EXPECT_EQ(IncompleteGamma(1, -1), 0.0);
}

// From a ≥ 2^53 on the series' index a + n no longer advances; at x = a its
// term would stay at 1 forever. The series stops when its term stops
// shrinking, so these calls end (their values carry no digits).
TEST(IncompleteGamma, EndsWhereTheSeriesIndexFreezes)
{
    const double big = std::numeric_limits<double>::max();
    for (double a : {1e300, big, 9007199254740992.0 * 4}) {
        const double p = IncompleteGamma(a, a);
        const double q = IncompleteGammaComplement(a, a);
        EXPECT_FALSE(std::isinf(p)) << "a = " << a;
        EXPECT_FALSE(std::isinf(q)) << "a = " << a;
    }
}

// The bound the method allows, in eps: the prefactor exp(a ln x - x - ln Γ(a))
// carries a few ulps of its largest term, so the bound scales with
// M = 1 + |a ln x| + x + |ln Γ(a)|, perTerm eps per unit of the expansion that
// computed it. A result formed as one minus the other routine's value carries
// that value's error, times other/result.
double ScaleM(double a, double x)
{
    return 1.0 + std::fabs(a * std::log(x)) + x + std::fabs(std::lgamma(a));
}

double ComplementAmplification(Real result, Real other)
{
    return std::fmax(1.0, static_cast<double>(other / result));
}

std::vector<double> Points(double a)
{
    std::vector<double> xs;
    for (double f : LogSpace(1e-3, 1e3, 25)) {
        xs.push_back(a * f);
    }
    for (double x : LogSpace(1e-10, 800.0, 15)) {
        xs.push_back(x);
    }
    for (double s : {1.0, a}) { // the hand-over boundaries, both sides
        xs.push_back(std::nextafter(s, 0.0));
        xs.push_back(s);
        xs.push_back(std::nextafter(s, 1e300));
    }
    return xs;
}

// P and Q for a from 0.01 to 10^4 and x across both expansions' regions.
// The fraction (Q): 14 eps per unit of M; the worst measured is 12.4, just
// above x = 1 with a ≈ 0.5, where the fraction converges slowly and stops on a
// relative change of 1e-15 while the terms still to come add up to a few
// times that. The series (P): 4 eps per unit of M; the worst measured is 3.5.
TEST(IncompleteGamma, AgreesWithTheReference)
{
    constexpr double kFractionPerTerm = 14.0;
    constexpr double kSeriesPerTerm = 4.0;
    WorstCase worstQ("eps");
    WorstCase worstP("eps");
    WorstCase worstSum;
    for (double a : LogSpace(0.01, 1e4, 40)) {
        for (double x : Points(a)) {
            const Real q = boost::math::gamma_q(static_cast<Real>(a), static_cast<Real>(x));
            const Real p = boost::math::gamma_p(static_cast<Real>(a), static_cast<Real>(x));
            const double ours_q = IncompleteGammaComplement(a, x);
            const double ours_p = IncompleteGamma(a, x);
            const double m = ScaleM(a, x);
            const bool seriesRegion = x < 1.0 || x < a;   // Q = 1 - P there
            const bool fractionRegion = x > 1.0 && x > a; // P = 1 - Q there
            if (q > 1e-290L) {
                const double allowed = seriesRegion ? kSeriesPerTerm * m * ComplementAmplification(q, p)
                                                    : kFractionPerTerm * m;
                worstQ.Record(RelativeErrorEps(ours_q, q), allowed, Args(a, x));
            }
            if (p > 1e-290L) {
                const double allowed = fractionRegion ? kFractionPerTerm * m * ComplementAmplification(p, q)
                                                      : kSeriesPerTerm * m;
                worstP.Record(RelativeErrorEps(ours_p, p), allowed, Args(a, x));
            }
            // P + Q = 1: to within an ulp where one is one minus the other;
            // where neither hands over (x = 1 with a ≤ 1, x = a ≥ 1) each
            // carries its own error.
            const double sum = std::fabs((ours_p + ours_q) - 1.0) / kEps;
            const double sumAllowed = (seriesRegion || fractionRegion) ? 1.0 : (kSeriesPerTerm + kFractionPerTerm) * m;
            worstSum.Record(sum, sumAllowed, Args(a, x));
        }
    }
    ::testing::Test::RecordProperty("worstQ", worstQ.Report());
    ::testing::Test::RecordProperty("worstP", worstP.Report());
    ::testing::Test::RecordProperty("worstSum", worstSum.Report());
    EXPECT_TRUE(worstQ.Within()) << "Q: " << worstQ.Report();
    EXPECT_TRUE(worstP.Within()) << "P: " << worstP.Report();
    EXPECT_TRUE(worstSum.Within()) << "P + Q - 1: " << worstSum.Report();
}

} // namespace
} // namespace dornavo::stats
