// The incidence page through its logic and the in-memory view.
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "pages/CPageStatSondage05.h"
#include "pages/IncidenceVariance.h"
#include "stats/Normal.h"
#include "ui/core/Messages.h"
#include "ui/core/MemoryPageView.h"
#include "ui/core/TextConversions.h"

namespace {

using dornavo::pages::CPageStatSondage05;
using dornavo::pages::IncidenceVariance;
using dornavo::ui::MemoryPageView;
using dornavo::ui::MessageKey;
using dornavo::ui::MessageText;

// Group buttons, result fields and test-type radio groups.
constexpr int kCalculate[] = {1764, 1765, 1766, 1767};
// Indexed by group number minus one, like kCalculate and kTestType.
constexpr int kResult[] = {1072, 1077, 1082, 1516};
// Group 1 has no test type. In the other groups the first radio is one-sided and the second is
// two-sided.
const std::vector<int> kTestType[] = {{}, {1020, 1021}, {1022, 1023}, {1024, 1025}};

// Group 1: precision, risk. Group 2: tested rate, estimated rate, risk, power.
// Group 3: first, second, risk, power. Group 4: first, second, duration,
// risk, power.
constexpr int kPrecision1 = 1070, kRisk1 = 1071;
constexpr int kTested2 = 1073, kEstimated2 = 1074, kRisk2 = 1075, kPower2 = 1076;
constexpr int kFirst3 = 1078, kSecond3 = 1079, kRisk3 = 1080, kPower3 = 1081;
constexpr int kFirst4 = 1083, kSecond4 = 1084, kDuration4 = 1085, kRisk4 = 1086, kPower4 = 1087;

struct Case {
    const char* title;
    // Only the listed controls are typed. Every other control keeps the value the page showed
    // first.
    std::map<int, const char*> inputs; // over the defaults
    int oneSided = 0;                  // 1: the group's "unilatéral"
    // When result is null the case expects a refusal, whose single message is the one named by
    // refusal.
    const char* result = nullptr;      // the result field afterwards, or
    MessageKey refusal = MessageKey::WARN_ENTER_NUMBER; // the message when result is null
};

class IncidencePage : public ::testing::Test {
protected:
    // The view is attached before Show, so the first showing is captured as the view's first
    // write.
    IncidencePage() : view(page) { page.Show(); }

    // Group g (1 to 4) on a fresh page with the case's inputs.
    void Run(int g, const Case& c)
    {
        SCOPED_TRACE(c.title);
        CPageStatSondage05 fresh;
        MemoryPageView v(fresh);
        fresh.Show();
        v.SetText(kResult[g - 1], "17"); // a previous result
        for (const auto& [id, text] : c.inputs) {
            v.SetText(id, text);
        }
        if (g > 1) {
            v.CheckRadio(kTestType[g - 1], c.oneSided ? 0 : 1);
        }
        const std::map<int, std::string> before = Texts(v);
        v.Click(kCalculate[g - 1]);
        if (c.result != nullptr) {
            EXPECT_TRUE(v.Warnings().empty()) << v.Warnings().front();
            EXPECT_EQ(v.Text(kResult[g - 1]), c.result);
        } else {
            EXPECT_EQ(v.Warnings(), std::vector<std::string>{MessageText(c.refusal)});
            EXPECT_EQ(Texts(v), before) << "a refusal changes nothing on the screen";
            EXPECT_EQ(v.WriteCount(), 1) << "only the first showing wrote";
        }
    }

    // Covers 1070 to 1087 and 1516, which are all of the input and result fields of the four
    // groups.
    static std::map<int, std::string> Texts(const MemoryPageView& v)
    {
        std::map<int, std::string> texts;
        for (int id = 1070; id <= 1087; ++id) {
            texts[id] = v.Text(id);
        }
        texts[1516] = v.Text(1516);
        return texts;
    }

    CPageStatSondage05 page;
    MemoryPageView view;
};

TEST_F(IncidencePage, OpensWithItsDefaults)
{
    const std::map<int, std::string> expected = {
        {1070, "0.1"},  {1071, "0.05"}, {1072, "0"},    {1073, "0.15"}, {1074, "0.2"},  {1075, "0.05"},
        {1076, "0.9"},  {1077, "0"},    {1078, "0.15"}, {1079, "0.2"},  {1080, "0.05"}, {1081, "0.9"},
        {1082, "0"},    {1083, "0.15"}, {1084, "0.2"},  {1085, "6"},    {1086, "0.05"}, {1087, "0.9"},
        {1516, "0"},
    };
    for (const auto& [id, text] : expected) {
        EXPECT_EQ(view.Text(id), text) << id;
    }
    for (int first : {1020, 1022, 1024}) {
        EXPECT_EQ(view.Checked(first), 0);
        EXPECT_EQ(view.Checked(first + 1), 1) << "two-sided by default";
    }
    // An empty caption shows the page never set it.
    EXPECT_EQ(view.OkCaption(), "") << "this page leaves the confirm caption alone";
}

// The defaults e = 0.1 and alpha = 0.05 give ceil((1.96 / 0.1)²) = ceil(384.1) = 385. With e = 1
// the size is ceil(3.84) = 4. Alpha = 0.5 is still accepted and gives ceil((0.674 / 0.1)²) = 46. e
// = 1.5 and 0.00009 are outside their ranges, and the precision is checked before the risk.
TEST_F(IncidencePage, Group1EstimatesARate)
{
    const Case cases[] = {
        {"defaults", {}, 0, "385"},
        {"e = 1", {{kPrecision1, "1"}}, 0, "4"},
        {"e = 0.2, alpha = 0.01", {{kPrecision1, "0.2"}, {kRisk1, "0.01"}}, 0, "166"},
        {"alpha at its bounds", {{kRisk1, "0.5"}}, 0, "46"},
        {"e = 1.5", {{kPrecision1, "1.5"}}, 0, nullptr, MessageKey::WARN_RELATIVE_PRECISION_RANGE},
        {"e = -0.1", {{kPrecision1, "-0.1"}}, 0, nullptr, MessageKey::WARN_RELATIVE_PRECISION_RANGE},
        {"alpha too small", {{kRisk1, "0.00009"}}, 0, nullptr, MessageKey::WARN_ERROR_RISK_RANGE},
        {"alpha too large", {{kRisk1, "0.6"}}, 0, nullptr, MessageKey::WARN_ERROR_RISK_RANGE},
        {"precision checked first", {{kPrecision1, "2"}, {kRisk1, "0.6"}}, 0, nullptr,
         MessageKey::WARN_RELATIVE_PRECISION_RANGE},
        // (1.96 / 1e-6)² is about 3.8e12: no 32-bit size.
        {"size beyond 32 bits", {{kPrecision1, "1e-6"}}, 0, nullptr, MessageKey::WARN_SAMPLE_OUT_OF_RANGE},
    };
    for (const Case& c : cases) {
        Run(1, c);
    }
}

// A precision of 0 is written back as 0.001. The size becomes ceil((z / 0.001)²) with z near 1.96,
// which is about 3.84 million.
TEST_F(IncidencePage, Group1ReplacesAZeroPrecision)
{
    view.SetText(kPrecision1, "0");
    view.Click(1764);
    EXPECT_EQ(view.Text(kPrecision1), "0.001");
    const double z = dornavo::stats::NormalQuantile(0.975);
    EXPECT_EQ(view.Text(1072), std::to_string(static_cast<long>(std::ceil((z / 0.001) * (z / 0.001)))));
    EXPECT_NEAR(std::stod(view.Text(1072)), 3.84e6, 0.01e6);
}

// The checks come in this order: the rates, then alpha, then power. An estimated rate of 0 is
// accepted, but two rates both at 0 count as equal. Rates 1e-12 apart need a size outside the
// page's range.
TEST_F(IncidencePage, Group2TestsARate)
{
    const Case cases[] = {
        // The rate to test goes with the error-risk deviate, the estimated
        // one with the power deviate.
        {"defaults", {}, 0, "122"},
        {"one-sided", {}, 1, "102"},
        {"rates exchanged", {{kTested2, "0.2"}, {kEstimated2, "0.15"}}, 0, "137"},
        {"estimated rate 0", {{kEstimated2, "0"}}, 0, "4"},
        {"a small estimated rate", {{kTested2, "0.2"}, {kEstimated2, "0.02"}}, 0, "6"},
        {"negative rate to test", {{kTested2, "-0.1"}}, 0, nullptr, MessageKey::WARN_INCIDENCE_POSITIVE},
        {"negative estimated rate", {{kEstimated2, "-0.1"}}, 0, nullptr, MessageKey::WARN_INCIDENCE_POSITIVE},
        {"equal rates", {{kTested2, "0.2"}}, 0, nullptr, MessageKey::WARN_INCIDENCES_EQUAL},
        {"both 0", {{kTested2, "0"}, {kEstimated2, "0"}}, 0, nullptr, MessageKey::WARN_INCIDENCES_EQUAL},
        {"alpha", {{kRisk2, "0"}}, 0, nullptr, MessageKey::WARN_ERROR_RISK_RANGE},
        {"power below 0.5", {{kPower2, "0.4"}}, 0, nullptr, MessageKey::WARN_POWER_RANGE},
        {"power above 1", {{kPower2, "1.01"}}, 0, nullptr, MessageKey::WARN_POWER_RANGE},
        {"rates before alpha", {{kTested2, "-1"}, {kRisk2, "0"}}, 0, nullptr, MessageKey::WARN_INCIDENCE_POSITIVE},
        {"alpha before power", {{kRisk2, "0"}, {kPower2, "0"}}, 0, nullptr, MessageKey::WARN_ERROR_RISK_RANGE},
        {"a difference of 1e-12", {{kEstimated2, "0.150000000001"}}, 0, nullptr,
         MessageKey::WARN_SAMPLE_OUT_OF_RANGE},
    };
    for (const Case& c : cases) {
        Run(2, c);
    }
}

// Multiplying both rates by 10 leaves the size at 260. A rate of 0 is accepted, but a negative one
// is refused.
TEST_F(IncidencePage, Group3TestsADifferenceOfRates)
{
    const Case cases[] = {
        {"defaults", {}, 0, "260"},
        {"one-sided", {}, 1, "212"},
        {"rates above 1, same ratio", {{kFirst3, "1.5"}, {kSecond3, "2"}}, 0, "260"},
        {"first rate 0", {{kFirst3, "0"}}, 0, "8"},
        {"negative rate", {{kSecond3, "-0.2"}}, 0, nullptr, MessageKey::WARN_ESTIMATED_PERCENT_RANGE},
        {"equal rates", {{kSecond3, "0.15"}}, 0, nullptr, MessageKey::WARN_INCIDENCE_RATES_EQUAL},
        {"alpha", {{kRisk3, "0.51"}}, 0, nullptr, MessageKey::WARN_ERROR_RISK_RANGE},
        {"power", {{kPower3, "0.3"}}, 0, nullptr, MessageKey::WARN_POWER_RANGE},
        // The squares overflow: infinity over infinity.
        {"rates of 1e200", {{kFirst3, "1e200"}, {kSecond3, "2e200"}}, 0, nullptr,
         MessageKey::WARN_SAMPLE_OUT_OF_RANGE},
    };
    for (const Case& c : cases) {
        Run(3, c);
    }
}

// Raising the duration lowers the size: T = 1 gives 3118, the default 6 gives 678 and 100 gives
// 276. A duration of zero or less is refused before alpha is checked.
TEST_F(IncidencePage, Group4TestsADifferenceOverAFixedDuration)
{
    const Case cases[] = {
        {"defaults", {}, 0, "678"},
        {"one-sided", {}, 1, "553"},
        {"T = 1", {{kDuration4, "1"}}, 0, "3118"},
        {"T = 100", {{kDuration4, "100"}}, 0, "276"},
        {"T = 0", {{kDuration4, "0"}}, 0, nullptr, MessageKey::WARN_DURATION_POSITIVE},
        {"T < 0", {{kDuration4, "-2"}}, 0, nullptr, MessageKey::WARN_DURATION_POSITIVE},
        {"negative rate", {{kFirst4, "-0.15"}}, 0, nullptr, MessageKey::WARN_ESTIMATED_PERCENT_RANGE},
        {"equal rates", {{kFirst4, "0.2"}}, 0, nullptr, MessageKey::WARN_INCIDENCE_RATES_EQUAL},
        {"duration before alpha", {{kDuration4, "0"}, {kRisk4, "0"}}, 0, nullptr,
         MessageKey::WARN_DURATION_POSITIVE},
        {"alpha", {{kRisk4, "0"}}, 0, nullptr, MessageKey::WARN_ERROR_RISK_RANGE},
        {"power", {{kPower4, "0"}}, 0, nullptr, MessageKey::WARN_POWER_RANGE},
        {"rates of 1e200", {{kFirst4, "1e200"}, {kSecond4, "2e200"}}, 0, nullptr,
         MessageKey::WARN_SAMPLE_OUT_OF_RANGE},
    };
    for (const Case& c : cases) {
        Run(4, c);
    }
}

TEST_F(IncidencePage, APowerOf1IsComputedAs0999999)
{
    for (int g : {2, 3, 4}) {
        SCOPED_TRACE(g);
        const int power[] = {0, kPower2, kPower3, kPower4};
        view.SetText(power[g - 1], "1");
        view.Click(kCalculate[g - 1]);
        EXPECT_EQ(view.Text(power[g - 1]), "0.999999");
        const std::string withSubstitute = view.Text(kResult[g - 1]);
        view.SetText(power[g - 1], "0.999999");
        view.Click(kCalculate[g - 1]);
        EXPECT_EQ(view.Text(kResult[g - 1]), withSubstitute);
    }
    EXPECT_TRUE(view.Warnings().empty());
}

// Clicking all four groups with the defaults fills group 1's result with 385 and group 4's with
// 678.
TEST_F(IncidencePage, TheGroupsAreIndependent)
{
    for (int button : kCalculate) {
        view.Click(button);
    }
    ASSERT_EQ(view.Text(1072), "385");
    ASSERT_EQ(view.Text(1516), "678");
    // A failing group changes no other group's result; a succeeding one
    // rewrites the whole page, including text typed elsewhere.
    view.SetText(kDuration4, "0");
    view.SetText(kRisk1, "0.01");
    view.Click(1767);
    EXPECT_EQ(view.Text(1072), "385");
    EXPECT_EQ(view.Text(kRisk1), "0.01");
    // Group 3 succeeds and writes the whole page back. The 5e-2 typed into group 1 comes back as
    // 0.05, while the other groups' results are unchanged.
    view.SetText(kDuration4, "6");
    view.SetText(kRisk1, "5e-2");
    view.Click(1766);
    EXPECT_EQ(view.Text(kRisk1), "0.05");
    EXPECT_EQ(view.Text(1072), "385");
    EXPECT_EQ(view.Text(1516), "678");
}

TEST_F(IncidencePage, ASubstituteOfAFailedGroupIsNotShown)
{
    // The zero precision would be replaced, but the 0.7 risk stops the group, so the field keeps
    // "0".
    view.SetText(kPrecision1, "0");
    view.SetText(kRisk1, "0.7");
    view.Click(1764);
    EXPECT_EQ(view.Text(kPrecision1), "0") << "the 0.001 stays in memory only";
    EXPECT_EQ(view.Warnings(), std::vector<std::string>{MessageText(MessageKey::WARN_ERROR_RISK_RANGE)});
}

// The variance function of group 4 in long double: for λT below 0.1 its
// denominator summed as the series Σ_{k≥2} (-λT)^k / k! (divided by (λT)²),
// term by term until the terms vanish; above, the plain difference, whose
// cancellation costs little there in 64-bit mantissas.
long double ReferenceVariance(long double l, long double t)
{
    // The series sums (-x)^k / (k + 2)!, starting at 1/2. Each step multiplies the term by -x / (k
    // + 3). Since x - 1 + e^(-x) equals x² times the sum, λ³T / (x² · s) reduces to λ / (T · s).
    // At λ = 0 this gives 0 instead of 0 / 0.
    const long double x = l * t;
    if (x < 0.1L) {
        long double term = 0.5L; // (-x)^0 / 2!
        long double s = 0;
        // The loop stops when a term underflows to 0, or after 40 terms at most.
        for (int k = 0; k < 40 && term != 0; ++k) {
            s += term;
            term = -term * x / (k + 3);
        }
        return l / (t * s);
    }
    return l * l * l * t / ((x - 1) + std::exp(-x));
}

long double ReferenceSize4(long double l1, long double l2, long double t, long double zAlpha, long double zBeta)
{
    // The size is (zα · √(2φ(mean)) + zβ · √(φ1 + φ2))² / (λ1 − λ2)², with φ taken from the long
    // double reference.
    const long double mean = (l1 + l2) / 2;
    const long double spread = zAlpha * std::sqrt(2 * ReferenceVariance(mean, t)) +
                               zBeta * std::sqrt(ReferenceVariance(l1, t) + ReferenceVariance(l2, t));
    return spread * spread / ((l1 - l2) * (l1 - l2));
}

// Compares the page with the reference at a rate of 0 and at tiny λT, where the plain form breaks
// down.
TEST_F(IncidencePage, Group4HandlesARateOf0AndSmallRatesOverShortDurations)
{
    const long double zAlpha = dornavo::stats::NormalQuantile(0.975);
    const long double zBeta = dornavo::stats::NormalQuantile(0.9);
    struct Small {
        const char* first;
        const char* second;
        const char* duration;
    };
    // φ(0) is 0 ÷ 0 in the plain form, with the limit 0; at λT = 1e-9 the
    // plain denominator is 0 (a size of infinity) and at 1e-8 it is off by
    // half.
    const Small cases[] = {
        {"0", "0.2", "6"},     {"0", "0.001", "1"},   {"1e-9", "1e-6", "1"}, {"1e-8", "1e-6", "1"},
        {"1e-7", "3e-7", "100"}, {"0.0005", "0.0015", "1"}, {"2e-4", "3e-4", "4"},
    };
    for (const Small& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " " + c.second + " T=" + c.duration);
        view.SetText(kFirst4, c.first);
        view.SetText(kSecond4, c.second);
        view.SetText(kDuration4, c.duration);
        view.Click(1767);
        ASSERT_TRUE(view.Warnings().empty()) << view.Warnings().front();
        const long double reference =
            ReferenceSize4(std::stold(c.first), std::stold(c.second), std::stold(c.duration), zAlpha, zBeta);
        // The reference's fractional part must be above 1e-6, so double rounding in the page
        // cannot move the ceiling across an integer.
        ASSERT_GT(reference - std::floor(reference), 1e-6L) << "the reference is too close to an integer";
        EXPECT_EQ(std::stod(view.Text(1516)), std::ceil(static_cast<double>(reference)));
    }
}

// The plain formula of group 4, in the page's order of operations.
double PlainSize4(double l1, double l2, double t, double zAlpha, double zBeta)
{
    // A negative variance is clamped to 0. The sums are written in the page's order, so the double
    // result can be compared exactly.
    auto phi = [t](double l) {
        const double q = (l * l * l * t) / ((l * t - 1.0) + std::exp(-l * t));
        return q < 0 ? 0.0 : q;
    };
    const double mean = (l2 + l1) * 0.5;
    const double a = zAlpha * std::sqrt(phi(mean) + phi(mean)) + zBeta * std::sqrt(phi(l2) + phi(l1));
    return (a * a) / ((l1 - l2) * (l1 - l2));
}

// 56 ordered pairs of distinct rates, 5 durations and both test types make 560 calculations. Sizes
// above 2147483647 are skipped because no 32-bit result holds them.
TEST_F(IncidencePage, Group4KeepsThePlainFormulaForUsualRatesAndDurations)
{
    const double rates[] = {0.001, 0.004, 0.02, 0.15, 0.2, 0.5, 1, 3};
    const double durations[] = {1, 2.5, 6, 10, 100};
    const double zBeta = dornavo::stats::NormalQuantile(0.9);
    for (int oneSided : {0, 1}) {
        const double zAlpha = dornavo::stats::NormalQuantile(oneSided ? 0.95 : 0.975);
        // No click is needed here, because the page reads the radio state when group 4 calculates.
        view.CheckRadio({1024, 1025}, oneSided ? 0 : 1);
        for (double t : durations) {
            for (double l1 : rates) {
                for (double l2 : rates) {
                    if (l1 == l2) {
                        continue;
                    }
                    view.SetText(kFirst4, dornavo::ui::FormatNumber(l1));
                    view.SetText(kSecond4, dornavo::ui::FormatNumber(l2));
                    view.SetText(kDuration4, dornavo::ui::FormatNumber(t));
                    view.Click(1767);
                    const double plain = std::ceil(PlainSize4(l1, l2, t, zAlpha, zBeta));
                    if (plain > 2147483647.0) {
                        continue;
                    }
                    EXPECT_EQ(std::stod(view.Text(1516)), plain) << l1 << " " << l2 << " T=" << t;
                }
            }
        }
    }
}

TEST(IncidenceVariance, AgreesWithAnAccurateReferenceOnBothSidesOfTheSeries)
{
    const double duration = 2;
    // The values of x = λT bunch around 1e-3 and 0.1. At 1e-3 the tolerance changes form, and at
    // 0.1 the reference switches between the series and the plain difference.
    for (double x : {1e-300, 1e-12, 1e-9, 1e-6, 1e-4, 9.99e-4, 1e-3, 1.01e-3, 0.01, 0.09, 0.11, 0.9, 30.0, 800.0}) {
        const double lambda = x / duration;
        const long double expected = ReferenceVariance(lambda, duration);
        // The plain form keeps about 1e-16 / x² of relative error at its
        // lower end; the series is good to a few ulps.
        const double tolerance = x < 1e-3 ? 4e-16 : 4e-16 + 2e-15 / (x * x);
        EXPECT_NEAR(static_cast<double>(IncidenceVariance(lambda, duration) / expected), 1.0, tolerance) << x;
    }
    // A rate of 0 gives exactly 0, even over a duration of 1e-300.
    EXPECT_EQ(IncidenceVariance(0, 6), 0.0);
    EXPECT_EQ(IncidenceVariance(0, 1e-300), 0.0);
}

} // namespace
