// The exact check of a computed group: the inputs and sizes it reads from the
// outcome, the figure it judges against which promise, and the sizes that
// keep it. The figures at the page's sizes come from R (the commands are
// those of tests/stats/ExactPowerTest.cpp, at the sizes the page gives):
//   bpow(354, .01, .03, .01, FALSE) = 0.619731685414096, 0.00339730823543147
//   bpow(490, .01, .03, .01, FALSE) = 0.798593052481446 (below 0.8)
//   bpow(491, .01, .03, .01, FALSE) = 0.800736030058031
//   p2(122, .15, .2, .05, TRUE) = 0.87993938315481 (incidence 2, defaults:
//                                       n 122 events; size exactly α)
//   p3(255, .15, .2, .05, TRUE) = 0.900648307585995, p3(254, ...) = 0.899529396084968
//                                       (incidence 3, defaults: the page's 260 holds,
//                                       255 events per population keep 0.9)
//   (p2, p3: tests/stats/ExactPowerTest.cpp, gamma and F distributions)
//   g4(36, .5, 2, 1, .05, TRUE) = 0.929221465787962, 0.040691866769686
//                                       (incidence 4, λ 0.5 and 2 over T = 1: n 36), with
//   pi_ <- function(l,T) 1 - (1-exp(-l*T))/(l*T)   # an event before the end, entry even over T
//   g4 <- function(n,l1,l2,T,a,two){ e1<-n*pi_(l1,T); e2<-n*pi_(l2,T); cond(e1,e2,e1/l1,e2/l2,a,two) }
//   (cond: poisson.test over every pair of counts, tests/stats/ExactPowerTest.cpp)
//   power.t.test(n=3, delta=2, sd=1, type="one.sample", strict=TRUE)$power = 0.470749431279045
//                                       (mean 2, an effect of 2: n 3)
//   fp(188, 188, 0.3*2/(1+0.3), 0.3, .05) = 0.880251396758094 (case-control 2, odds ratio 2: 188 and 188), with
//   fp <- function(n1,n2,p1,p2,a){ s <- 0; for (x1 in 0:n1) { w1 <- dbinom(x1,n1,p1)
//     if (w1 < 1e-16) next; for (x2 in 0:n2) { w <- w1*dbinom(x2,n2,p2); if (w < 1e-18) next
//     if (fisher.test(matrix(c(x1,n1-x1,x2,n2-x2),2))$p.value <= a) s <- s + w } }; s }
#include <gtest/gtest.h>

#include "calc/ExactCheck.h"
#include "calc/Scenario.h"
#include "stats/ExactPower.h"

namespace dornavo::calc {
namespace {

constexpr double kTolerance = 1e-6;

std::optional<ExactCheck> CheckOf(const Calculation& calculation)
{
    return CheckExactly(calculation, Calculate(calculation));
}

const ExactCheck::Figure* FigureOf(const ExactCheck& check, const std::string& name)
{
    for (const ExactCheck::Figure& figure : check.figures)
        if (figure.name == name) return &figure;
    return nullptr;
}

TEST(CalcExact, FiguresAtThePagesSizes)
{
    struct Case {
        Calculation calculation;
        std::string test;
        double promise, value;
        bool holds;
        std::string figure; // a second figure, with its value
        double figureValue;
    };
    const Case cases[] = {
        {{"proportion", 2, {{"testedProportion2", "0.01"}, {"estimatedProportion2", "0.03"}, {"errorRisk2", "0.01"},
                            {"testType2", "0"}, {"power2", "0.8"}}},
         "binomial", 0.8, 0.619731685414096, false, "size", 0.00339730823543147},
        {{"incidence", 2, {}}, "rate-events", 0.9, 0.87993938315481, false, "size", 0.05},
        {{"incidence", 4, {{"firstRate4", "0.5"}, {"secondRate4", "2"}, {"duration4", "1"}}}, "conditional-poisson", 0.9,
         0.929221465787962, true, "size", 0.040691866769686},
        {{"mean", 2, {{"estimatedMean2", "3"}}}, "t", 0.9, 0.470749431279045, false, "size", 0.05},
        {{"case-control", 2, {{"exposureAmongControls2", "0.3"}}}, "fisher", 0.9, 0.880251396758094, false, "fisherPower", 0.880251396758094},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.calculation.page + " " + std::to_string(c.calculation.group));
        const std::optional<ExactCheck> check = CheckOf(c.calculation);
        ASSERT_TRUE(check);
        EXPECT_EQ(check->test, c.test);
        EXPECT_DOUBLE_EQ(check->promise, c.promise);
        EXPECT_NEAR(check->value, c.value, kTolerance);
        EXPECT_EQ(check->holds, c.holds);
        EXPECT_TRUE(check->exact);
        const ExactCheck::Figure* figure = FigureOf(*check, c.figure);
        ASSERT_NE(figure, nullptr);
        EXPECT_NEAR(figure->value, c.figureValue, kTolerance);
    }
}

TEST(CalcExact, SizesThatKeepThePromise)
{
    // The binomial test's sawtooth: 491 is the first size from which the
    // power stays at 0.8 (490 falls short, by R above).
    const std::optional<ExactCheck> one = CheckOf({"proportion", 2,
        {{"testedProportion2", "0.01"}, {"estimatedProportion2", "0.03"}, {"errorRisk2", "0.01"}, {"testType2", "0"},
         {"power2", "0.8"}}});
    ASSERT_TRUE(one);
    ASSERT_EQ(one->sizes.size(), 1u);
    EXPECT_EQ(one->sizes[0].field, "sampleSize2");
    EXPECT_EQ(one->sizes[0].page, 354);
    EXPECT_EQ(one->sizes[0].keeps, 491);

    // Two groups in the page's ratio: 2 controls per case.
    const std::optional<ExactCheck> two = CheckOf({"case-control", 2,
        {{"exposureAmongControls2", "0.3"}, {"ratioList2", "2"}}});
    ASSERT_TRUE(two);
    ASSERT_EQ(two->sizes.size(), 2u);
    EXPECT_EQ(two->sizes[0].field, "casesResult2");
    EXPECT_EQ(two->sizes[1].field, "controlsResult2");
    EXPECT_EQ(two->sizes[1].page, 2 * two->sizes[0].page);
    const std::int64_t cases = two->sizes[0].keeps;
    ASSERT_GT(cases, 0);
    EXPECT_EQ(two->sizes[1].keeps, 2 * cases);
    const double p1 = 0.6 / 1.3;
    EXPECT_GE(stats::TwoProportionsFisherPower(cases, 2 * cases, p1, 0.3, 0.05, true).power, 0.9);
    EXPECT_LT(stats::TwoProportionsFisherPower(cases - 1, 2 * cases - 2, p1, 0.3, 0.05, true).power, 0.9);

    // The incidence page's n counts events: two rates at the page's 260
    // events per population keep 0.9, and 255 is the first size that does.
    const std::optional<ExactCheck> rates = CheckOf({"incidence", 3, {}});
    ASSERT_TRUE(rates);
    EXPECT_EQ(rates->test, "rates-events");
    EXPECT_TRUE(rates->holds);
    EXPECT_NEAR(rates->value, 0.906075093584952, kTolerance);
    EXPECT_EQ(rates->sizes[0].page, 260);
    EXPECT_EQ(rates->sizes[0].keeps, 255);

    // A promise kept: a t-test of two groups with the page's size.
    const std::optional<ExactCheck> means = CheckOf({"mean", 4, {}});
    ASSERT_TRUE(means);
    EXPECT_LE(means->sizes[0].keeps, means->sizes[0].page + 1);
}

TEST(CalcExact, OnlyComputedGroupsWithACheck)
{
    EXPECT_FALSE(CheckOf({"proportion", 3, {}}));
    EXPECT_FALSE(CheckOf({"chi-square", 1, {}}));
    EXPECT_FALSE(CheckOf({"intervals", 1, {}}));
    // Stopped by the page's own check (equal proportions).
    EXPECT_FALSE(CheckOf({"proportion", 2, {{"testedProportion2", "0.1"}}}));
    for (const auto& [page, group] : {std::pair{1, 1}, {1, 2}, {1, 4}, {2, 2}, {2, 4}, {3, 2}, {4, 2}, {5, 2}, {5, 3}, {5, 4}}) {
        EXPECT_TRUE(HasExactCheck(page, group));
    }
    EXPECT_FALSE(HasExactCheck(1, 3));
    // Huge rates the page still sizes: figures, not faults.
    const auto huge = CheckOf({"incidence", 3, {{"firstRate3", "1e150"}, {"secondRate3", "3e150"}}});
    ASSERT_TRUE(huge);
    EXPECT_GE(huge->value, 0.0);
    EXPECT_LE(huge->value, 1.0);
    EXPECT_FALSE(HasExactCheck(6, 1));
}

TEST(CalcExact, ScenarioPointsInParallelAsOneByOne)
{
    const Calculation base{"proportion", 2, {{"testType2", "0"}}};
    const std::vector<Variation> variations{{"estimatedProportion2", {"0.02", "0.05", "0.1", "0.15", "0.3"}}};
    const std::vector<ScenarioPoint> points = RunScenario(base, variations);
    const auto checks = CheckPointsExactly(base, points);
    ASSERT_EQ(checks.size(), points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        const auto alone = CheckExactly(base, points[i].outcome);
        ASSERT_EQ(checks[i].has_value(), alone.has_value());
        if (alone) {
            EXPECT_EQ(checks[i]->value, alone->value);
            EXPECT_EQ(checks[i]->sizes[0].keeps, alone->sizes[0].keeps);
        }
    }
    const std::vector<ScenarioPoint> many(kMaxExactPoints + 1, points[0]);
    EXPECT_THROW(CheckPointsExactly(base, many), CalcError);
}

} // namespace
} // namespace dornavo::calc
