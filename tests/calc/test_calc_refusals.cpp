// The reasons of the calculation layer's refusals and their arguments, by
// which a front end words them in its own language: a field is named by its
// binding's name (whatever name or id the request gave), numbers as the pages
// write them.
#include <gtest/gtest.h>

#include <functional>

#include "calc/Adjustment.h"
#include "calc/Scenario.h"
#include "calc/Solve.h"

namespace dornavo::calc {
namespace {

using Reason = CalcError::Reason;
using Strings = std::vector<std::string>;

Variation Vary(const std::string& argument, const char* page = "1", int group = 1)
{
    const PageSession session(FindPage(page));
    return ParseVariation(argument, session, session.Group(group));
}

TEST(CalcRefusals, EachReasonCarriesItsArguments)
{
    const Calculation page1{"1", 1, {}};
    const struct {
        const char* what;
        std::function<void()> action;
        Reason reason;
        Strings arguments;
    } rows[] = {
        {"digits only", [] { Calculate({"1", 1, {{"populationSize", "12a"}}}); }, Reason::DigitsOnly,
         {"populationSize", "12a"}},
        {"by control id", [] { Calculate({"1", 1, {{"1517", "1 000"}}}); }, Reason::DigitsOnly,
         {"populationSize", "1 000"}},
        {"disabled", [] { Calculate({"7", 1, {{"stdDev", "1"}}}); }, Reason::Disabled, {"stdDev"}},
        {"result field", [] { Calculate({"1", 1, {{"sampleSize1", "1"}}}); }, Reason::ResultField, {"sampleSize1"}},
        {"radio index", [] { Calculate({"1", 2, {{"testType2", "7"}}}); }, Reason::RadioIndex, {"testType2", "7", "2"}},
        {"list item", [] { Calculate({"1", 3, {{"ratioList3", "9:9"}}}); }, Reason::ListItem, {"ratioList3", "9:9"}},
        {"unknown field", [] { Calculate({"1", 1, {{"nothing", "1"}}}); }, Reason::UnknownField, {"nothing"}},
        {"unknown group", [] { Calculate({"7", 3, {}}); }, Reason::UnknownGroup, {"3", "2"}},
        {"zero step", [] { RangeValues(0.01, 0.05, 0); }, Reason::RangeZeroStep, {}},
        {"wrong way", [] { RangeValues(0.05, 0.01, 0.01); }, Reason::RangeWrongWay, {"0.05", "0.01", "0.01"}},
        {"range too long", [] { RangeValues(0, 1e6, 1); }, Reason::TooManyRangeValues, {"10000"}},
        {"empty list item", [] { Vary("1071=0.01,,0.03"); }, Reason::EmptyListItem, {"precision1", "0.01,,0.03"}},
        {"no values", [] { Vary("precision1="); }, Reason::NoValues, {"precision1"}},
        {"range syntax", [] { Vary("precision1=0.01:0.05"); }, Reason::RangeSyntax, {"precision1", "0.01:0.05"}},
        {"range end", [] { Vary("precision1=0.01:x:0.01"); }, Reason::RangeNotANumber, {"precision1", "to", "x"}},
        {"empty step", [] { Vary("precision1=0.01:0.05:"); }, Reason::RangeNotANumber, {"precision1", "step", ""}},
        {"whole numbers", [] { Vary("sampleSize=1:2:0.5", "7"); }, Reason::NotWholeNumber, {"sampleSize", "1.5"}},
        {"varied twice",
         [&] { RunScenario(page1, {{"precision1", {"0.01"}}, {"precision1", {"0.02"}}}); }, Reason::VariedTwice,
         {"precision1"}},
        {"too many points",
         [&] { RunScenario(page1, {Vary("precision1=0.001:0.2:0.001"), Vary("proportion1=0.01:0.99:0.01")}); },
         Reason::TooManyPoints, {"10000"}},
        {"not continuous", [] { Solve({"1", 2, {}}, {"testType2", "sampleSize2", false, 100}); },
         Reason::NotContinuous, {"testType2"}},
        {"not a count", [] { Solve({"1", 2, {}}, {"power2", "sampleSize1", false, 100}); }, Reason::NotACount,
         {"sampleSize1"}},
        {"adjusted target", [] { Solve({"1", 2, {}}, {"power2", "sampleSize2", true, 100}); },
         Reason::AdjustedWithoutAdjustment, {}},
        {"no effect: a value",
         [] {
             Solve({"3", 2, {{"exposureAmongControls2", "0.3"}, {"oddsRatio2", "1"}}},
                   {"oddsRatio2", "casesResult2", false, 100});
         },
         Reason::NoEffectSide, {"oddsRatio2", "1", ""}},
        {"no effect: a field",
         [] {
             Solve({"1", 2, {{"estimatedProportion2", "0.2"}}}, {"estimatedProportion2", "sampleSize2", false, 100});
         },
         Reason::NoEffectSide, {"estimatedProportion2", "", "testedProportion2"}},
    };
    for (const auto& row : rows) {
        try {
            row.action();
            ADD_FAILURE() << row.what << ": accepted";
        } catch (const CalcError& error) {
            EXPECT_EQ(error.GetReason(), row.reason) << row.what << ": " << error.what();
            EXPECT_EQ(error.Arguments(), row.arguments) << row.what << ": " << error.what();
        }
    }
}

TEST(CalcRefusals, AnUnsolvedSearchKeepsThePointThatBreaksIt)
{
    // p (1 - p) rises, then falls: a point between the ends has a count
    // beyond the far end's.
    const SolveResult rising = Solve({"1", 1, {}}, {"proportion1", "sampleSize1", false, 400});
    ASSERT_EQ(rising.status, SolveStatus::NotMonotone);
    ASSERT_TRUE(rising.breaking.result && rising.low.result && rising.high.result);
    const double x = std::stod(rising.breaking.text);
    EXPECT_LT(std::stod(rising.low.text), x);
    EXPECT_LT(x, std::stod(rising.high.text));
    EXPECT_GT(*rising.breaking.result, std::max(*rising.low.result, *rising.high.result));
    EXPECT_NE(rising.message.find(rising.breaking.text), std::string::npos) << rising.message;

    // Nothing computes: the value tried, with the page's own warning.
    const SolveResult none = Solve({"1", 2, {{"errorRisk2", "0.9"}}}, {"power2", "sampleSize2", false, 100});
    ASSERT_EQ(none.status, SolveStatus::NotComputed);
    EXPECT_FALSE(none.breaking.result);
    EXPECT_EQ(none.breaking.text, none.low.text);
    EXPECT_FALSE(none.breaking.outcome.message.empty());
}

TEST(CalcRefusals, AdjustmentValuesGiveTheirReason)
{
    const struct {
        AdjustmentRefusal refusal;
        AdjustmentRefusal expected;
    } rows[] = {
        {CheckDesignEffect(1), AdjustmentRefusal::None},
        {CheckDesignEffect(0.99), AdjustmentRefusal::DesignEffectBelowOne},
        {CheckClusterSize(0.5), AdjustmentRefusal::ClusterSizeBelowOne},
        {CheckIntraClusterCorrelation(1.01), AdjustmentRefusal::CorrelationOutsideZeroOne},
        {CheckIntraClusterCorrelation(-0.01), AdjustmentRefusal::CorrelationOutsideZeroOne},
        {CheckNonresponse(1), AdjustmentRefusal::NonresponseTooLarge},
        {CheckNonresponse(-0.01), AdjustmentRefusal::NonresponseOutsideZeroOne},
        {CheckNonresponse(0), AdjustmentRefusal::None},
        {CheckDesignEffect(1e308), AdjustmentRefusal::DesignEffectTooLarge},
        {CheckClusterSize(1e6), AdjustmentRefusal::ClusterSizeTooLarge},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(row.refusal, row.expected);
    }
    // The command line's texts are the reasons' texts.
    EXPECT_EQ(RefuseDesignEffect(0.5), RefusalMessage(AdjustmentRefusal::DesignEffectBelowOne));
    EXPECT_EQ(RefusalMessage(AdjustmentRefusal::None), "");
}

} // namespace
} // namespace dornavo::calc
