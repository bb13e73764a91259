#include "stats/Intervals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

namespace dornavo::stats {
namespace {

struct ProportionCase {
    double successes;
    std::int32_t n;
    double risk; // alpha for Clopper-Pearson, z for Wilson
    double lower;
    double upper;
};

// R 4: binom.test(x, n, conf.level = 1 - alpha)$conf.int, printed with %.10f.
TEST(ClopperPearsonInterval, AgreesWithBinomTest)
{
    const ProportionCase cases[] = {
        {0, 10, 0.05, 0.0000000000, 0.3084971078},   {10, 10, 0.05, 0.6915028922, 1.0000000000},
        {0, 1, 0.05, 0.0000000000, 0.9750000000},    {1, 1, 0.05, 0.0250000000, 1.0000000000},
        {3, 10, 0.05, 0.0667395112, 0.6524528501},   {1, 20, 0.01, 0.0002505957, 0.3171417348},
        {99, 100, 0.05, 0.9455406146, 0.9997468540}, {267, 270, 0.1, 0.9715346770, 0.9969648534},
        {5, 50, 0.001, 0.0130967069, 0.3074455258},
    };
    for (const ProportionCase& c : cases) {
        const Interval ci = ClopperPearsonInterval(c.successes / c.n, c.n, c.risk);
        EXPECT_NEAR(ci.lower, c.lower, 1e-9) << c.successes << "/" << c.n << " alpha " << c.risk;
        EXPECT_NEAR(ci.upper, c.upper, 1e-9) << c.successes << "/" << c.n << " alpha " << c.risk;
    }
    // 0 and n successes give the bounds 0 and 1 themselves.
    EXPECT_EQ(ClopperPearsonInterval(0.0, 10, 0.05).lower, 0.0);
    EXPECT_EQ(ClopperPearsonInterval(1.0, 10, 0.05).upper, 1.0);
}

// R 4: prop.test(x, n, conf.level = 1 - alpha, correct = FALSE)$conf.int,
// z = qnorm(1 - alpha/2) printed with %.17g.
TEST(WilsonInterval, AgreesWithPropTestWithoutCorrection)
{
    const ProportionCase cases[] = {
        {0, 10, 1.9599639845400536, 0.0000000000, 0.2775327999},
        {10, 10, 1.9599639845400536, 0.7224672001, 1.0000000000},
        {0, 1, 1.9599639845400536, 0.0000000000, 0.7934506856},
        {1, 1, 1.9599639845400536, 0.2065493144, 1.0000000000},
        {3, 10, 1.9599639845400536, 0.1077912674, 0.6032218525},
        {1, 20, 2.5758293035488999, 0.0058977491, 0.3182971119},
        {99, 100, 1.9599639845400536, 0.9455138038, 0.9982325679},
        {267, 270, 1.6448536269514715, 0.9725261617, 0.9955509689},
        {50, 100, 1.9599639845400536, 0.4038315304, 0.5961684696},
    };
    for (const ProportionCase& c : cases) {
        const Interval ci = WilsonInterval(c.successes / c.n, c.n, c.risk);
        EXPECT_NEAR(ci.lower, c.lower, 1e-9) << c.successes << "/" << c.n;
        EXPECT_NEAR(ci.upper, c.upper, 1e-9) << c.successes << "/" << c.n;
    }
}

TEST(ProportionIntervals, OutsideTheDomainGiveNoInterval)
{
    for (const Interval ci : {WilsonInterval(0.5, 0, 1.96), WilsonInterval(-0.1, 10, 1.96),
                              ClopperPearsonInterval(1.5, 10, 0.05), ClopperPearsonInterval(0.5, 10, 0.0),
                              ClopperPearsonInterval(0.5, -3, 0.05)}) {
        EXPECT_EQ(ci.lower, 0.0);
        EXPECT_EQ(ci.upper, 0.0);
    }
}

TEST(NarrowAround, ScalesEachSideByTheFactor)
{
    const Interval narrowed = NarrowAround({0.1, 0.7}, 0.3, 0.5);
    EXPECT_DOUBLE_EQ(narrowed.lower, 0.2);
    EXPECT_DOUBLE_EQ(narrowed.upper, 0.5);
    const Interval whole = NarrowAround({0.1, 0.7}, 0.3, 0.0); // n = N: no uncertainty left
    EXPECT_DOUBLE_EQ(whole.lower, 0.3);
    EXPECT_DOUBLE_EQ(whole.upper, 0.3);
}

// Newcombe, R. G. (1998), Interval estimation for the difference between
// independent proportions: comparison of eleven methods, Statistics in
// Medicine 17, 873-890, Table II, method 10 (four decimals, all agree). The ten-digit
// values were recomputed in R 4 from the Wilson bounds of
// prop.test(x, n, correct = FALSE): with p = x/n, a = w(x1, n1), b = w(x2, n2),
//   d - sqrt((p1 - a[1])^2 + (b[2] - p2)^2), d + sqrt((a[2] - p1)^2 + (p2 - b[1])^2).
TEST(NewcombeInterval, AgreesWithPublishedTableAndR)
{
    struct Case {
        int x1, n1, x2, n2;
        double lower, upper;
    };
    const Case cases[] = {
        {56, 70, 48, 80, 0.0524314724, 0.3338726540}, {9, 10, 3, 10, 0.1705227239, 0.8090179735},
        {6, 7, 2, 7, 0.0582279275, 0.8062496375},     {5, 56, 0, 29, -0.0381371479, 0.1925600139},
        {0, 10, 0, 20, -0.1611251581, 0.2775327999},  {0, 10, 0, 10, -0.2775327999, 0.2775327999},
        {10, 10, 0, 20, 0.6790860371, 1.0000000000},  {10, 10, 0, 10, 0.6075093504, 1.0000000000},
        {1, 1, 0, 1, -0.1221087207, 1.0000000000},
    };
    const double z = 1.9599639845400536; // qnorm(0.975)
    for (const Case& c : cases) {
        const Interval ci = NewcombeInterval(static_cast<double>(c.x1) / c.n1, c.n1,
                                             static_cast<double>(c.x2) / c.n2, c.n2, z);
        EXPECT_NEAR(ci.lower, c.lower, 1e-9) << c.x1 << "/" << c.n1 << " - " << c.x2 << "/" << c.n2;
        EXPECT_NEAR(ci.upper, c.upper, 1e-9) << c.x1 << "/" << c.n1 << " - " << c.x2 << "/" << c.n2;
    }
}

// R 4: qt(p, df), printed with %.15g.
TEST(StudentQuantileReal, AgreesWithQt)
{
    struct Case {
        double df, p, t;
    };
    const Case cases[] = {
        {2.5, 0.975, 3.57465484200369}, {7.3, 0.995, 3.45103165562218}, {1e6, 0.95, 1.64485515072204},
        {0.5, 0.975, 164.557673480494}, {12.25, 0.025, -2.17389138839206},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(StudentQuantileReal(c.df, c.p), c.t, 1e-9 * std::fabs(c.t)) << c.df << ", " << c.p;
    }
    EXPECT_EQ(StudentQuantileReal(0.0, 0.975), 0.0);
    EXPECT_EQ(StudentQuantileReal(5.0, 1.0), 0.0);
}

// R 4, with x <- c(2.1, 3.4, 1.9, 5.6, 4.2), y <- c(1.2, 0.8, 2.9, 1.1, 1.5, 0.7, 2.2):
// t.test(x)$conf.int, t.test(x, conf.level = 0.99)$conf.int, and Welch's
// t.test(x, y): parameter 5.5606118934191, conf.int; mean(x) = 3.44,
// sd(x) = 1.53394915169963, mean(y) = 1.48571428571429, sd(y) = 0.79880863671798;
// t.test(c(5, 7))$conf.int for n = 2.
TEST(StudentIntervals, AgreeWithTTest)
{
    const double meanX = 3.44, sdX = 1.53394915169963, meanY = 1.48571428571429, sdY = 0.79880863671798;
    const double half95 = StudentQuantileReal(4.0, 0.975) * sdX / std::sqrt(5.0);
    EXPECT_NEAR(meanX - half95, 1.53535056325937, 1e-9);
    EXPECT_NEAR(meanX + half95, 5.34464943674063, 1e-9);
    const double half99 = StudentQuantileReal(4.0, 0.995) * sdX / std::sqrt(5.0);
    EXPECT_NEAR(meanX - half99, 0.281577495265311, 1e-9);

    const double v1 = sdX * sdX / 5.0;
    const double v2 = sdY * sdY / 7.0;
    const double df = WelchDegreesOfFreedom(v1, 5, v2, 7);
    EXPECT_NEAR(df, 5.5606118934191, 1e-9);
    const double halfWelch = StudentQuantileReal(df, 0.975) * std::sqrt(v1 + v2);
    EXPECT_NEAR(meanX - meanY - halfWelch, 0.0846075070029712, 1e-9);
    EXPECT_NEAR(meanX - meanY + halfWelch, 3.82396392156846, 1e-9);

    const double halfTwo = StudentQuantileReal(1.0, 0.975) * std::sqrt(2.0) / std::sqrt(2.0);
    EXPECT_NEAR(6.0 - halfTwo, -6.70620473617469, 1e-9);

    EXPECT_EQ(WelchDegreesOfFreedom(0.0, 5, 0.0, 7), 0.0);
    EXPECT_EQ(WelchDegreesOfFreedom(1.0, 1, 1.0, 7), 0.0);
    // Huge variances: scaled before squaring, the result stays finite.
    EXPECT_NEAR(WelchDegreesOfFreedom(1e300, 11, 1e300, 11), 20.0, 1e-12);
}

} // namespace
} // namespace dornavo::stats
