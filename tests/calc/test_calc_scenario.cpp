// Scenarios: the range arithmetic, the limits, and every row equal to the
// single calculation of its values.
#include <gtest/gtest.h>

#include <functional>

#include "calc/Scenario.h"

namespace dornavo::calc {
namespace {

std::vector<std::string> Texts(const std::string& argument, const char* page = "1", int group = 1)
{
    const PageSession session(FindPage(page));
    return ParseVariation(argument, session, session.Group(group)).texts;
}

std::string RefusalOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const CalcError& error) {
        return error.what();
    }
    return "(accepted)";
}

TEST(CalcRange, EachValueIsFromPlusITimesStepAndToIsIncludedWithinHalfAStep)
{
    struct Row {
        double from, to, step;
        std::vector<double> values;
    };
    const Row rows[] = {
        // (0.05 - 0.01) / 0.01 is 3.9999999999999996: 0.05 is still a point.
        {0.01, 0.05, 0.01, {0.01, 0.01 + 1 * 0.01, 0.01 + 2 * 0.01, 0.01 + 3 * 0.01, 0.01 + 4 * 0.01}},
        {0, 1, 0.3, {0, 0.3, 2 * 0.3, 3 * 0.3}},      // 1 is 0.1 past 0.9: not a point
        {0, 1, 0.4, {0, 0.4, 2 * 0.4}},               // 1.2 passes 1 by exactly half a step
        {0, 0.99, 0.5, {0, 0.5, 1.0}},                 // 1.0 passes 0.99 by less than half
        {0.5, 0.1, -0.1, {0.5, 0.5 - 0.1, 0.5 - 2 * 0.1, 0.5 - 3 * 0.1, 0.5 - 4 * 0.1}},
        {3, 3, 1, {3}},
        {3, 3, -1, {3}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(RangeValues(row.from, row.to, row.step), row.values) << row.from << ":" << row.to << ":" << row.step;
    }
    // Never a sum accumulated step by step: the 1000th of 0.001 steps is
    // 0.001 × 999 exactly, where a running sum drifts.
    const std::vector<double> many = RangeValues(0, 1, 0.001);
    ASSERT_EQ(many.size(), 1001u);
    EXPECT_EQ(many[999], 999 * 0.001);
    EXPECT_EQ(many.back(), 1000 * 0.001);
}

TEST(CalcRange, LimitsAndBadSteps)
{
    EXPECT_EQ(RangeValues(1, 10000, 1).size(), 10000u);
    EXPECT_NE(RefusalOf([] { RangeValues(0, 10000, 1); }).find("at most 10000"), std::string::npos);
    EXPECT_NE(RefusalOf([] { RangeValues(0, 1e300, 1e-300); }).find("at most 10000"), std::string::npos);
    EXPECT_NE(RefusalOf([] { RangeValues(0, 1, 0); }).find("cannot be 0"), std::string::npos);
    EXPECT_NE(RefusalOf([] { RangeValues(0, 1, -0.1); }).find("towards TO"), std::string::npos);
    EXPECT_NE(RefusalOf([] { RangeValues(1, 0, 0.1); }).find("towards TO"), std::string::npos);
}

TEST(CalcVariation, ListsRangesAndIntegerFields)
{
    EXPECT_EQ(Texts("precision1=0.01,0.02,5e-2"), (std::vector<std::string>{"0.01", "0.02", "5e-2"}));
    EXPECT_EQ(Texts("precision1=0.01:0.05:0.01"), (std::vector<std::string>{"0.01", "0.02", "0.03", "0.04", "0.05"}));
    EXPECT_EQ(Texts("1071=0.1:0.3:0.1"), (std::vector<std::string>{"0.1", "0.2", "0.3"}));
    // Integer fields take whole numbers, written as integers.
    EXPECT_EQ(Texts("sampleSize=100:110:5", "7"), (std::vector<std::string>{"100", "105", "110"}));
    EXPECT_EQ(Texts("measureType=0:1:1", "7"), (std::vector<std::string>{"0", "1"}));

    const struct {
        const char* argument;
        const char* page;
        int group;
        const char* message;
    } refused[] = {
        {"precision1", "1", 1, "--vary takes NAME=VALUES"},
        {"=0.1", "1", 1, "--vary takes NAME=VALUES"},
        {"precision1=", "1", 1, "has no values"},
        {"precision1=0.1,,0.2", "1", 1, "an empty value"},
        {"precision3=0.1", "1", 1, "'precision3' is not an input of group 1 on page 1 (proportion); its inputs are"},
        {"sampleSize1=1:2:1", "1", 1, "not an input"},
        {"nothing=1", "1", 1, "not an input"},
        {"precision1=0.1:0.2", "1", 1, "a list a,b,c or a range FROM:TO:STEP"},
        {"precision1=0.1:0.2:0.1:4", "1", 1, "a list a,b,c or a range"},
        {"precision1=a:0.2:0.1", "1", 1, "FROM of the range is not a number: 'a'"},
        {"precision1=0.1:0,2:0.1", "1", 1, "TO of the range is not a number"},
        {"precision1=0.1:0.2:inf", "1", 1, "STEP of the range is not a number"},
        {"precision1=0:1:0", "1", 1, "cannot be 0"},
        {"sampleSize=1:2:0.5", "7", 1, "whole numbers within 32 bits, not 1.5"},
        {"sampleSize=2147483647:2147483648:1", "7", 1, "whole numbers within 32 bits, not 2147483648"},
        {"sampleSize=1e300:1e300:1", "7", 1, "whole numbers within 32 bits"},
    };
    for (const auto& row : refused) {
        const std::string message = RefusalOf([&] { Texts(row.argument, row.page, row.group); });
        EXPECT_NE(message.find(row.message), std::string::npos) << row.argument << ": " << message;
    }
}

// Every row of a scenario is the calculation of the base settings followed
// by its values: status, warnings, every field.
TEST(CalcScenario, EveryRowEqualsTheSingleCalculationOfItsValues)
{
    struct Row {
        const char* page;
        int group;
        std::vector<Setting> base;
        std::vector<std::string> vary;
    };
    const Row rows[] = {
        {"1", 1, {{"proportion1", "0.3"}}, {"precision1=0.01:0.6:0.07"}},
        {"1", 1, {}, {"precision1=0.02,0.05", "populationSize=0,500,1000000,2000000"}},
        {"1", 3, {{"sizeMode3", "1"}}, {"fixedSize3=10,100,1000", "precision3=0.02,0.05"}},
        {"1", 3, {}, {"ratioList3=1,2,10", "precision3=0.01,abc,0.02"}},
        {"2", 4, {{"testType4", "0"}}, {"minDifference4=-1:1:0.5"}},
        {"3", 2, {{"exposureAmongControls2", "0.3"}}, {"oddsRatio2=0.5,1,2", "sizeMode2=0,1"}},
        {"4", 1, {{"positiveAmongUnexposed1", "0.1"}}, {"relativeRisk1=0.5:3:0.5"}},
        {"5", 4, {}, {"duration4=0:10:2.5", "testType4=0,1"}},
        {"6", 1, {{"useSet3", "1"}}, {"counts[1][1]=0,10", "counts[3][2]=0,7"}},
        {"7", 1, {{"measureType", "0"}, {"stdDev", "3"}}, {"sampleSize=0,1,50", "errorRiskList=0.10,0.01"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.page) + " " + std::to_string(row.group) + " " + row.vary.front());
        const Calculation base{row.page, row.group, row.base};
        const PageSession session(FindPage(row.page));
        std::vector<Variation> variations;
        for (const std::string& argument : row.vary) {
            variations.push_back(ParseVariation(argument, session, session.Group(row.group)));
        }
        const std::vector<ScenarioPoint> points = RunScenario(base, variations);
        std::size_t expected = 1;
        for (const Variation& variation : variations) {
            expected *= variation.texts.size();
        }
        ASSERT_EQ(points.size(), expected);
        for (std::size_t i = 0; i < points.size(); ++i) {
            Calculation single = base;
            for (std::size_t v = 0; v < variations.size(); ++v) {
                single.settings.push_back({variations[v].name, points[i].values[v]});
            }
            // The first input varies slowest.
            EXPECT_EQ(points[i].values[0], variations[0].texts[i / (expected / variations[0].texts.size())]);
            const Outcome outcome = Calculate(single);
            EXPECT_EQ(points[i].outcome.status, outcome.status) << i;
            EXPECT_EQ(points[i].outcome.warnings, outcome.warnings) << i;
            EXPECT_EQ(points[i].outcome.message, outcome.message) << i;
            for (std::size_t f = 0; f < outcome.fields.size(); ++f) {
                EXPECT_EQ(points[i].outcome.fields[f].text, outcome.fields[f].text) << i << " " << outcome.fields[f].name;
            }
        }
    }
}

TEST(CalcScenario, LimitsOfTheGridAndRefusedValues)
{
    const Calculation base{"1", 1, {}};
    const Variation hundred{"precision1", std::vector<std::string>(100, "0.1")};
    const Variation hundredOne{"proportion1", std::vector<std::string>(101, "0.1")};
    EXPECT_NE(RefusalOf([&] { RunScenario(base, {hundred, hundredOne}); }).find("at most 10000 points"),
              std::string::npos);
    EXPECT_NE(RefusalOf([&] { RunScenario(base, {hundred, hundred}); }).find("given twice"), std::string::npos);
    EXPECT_NE(RefusalOf([&] { RunScenario(base, {hundred, hundred, hundred}); }).find("one or two inputs"),
              std::string::npos);
    // A value the screen refuses is an error of the request, not a row.
    const Variation digits{"populationSize", {"100", "-5"}};
    EXPECT_NE(RefusalOf([&] { RunScenario(base, {digits}); }).find("accepts digits only"), std::string::npos);
}

} // namespace
} // namespace dornavo::calc
