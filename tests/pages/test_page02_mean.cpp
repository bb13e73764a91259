// The mean page through its logic and the in-memory view.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PageCaseRunner.h"

#include "pages/CPageStatSondage02.h"
#include "ui/core/Help.h"
#include "ui/core/Messages.h"

namespace {

using dornavo::pages::CPageStatSondage02;
using dornavo::ui::MessageKey;

// The warnings the mean page's cases expect. They differ from the proportion page's: spreads and
// precisions need only be positive.
constexpr MessageKey kStdDevPositive = MessageKey::WARN_STDDEV_POSITIVE;
constexpr MessageKey kPrecisionPositive = MessageKey::WARN_PRECISION_POSITIVE;
constexpr MessageKey kErrorRiskRange = MessageKey::WARN_ERROR_RISK_RANGE;
constexpr MessageKey kPowerRange = MessageKey::WARN_POWER_RANGE;
constexpr MessageKey kMeansEqual = MessageKey::WARN_MEANS_EQUAL;
constexpr MessageKey kDifferenceNonzero = MessageKey::WARN_DIFFERENCE_NONZERO;
constexpr MessageKey kSampleOutOfRange = MessageKey::WARN_SAMPLE_OUT_OF_RANGE;

// The same button ids as the proportion page. The results go to 1073, 1518, 1078 and 1083.
constexpr int kGroup1 = 1764;
constexpr int kGroup2 = 1767;
constexpr int kGroup3 = 1765;
constexpr int kGroup4 = 1766;

using page_test::Case;
using page_test::Inputs;
using page_test::Texts;
using FreshPage = page_test::FreshPage<CPageStatSondage02>;

void RunCases(int button, const std::vector<Case>& cases)
{
    page_test::RunCases<CPageStatSondage02>(button, cases);
}

TEST(MeanPage, OpensWithItsDefaults)
{
    FreshPage f;
    // An empty caption shows this page never sets it.
    EXPECT_EQ(f.view.OkCaption(), "") << "the mean page leaves the confirm caption alone";
    // The population field 1519 and all four result fields start at 0. Group 2's two means, 1085
    // and 1086, both start at 1, which makes its first click fail.
    const Inputs defaults = {
        {1070, "0.5"}, {1071, "0.01"}, {1072, "0.05"}, {1073, "0"},  {1074, "1"},    {1076, "0.1"},
        {1077, "0.05"}, {1078, "0"},   {1079, "1"},    {1080, "1"},  {1084, "1"},    {1081, "0.05"},
        {1082, "0.9"}, {1083, "0"},    {1085, "1"},    {1086, "1"},  {1087, "1"},    {1516, "0.05"},
        {1517, "0.9"}, {1518, "0"},    {1519, "0"},
    };
    for (const auto& [id, text] : defaults) {
        EXPECT_EQ(f.view.Text(id), text) << id;
    }
    for (int id : {1021, 1023}) {
        EXPECT_EQ(f.view.Checked(id), 1) << id;
    }
    for (int id : {1020, 1022}) {
        EXPECT_EQ(f.view.Checked(id), 0) << id;
    }
}

TEST(MeanPage, BindsItsFieldsInTheDataExchangeOrder)
{
    CPageStatSondage02 page;
    std::vector<int> ids;
    for (const auto& binding : page.Bindings()) {
        ids.push_back(binding.controlId);
    }
    // Both radio groups, 1020 and 1022, come late in the order, and the population field 1519 is
    // bound last.
    EXPECT_EQ(ids, (std::vector<int>{1070, 1071, 1072, 1073, 1074, 1076, 1077, 1078, 1079, 1080, 1084, 1081, 1082,
                                     1083, 1085, 1086, 1087, 1516, 1517, 1518, 1020, 1022, 1519}));
}

TEST(MeanPage, Group1EstimatesAMean)
{
    // The size is z² sigma² / d², then raised by the Student's t step. For sigma = 1 and d = 0.1,
    // 1.96² / 0.01 = 384.2 gives 385, and the page shows 387. N = 200 gives 387 / (1 + 387 / 200)
    // = 131.9, shown as 131. Unlike the proportion page, d has no upper limit here.
    RunCases(kGroup1, {
        {"defaults: 9607 (9604 with the normal deviate)", {}, {}, {{1073, "9607"}}},
        {"sigma = 1, d = 0.1: first estimate 385", {{1070, "1"}, {1071, "0.1"}}, {}, {{1073, "387"}}},
        // The correction truncates: 387 / 1.774 = 218.2.
        {"N = 500", {{1070, "1"}, {1071, "0.1"}, {1519, "500"}}, {}, {{1073, "218"}}},
        {"N = 200, no jump below the size", {{1070, "1"}, {1071, "0.1"}, {1519, "200"}}, {}, {{1073, "131"}}},
        {"N below 1 becomes 0", {{1519, "0.5"}}, {}, {{1519, "0"}, {1073, "9607"}}},
        {"sigma = 10, d = 2: first estimate 97", {{1070, "10"}, {1071, "2"}}, {}, {{1073, "99"}}},
        // t with 6 degrees of freedom gives 6 <= 7; t with 5 gives 7 > 6.
        {"sigma = 1, d = 1: the smallest size that Student's t confirms", {{1070, "1"}, {1071, "1"}}, {},
         {{1073, "7"}}},
        // The normal deviate would ask for 1 subject; t with 1 degree of
        // freedom asks for 18 > 2, with 2 for 3 <= 3.
        {"sigma = 1, d = 3: 3 subjects", {{1070, "1"}, {1071, "3"}}, {}, {{1073, "3"}}},
        {"d = 0 computed as 0.00001", {{1070, "0.00001"}, {1071, "0"}}, {}, {{1071, "1e-05"}, {1073, "7"}}},
        {"a precision above 0.5 accepted", {{1071, "0.6"}}, {}, {{1073, "6"}}},
        {"sigma = 0", {{1070, "0"}}, {kStdDevPositive}, {}},
        {"negative sigma", {{1070, "-1"}}, {kStdDevPositive}, {}},
        {"negative d", {{1071, "-0.1"}}, {kPrecisionPositive}, {}},
        {"alpha = 0.00009", {{1072, "0.00009"}}, {kErrorRiskRange}, {}},
        {"alpha = 0.6", {{1072, "0.6"}}, {kErrorRiskRange}, {}},
        {"sigma is checked first", {{1070, "0"}, {1071, "-1"}, {1072, "0.6"}}, {kStdDevPositive}, {}},
        {"then d", {{1071, "-1"}, {1072, "0.6"}}, {kPrecisionPositive}, {}},
        // 0.25 z² / 0.00001² is about 9.6e9: no 32-bit size holds it.
        {"d = 0: too large a size", {{1071, "0"}, {1519, "0.5"}}, {kSampleOutOfRange}, {}},
    });
}

TEST(MeanPage, Group2TestsAMean)
{
    const Inputs example = {{1085, "10"}, {1086, "12"}, {1087, "4"}};
    auto with = [&example](const Inputs& more) {
        Inputs inputs = example;
        inputs.insert(inputs.end(), more.begin(), more.end());
        return inputs;
    };
    // The size is (z_alpha/2 + z_beta)² sigma² / (mu - mu0)². With alpha = 0.05 and power 0.9,
    // (1.96 + 1.2816)² = 10.51. The example gives 10.51 × 16 / 4 = 42.0, shown as 43. One-sided,
    // (1.645 + 1.2816)² × 4 = 34.3, shown as 35. The checks run in the order: means, sigma, alpha,
    // power.
    RunCases(kGroup2, {
        {"defaults: the two means are 1", {}, {kMeansEqual}, {}},
        {"two-sided", example, {}, {{1518, "43"}}},
        {"one-sided", with({{1022, ""}}), {}, {{1518, "35"}}},
        {"mu0 = 1, mu = 2, sigma = 1", {{1086, "2"}}, {}, {{1518, "11"}}},
        {"power 1 computed as 0.999999", with({{1517, "1"}}), {}, {{1517, "0.999999"}, {1518, "181"}}},
        {"sigma = 0", with({{1087, "0"}}), {kStdDevPositive}, {}},
        {"alpha = 0.6", with({{1516, "0.6"}}), {kErrorRiskRange}, {}},
        {"power 0.4", with({{1517, "0.4"}}), {kPowerRange}, {}},
        {"power 1.1", with({{1517, "1.1"}}), {kPowerRange}, {}},
        {"means checked first", {{1087, "0"}, {1516, "0.6"}, {1517, "0.4"}}, {kMeansEqual}, {}},
        {"then sigma", with({{1087, "0"}, {1516, "0.6"}, {1517, "0.4"}}), {kStdDevPositive}, {}},
        {"then alpha", with({{1516, "0.6"}, {1517, "0.4"}}), {kErrorRiskRange}, {}},
        // A difference of 1e-10 asks for about 1e21 subjects.
        {"too large a size", {{1086, "1.0000000001"}}, {kSampleOutOfRange}, {}},
    });
}

TEST(MeanPage, Group3EstimatesADifferenceOfMeans)
{
    // Sigma comes from 1074, d from 1076 and alpha from 1077, and the size is 2 z² sigma² / d².
    // The defaults give 2 × 1.96² / 0.1² = 768.3, shown as 769. Sigma = 10 and d = 2 give 192.1,
    // shown as 193.
    RunCases(kGroup3, {
        {"defaults", {}, {}, {{1078, "769"}}},
        {"sigma = 10, d = 2", {{1074, "10"}, {1076, "2"}}, {}, {{1078, "193"}}},
        {"d = 0 computed as 0.00001", {{1074, "0.00001"}, {1076, "0"}}, {}, {{1076, "1e-05"}, {1078, "8"}}},
        // Only group 1 uses the population size, and only it changes it.
        {"the population size is left alone", {{1519, "0.5"}}, {}, {{1519, "0.5"}, {1078, "769"}}},
        {"sigma = 0", {{1074, "0"}}, {kStdDevPositive}, {}},
        {"negative d", {{1076, "-0.1"}}, {kPrecisionPositive}, {}},
        {"alpha = 0", {{1077, "0"}}, {kErrorRiskRange}, {}},
        {"sigma checked first", {{1074, "0"}, {1076, "-0.1"}, {1077, "0"}}, {kStdDevPositive}, {}},
        {"d = 0: too large a size", {{1076, "0"}}, {kSampleOutOfRange}, {}},
    });
}

TEST(MeanPage, Group4TestsADifferenceOfMeans)
{
    // The size is (sigma1² + sigma2²)(z_alpha/2 + z_beta)² / difference². The defaults give 2 ×
    // 10.51 = 21.0, shown as 22. Sigmas 2 and 3 at power 0.8 give 13 × (1.96 + 0.84)² = 102.0,
    // shown as 103. Only the square of the difference is used, so -1 gives the same 22.
    RunCases(kGroup4, {
        {"defaults", {}, {}, {{1083, "22"}}},
        {"one-sided", {{1020, ""}}, {}, {{1083, "18"}}},
        {"a negative difference", {{1079, "-1"}}, {}, {{1083, "22"}}},
        {"sigma 2 and 3, power 0.8", {{1080, "2"}, {1084, "3"}, {1082, "0.8"}}, {}, {{1083, "103"}}},
        {"power 1 computed as 0.999999", {{1082, "1"}}, {}, {{1082, "0.999999"}, {1083, "91"}}},
        {"no difference", {{1079, "0"}}, {kDifferenceNonzero}, {}},
        {"sigma1 = 0", {{1080, "0"}}, {kStdDevPositive}, {}},
        {"negative sigma2", {{1084, "-1"}}, {kStdDevPositive}, {}},
        {"alpha = 0.51", {{1081, "0.51"}}, {kErrorRiskRange}, {}},
        {"power 0.49", {{1082, "0.49"}}, {kPowerRange}, {}},
        {"difference checked first", {{1079, "0"}, {1080, "0"}, {1081, "0.51"}, {1082, "0.49"}}, {kDifferenceNonzero},
         {}},
        {"then sigmas", {{1084, "0"}, {1081, "0.51"}, {1082, "0.49"}}, {kStdDevPositive}, {}},
        {"then alpha", {{1081, "0.51"}, {1082, "0.49"}}, {kErrorRiskRange}, {}},
        // 1e-160 squared is 0 in doubles: the size would be infinite.
        {"too small a difference", {{1079, "1e-160"}}, {kSampleOutOfRange}, {}},
    });
}

TEST(MeanPage, AStoppedGroupLeavesTheOtherGroupsResults)
{
    // Group 2 is left out of the loop because its default means are equal. It is calculated below,
    // once its mean differs.
    FreshPage f;
    for (int button : {kGroup1, kGroup3, kGroup4}) {
        f.view.Click(button);
    }
    f.view.SetText(1086, "2");
    f.view.Click(kGroup2);
    EXPECT_EQ(f.view.Text(1518), "11");
    f.view.SetText(1079, "0");
    f.view.Click(kGroup4);
    EXPECT_EQ(f.view.Warnings(), Texts({kDifferenceNonzero}));
    EXPECT_EQ(f.view.Text(1073), "9607");
    EXPECT_EQ(f.view.Text(1518), "11");
    EXPECT_EQ(f.view.Text(1078), "769");
    EXPECT_EQ(f.view.Text(1083), "22");
}

// A standard deviation so small, or a difference so large, that the size
// rounds up to 0 is no size at all: refused as any other size out of range.
TEST(MeanPage, ASizeOfZeroIsOutOfRange)
{
    // Group 1's Student step starts at 2, the fewest that estimate a spread.
    RunCases(kGroup1, {{"sigma = 1e-200", {{1070, "1e-200"}}, {}, {{1073, "2"}}},
                       {"d = 1e300", {{1071, "1e300"}}, {}, {{1073, "2"}}}});
    // In groups 2 to 4 these inputs leave a size of 0, or one beyond range, and no result is
    // written. Group 1 instead shows 2.
    RunCases(kGroup2, {{"sigma = 1e-200", {{1085, "10"}, {1086, "12"}, {1087, "1e-200"}}, {kSampleOutOfRange}, {}},
                       {"means 1e200 apart", {{1086, "1e200"}}, {kSampleOutOfRange}, {}}});
    RunCases(kGroup3, {{"sigma = 1e-200", {{1074, "1e-200"}}, {kSampleOutOfRange}, {}},
                       {"d = 1e300", {{1076, "1e300"}}, {kSampleOutOfRange}, {}}});
    RunCases(kGroup4, {{"sigmas 1e-200", {{1080, "1e-200"}, {1084, "1e-200"}}, {kSampleOutOfRange}, {}},
                       {"difference 1e200", {{1079, "1e200"}}, {kSampleOutOfRange}, {}}});
}

// The help button sends the requester this page's number, 2. The requester is reset before the
// recorder goes out of scope.
TEST(MeanPage, TheHelpButtonAsksForPage2)
{
    struct Recorder : dornavo::ui::HelpRequester {
        void RequestHelp(int page) override { pages.push_back(page); }
        std::vector<int> pages;
    } recorder;
    dornavo::ui::SetHelpRequester(&recorder);
    FreshPage f;
    f.view.Click(dornavo::ui::kHelpButtonId);
    dornavo::ui::SetHelpRequester(nullptr);
    EXPECT_EQ(recorder.pages, std::vector<int>{2});
}

} // namespace
