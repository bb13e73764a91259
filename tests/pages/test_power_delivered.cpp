// A size for a test is right when the test, run on that many subjects, has at
// least the power asked for. For every group that sizes a test (proportion,
// mean, case-control, cohort and incidence pages), over a grid of inputs, the
// sizes the page shows are fed to the power of the test, computed with the
// normal approximation that the group rests on, and that power must reach the
// one asked for. Where a group's size is the smallest that does, one subject
// fewer must miss it.
//
// Each power below is the probability of rejecting the null hypothesis on the
// side of the true difference, as a deviate: the test reaches power P when
// (effect - zAlpha * SE0) / SE1 >= zBeta, SE0 and SE1 the standard errors of
// the estimated effect under the null hypothesis and under the alternative.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "pages/CPageStatSondage01.h"
#include "pages/CPageStatSondage02.h"
#include "pages/CPageStatSondage03.h"
#include "pages/CPageStatSondage04.h"
#include "pages/CPageStatSondage05.h"
#include "pages/ExposureSizes.h"
#include "pages/IncidenceVariance.h"
#include "stats/Normal.h"
#include "ui/core/MemoryPageView.h"
#include "ui/core/Messages.h"

namespace {

using dornavo::stats::NormalCdf;
using dornavo::stats::NormalQuantile;
using dornavo::ui::MessageKey;
using dornavo::ui::MessageText;
namespace pages = dornavo::pages;

// Rounding of the last bits only: a size at the exact edge of its power.
constexpr double kTolerance = 1e-9;

const double kRisks[] = {0.01, 0.05};
const double kPowers[] = {0.8, 0.9, 0.95};
const int kTestTypes[] = {0, 1}; // one-sided, two-sided

std::string Typed(double x)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", x);
    return text;
}

double ErrorRiskDeviate(double risk, int testType)
{
    return NormalQuantile(1 - (testType == 0 ? risk : risk / 2));
}

template <typename Page>
struct Shown {
    Shown() { page.Show(); }
    Page page;
    dornavo::ui::MemoryPageView view{page};
};

// Runs one calculation and checks that it succeeded with no message.
template <typename Page>
bool Calculated(Shown<Page>& s, int button, const std::string& where)
{
    s.view.ClearWarnings();
    s.view.Click(button);
    if (!s.view.Warnings().empty()) {
        ADD_FAILURE() << where << ": " << s.view.Warnings().front();
        return false;
    }
    return true;
}

// Counts the grid points checked, and reports a shortfall with its power.
struct Tally {
    int checked = 0;
    void Reached(double achieved, double zBeta, const std::string& where)
    {
        ++checked;
        EXPECT_GE(achieved, zBeta - kTolerance)
            << where << ": power " << NormalCdf(achieved) << " below " << NormalCdf(zBeta);
    }
    void Missed(double achieved, double zBeta, const std::string& what, const std::string& where)
    {
        EXPECT_LT(achieved, zBeta + kTolerance) << where << ": " << what << " already reaches the power "
                                                << NormalCdf(zBeta) << " (" << NormalCdf(achieved) << ")";
    }
};

std::string Where(const char* group, std::initializer_list<std::pair<const char*, double>> values)
{
    std::string text = group;
    for (const auto& [name, value] : values) {
        text += " " + std::string(name) + "=" + Typed(value);
    }
    return text;
}

// ---------------------------------------------------------------------------
// Proportion page.

TEST(PowerDelivered, ProportionTestedAgainstAValue)
{
    // The tested proportion p0 under the null hypothesis, the estimated pe
    // under the alternative.
    const double proportions[] = {0.02, 0.05, 0.1, 0.2, 0.3, 0.5, 0.7, 0.9, 0.98};
    Tally tally;
    for (double p0 : proportions) {
        for (double pe : proportions) {
            if (p0 == pe) {
                continue;
            }
            for (double risk : kRisks) {
                for (double power : kPowers) {
                    for (int testType : kTestTypes) {
                        const std::string where = Where("1/2", {{"p0", p0}, {"pe", pe}, {"alpha", risk},
                                                                {"power", power}, {"type", testType}});
                        Shown<pages::CPageStatSondage01> s;
                        s.view.SetText(1084, Typed(p0));
                        s.view.SetText(1085, Typed(pe));
                        s.view.SetText(1086, Typed(risk));
                        s.view.SetText(1087, Typed(power));
                        s.view.CheckRadio({1025, 1026}, testType);
                        if (!Calculated(s, 1767, where)) {
                            continue;
                        }
                        const double n = s.page.m_sampleSize2;
                        const double achieved =
                            (std::fabs(pe - p0) * std::sqrt(n) - ErrorRiskDeviate(risk, testType) * std::sqrt(p0 * (1 - p0))) /
                            std::sqrt(pe * (1 - pe));
                        tally.Reached(achieved, NormalQuantile(power), where);
                    }
                }
            }
        }
    }
    EXPECT_EQ(tally.checked, 9 * 8 * 2 * 3 * 2);
}

TEST(PowerDelivered, ProportionsOfTwoPopulations)
{
    const double proportions[] = {0.05, 0.1, 0.2, 0.4, 0.6, 0.9};
    Tally tally;
    for (double p1 : proportions) {
        for (double p2 : proportions) {
            if (p1 >= p2) {
                continue;
            }
            for (double risk : kRisks) {
                for (double power : kPowers) {
                    for (int testType : kTestTypes) {
                        for (int method : {0, 1, 2}) {
                            const std::string where =
                                Where("1/4", {{"p1", p1}, {"p2", p2}, {"alpha", risk}, {"power", power},
                                              {"type", testType}, {"method", method}});
                            Shown<pages::CPageStatSondage01> s;
                            s.view.SetText(1079, Typed(p1));
                            s.view.SetText(1080, Typed(p2));
                            s.view.SetText(1081, Typed(risk));
                            s.view.SetText(1082, Typed(power));
                            s.view.CheckRadio({1020, 1021}, testType);
                            s.view.CheckRadio({1022, 1023, 1024}, method);
                            if (!Calculated(s, 1766, where)) {
                                continue;
                            }
                            const double n = s.page.m_sampleSize4;
                            const double zAlpha = ErrorRiskDeviate(risk, testType);
                            const double D = p2 - p1;
                            const double mean = (p1 + p2) / 2;
                            const double se0 = std::sqrt(2 * mean * (1 - mean));
                            const double se1 = std::sqrt(p1 * (1 - p1) + p2 * (1 - p2));
                            double achieved = 0;
                            if (method == 0) { // the chi-square test, uncorrected
                                achieved = (D * std::sqrt(n) - zAlpha * se0) / se1;
                            } else if (method == 1) { // with the continuity correction 1/n
                                achieved = ((D - 1 / n) * std::sqrt(n) - zAlpha * se0) / se1;
                            } else { // the test on the arcsine of the root, variance 1 / (2n)
                                const double delta = std::asin(std::sqrt(p2)) - std::asin(std::sqrt(p1));
                                achieved = delta * std::sqrt(2 * n) - zAlpha;
                            }
                            tally.Reached(achieved, NormalQuantile(power), where);
                        }
                    }
                }
            }
        }
    }
    EXPECT_EQ(tally.checked, 15 * 2 * 3 * 2 * 3);
}

// ---------------------------------------------------------------------------
// Mean page.

TEST(PowerDelivered, MeanTestedAgainstAValue)
{
    Tally tally;
    for (double difference : {0.1, 0.5, -1.0, 3.0}) {
        for (double sd : {0.5, 1.0, 4.0}) {
            for (double risk : kRisks) {
                for (double power : kPowers) {
                    for (int testType : kTestTypes) {
                        const std::string where = Where("2/2", {{"difference", difference}, {"sd", sd},
                                                                {"alpha", risk}, {"power", power}, {"type", testType}});
                        Shown<pages::CPageStatSondage02> s;
                        s.view.SetText(1085, "10");
                        s.view.SetText(1086, Typed(10 + difference));
                        s.view.SetText(1087, Typed(sd));
                        s.view.SetText(1516, Typed(risk));
                        s.view.SetText(1517, Typed(power));
                        s.view.CheckRadio({1022, 1023}, testType);
                        if (!Calculated(s, 1767, where)) {
                            continue;
                        }
                        const double n = s.page.m_sampleSize2;
                        const double shift = std::fabs(s.page.m_estimatedMean2 - s.page.m_testedMean2);
                        const double achieved = shift * std::sqrt(n) / sd - ErrorRiskDeviate(risk, testType);
                        tally.Reached(achieved, NormalQuantile(power), where);
                    }
                }
            }
        }
    }
    EXPECT_EQ(tally.checked, 4 * 3 * 2 * 3 * 2);
}

TEST(PowerDelivered, MeansOfTwoPopulations)
{
    Tally tally;
    for (double difference : {0.2, 1.0, -1.5}) {
        for (double sd1 : {0.5, 1.0, 3.0}) {
            for (double sd2 : {0.5, 1.0, 3.0}) {
                for (double risk : kRisks) {
                    for (double power : kPowers) {
                        for (int testType : kTestTypes) {
                            const std::string where =
                                Where("2/4", {{"difference", difference}, {"sd1", sd1}, {"sd2", sd2},
                                              {"alpha", risk}, {"power", power}, {"type", testType}});
                            Shown<pages::CPageStatSondage02> s;
                            s.view.SetText(1079, Typed(difference));
                            s.view.SetText(1080, Typed(sd1));
                            s.view.SetText(1084, Typed(sd2));
                            s.view.SetText(1081, Typed(risk));
                            s.view.SetText(1082, Typed(power));
                            s.view.CheckRadio({1020, 1021}, testType);
                            if (!Calculated(s, 1766, where)) {
                                continue;
                            }
                            const double n = s.page.m_sampleSize4;
                            const double se = std::sqrt(sd1 * sd1 / n + sd2 * sd2 / n);
                            const double achieved = std::fabs(difference) / se - ErrorRiskDeviate(risk, testType);
                            tally.Reached(achieved, NormalQuantile(power), where);
                        }
                    }
                }
            }
        }
    }
    EXPECT_EQ(tally.checked, 3 * 3 * 3 * 2 * 3 * 2);
}

// ---------------------------------------------------------------------------
// Proportion and mean pages, the groups that size an estimate with a
// precision d: page 1 group 1 (p), group 3 with a size ratio (p1, p2, r),
// page 2 group 1 (sigma). Each size is the smallest n >= 2 whose size
// computed with Student's t at n - 1 degrees of freedom is at most n, then
// reduced for a population of N by n N / (n + N), truncated.

// One precision group on the in-memory view: its inputs, then its size.
struct PrecisionGroup {
    const char* name;
    std::function<std::int32_t(double spread, double precision, double risk, double population)> size;
};

// spread: p for page 1 group 1, sigma for page 2 group 1, p1 (with p2 = 0.2
// and a ratio of 2) for page 1 group 3.
const PrecisionGroup kPrecisionGroups[] = {
    {"1/1",
     [](double p, double d, double risk, double population) {
         Shown<pages::CPageStatSondage01> s;
         s.view.SetText(1070, Typed(p));
         s.view.SetText(1071, Typed(d));
         s.view.SetText(1072, Typed(risk));
         s.view.SetText(1517, Typed(population));
         return Calculated(s, 1764, "1/1") ? s.page.m_sampleSize1 : -1;
     }},
    {"1/3",
     [](double p, double d, double risk, double population) {
         Shown<pages::CPageStatSondage01> s;
         s.view.SetText(1074, Typed(p));
         s.view.SetText(1075, "0.2");
         s.view.SetText(1076, Typed(d));
         s.view.SetText(1077, Typed(risk));
         s.view.SetText(1517, Typed(population));
         s.view.SetComboSelection(2002, 1);
         if (!Calculated(s, 1765, "1/3")) {
             return -1;
         }
         EXPECT_EQ(s.page.m_secondSampleSize3, 2 * s.page.m_firstSampleSize3);
         return s.page.m_firstSampleSize3;
     }},
    {"2/1",
     [](double sigma, double d, double risk, double population) {
         Shown<pages::CPageStatSondage02> s;
         s.view.SetText(1070, Typed(sigma));
         s.view.SetText(1071, Typed(d));
         s.view.SetText(1072, Typed(risk));
         s.view.SetText(1519, Typed(population));
         return Calculated(s, 1764, "2/1") ? s.page.m_sampleSize1 : -1;
     }},
};

// Sizes computed outside the program, by /usr/bin/python3 with scipy:
//   def fixed_point(f, level):   # f(x): the unrounded size for a deviate x
//       n = 2
//       while math.ceil(f(scipy.stats.t.ppf(level, n - 1))) > n: n += 1
//       return n
// level = 1 - alpha / 2; page 1 group 1: f(x) = x^2 p (1 - p) / d^2; page 1
// group 3 (p2 = 0.2, r = 2): f(x) = x^2 (p1 (1 - p1) + 0.16 / 2) / d^2; page 2
// group 1: f(x) = x^2 sigma^2 / d^2. With a population N, the size n becomes
// floor(n N / (n + N)) (integer arithmetic). "before" is the size that the
// single Student step gave (t at the normal estimate's n - 1 degrees of
// freedom), kept to show where the two differ.
TEST(PrecisionSizes, AgreeWithReferences)
{
    struct Reference {
        int group; // index in kPrecisionGroups
        double spread, precision, risk, population;
        std::int32_t expected;
        std::int32_t before;
    };
    const Reference references[] = {
        {0, 0.1, 0.3, 0.05, 0, 7, 11},
        {0, 0.1, 0.4, 0.05, 0, 5, 11},
        {0, 0.1, 0.5, 0.05, 0, 4, 59},
        {0, 0.5, 0.5, 0.05, 0, 7, 11},
        {0, 0.5, 0.5, 0.5, 0, 2, 1},
        {0, 0.3, 0.2, 0.01, 0, 39, 40},
        {0, 0.5, 0.3, 0.0001, 0, 50, 52},
        {0, 0.3, 0.05, 0.05, 0, 326, 326},
        {0, 0.02, 0.01, 0.05, 0, 756, 756},
        {0, 0.5, 0.03, 0.05, 0, 1070, 1070},
        {0, 0.5, 0.03, 0.05, 1069, 534, 1069},
        {0, 0.5, 0.03, 0.05, 1070, 535, 535},
        {0, 0.3, 0.05, 0.05, 10000, 315, 315},
        {2, 10, 13, 0.05, 0, 5, 11},
        {2, 10, 14, 0.05, 0, 5, 83},
        {2, 10, 20, 0.05, 0, 4, 1},
        {2, 1, 2, 0.0001, 0, 11, 197},
        {2, 10, 5, 0.01, 0, 31, 31},
        {2, 10, 1, 0.05, 0, 387, 387},
        {2, 10, 1, 0.05, 386, 193, 386},
        {2, 10, 1, 0.05, 387, 193, 193},
        {1, 0.1, 0.3, 0.05, 0, 10, 11},
        {1, 0.5, 0.5, 0.01, 0, 13, 15},
        {1, 0.1, 0.05, 0.05, 0, 264, 264},
        {1, 0.1, 0.05, 0.05, 300, 140, 140},
    };
    for (const Reference& r : references) {
        const PrecisionGroup& g = kPrecisionGroups[r.group];
        SCOPED_TRACE(Where(g.name, {{"spread", r.spread}, {"d", r.precision}, {"alpha", r.risk}, {"N", r.population}}));
        EXPECT_EQ(g.size(r.spread, r.precision, r.risk, r.population), r.expected);
    }
}

// The population correction rises with N, one step at a time at most (no
// jump), stays within both N and the size without it, and keeps 1 subject at
// least.
TEST(PrecisionSizes, PopulationCorrectionHasNoJump)
{
    struct Design {
        int group;
        double spread, precision;
    };
    const Design designs[] = {{0, 0.5, 0.03}, {0, 0.1, 0.2}, {1, 0.1, 0.05}, {2, 10, 1}, {2, 10, 14}};
    for (const Design& design : designs) {
        const PrecisionGroup& g = kPrecisionGroups[design.group];
        const std::int32_t unlimited = g.size(design.spread, design.precision, 0.05, 0);
        ASSERT_GE(unlimited, 2) << g.name;
        std::int32_t previous = 0;
        for (std::int32_t N = 1; N <= 3 * unlimited + 10; ++N) {
            const std::string where = Where(g.name, {{"spread", design.spread}, {"d", design.precision}, {"N", N}});
            const std::int32_t n = g.size(design.spread, design.precision, 0.05, N);
            EXPECT_GE(n, previous) << where;
            EXPECT_LE(n, previous + 1) << where;
            EXPECT_GE(n, 1) << where;
            EXPECT_LE(n, N) << where;
            EXPECT_LT(n, unlimited) << where;
            previous = n;
        }
    }
}

// Sizes never increase as the precision loosens, over a grid of spreads,
// error risks and precisions, from sizes in the thousands down to the
// smallest.
TEST(PrecisionSizes, NeverIncreaseAsThePrecisionLoosens)
{
    struct Grid {
        int group;
        std::vector<double> spreads;
        double first, last, step;
    };
    const Grid grids[] = {
        {0, {0.01, 0.05, 0.1, 0.3, 0.5, 0.9}, 0.01, 0.5, 0.005},
        {1, {0.05, 0.2, 0.5}, 0.01, 0.5, 0.005},
        {2, {0.5, 1, 10, 40}, 0.1, 30, 0.1},
    };
    int checked = 0;
    for (const Grid& grid : grids) {
        const PrecisionGroup& g = kPrecisionGroups[grid.group];
        for (double spread : grid.spreads) {
            for (double risk : {0.0001, 0.01, 0.05, 0.2, 0.5}) {
                std::int32_t previous = std::numeric_limits<std::int32_t>::max();
                for (int i = 0; grid.first + i * grid.step <= grid.last + 1e-9; ++i) {
                    const double d = grid.first + i * grid.step;
                    const std::int32_t n = g.size(spread, d, risk, 0);
                    const std::string where = Where(g.name, {{"spread", spread}, {"alpha", risk}, {"d", d}});
                    ASSERT_GE(n, 2) << where;
                    EXPECT_LE(n, previous) << where;
                    previous = n;
                    ++checked;
                }
            }
        }
    }
    EXPECT_EQ(checked, (6 * 99 + 3 * 99 + 4 * 300) * 5);
}

// ---------------------------------------------------------------------------
// Case-control and cohort pages, group 2: p1 in the first group (cases,
// exposed), p0 in the second (controls, non-exposed), two-sided.

// The power deviate of the test with n1 in the first group and n0 in the
// second; n0 infinite is allowed (1 / n0 = 0).
using ExposurePower = std::function<double(double p1, double p0, double zAlpha, double n1, double n0)>;

// Under the null hypothesis both groups share one proportion, estimated from
// all the subjects (cases and controls, exposed and non-exposed).
double PooledPower(double p1, double p0, double zAlpha, double n1, double n0)
{
    const double pooled = std::isinf(n0) ? p0 : (n1 * p1 + n0 * p0) / (n1 + n0);
    const double v1 = p1 * (1 - p1);
    const double v0 = p0 * (1 - p0);
    const double se0 = std::sqrt(pooled * (1 - pooled) * (1 / n1 + 1 / n0));
    const double se1 = std::sqrt(v1 / n1 + v0 / n0);
    return (std::fabs(p1 - p0) - zAlpha * se0) / se1;
}

struct ExposureGrid {
    const char* group;
    std::function<std::unique_ptr<dornavo::ui::CalculatorPage>()> create;
    ExposurePower power;
    MessageKey tooSmall; // the fixed-count notice of group 2
    bool productOfRisk;  // p1 = RR x p0, refused above 1
    // The parameters the page ends with, and its fixed count (raised to the
    // minimum, if it was below, even when the calculation then stops).
    std::function<void(const dornavo::ui::CalculatorPage&, double& p1, double& p0, double& fixed)> state;
};

constexpr double kInfinity = std::numeric_limits<double>::infinity();

void CheckExposureGrid(const ExposureGrid& grid)
{
    const double baseline[] = {0.05, 0.1, 0.2, 0.3, 0.5, 0.7};
    const double ratios[] = {0.5, 0.8, 1.5, 2, 3};
    const int fixedCounts[] = {10, 50, 200, 1000, 10000};
    Tally tally;
    int raised = 0;
    int refused = 0;
    for (double p0 : baseline) {
        for (double ratio : ratios) {
            for (double risk : kRisks) {
                for (double power : kPowers) {
                    // List items "1" to "10", then the fixed counts.
                    for (int choice = 0; choice < 10 + static_cast<int>(std::size(fixedCounts)); ++choice) {
                        const bool fixed = choice >= 10;
                        const int fixedCount = fixed ? fixedCounts[choice - 10] : 0;
                        const std::string where =
                            Where(grid.group, {{"p0", p0}, {"ratio", ratio}, {"alpha", risk}, {"power", power},
                                               {fixed ? "N" : "r", fixed ? fixedCount : choice + 1.0}});
                        std::unique_ptr<dornavo::ui::CalculatorPage> page = grid.create();
                        dornavo::ui::MemoryPageView view(*page);
                        page->Show();
                        view.SetText(1079, Typed(p0));
                        view.SetText(1080, Typed(ratio));
                        view.SetText(1081, Typed(risk));
                        view.SetText(1082, Typed(power));
                        view.CheckRadio({1022, 1023}, fixed ? 1 : 0);
                        view.Click(fixed ? 1023 : 1022);
                        if (fixed) {
                            view.SetText(1083, std::to_string(fixedCount));
                        } else {
                            view.SetComboSelection(2003, choice);
                        }
                        view.ClearWarnings();
                        view.Click(1765);
                        std::vector<std::string> warnings = view.Warnings();

                        if (grid.productOfRisk && p0 * ratio > 1) {
                            EXPECT_EQ(warnings,
                                      std::vector<std::string>{MessageText(MessageKey::WARN_PROPORTION_RANGE)})
                                << where;
                            continue;
                        }
                        // The proportions as the page completed them.
                        double p1 = 0;
                        double p0Used = 0;
                        double fixedUsed = 0;
                        grid.state(*page, p1, p0Used, fixedUsed);
                        const double zAlpha = NormalQuantile(1 - risk / 2);
                        const double zBeta = NormalQuantile(power);

                        double n1 = fixedCount;
                        if (fixed && !warnings.empty() && warnings.front() == MessageText(grid.tooSmall)) {
                            warnings.erase(warnings.begin());
                            ++raised;
                            n1 = fixedUsed;
                            EXPECT_GT(n1, fixedCount) << where;
                            // The minimum is one above the first count that
                            // reaches the power with infinitely many in the
                            // second group, so that a finite second group
                            // does too.
                            tally.Missed(grid.power(p1, p0Used, zAlpha, n1 - 2, kInfinity), zBeta,
                                         "two fewer than the minimum", where);
                            EXPECT_GE(grid.power(p1, p0Used, zAlpha, n1 - 1, kInfinity), zBeta - kTolerance) << where;
                        } else if (fixed && n1 > 1) {
                            // No notice: the count was at the minimum or above.
                            EXPECT_GE(grid.power(p1, p0Used, zAlpha, n1, kInfinity), zBeta - kTolerance) << where;
                        }
                        if (!warnings.empty()) {
                            // Only a second group beyond the largest count
                            // tried is refused, in fixed mode.
                            EXPECT_TRUE(fixed) << where;
                            EXPECT_EQ(warnings, std::vector<std::string>{MessageText(MessageKey::WARN_SAMPLE_TOO_BIG)})
                                << where;
                            tally.Missed(grid.power(p1, p0Used, zAlpha, n1, pages::kLastTriedCount), zBeta,
                                         "the largest count tried", where);
                            ++refused;
                            continue;
                        }
                        const double first = std::stod(view.Text(1084));
                        const double second = std::stod(view.Text(1085));
                        if (fixed) {
                            EXPECT_EQ(first, n1) << where;
                        } else {
                            EXPECT_EQ(second, first * (choice + 1)) << where;
                        }
                        tally.Reached(grid.power(p1, p0Used, zAlpha, first, second), zBeta, where);
                        // The smallest such sizes.
                        if (fixed && second > 1) {
                            tally.Missed(grid.power(p1, p0Used, zAlpha, first, second - 1), zBeta, "one fewer", where);
                        } else if (!fixed && first > 1) {
                            tally.Missed(grid.power(p1, p0Used, zAlpha, first - 1, (first - 1) * (choice + 1)), zBeta,
                                         "one fewer in each group", where);
                        }
                    }
                }
            }
        }
    }
    // Most of the grid is sized; the fixed counts below the minimum are
    // raised in many places.
    EXPECT_GT(tally.checked, 1000);
    EXPECT_GT(raised, 50);
    std::printf("%s: %d sized, %d fixed counts raised, %d refused\n", grid.group, tally.checked, raised, refused);
}

TEST(PowerDelivered, CaseControlGroups)
{
    CheckExposureGrid({"3/2", [] { return std::make_unique<pages::CPageStatSondage03>(); }, PooledPower,
                       MessageKey::WARN_CASE_COUNT_TOO_SMALL_SHORT, false,
                       [](const dornavo::ui::CalculatorPage& page, double& p1, double& p0, double& fixed) {
                           const auto& p = static_cast<const pages::CPageStatSondage03&>(page);
                           p1 = p.m_exposureAmongCases2;
                           p0 = p.m_exposureAmongControls2;
                           fixed = p.m_fixedCases2;
                       }});
}

TEST(PowerDelivered, CohortGroups)
{
    CheckExposureGrid({"4/2", [] { return std::make_unique<pages::CPageStatSondage04>(); }, PooledPower,
                       MessageKey::WARN_EXPOSED_COUNT_TOO_SMALL, true,
                       [](const dornavo::ui::CalculatorPage& page, double& p1, double& p0, double& fixed) {
                           const auto& p = static_cast<const pages::CPageStatSondage04&>(page);
                           p1 = p.m_positiveAmongExposed2;
                           p0 = p.m_positiveAmongUnexposed2;
                           fixed = p.m_fixedExposed2;
                       }});
}

// ---------------------------------------------------------------------------
// Incidence page: a rate estimated from n subjects has the variance lambda^2
// / n (group 2 and 3), or phi(lambda) / n over a study of fixed duration
// (group 4).

TEST(PowerDelivered, RateTestedAgainstAValue)
{
    const double rates[] = {0.02, 0.15, 0.2, 1, 3};
    Tally tally;
    for (double tested : rates) {
        for (double estimated : rates) {
            if (tested == estimated) {
                continue;
            }
            for (double risk : kRisks) {
                for (double power : kPowers) {
                    for (int testType : kTestTypes) {
                        const std::string where = Where("5/2", {{"tested", tested}, {"estimated", estimated},
                                                                {"alpha", risk}, {"power", power}, {"type", testType}});
                        Shown<pages::CPageStatSondage05> s;
                        s.view.SetText(1073, Typed(tested));
                        s.view.SetText(1074, Typed(estimated));
                        s.view.SetText(1075, Typed(risk));
                        s.view.SetText(1076, Typed(power));
                        s.view.CheckRadio({1020, 1021}, testType);
                        if (!Calculated(s, 1765, where)) {
                            continue;
                        }
                        const double n = s.page.m_sampleSize2;
                        const double zBeta = NormalQuantile(power);
                        const auto deviate = [&](double size) {
                            return (std::fabs(estimated - tested) * std::sqrt(size) -
                                    ErrorRiskDeviate(risk, testType) * tested) /
                                   estimated;
                        };
                        tally.Reached(deviate(n), zBeta, where);
                        if (n > 1) {
                            tally.Missed(deviate(n - 1), zBeta, "one fewer", where);
                        }
                    }
                }
            }
        }
    }
    EXPECT_EQ(tally.checked, 5 * 4 * 2 * 3 * 2);
}

TEST(PowerDelivered, RatesOfTwoPopulations)
{
    const double rates[] = {0.02, 0.15, 0.2, 1, 3};
    Tally tally;
    for (double first : rates) {
        for (double second : rates) {
            if (first >= second) {
                continue;
            }
            for (double risk : kRisks) {
                for (double power : kPowers) {
                    for (int testType : kTestTypes) {
                        const double zAlpha = ErrorRiskDeviate(risk, testType);
                        const double zBeta = NormalQuantile(power);
                        const double mean = (first + second) / 2;
                        {
                            const std::string where = Where("5/3", {{"first", first}, {"second", second},
                                                                    {"alpha", risk}, {"power", power}, {"type", testType}});
                            Shown<pages::CPageStatSondage05> s;
                            s.view.SetText(1078, Typed(first));
                            s.view.SetText(1079, Typed(second));
                            s.view.SetText(1080, Typed(risk));
                            s.view.SetText(1081, Typed(power));
                            s.view.CheckRadio({1022, 1023}, testType);
                            if (Calculated(s, 1766, where)) {
                                const double n = s.page.m_sampleSize3;
                                const double se0 = std::sqrt(2 * mean * mean / n);
                                const double se1 = std::sqrt((first * first + second * second) / n);
                                tally.Reached((second - first - zAlpha * se0) / se1, zBeta, where);
                            }
                        }
                        for (double duration : {1.0, 6.0, 100.0}) {
                            const std::string where =
                                Where("5/4", {{"first", first}, {"second", second}, {"T", duration}, {"alpha", risk},
                                              {"power", power}, {"type", testType}});
                            Shown<pages::CPageStatSondage05> s;
                            s.view.SetText(1083, Typed(first));
                            s.view.SetText(1084, Typed(second));
                            s.view.SetText(1085, Typed(duration));
                            s.view.SetText(1086, Typed(risk));
                            s.view.SetText(1087, Typed(power));
                            s.view.CheckRadio({1024, 1025}, testType);
                            if (Calculated(s, 1767, where)) {
                                const double n = s.page.m_sampleSize4;
                                const auto phi = [duration](double rate) {
                                    return pages::IncidenceVariance(rate, duration);
                                };
                                const double se0 = std::sqrt(2 * phi(mean) / n);
                                const double se1 = std::sqrt((phi(first) + phi(second)) / n);
                                tally.Reached((second - first - zAlpha * se0) / se1, zBeta, where);
                            }
                        }
                    }
                }
            }
        }
    }
    EXPECT_EQ(tally.checked, 10 * 2 * 3 * 2 * 4);
}

} // namespace
