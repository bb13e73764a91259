/*
 * Checks how a finished calculation becomes a report's input and content once a survey design is
 * added. CalculateReportInput runs the calculation and copies the outcome's fields and warnings.
 * Given a SurveyDesign, it also attaches counts adjusted for the design effect and non-response,
 * and, when set, for the population size and the number of clusters. ComposeReport turns that
 * input into rows, warnings and adjustment sentences, and refuses a calculation that was stopped.
 * The last test maps a message-language index to a report language.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "calc/Calculation.h"
#include "report/CalculationReport.h"
#include "report/Report.h"
#include "ui/core/Language.h"

namespace dornavo::report {
namespace {

// Builds a calculation of page "3", group 1 with the given name/text settings. The page is a
// string here, while the resulting ReportInput carries it as the number 3.
calc::Calculation CaseControl(std::vector<calc::Setting> settings)
{
    return calc::Calculation{"3", 1, std::move(settings)};
}

TEST(CalculationReport, CarriesTheOutcomeAndTheAdjustedCounts)
{
    SurveyDesign design;
    design.clusterSize = 11;
    design.intraclassCorrelation = 0.1;
    // The design effect is 1 + (11 − 1) × 0.1 = 2, the value checked further down.
    design.adjustment.designEffect = calc::ClusterDesignEffect(11, 0.1);
    design.adjustment.nonresponse = 0.2;
    calc::Outcome outcome;
    // The outcome pointer receives the page's own results, so the report's fields can be compared
    // one by one with what the page produced.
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
    // For example, a count of 2217 gives 2217 × 2 ÷ 0.8 = 5542.5, rounded up to 5543, and its
    // double, 4434, gives exactly 11085.
    EXPECT_EQ(input.adjustments->adjustedCounts, counts);
    // The methods paragraph writes the adjusted counts with English thousands separators.
    EXPECT_NE(MethodsParagraph(input, Language::English).find("5,543 cases and 11,085 controls"), std::string::npos);

    // Without a design, no adjustments.
    EXPECT_FALSE(CalculateReportInput(CaseControl({{"exposureAmongControls1", "0.3"}})).adjustments);
}

// With a population the design effect comes before its correction; a count
// above N is a warning of the report, the clusters are in its table.
// R: n1 <- ceiling(qnorm(.975)^2*.25/.05^2); n0 <- ceiling(qt(.975, n1-1)^2*.25/.05^2);
//   x <- n0*2.9; a <- ceiling(x/(x/500+1)/0.5); ceiling(a/20)  gives 692, 35.
TEST(CalculationReport, TheDesignEffectBeforeThePopulationAndACountAboveIt)
{
    SurveyDesign design;
    // The design effect is 1 + (20 − 1) × 0.1 = 2.9 and the non-response is 0.5, the values used
    // in the R lines above. The cluster size and correlation are also set on the design so the
    // report can show them as inputs.
    design.adjustment = calc::Adjustment{calc::ClusterDesignEffect(20, 0.1), 0.5, 20, 0.1};
    design.clusterSize = 20;
    design.intraclassCorrelation = 0.1;
    const ReportInput input = CalculateReportInput(
        calc::Calculation{"1", 1, {{"proportion1", "0.5"}, {"precision1", "0.05"}, {"populationSize", "500"}}},
        design);
    ASSERT_TRUE(input.adjustments);
    EXPECT_EQ(input.adjustments->populationSize, 500);
    ASSERT_EQ(input.adjustments->adjustedCounts.size(), 1u);
    // 692 comes from inflating the count by 2.9 first, then correcting for N = 500, then dividing
    // by 0.5.
    EXPECT_EQ(input.adjustments->adjustedCounts[0].second, 692);
    ASSERT_EQ(input.adjustments->clusters.size(), 1u);
    // 692 ÷ 20 = 34.6 clusters, rounded up to 35.
    EXPECT_EQ(input.adjustments->clusters[0].second, 35);

    ReportOptions options;
    options.language = Language::English;
    const ReportContent content = ComposeReport(input, options);
    // Looks for a row with exactly this label and text, so the English label and the formatted
    // value are checked together.
    const auto has = [](const std::vector<ReportRow>& rows, const std::string& label, const std::string& text) {
        for (const ReportRow& row : rows) {
            if (row.label == label && row.text == text) {
                return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(has(content.inputs, "Cluster size:", "20"));
    EXPECT_TRUE(has(content.inputs, "Intraclass correlation:", "0.1"));
    EXPECT_TRUE(has(content.inputs, "Expected non-response:", "0.5"));
    EXPECT_TRUE(has(content.results, "n adjusted =", "692"));
    EXPECT_TRUE(has(content.results, "Clusters for n =", "35"));
    ASSERT_FALSE(content.warnings.empty());
    // 692 is above the population of 500, so the last warning reports it.
    EXPECT_EQ(content.warnings.back(), "The adjusted count (n) exceeds the population size (500).");
    ASSERT_FALSE(content.adjustments.empty());
    EXPECT_NE(content.adjustments[0].find("before the correction for a population of 500"), std::string::npos)
        << content.adjustments[0];
    EXPECT_EQ(content.adjustments.back(), "With clusters of 20 subjects, this takes 35 clusters.");
}

// An input the page computed is written with four significant digits in the
// table; one typed stays as typed. The exposure among cases for controls
// exposed at 0.3 and an odds ratio of 2 is 0.6 / 1.3 = 6/13 = 0.461538…
TEST(CalculationReport, ComputedInputsWithFourSignificantDigits)
{
    // The odds ratio and controls' exposure are typed, while the exposure among cases is computed
    // by the page.
    const ReportInput input =
        CalculateReportInput(CaseControl({{"exposureAmongControls1", "0.3"}, {"oddsRatio1", "2"}, {"ratioList1", "2"}}));
    for (Language language : {Language::French, Language::Spanish, Language::English}) {
        ReportOptions options;
        options.language = language;
        const ReportContent content = ComposeReport(input, options);
        std::vector<std::string> texts;
        for (const ReportRow& row : content.inputs) {
            texts.push_back(row.text);
        }
        // The computed value keeps a point as decimal separator in every language, unlike prose
        // numbers, and the typed 0.3 and 2 appear unchanged.
        EXPECT_NE(std::find(texts.begin(), texts.end(), "0.4615"), texts.end());
        EXPECT_NE(std::find(texts.begin(), texts.end(), "0.3"), texts.end());
        EXPECT_NE(std::find(texts.begin(), texts.end(), "2"), texts.end());
        for (ReportFormat format : {ReportFormat::Text, ReportFormat::Markdown, ReportFormat::Html}) {
            // The full-precision text appears in no rendered format, so the rounding happens
            // before rendering.
            EXPECT_EQ(RenderReport(content, format).find("0.461538"), std::string::npos);
        }
    }
}

TEST(CalculationReport, AStoppedCalculationHasNoCountToAdjust)
{
    SurveyDesign design;
    design.adjustment.designEffect = 2;
    // A proportion of 1.5 makes the page stop with a warning.
    const ReportInput input =
        CalculateReportInput(calc::Calculation{"1", 1, {{"proportion1", "1.5"}}}, design);
    EXPECT_FALSE(input.warnings.empty());
    // The adjustments object still exists because a design was given, but there is no count to
    // scale.
    ASSERT_TRUE(input.adjustments);
    EXPECT_TRUE(input.adjustments->adjustedCounts.empty());
    // The braces fill ReportOptions with a language and a date.
    EXPECT_THROW(ComposeReport(input, {Language::French, "2026-03-01"}), ReportError);
}

TEST(CalculationReport, FollowsTheMessageLanguage)
{
    EXPECT_EQ(LanguageOfMessages(ui::French), Language::French);
    EXPECT_EQ(LanguageOfMessages(ui::Spanish), Language::Spanish);
    EXPECT_EQ(LanguageOfMessages(ui::English), Language::English);
    // Indexes outside the known languages fall back to French, for 7 and −1 alike.
    EXPECT_EQ(LanguageOfMessages(7), Language::French);
    EXPECT_EQ(LanguageOfMessages(-1), Language::French);
}

} // namespace
} // namespace dornavo::report
