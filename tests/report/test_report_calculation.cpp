#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/Calculation.h"
#include "report/CalculationReport.h"
#include "report/Report.h"
#include "ui/core/Language.h"

namespace dornavo::report {
namespace {

calc::Calculation CaseControl(std::vector<calc::Setting> settings)
{
    return calc::Calculation{"3", 1, std::move(settings)};
}

TEST(CalculationReport, CarriesTheOutcomeAndTheAdjustedCounts)
{
    SurveyDesign design;
    design.clusterSize = 11;
    design.intraclassCorrelation = 0.1;
    design.adjustment.designEffect = calc::ClusterDesignEffect(11, 0.1);
    design.adjustment.nonresponse = 0.2;
    calc::Outcome outcome;
    const ReportInput input = CalculateReportInput(
        CaseControl({{"exposureAmongControls1", "0.3"}, {"ratioList1", "2"}}), design, &outcome);

    EXPECT_EQ(input.page, 3);
    EXPECT_EQ(input.group, 1);
    ASSERT_TRUE(outcome.Computed());
    ASSERT_EQ(input.fields.size(), outcome.fields.size());
    for (std::size_t i = 0; i < input.fields.size(); ++i) {
        EXPECT_EQ(input.fields[i].first, outcome.fields[i].name);
        EXPECT_EQ(input.fields[i].second, outcome.fields[i].text);
    }
    EXPECT_EQ(input.warnings, outcome.warnings);
    ASSERT_TRUE(input.adjustments);
    EXPECT_EQ(input.adjustments->designEffect, 2);
    EXPECT_EQ(input.adjustments->clusterSize, 11);
    EXPECT_EQ(input.adjustments->intraclassCorrelation, 0.1);
    EXPECT_EQ(input.adjustments->nonResponse, 0.2);
    // ⌈count × 2 ÷ 0.8⌉ of each of the group's counts, as the page gave them.
    const std::vector<std::pair<std::string, std::int64_t>> counts{{"casesResult1", 5543},
                                                                   {"controlsResult1", 11085}};
    EXPECT_EQ(input.adjustments->adjustedCounts, counts);
    EXPECT_NE(MethodsParagraph(input, Language::English).find("5,543 cases and 11,085 controls"), std::string::npos);

    // Without a design, no adjustments.
    EXPECT_FALSE(CalculateReportInput(CaseControl({{"exposureAmongControls1", "0.3"}})).adjustments);
}

TEST(CalculationReport, AStoppedCalculationHasNoCountToAdjust)
{
    SurveyDesign design;
    design.adjustment.designEffect = 2;
    const ReportInput input =
        CalculateReportInput(calc::Calculation{"1", 1, {{"proportion1", "1.5"}}}, design);
    EXPECT_FALSE(input.warnings.empty());
    ASSERT_TRUE(input.adjustments);
    EXPECT_TRUE(input.adjustments->adjustedCounts.empty());
    EXPECT_THROW(ComposeReport(input, {Language::French, "2026-03-01"}), ReportError);
}

TEST(CalculationReport, FollowsTheMessageLanguage)
{
    EXPECT_EQ(LanguageOfMessages(ui::French), Language::French);
    EXPECT_EQ(LanguageOfMessages(ui::Spanish), Language::Spanish);
    EXPECT_EQ(LanguageOfMessages(ui::English), Language::English);
    EXPECT_EQ(LanguageOfMessages(7), Language::French);
    EXPECT_EQ(LanguageOfMessages(-1), Language::French);
}

} // namespace
} // namespace dornavo::report
