// The exact check's sentence in a methods paragraph, in three languages. Its
// figures are those of tests/calc/test_calc_exact.cpp (from R: bpow(354, .01,
// .03, .01, FALSE) = 0.6197, the promise kept from 491).
#include <gtest/gtest.h>

#include <string>

#include "calc/Calculation.h"
#include "report/CalculationReport.h"
#include "report/ExactSentence.h"
#include "report/Report.h"

namespace dornavo::report {
namespace {

ReportInput Input(calc::Calculation calculation, bool exact)
{
    ReportInput input = CalculateReportInput(calculation, std::nullopt, nullptr);
    input.exactCheck = exact;
    return input;
}

const calc::Calculation kShort{"1", 2,
    {{"testedProportion2", "0.01"}, {"estimatedProportion2", "0.03"}, {"errorRisk2", "0.01"}, {"testType2", "0"},
     {"power2", "0.8"}}};

TEST(ExactSentence, ShortOfThePromiseInThreeLanguages)
{
    const ReportInput input = Input(kShort, true);
    EXPECT_EQ(ExactCheckSentence(input, Language::English),
              "By exact enumeration, the exact binomial test has a power of 62% at this size, short of the 80% "
              "sought; 491 subjects reach it.");
    EXPECT_EQ(ExactCheckSentence(input, Language::Spanish),
              "Por enumeración exacta, la prueba binomial exacta tiene una potencia del 62\u00A0% con este tamaño, "
              "por debajo del 80\u00A0% buscado; 491 sujetos lo alcanzan.");
    EXPECT_EQ(ExactCheckSentence(input, Language::French),
              "Par énumération exacte, le test binomial exact a une puissance de 62\u00A0% pour cet effectif, en "
              "deçà des 80\u00A0% visés ; 491 sujets les atteignent.");
    // In the paragraph, after the method, French punctuation set.
    const std::string paragraph = MethodsParagraph(input, Language::French);
    EXPECT_NE(paragraph.find(" visés\u202F; 491 sujets les atteignent."), std::string::npos) << paragraph;
    EXPECT_EQ(MethodsParagraph(Input(kShort, false), Language::French).find("énumération"), std::string::npos);
}

TEST(ExactSentence, KeptPromiseAndGroupsWithoutACheck)
{
    // Fisher's test at the Casagrande–Pike–Smith size of the defaults: 287
    // per population keep 90%.
    const std::string kept = ExactCheckSentence(Input({"1", 4, {}}, true), Language::English);
    EXPECT_EQ(kept.rfind("By exact enumeration, Fisher's exact test has a power of ", 0), 0u) << kept;
    EXPECT_EQ(kept.find("short"), std::string::npos) << kept;
    EXPECT_EQ(ExactCheckSentence(Input({"1", 3, {}}, true), Language::English), "");
    EXPECT_EQ(ExactCheckSentence(Input({"7", 1, {}}, true), Language::English), "");
}

// Every report carries the sentence unless it is turned off, and names the
// sizes that keep the promise as the study counts them.
TEST(ExactSentence, OnByDefaultWithTheStudysOwnCounts)
{
    const ReportInput byDefault = CalculateReportInput(kShort, std::nullopt, nullptr);
    EXPECT_TRUE(byDefault.exactCheck);
    EXPECT_NE(MethodsParagraph(byDefault, Language::English).find("491 subjects reach it."), std::string::npos);

    struct Case {
        calc::Calculation calculation;
        Language language;
        const char* counts; // the end of the sentence, sizes left out
    };
    const Case cases[] = {
        {{"3", 2, {{"exposureAmongControls2", "0.3"}, {"ratioList2", "4"}}}, Language::French, " témoins les atteignent."},
        {{"3", 2, {{"exposureAmongControls2", "0.3"}, {"ratioList2", "4"}}}, Language::English, " controls reach it."},
        {{"4", 2, {{"positiveAmongUnexposed2", "0.1"}}}, Language::Spanish, " no expuestos lo alcanzan."},
        {{"5", 2, {}}, Language::French, " événements les atteignent."},
        {{"5", 2, {}}, Language::English, " events reach it."},
    };
    for (const Case& c : cases) {
        const std::string sentence = ExactCheckSentence(Input(c.calculation, true), c.language);
        const std::string end = c.counts;
        ASSERT_GT(sentence.size(), end.size()) << sentence;
        EXPECT_EQ(sentence.substr(sentence.size() - end.size()), end) << sentence;
    }
    const std::string caseControl = ExactCheckSentence(
        Input({"3", 2, {{"exposureAmongControls2", "0.3"}, {"ratioList2", "4"}}}, true), Language::English);
    EXPECT_NE(caseControl.find(" cases and "), std::string::npos) << caseControl;
}

} // namespace
} // namespace dornavo::report
