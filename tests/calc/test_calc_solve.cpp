// Solving for an input: round trips (the count at the answer is within the
// target, just beyond the answer it is not), the side of no effect, and the
// targets and inputs that cannot be solved.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "calc/NumberText.h"
#include "calc/Solve.h"
#include "ui/core/TextConversions.h"

namespace dornavo::calc {
namespace {

// Recomputes, outside the solver, the count the solver reports at a given input value: a copy of
// the base gets the input set to `value` as number text, is calculated, and the requested count is
// read. For an adjusted request that count goes through AdjustedCount, and `adjustment` must then
// be present. Returns nullopt when either count is missing.
std::optional<double> CountAt(const Calculation& base, const SolveRequest& request, double value,
                              const std::optional<Adjustment>& adjustment)
{
    Calculation at = base;
    // The setting is appended after the base's own, so a base that already sets this input, as the
    // negative mean difference row does, holds two settings of that name.
    at.settings.push_back({request.input, NumberText(value)});
    const Outcome outcome = Calculate(at);
    const auto count = CountOf(outcome, request.result);
    if (!count) {
        return std::nullopt;
    }
    if (!request.adjusted) {
        return static_cast<double>(*count);
    }
    const auto adjusted = AdjustedCount(*count, *adjustment);
    return adjusted ? std::optional<double>(static_cast<double>(*adjusted)) : std::nullopt;
}

// Each row solves one input for one target count, then checks the answer against CountAt from both
// sides.
TEST(CalcSolve, RoundTrips)
{
    struct Row {
        const char* title;
        Calculation base;
        SolveRequest request;
        std::optional<Adjustment> adjustment;
        // Open bounds: the answer must lie strictly between them.
        double low, high; // where the answer must lie
    };
    // Each base is a page, a group and its settings; each request gives the input, the count,
    // whether the target is adjusted, and the target.
    const Row rows[] = {
        {"power that 150 subjects give", {"1", 2, {}}, {"power2", "sampleSize2", false, 150}, {}, 0.5, 1},
        {"precision that 400 subjects give", {"1", 1, {{"proportion1", "0.3"}}},
         {"precision1", "sampleSize1", false, 400}, {}, 0.04, 0.05},
        {"error risk for 2000 subjects", {"2", 1, {}}, {"errorRisk1", "sampleSize1", false, 2000}, {}, 0.0001, 0.5},
        {"smallest odds ratio above 1 for 300 cases", {"3", 2, {{"exposureAmongControls2", "0.3"}}},
         {"oddsRatio2", "casesResult2", false, 300}, {}, 1, 3},
        {"largest odds ratio below 1 for 300 cases",
         {"3", 2, {{"exposureAmongControls2", "0.3"}, {"oddsRatio2", "0.5"}}},
         {"oddsRatio2", "casesResult2", false, 300}, {}, 0, 1},
        {"relative risk for 500 exposed", {"4", 2, {{"positiveAmongUnexposed2", "0.1"}}},
         {"relativeRisk2", "exposedResult2", false, 500}, {}, 1, 10},
        {"estimated proportion below the tested one", {"1", 2, {}},
         {"estimatedProportion2", "sampleSize2", false, 500}, {}, 0, 0.2},
        {"standard deviation for 100 subjects", {"2", 3, {}}, {"stdDev3", "sampleSize3", false, 100}, {}, 0, 10},
        {"mean difference, negative side", {"2", 4, {{"minDifference4", "-1"}}},
         {"minDifference4", "sampleSize4", false, 50}, {}, -10, 0},
        {"second rate above the first", {"5", 3, {}}, {"secondRate3", "sampleSize3", false, 100}, {}, 0.15, 10},
        {"duration for 300", {"5", 4, {}}, {"duration4", "sampleSize4", false, 300}, {}, 0, 1000},
        {"relative precision in percent", {"3", 1, {{"exposureAmongControls1", "0.3"}}},
         {"relativePrecision1", "casesResult1", false, 1000}, {}, 0, 100},
        {"adjusted precision", {"1", 1, {{"proportion1", "0.3"}}}, {"precision1", "sampleSize1", true, 1000},
         Adjustment{1.95, 0.1}, 0.01, 0.5},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.title);
        const SolveResult solved = Solve(row.base, row.request, row.adjustment);
        ASSERT_EQ(solved.status, SolveStatus::Solved) << solved.message;
        // The answer is read back from its text, so the checks below use the number a user sees,
        // not an unrounded one.
        const double answer = *ui::ParseNumber(solved.answer.text);
        EXPECT_GT(answer, row.low);
        EXPECT_LT(answer, row.high);
        ASSERT_TRUE(solved.answer.result);
        // The count at the answer is within the target, never above it.
        EXPECT_LE(*solved.answer.result, row.request.target);
        // The text-to-number round trip must land on exactly the count the solver reported.
        EXPECT_EQ(CountAt(row.base, row.request, answer, row.adjustment), solved.answer.result);
        // A step of 1e-5 (relative) one way crosses the target, the other way
        // does not: the answer is at the crossing.
        const auto up = CountAt(row.base, row.request, answer * (1 + 1e-5), row.adjustment);
        // With an answer of 0.8, the two probes are 0.800008 and 0.799992. For a negative answer
        // `up` lies further below zero, but the two probes still bracket the answer.
        const auto down = CountAt(row.base, row.request, answer * (1 - 1e-5), row.adjustment);
        ASSERT_TRUE(up && down);
        // The comparison of the two booleans acts as an exclusive or: exactly one probe must
        // exceed the target.
        EXPECT_TRUE((*up > row.request.target) != (*down > row.request.target)) << *up << " " << *down;
        // A cap on the number of calculations one solve may use.
        EXPECT_LT(solved.calculations, 400);
    }
}

TEST(CalcSolve, TargetsOutOfReachAndResultsNotMonotone)
{
    // 10 subjects never give a power of 0.5 or more.
    const SolveResult low = Solve({"1", 2, {}}, {"power2", "sampleSize2", false, 10});
    // The result also reports two end points, here with the texts 0.5 and 1.
    EXPECT_EQ(low.status, SolveStatus::OutOfReach);
    EXPECT_EQ(low.low.text, "0.5");
    EXPECT_EQ(low.high.text, "1");
    EXPECT_NE(low.message.find("out of reach"), std::string::npos);
    // Every power within reach of 10,000 subjects: no crossing either.
    EXPECT_EQ(Solve({"1", 2, {}}, {"power2", "sampleSize2", false, 10000}).status, SolveStatus::OutOfReach);
    // p (1 - p) rises and falls.
    const SolveResult proportion = Solve({"1", 1, {}}, {"proportion1", "sampleSize1", false, 400});
    // A count that rises and then falls against the input has no single crossing, so the solve is
    // refused.
    EXPECT_EQ(proportion.status, SolveStatus::NotMonotone);
    EXPECT_NE(proportion.message.find("not monotone"), std::string::npos);
    // Nothing computes: the error risk is refused whatever the power.
    const SolveResult none = Solve({"1", 2, {{"errorRisk2", "0.9"}}}, {"power2", "sampleSize2", false, 100});
    // The refusal comes from the calculation's own message, matched by a fragment of its text.
    EXPECT_EQ(none.status, SolveStatus::NotComputed);
    EXPECT_NE(none.message.find("Veuillez choisir un risque d'erreur"), std::string::npos) << none.message;
}

// Sizes for a precision fall as the precision loosens, down to the smallest:
// every precision solve succeeds, except for a target below the size at the
// loosest precision the page accepts.
TEST(CalcSolve, EveryPrecisionSolveOfAGrid)
{
    // One page and group of the grid: the name of its spread setting and the values to try, the
    // precision input to solve for, and the count to reach.
    struct Group {
        const char* page;
        int group;
        const char* spreadName;
        std::vector<const char*> spreads;
        const char* precision;
        const char* result;
    };
    const Group groups[] = {
        {"1", 1, "proportion1", {"0.05", "0.1", "0.3", "0.5"}, "precision1", "sampleSize1"},
        {"1", 3, "firstProportion3", {"0.1", "0.5"}, "precision3", "firstSampleSize3"},
        {"2", 1, "stdDev1", {"1", "10"}, "precision1", "sampleSize1"},
    };
    // Counts the solves that succeeded, checked at the end so that the grid cannot pass by being
    // out of reach everywhere.
    int solved = 0;
    for (const Group& g : groups) {
        for (const char* spread : g.spreads) {
            for (const char* risk : {"0.01", "0.05", "0.1"}) {
                for (double target : {2.0, 5.0, 10.0, 30.0, 400.0}) {
                    // Only groups 1 and 3 appear, so any group other than 1 takes errorRisk3.
                    const std::string risk1 = g.group == 1 ? "errorRisk1" : "errorRisk3";
                    const Calculation base{g.page, g.group, {{g.spreadName, spread}, {risk1, risk}}};
                    const SolveRequest request{g.precision, g.result, false, target};
                    SCOPED_TRACE(std::string(g.page) + "/" + std::to_string(g.group) + " " + spread + " alpha " +
                                 risk + " target " + std::to_string(target));
                    const SolveResult result = Solve(base, request);
                    // Out of reach is accepted only when the target is below the counts at both
                    // ends, as with a target of 2.
                    if (result.status == SolveStatus::OutOfReach) {
                        ASSERT_TRUE(result.low.result && result.high.result);
                        // The smaller end is used because the test does not assume which end gives
                        // the smaller size.
                        EXPECT_LT(target, std::min(*result.low.result, *result.high.result));
                        continue;
                    }
                    ASSERT_EQ(result.status, SolveStatus::Solved) << result.message;
                    ASSERT_TRUE(result.answer.result);
                    EXPECT_LE(*result.answer.result, target);
                    ++solved;
                }
            }
        }
    }
    // The grid holds (4 + 2 + 2) spreads × 3 risks × 5 targets = 120 solves; more than 30 must
    // succeed.
    EXPECT_GT(solved, 30);
}

// Each request must be refused by a thrown CalcError whose text contains the row's fragment.
TEST(CalcSolve, RequestsThatCannotBeSolved)
{
    const struct {
        Calculation base;
        SolveRequest request;
        const char* message;
    } rows[] = {
        {{"1", 2, {}}, {"testType2", "sampleSize2", false, 100}, "a choice or a count"},
        {{"1", 1, {}}, {"populationSize", "sampleSize1", false, 100}, "a choice or a count"},
        {{"1", 3, {}}, {"ratioList3", "firstSampleSize3", false, 100}, "a choice or a count"},
        {{"1", 2, {}}, {"precision1", "sampleSize2", false, 100}, "not an input of group 2"},
        {{"1", 2, {}}, {"power2", "sampleSize1", false, 100}, "not a count of group 2"},
        {{"6", 1, {}}, {"counts[1][1]", "chiSquare", false, 1}, "a choice or a count"},
        {{"7", 1, {}}, {"value", "result1", false, 1}, "a choice or a count"},
        {{"1", 2, {}}, {"power2", "sampleSize2", true, 100}, "an adjusted target needs"},
        // An odds ratio of 1 is on neither side.
        {{"3", 2, {{"exposureAmongControls2", "0.3"}, {"oddsRatio2", "1"}}},
         {"oddsRatio2", "casesResult2", false, 100}, "side of no effect"},
        {{"1", 2, {{"estimatedProportion2", "0.2"}}}, {"estimatedProportion2", "sampleSize2", false, 100},
         "side of no effect"},
    };
    for (const auto& row : rows) {
        try {
            Solve(row.base, row.request);
            // Reached only when Solve returned instead of throwing.
            ADD_FAILURE() << row.message;
        } catch (const CalcError& error) {
            EXPECT_NE(std::string(error.what()).find(row.message), std::string::npos) << error.what();
        }
    }
}

} // namespace
} // namespace dornavo::calc
