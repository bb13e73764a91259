// The proportion page through its logic and the in-memory view.
#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PageCaseRunner.h"

#include "pages/CPageStatSondage01.h"
#include "pages/ProportionSecondSample.h"
#include "pages/SampleSize.h"
#include "stats/Normal.h"
#include "ui/core/Help.h"
#include "ui/core/Language.h"
#include "ui/core/Messages.h"

namespace {

using dornavo::pages::CPageStatSondage01;
using dornavo::ui::MessageKey;

// Short names for the warnings the cases expect. The runner turns each key into its text in the
// current language and compares the list, in order, with what the view showed.
constexpr MessageKey kEstimatedPercentRange = MessageKey::WARN_ESTIMATED_PERCENT_RANGE;
constexpr MessageKey kPrecisionRange = MessageKey::WARN_PRECISION_RANGE;
constexpr MessageKey kErrorRiskRange = MessageKey::WARN_ERROR_RISK_RANGE;
constexpr MessageKey kPopulationRange = MessageKey::WARN_POPULATION_RANGE;
constexpr MessageKey kPopulationTooSmall = MessageKey::WARN_POPULATION_TOO_SMALL;
constexpr MessageKey kSampleOutOfRange = MessageKey::WARN_SAMPLE_OUT_OF_RANGE;
constexpr MessageKey kPercentsEqual = MessageKey::WARN_PERCENTS_EQUAL;
constexpr MessageKey kPowerRange = MessageKey::WARN_POWER_RANGE;
constexpr MessageKey kPercentsRange = MessageKey::WARN_PERCENTS_RANGE;

// Calculate buttons of the four groups. They are not numbered in group order: group 2 is 1767 and
// group 3 is 1765. The cases read group 1's size from 1073, group 2's from 1516, group 3's from
// 1078 and 1089, and group 4's from 1083.
constexpr int kGroup1 = 1764;
constexpr int kGroup2 = 1767;
constexpr int kGroup3 = 1765;
constexpr int kGroup4 = 1766;
// Group 3's fixed count, its ratio list and its two size-mode radio buttons. The fixed field is
// enabled only while the fixed-mode button is checked, and the list only while the ratio-mode
// button is checked.
constexpr int kFixedSize = 1088;
constexpr int kRatioList = 2002;
constexpr int kRatioMode = 1027;
constexpr int kFixedMode = 1028;

using page_test::Case;
using page_test::Inputs;
using page_test::Texts;
using FreshPage = page_test::FreshPage<CPageStatSondage01>;

// Binds the shared runner to this page, so each table names only the button it clicks.
void RunCases(int button, const std::vector<Case>& cases)
{
    page_test::RunCases<CPageStatSondage01>(button, cases);
}

TEST(ProportionPage, OpensWithItsDefaults)
{
    FreshPage f;
    // This page renames the confirm button; the mean page leaves its caption empty.
    EXPECT_EQ(f.view.OkCaption(), "Exit");
    // The page opens in ratio mode, so the fixed count is disabled and the list is usable with its
    // first item, ratio 1, selected.
    EXPECT_FALSE(f.view.IsEnabled(kFixedSize));
    EXPECT_TRUE(f.view.IsEnabled(kRatioList));
    EXPECT_EQ(f.view.GetComboSelection(kRatioList), 0);
    EXPECT_EQ(f.view.ComboItems(kRatioList),
              (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
    // Texts before any click. The result fields 1073, 1516, 1078, 1089 and 1083 show 0 until their
    // group is calculated, and the population fields 1517 and 1088 also start at 0.
    const Inputs defaults = {
        {1070, "0.5"}, {1071, "0.01"}, {1072, "0.05"}, {1073, "0"},    {1084, "0.2"}, {1085, "0.1"},
        {1086, "0.05"}, {1087, "0.9"}, {1516, "0"},    {1074, "0.1"},  {1075, "0.2"}, {1076, "0.02"},
        {1077, "0.05"}, {1088, "0"},   {1078, "0"},    {1089, "0"},    {1079, "0.1"}, {1080, "0.2"},
        {1081, "0.05"}, {1082, "0.9"}, {1083, "0"},    {1517, "0"},
    };
    for (const auto& [id, text] : defaults) {
        EXPECT_EQ(f.view.Text(id), text) << id;
    }
    // Two-sided tests, size-ratio mode, Casagrande-Pike-Smith.
    for (int id : {1026, 1027, 1021, 1023}) {
        EXPECT_EQ(f.view.Checked(id), 1) << id;
    }
    // The other button of each radio choice starts unchecked; 1024 is the arcsine method of group
    // 4.
    for (int id : {1025, 1028, 1020, 1022, 1024}) {
        EXPECT_EQ(f.view.Checked(id), 0) << id;
    }
}

// The bindings give the order in which the page reads the screen. 1088 appears twice, around the
// ratio list, and the mode radio group 1027 comes after 1070 but before 1517.
// TheSizeModeFollowsWhatTheReadReached depends on that placement.
TEST(ProportionPage, BindsItsFieldsInTheDataExchangeOrder)
{
    CPageStatSondage01 page;
    std::vector<int> ids;
    for (const auto& binding : page.Bindings()) {
        ids.push_back(binding.controlId);
    }
    EXPECT_EQ(ids, (std::vector<int>{1070, 1071, 1072, 1073, 1074, 1075, 1076, 1077, 1088, 1078, 1089, 2002, 1088,
                                     1027, 1079, 1080, 1081, 1082, 1083, 1084, 1085, 1086, 1087, 1516, 1020, 1022,
                                     1025, 1517}));
}

TEST(ProportionPage, Group1EstimatesAProportion)
{
    // With the defaults (p = 0.5, d = 0.01, alpha = 0.05) the normal deviate gives 0.25 × 1.96² /
    // 0.01² = 9604. The Student's t step raises it to 9607. The population cases divide by 1 + n /
    // N: for N = 1000, 9607 / 10.607 = 905.7, shown as 905. The range checks run in the order p,
    // d, alpha, and the first failure is the only message shown.
    RunCases(kGroup1, {
        {"defaults: 9607 (9604 with the normal deviate)", {}, {}, {{1073, "9607"}}},
        // The correction truncates: 9607 / 1.09607 = 8764.9.
        {"N = 100000", {{1517, "100000"}}, {}, {{1073, "8764"}}},
        {"N = 9607", {{1517, "9607"}}, {}, {{1073, "4803"}}},
        {"N = 9606, no jump below the size", {{1517, "9606"}}, {}, {{1073, "4803"}}},
        {"N = 1000", {{1517, "1000"}}, {}, {{1073, "905"}}},
        {"N = 1", {{1517, "1"}}, {}, {{1073, "1"}}},
        {"N below 1 becomes 0", {{1517, "0.5"}}, {}, {{1517, "0"}, {1073, "9607"}}},
        {"p = 0.2, d = 0.05", {{1070, "0.2"}, {1071, "0.05"}}, {}, {{1073, "249"}}},
        {"p = 0.3, d = 0.1", {{1070, "0.3"}, {1071, "0.1"}}, {}, {{1073, "84"}}},
        {"p = 0.3, d = 0.1, N = 50", {{1070, "0.3"}, {1071, "0.1"}, {1517, "50"}}, {}, {{1073, "31"}}},
        // d = 0.5: t with 6 degrees of freedom gives 6 <= 7, t with 5 gives
        // 7 > 6.
        {"d = 0.5: the smallest size that Student's t confirms", {{1071, "0.5"}}, {}, {{1073, "7"}}},
        // The normal deviate would ask for 1 subject: 2 at least, t with 1
        // degree of freedom.
        {"2 subjects at least", {{1071, "0.5"}, {1072, "0.5"}}, {}, {{1073, "2"}}},
        {"p = 0 computed as 0.0001", {{1070, "0"}, {1071, "0.02"}}, {}, {{1070, "0.0001"}, {1073, "4"}}},
        {"p = 1 computed as 0.9999", {{1070, "1"}, {1071, "0.02"}}, {}, {{1070, "0.9999"}, {1073, "4"}}},
        {"d = 0 computed as 0.00001", {{1070, "0.0001"}, {1071, "0"}}, {}, {{1071, "1e-05"}, {1073, "3841078"}}},
        {"alpha = 0.0001 accepted", {{1072, "0.0001"}}, {}, {{1073, "37850"}}},
        {"d = 0.5 accepted", {{1070, "0.2"}, {1071, "0.5"}}, {}, {{1073, "5"}}},
        {"alpha = 0.00009", {{1072, "0.00009"}}, {kErrorRiskRange}, {}},
        {"alpha = 0.51", {{1072, "0.51"}}, {kErrorRiskRange}, {}},
        {"d = 0.51", {{1071, "0.51"}}, {kPrecisionRange}, {}},
        {"negative d", {{1071, "-0.01"}}, {kPrecisionRange}, {}},
        {"p = 1.1", {{1070, "1.1"}}, {kEstimatedPercentRange}, {}},
        {"negative p", {{1070, "-0.1"}}, {kEstimatedPercentRange}, {}},
        {"p is checked first", {{1070, "1.1"}, {1071, "0.9"}, {1072, "0.9"}}, {kEstimatedPercentRange}, {}},
        {"then d", {{1070, "0"}, {1071, "0.9"}, {1072, "0.9"}}, {kPrecisionRange}, {}},
        {"then alpha", {{1070, "0"}, {1071, "0"}, {1072, "0.9"}}, {kErrorRiskRange}, {}},
        // 0.25 z² / 0.00001² is about 9.6e9: no 32-bit size holds it.
        {"d = 0: too large a size", {{1071, "0"}, {1517, "0.5"}}, {kSampleOutOfRange}, {}},
    });
}

TEST(ProportionPage, Group2TestsAProportion)
{
    // Both proportions are range-checked with kPercentsRange before their equality is checked.
    // Alpha is checked before power.
    RunCases(kGroup2, {
        // The proportion to test goes with the error-risk deviate, the
        // estimated one with the power deviate.
        {"defaults", {}, {}, {{1516, "139"}}},
        {"one-sided", {{1025, ""}}, {}, {{1516, "110"}}},
        {"proportions exchanged", {{1084, "0.1"}, {1085, "0.2"}}, {}, {{1516, "123"}}},
        // Paired the other way, 14 subjects, at which no outcome rejects 0.3.
        {"a small estimated proportion", {{1084, "0.3"}, {1085, "0.02"}, {1086, "0.01"}}, {}, {{1516, "27"}}},
        {"0 and 1 are kept", {{1085, "0"}, {1084, "1"}}, {}, {{1085, "0"}, {1084, "1"}, {1516, "2"}}},
        {"power 1 computed as 0.999999", {{1087, "1"}}, {}, {{1087, "0.999999"}, {1516, "490"}}},
        {"power 0.5 accepted", {{1087, "0.5"}}, {}, {{1516, "64"}}},
        {"equal proportions", {{1085, "0.2"}}, {kPercentsEqual}, {}},
        {"estimated proportion 1.2", {{1085, "1.2"}}, {kPercentsRange}, {}},
        {"negative proportion to test", {{1084, "-0.1"}}, {kPercentsRange}, {}},
        {"range before equality", {{1084, "1.5"}, {1085, "1.5"}}, {kPercentsRange}, {}},
        {"alpha = 0.6", {{1086, "0.6"}}, {kErrorRiskRange}, {}},
        {"alpha before power", {{1086, "0.6"}, {1087, "0.4"}}, {kErrorRiskRange}, {}},
        {"power 0.4", {{1087, "0.4"}}, {kPowerRange}, {}},
        {"power 1.1", {{1087, "1.1"}}, {kPowerRange}, {}},
        // A difference of 1e-15 asks for about 1e31 subjects.
        {"too large a size", {{1084, "0.1000000000000001"}}, {kSampleOutOfRange}, {}},
    });
}

// A first proportion for which q1 z² / d² (d = 0.00001, alpha = 0.05) lies
// just below 2,147,483,647, so that the fixed mode's minimum, its ceiling
// plus one, is one past the 32-bit range.
constexpr const char* kLargestMinimumProportion = "0.05943546148";

// Pins kLargestMinimumProportion. Its q z² / d² has a ceiling of exactly INT_MAX, so the fixed
// mode's minimum, one more, cannot be held in 32 bits. The stod check makes sure the text the page
// parses is the same double the check used.
TEST(ProportionPage, TheLargestMinimumIsTheOneTheFixedModeUses)
{
    const double p = 0.05943546148;
    const double q = (1 - p) * p;
    // The two-sided deviate for alpha = 0.05 is the 0.975 quantile, about 1.96.
    const double z = dornavo::stats::NormalQuantile(1 - 0.05 * 0.5);
    EXPECT_EQ(dornavo::pages::CeilingSize(q * z * z / (0.00001 * 0.00001)), INT_MAX);
    EXPECT_EQ(std::stod(kLargestMinimumProportion), p);
}

// Group 3's first size goes to 1078 and its second to 1089. In ratio mode the second is the first
// times the selected ratio: 1636 × 2 = 3272. In fixed mode the first is the typed count, raised to
// a minimum when it is too small, and the second is searched for. With the defaults that minimum
// is ceil(0.09 × 1.96² / 0.02²) + 1 = ceil(864.4) + 1 = 866.
TEST(ProportionPage, Group3EstimatesADifferenceOfProportions)
{
    // fixed checks the fixed-mode radio. with appends more inputs to a copy, so the radio is
    // entered before the typed values.
    const Inputs fixed = {{kFixedMode, ""}};
    auto with = [](Inputs inputs, const Inputs& more) {
        inputs.insert(inputs.end(), more.begin(), more.end());
        return inputs;
    };
    // Raising a count to the minimum shows kPopulationTooSmall and still writes the results. The
    // count itself must lie in 1..1,000,000. In ratio mode, -5 left in the disabled field passes
    // while 2000000 is refused.
    RunCases(kGroup3, {
        {"defaults", {}, {}, {{1078, "2404"}, {1089, "2404"}}},
        {"ratio 2", {{kRatioList, "2"}}, {}, {{1078, "1636"}, {1089, "3272"}}},
        {"ratio 10", {{kRatioList, "10"}}, {}, {{1078, "1021"}, {1089, "10210"}}},
        {"no ratio selected counts as 1", {{kRatioList, ""}}, {}, {{1078, "2404"}, {1089, "2404"}}},
        {"N = 2000, below the first size", {{1517, "2000"}}, {}, {{1078, "1091"}, {1089, "1091"}}},
        {"N = 2000, ratio 2", {{1517, "2000"}, {kRatioList, "2"}}, {}, {{1078, "899"}, {1089, "1798"}}},
        {"equal proportions", {{1074, "0.3"}, {1075, "0.3"}, {1076, "0.05"}}, {}, {{1078, "648"}, {1089, "648"}}},
        {"0 and 1 computed as 0.0001 and 0.9999", {{1074, "0"}, {1075, "1"}, {1076, "0.05"}}, {},
         {{1074, "0.0001"}, {1075, "0.9999"}, {1078, "3"}, {1089, "3"}}},
        {"d = 0.001", {{1076, "0.001"}}, {}, {{1078, "960368"}, {1089, "960368"}}},
        {"a negative fixed size is ignored in ratio mode", {{kFixedSize, "-5"}}, {}, {{1078, "2404"}, {1089, "2404"}}},
        {"fixed 100: raised to the minimum 866", with(fixed, {{kFixedSize, "100"}}), {kPopulationTooSmall},
         {{kFixedSize, "866"}, {1078, "866"}, {1089, "795446"}}},
        {"fixed 1000", with(fixed, {{kFixedSize, "1000"}}), {}, {{1078, "1000"}, {1089, "11326"}}},
        {"fixed 5000", with(fixed, {{kFixedSize, "5000"}}), {}, {{1078, "5000"}, {1089, "1858"}}},
        {"fixed 1000000", with(fixed, {{kFixedSize, "1000000"}}), {}, {{1078, "1000000"}, {1089, "1538"}}},
        {"fixed mode: no population correction", with(fixed, {{kFixedSize, "1000"}, {1517, "500"}}), {},
         {{1078, "1000"}, {1089, "11326"}, {1517, "500"}}},
        {"fixed mode: a second sample of 1", with(fixed, {{kFixedSize, "1000"}, {1075, "0.01"}, {1076, "0.5"}}), {},
         {{1078, "1000"}, {1089, "1"}}},
        {"fixed 0", with(fixed, {{kFixedSize, "0"}}), {kPopulationRange}, {}},
        {"fixed -5", with(fixed, {{kFixedSize, "-5"}}), {kPopulationRange}, {}},
        {"fixed 1000001", with(fixed, {{kFixedSize, "1000001"}}), {kPopulationRange}, {}},
        {"2000000 left in the disabled field", {{kFixedSize, "2000000"}}, {kPopulationRange}, {}},
        {"p1 = 1.2", {{1074, "1.2"}}, {kEstimatedPercentRange}, {}},
        {"p2 = -0.2", {{1075, "-0.2"}}, {kEstimatedPercentRange}, {}},
        {"d = 0.6", {{1076, "0.6"}}, {kPrecisionRange}, {}},
        {"alpha = 0", {{1077, "0"}}, {kErrorRiskRange}, {}},
        {"checks in order: proportions first", {{1074, "1.2"}, {1076, "0.6"}, {1077, "0"}, {kFixedSize, "2000000"}},
         {kEstimatedPercentRange}, {}},
        {"then precision", {{1076, "0.6"}, {1077, "0"}, {kFixedSize, "2000000"}}, {kPrecisionRange}, {}},
        {"then error risk", {{1077, "0"}, {kFixedSize, "2000000"}}, {kErrorRiskRange}, {}},
        {"d = 0.0005, ratio 10: the second size exceeds 10,000,000", {{1076, "0.0005"}, {kRatioList, "10"}},
         {kSampleOutOfRange}, {}},
        {"d = 0", {{1076, "0"}}, {kSampleOutOfRange}, {}},
        // About 254 million in the first sample: n1 x 10 is beyond 32 bits.
        {"d = 0.00004, ratio 10", {{1076, "0.00004"}, {kRatioList, "10"}}, {kSampleOutOfRange}, {}},
        {"fixed mode, d = 0: the minimum's ceiling cannot be held", with(fixed, {{kFixedSize, "1000"}, {1076, "0"}}),
         {kSampleOutOfRange}, {}},
        // The minimum, 2,147,483,647 + 1, is counted past the 32-bit range.
        {"fixed mode, the largest minimum",
         with(fixed, {{kFixedSize, "1000"}, {1074, kLargestMinimumProportion}, {1076, "0"}}),
         {kPopulationTooSmall, kSampleOutOfRange}, {}},
        // No h up to 10,000,099 reaches d = 0.005 beside a first sample of 13,831.
        {"fixed mode, no second sample reaches the precision", with(fixed, {{kFixedSize, "100"}, {1076, "0.005"}}),
         {kPopulationTooSmall, kSampleOutOfRange}, {}},
    });
}

// Group 4's size goes to 1083. Its method radios choose Casagrande-Pike-Smith (checked at
// opening), uncorrected (1022) or arcsine (1024), and 1020 makes the test one-sided. Its
// proportions fail with kEstimatedPercentRange, not with group 2's kPercentsRange.
TEST(ProportionPage, Group4TestsADifferenceOfProportions)
{
    RunCases(kGroup4, {
        {"defaults: Casagrande-Pike-Smith", {}, {}, {{1083, "287"}}},
        {"uncorrected", {{1022, ""}}, {}, {{1083, "268"}}},
        {"arcsine", {{1024, ""}}, {}, {{1083, "263"}}},
        {"one-sided, Casagrande-Pike-Smith", {{1020, ""}}, {}, {{1083, "238"}}},
        {"one-sided, uncorrected", {{1020, ""}, {1022, ""}}, {}, {{1083, "218"}}},
        {"one-sided, arcsine", {{1020, ""}, {1024, ""}}, {}, {{1083, "214"}}},
        {"power 1 computed as 0.999999", {{1082, "1"}, {1022, ""}}, {}, {{1082, "0.999999"}, {1083, "1135"}}},
        {"power 0.5", {{1082, "0.5"}, {1022, ""}}, {}, {{1083, "101"}}},
        {"p1 = 0, p2 = 1, uncorrected", {{1079, "0"}, {1080, "1"}, {1022, ""}}, {}, {{1083, "4"}}},
        {"p1 = 0, p2 = 1, Casagrande-Pike-Smith", {{1079, "0"}, {1080, "1"}}, {}, {{1083, "6"}}},
        {"p1 = 0, p2 = 1, arcsine", {{1079, "0"}, {1080, "1"}, {1024, ""}}, {}, {{1083, "4"}}},
        {"equal proportions", {{1080, "0.1"}}, {kPercentsEqual}, {}},
        {"negative p1", {{1079, "-0.1"}}, {kEstimatedPercentRange}, {}},
        {"p2 = 1.1", {{1080, "1.1"}}, {kEstimatedPercentRange}, {}},
        {"range before equality", {{1079, "2"}, {1080, "2"}}, {kEstimatedPercentRange}, {}},
        {"alpha = 0", {{1081, "0"}}, {kErrorRiskRange}, {}},
        {"power 1.01", {{1082, "1.01"}}, {kPowerRange}, {}},
        {"power 0.49", {{1082, "0.49"}}, {kPowerRange}, {}},
        {"alpha before power", {{1081, "0"}, {1082, "0.49"}}, {kErrorRiskRange}, {}},
        {"too large a size", {{1080, "0.1000000000000001"}}, {kSampleOutOfRange}, {}},
    });
}

// A mode click only swaps which control is enabled. It writes no result and shows no message, so
// the write count stays where the opening left it.
TEST(ProportionPage, TheSizeModeEnablesTheFixedSizeOrTheList)
{
    FreshPage f;
    const int writes = f.view.WriteCount();
    // The button is checked before it is clicked, as a user's click would leave it, because the
    // page reads the checked state while it handles the click.
    f.view.CheckRadio({kRatioMode, kFixedMode}, 1);
    f.view.Click(kFixedMode);
    EXPECT_TRUE(f.view.IsEnabled(kFixedSize));
    EXPECT_FALSE(f.view.IsEnabled(kRatioList));
    f.view.CheckRadio({kRatioMode, kFixedMode}, 0);
    f.view.Click(kRatioMode);
    EXPECT_FALSE(f.view.IsEnabled(kFixedSize));
    EXPECT_TRUE(f.view.IsEnabled(kRatioList));
    EXPECT_EQ(f.view.WriteCount(), writes);
    EXPECT_TRUE(f.view.Warnings().empty());
}

// The mode click reads the screen in binding order and stops at the first text it cannot parse.
// 1070 is bound before the radio group, so the mode is never read. 1517 is bound last, after it,
// so the mode change takes effect even though that read also fails.
TEST(ProportionPage, TheSizeModeFollowsWhatTheReadReached)
{
    // Unreadable text bound before the radio group stops the read there: the
    // member keeps ratio mode.
    FreshPage f;
    f.view.SetText(1070, "abc");
    f.view.CheckRadio({kRatioMode, kFixedMode}, 1);
    f.view.Click(kFixedMode);
    // The message is French, the language the tests run in unless they change it.
    EXPECT_EQ(f.view.Warnings(), std::vector<std::string>{"Veuillez entrer un nombre."});
    EXPECT_FALSE(f.view.IsEnabled(kFixedSize));
    EXPECT_TRUE(f.view.IsEnabled(kRatioList));

    // Bound after it, the radio group has been read.
    f.view.SetText(1070, "0.5");
    f.view.SetText(1517, "abc");
    f.view.Click(kFixedMode);
    EXPECT_TRUE(f.view.IsEnabled(kFixedSize));
    EXPECT_FALSE(f.view.IsEnabled(kRatioList));
}

TEST(ProportionPage, ADecimalCommaIsRefusedLikeAnyUnreadableText)
{
    // Read up to its comma, "0,3" was 0 and "0,05" was 0: the substitutes
    // then asked for 3841078 subjects without a word.
    FreshPage f;
    f.view.Click(kGroup1);
    // Every later check compares against this first result, so the loop is pointless without it.
    ASSERT_EQ(f.view.Text(1073), "9607");
    for (const char* text : {"0,3", "0.3.5", "5%", "0.3abc"}) {
        SCOPED_TRACE(text);
        f.view.ClearWarnings();
        f.view.SetText(1070, text);
        f.view.SetText(1071, "0,05");
        f.view.Click(kGroup1);
        EXPECT_EQ(f.view.Warnings(),
                  std::vector<std::string>{std::string(text) == "0,3"
                                               ? "Veuillez entrer un nombre avec un point comme séparateur décimal (0.3)."
                                               : "Veuillez entrer un nombre."});
        // 1071 is unreadable too, but the read stops at 1070. The focus lands there and only one
        // message is shown.
        EXPECT_EQ(f.view.FocusedControl(), 1070);
        // The group stops there: the typed texts stay for the user to mend,
        // and no size is computed from values the user did not type.
        EXPECT_EQ(f.page.m_proportion1, 0.5);
        EXPECT_EQ(f.view.Text(1070), text);
        EXPECT_EQ(f.view.Text(1071), "0,05");
        EXPECT_EQ(f.view.Text(1073), "9607");
        EXPECT_EQ(f.page.m_sampleSize1, 9607);
    }
    // Blanks around a number are no part of it.
    f.view.ClearWarnings();
    // 5e-2 is accepted and shown again as 0.05. With p = 0.3 and d = 0.05, 0.21 × 1.96² / 0.05² =
    // 322.7 by the normal deviate, and the page shows 326.
    f.view.SetText(1070, " 0.3 ");
    f.view.SetText(1071, "5e-2 ");
    f.view.Click(kGroup1);
    EXPECT_TRUE(f.view.Warnings().empty());
    EXPECT_EQ(f.view.Text(1070), "0.3");
    EXPECT_EQ(f.view.Text(1071), "0.05");
    EXPECT_EQ(f.view.Text(1073), "326");
}

// Each group is calculated once so that every result field holds a value. Then group 3 is stopped
// by d = 0.
TEST(ProportionPage, AStoppedGroupLeavesTheOtherGroupsResults)
{
    FreshPage f;
    for (int button : {kGroup1, kGroup2, kGroup3, kGroup4}) {
        f.view.Click(button);
    }
    f.view.SetText(1076, "0"); // group 3 then refuses its size
    // Group 1's new precision is only typed, not calculated. 1073 keeps 9607 until group 1 is
    // clicked below.
    f.view.SetText(1071, "0.05");
    f.view.Click(kGroup3);
    EXPECT_EQ(f.view.Warnings(), Texts({kSampleOutOfRange}));
    EXPECT_EQ(f.view.Text(1073), "9607");
    EXPECT_EQ(f.view.Text(1516), "139");
    EXPECT_EQ(f.view.Text(1078), "2404");
    EXPECT_EQ(f.view.Text(1083), "287");

    // The next calculation reads the screen again: the precision typed for
    // group 1 is used, and group 3's 0 is shown as the user left it.
    f.view.Click(kGroup1);
    // p = 0.5 and d = 0.05 give 0.25 × 1.96² / 0.05² = 384.2 by the normal deviate, so 385, and
    // the t step shows 387.
    EXPECT_EQ(f.view.Text(1073), "387");
    EXPECT_EQ(f.view.Text(1076), "0");
}

// The help button goes through the global requester. It is reset before the recorder goes out of
// scope, so later tests do not reach a dead object.
TEST(ProportionPage, TheHelpButtonAsksForPage1)
{
    struct Recorder : dornavo::ui::HelpRequester {
        void RequestHelp(int page) override { pages.push_back(page); }
        std::vector<int> pages;
    } recorder;
    dornavo::ui::SetHelpRequester(&recorder);
    FreshPage f;
    f.view.Click(dornavo::ui::kHelpButtonId);
    dornavo::ui::SetHelpRequester(nullptr);
    EXPECT_EQ(recorder.pages, std::vector<int>{1});
}

class ProportionPageLanguage : public ::testing::Test {
protected:
    // The tests change the global language, and the destructor sets it back to French so the tests
    // after them see French messages.
    ~ProportionPageLanguage() override { dornavo::ui::CurrentLanguage = dornavo::ui::French; }

    // The messages of group 1 for p = 1.1 and then d = 0.
    std::vector<std::string> MessagesIn(std::int32_t language)
    {
        dornavo::ui::CurrentLanguage = language;
        FreshPage f;
        f.view.SetText(1070, "1.1");
        f.view.Click(kGroup1);
        f.view.SetText(1070, "0.5");
        f.view.SetText(1071, "0");
        f.view.Click(kGroup1);
        return f.view.Warnings();
    }
};

// 0 is French, 1 Spanish and 2 English. 3 and -1 fall back to French.
TEST_F(ProportionPageLanguage, MessagesFollowTheCurrentLanguage)
{
    const std::vector<std::string> french = {"Veuillez choisir un pourcentage estimé entre 0 et 1 !",
                                             "Echantillon calculé trop petit ou trop grand !"};
    EXPECT_EQ(MessagesIn(0), french);
    EXPECT_EQ(MessagesIn(1), (std::vector<std::string>{"¡Por favor, elija un porcentaje estimado entre 0 y 1!",
                                                       "¡Muestra calculada demasiado pequeña o demasiado grande!"}));
    EXPECT_EQ(MessagesIn(2), (std::vector<std::string>{"Please enter an estimated percentage between 0 and 1.",
                                                       "Calculated sample too small or too large."}));
    EXPECT_EQ(MessagesIn(3), french);
    EXPECT_EQ(MessagesIn(-1), french);
}

// The fixed-mode search of group 3 by bisection, against trying every h.
TEST(SecondSampleSearch, FindsTheSameSizeAsTheScan)
{
    using dornavo::pages::kNoSecondSample;
    using dornavo::pages::kSecondSampleLast;
    using dornavo::pages::ScanFirstSatisfying;
    using dornavo::pages::SecondSampleCondition;
    using dornavo::pages::SecondSampleSize;

    const double z = dornavo::stats::NormalQuantile(0.975);
    // q1 and q2 are the products p(1 - p) of group 3's defaults: 0.1 × 0.9 and 0.2 × 0.8.
    const double q1 = 0.09;
    const double q2 = 0.16;
    // The precision at which exactly h reaches it, beside a first sample of n1.
    auto precisionFor = [&](double n1, double h) { return z * std::sqrt(q1 / n1 + q2 / h); };

    struct Row {
        const char* title;
        SecondSampleCondition condition;
        std::int32_t expected;
    };
    // precisionFor makes the given h exactly sufficient, so it is the expected answer. The last
    // row asks for one past kSecondSampleLast, so neither search finds an h and both return
    // kNoSecondSample.
    const Row rows[] = {
        {"h = 1", {precisionFor(1000, 1), z, q1, 1000, q2}, 1},
        {"h = 2 exactly", {precisionFor(866, 2), z, q1, 866, q2}, 2},
        {"the defaults with the minimum 866", {0.02, z, q1, 866, q2}, 795446},
        {"fixed 1000", {0.02, z, q1, 1000, q2}, 11326},
        {"fixed 1000000", {0.02, z, q1, 1000000, q2}, 1538},
        {"the last h", {precisionFor(866, kSecondSampleLast), z, q1, 866, q2}, kSecondSampleLast},
        {"none: the fallback", {precisionFor(866, kSecondSampleLast + 1), z, q1, 866, q2}, kNoSecondSample},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.title);
        // The scan tries each h from 1 to kSecondSampleLast in turn and gives the fallback if none
        // satisfies the condition. The bisection must return the same value.
        const std::int32_t scanned = ScanFirstSatisfying(1, kSecondSampleLast, kNoSecondSample, row.condition);
        EXPECT_EQ(scanned, row.expected);
        EXPECT_EQ(SecondSampleSize(row.condition), scanned);
    }
}

} // namespace
