// dornavo-calc run as a process, as a script runs it: its standard output,
// standard error and exit status for a table of command lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "pages/PageRegistry.h"
#include "tests/cli/ProgramRunner.h"

namespace {

using Outcome = dornavo::cli::test::ProgramOutcome;
using dornavo::cli::test::RunProgram;

// Whether `line` is a whole line of `text`.
bool HasLine(const std::string& text, const std::string& line)
{
    // The leading "\n" lets the first line match, and the trailing "\n" keeps a prefix from
    // counting as a line. For text "a=1\nb=2\n", "b=2" is found as "\nb=2\n", but "b" is not. A
    // last line with no newline after it is never found.
    return ("\n" + text).find("\n" + line + "\n") != std::string::npos;
}

// Used to skip checks for pages that are not registered in this build. It is true when the
// registry finds an entry for the page number, so a row or test for an unregistered page is
// skipped rather than failed.
bool PageIsBuilt(int number)
{
    return dornavo::pages::FindCalculatorPage(number) != nullptr;
}

// --- The table ------------------------------------------------------------------
//
// One row per command line. `out` lists lines (plain) or fragments (JSON) that
// must appear in standard output, in this order; `err` a fragment of standard
// error, which must be empty when `err` is. Rows of a page that this build
// does not hold yet are skipped; they run as soon as the page is registered.

struct Case {
    // Becomes the suffix of the test's name (see INSTANTIATE_TEST_SUITE_P), so it must be unique
    // in the table and hold only letters, digits and underscores, as googletest requires.
    const char* title;
    int page; // skips the row while the page is not built; 0 for none
    // The command line after the program's name, handed to RunProgram in this order. Options such
    // as --lang or --json may stand before, between or after the page and group.
    std::vector<std::string> args;
    // Compared exactly with the exit status. In this table, 0 is a computed result, 1 is a
    // calculation stopped by a message or an unsolved target, and 2 is a usage error.
    int status;
    // Each entry is searched for after the end of the previous match. Without --json among the
    // args it must be a whole line of standard output; with it, any substring. An empty list
    // checks no output here.
    std::vector<std::string> out;
    // When not empty, standard error must contain it and must also begin with "dornavo-calc: ".
    // When empty, standard error must be empty, so a warning expected in a row goes in `out`, as a
    // "warning: " line.
    std::string err;
};

// The interval line of a group whose inputs all stay at their defaults, with value 0 and a zero
// width, in the five-decimal form that the proportion rows use.
const std::string kDefaultInterval = "0.00000 ± 0.00000 : [0.00000 - 0.00000]";

const Case kCases[] = {
    // The confidence-interval page: results, substituted values, error texts.
    {"Intervals_DefaultsGroup1", 7, {"7", "1"}, 0, {"result1=" + kDefaultInterval, "result2="}, ""},
    {"Intervals_DefaultsGroup2ByName", 7, {"intervals", "2"}, 0, {"result1=", "result2=" + kDefaultInterval}, ""},
    {"Intervals_MeanWithPopulation", 7,
     {"7", "1", "measureType=0", "value=2", "stdDev=5", "populationSize=133"}, 0,
     {"value=2", "stdDev=5", "result1=2.000000 ± 0.490000 : [1.510000 - 2.490000]", "populationSize=133",
      "measureType=0"},
     ""},
    {"Intervals_PopulationRaisedToSampleSize", 7, {"7", "1", "value=0.3", "populationSize=50"}, 0,
     {"result1=0.30000 ± 0.00000 : [0.30000 - 0.30000]", "populationSize=100"}, ""},
    {"Intervals_TwoProportions", 7, {"7", "2", "value1=0.5", "value2=0.1", "sampleSize1=200", "sampleSize2=72"}, 0,
     {"result2=0.40000 ± 0.09800 : [0.30200 - 0.49800]"}, ""},
    {"Intervals_TwoMeansWithPopulation", 7,
     {"7", "2", "measureType=0", "value1=10", "value2=12", "stdDev1=3", "stdDev2=4", "sampleSize1=100",
      "sampleSize2=100", "populationSize=133"},
     0, {"result2=2.000000 ± 0.490000 : [1.510000 - 2.490000]"}, ""},
    {"Intervals_ListItemAndControlId", 7, {"7", "1", "1070=0.5", "errorRiskList=0.01"}, 0,
     {"value=0.5", "result1=0.50000 ± 0.12880 : [0.37120 - 0.62880]", "errorRiskList=0.01"}, ""},
    {"Intervals_NoListSelectionTakes196", 7, {"7", "1", "value=0.5", "2002="}, 0,
     {"result1=0.50000 ± 0.09800 : [0.40200 - 0.59800]", "errorRiskList="}, ""},
    {"Intervals_ProportionOutOfRangeIsStopped", 7, {"7", "1", "value=1.2"}, 1,
     {"value=1.2", "result1=Erreur : la proportion doit être entre 0 et 1"}, ""},
    {"Intervals_SameValueAsAMeanIsAccepted", 7, {"7", "1", "measureType=0", "value=1.2"}, 0,
     {"result1=1.200000 ± 0.196000 : [1.004000 - 1.396000]"}, ""},
    {"Intervals_SizeZeroIsStopped", 7, {"7", "1", "sampleSize=0"}, 1, {"result1=Erreur : effectif insuffisant."}, ""},
    {"Intervals_SizesOfGroup2Stopped", 7, {"7", "2", "sampleSize2=-4"}, 1, {"result2=Erreur dans les effectifs"}, ""},
    {"Intervals_ProportionClippedAtZero", 7, {"7", "1", "value=0.02", "sampleSize=30"}, 0,
     {"result1=0.02000 ± 0.05010 : [0.00000 - 0.07010]"}, ""},
    {"Intervals_OverflowInGroup1IsStopped", 7, {"7", "1", "measureType=0", "stdDev=1e308"}, 1,
     {"result1=Erreur : valeurs trop grandes pour le calcul"}, ""},
    {"Intervals_OverflowInGroup2IsStopped", 7,
     {"7", "2", "measureType=0", "value1=1e308", "value2=-1e308", "stdDev1=1e155"}, 1,
     {"result2=Erreur : valeurs trop grandes pour le calcul"}, ""},
    {"Intervals_StoppedAsJson", 7, {"7", "1", "value=1.2", "--json"}, 1,
     {"{\"ok\": false, \"warnings\": [], \"fields\": {\"value\": \"1.2\"",
      "\"result1\": \"Erreur : la proportion doit être entre 0 et 1\""},
     ""},

    // The proportion page: messages in the warning box, notices, paired
    // choice, read-only results.
    {"Proportion_DefaultsGroup1", 1, {"proportion", "1"}, 0, {"sampleSize1=9607"}, ""},
    {"Proportion_FinitePopulation", 1, {"1", "1", "populationSize=100000"}, 0,
     {"sampleSize1=8764", "populationSize=100000"}, ""},
    {"Proportion_CheckStopsAndLeavesTheText", 1, {"1", "1", "precision1=0.51"}, 1,
     {"warning: Veuillez choisir une précision entre 0 et 0.5 !", "precision1=0.51", "sampleSize1=0"}, ""},
    {"Proportion_MessageInEnglish", 1, {"1", "1", "precision1=0.51", "--lang", "en", "--json"}, 1,
     {"{\"ok\": false, \"warnings\": [\"Please enter a precision between 0 and 0.5.\"]"}, ""},
    {"Proportion_OneSidedTest", 1, {"1", "2", "testType2=0"}, 0, {"sampleSize2=110"}, ""},
    {"Proportion_RatioFromList", 1, {"1", "3", "ratioList3=2"}, 0,
     {"firstSampleSize3=1636", "secondSampleSize3=3272", "ratioList3=2"}, ""},
    {"Proportion_FixedSize", 1, {"1", "3", "sizeMode3=1", "fixedSize3=1000"}, 0,
     {"fixedSize3=1000", "firstSampleSize3=1000", "secondSampleSize3=11326"}, ""},
    {"Proportion_NoticeGoesOn", 1, {"1", "3", "sizeMode3=1", "fixedSize3=100"}, 0,
     {"warning: Population trop petite. Le calcul utilise la taille minimum.", "fixedSize3=866",
      "firstSampleSize3=866"},
     ""},
    {"Proportion_UncorrectedMethod", 1, {"1", "4", "method4=0"}, 0, {"sampleSize4=268"}, ""},
    {"Proportion_FixedSizeDisabledInListMode", 1, {"1", "3", "fixedSize3=1000"}, 2, {}, "is disabled"},
    {"Proportion_ListDisabledInFixedMode", 1, {"1", "3", "sizeMode3=1", "ratioList3=2"}, 2, {}, "is disabled"},
    {"Proportion_ResultIsReadOnly", 1, {"1", "1", "sampleSize1=5"}, 2, {}, "is a result field"},
    {"Proportion_PopulationDigitsOnly", 1, {"1", "1", "populationSize=1e5"}, 2, {}, "accepts digits only"},
    {"Proportion_GroupOutOfRange", 1, {"1", "5"}, 2, {}, "its groups are 1 to 4"},

    // The chi-square page: cells named counts[S][C], the table's shape.
    {"ChiSquare_Defaults", 6, {"chi-square", "1"}, 0, {"chiSquare=0", "pValue=1", "degreesOfFreedom=1"}, ""},
    {"ChiSquare_TwoByTwo", 6, {"6", "1", "counts[1][1]=10", "counts[1][2]=0", "counts[2][1]=0", "counts[2][2]=10"}, 0,
     {"counts[1][1]=10", "counts[2][2]=10", "chiSquare=20", "pValue=7.744e-06", "degreesOfFreedom=1",
      "exactPValue=1.083e-05 (Fisher)"}, ""},
    {"ChiSquare_BoxKeepsItsNesting", 6, {"6", "1", "useSet4=1"}, 0, {"useSet4=0"}, ""},
    {"ChiSquare_NegativeCount", 6, {"6", "1", "counts[1][1]=-3"}, 2, {}, "accepts digits only"},
    {"ChiSquare_HiddenCell", 6, {"6", "1", "counts[3][1]=5"}, 2, {}, "is hidden"},
    {"ChiSquare_DigitsOnlyCell", 6, {"6", "1", "useClass3=1", "counts[1][3]=-1"}, 2, {}, "accepts digits only"},
    {"ChiSquare_CheckBoxTakesZeroOrOne", 6, {"6", "1", "useSet3=2"}, 2, {}, "0 or 1, not '2'"},
    {"ChiSquare_OnlyOneGroup", 6, {"6", "2"}, 2, {}, "it has only group 1"},

    // A parse message stops the calculation (status 1): nothing is computed
    // from values other than those typed, and the typed text stays.
    {"ParseMessage_NumberStopsTheCalculation", 7, {"7", "1", "value=abc"}, 1,
     {"warning: Veuillez entrer un nombre.", "value=abc", "result1="}, ""},
    // A text is read whole: text left after the number makes it unreadable.
    {"ParseMessage_IntegerReadWhole", 7, {"7", "1", "value=0.5", "sampleSize=400.9"}, 1,
     {"warning: Veuillez entrer un nombre entier.", "sampleSize=400.9", "result1="}, ""},
    {"ParseMessage_DecimalCommaRefused", 1, {"1", "1", "proportion1=0,3", "precision1=0,05"}, 1,
     {"warning: Veuillez entrer un nombre avec un point comme séparateur décimal (0.3).", "proportion1=0,3",
      "precision1=0,05", "sampleSize1=0"},
     ""},
    // Whatever the language, a script's numbers take a point only.
    {"ParseMessage_DecimalCommaRefusedInSpanish", 1, {"1", "1", "proportion1=0,3", "--lang", "es"}, 1,
     {"warning: Por favor, introduzca un número con un punto como separador decimal (0.3).", "proportion1=0,3"}, ""},
    // The interval page writes its errors in the language asked for, and
    // they stop the calculation in every language.
    {"Intervals_ErrorInEnglish", 7, {"7", "1", "value=1.2", "--lang", "en"}, 1,
     {"result1=Error: the proportion must be between 0 and 1"}, ""},
    {"Intervals_ErrorInSpanish", 7, {"7", "1", "sampleSize=0", "--lang", "es"}, 1,
     {"result1=Error: tamaño insuficiente."}, ""},
    {"ParseMessage_HexadecimalRefused", 1, {"1", "1", "proportion1=0x1p-3"}, 1,
     {"warning: Veuillez entrer un nombre.", "proportion1=0x1p-3"}, ""},
    {"ParseMessage_BlanksAroundANumber", 7, {"7", "1", "value= 0.5 ", "sampleSize=400 "}, 0,
     {"value=0.5", "sampleSize=400", "result1=0.50000 ± 0.04900 : [0.45100 - 0.54900]"}, ""},
    {"ParseMessage_Integer", 7, {"7", "1", "sampleSize=", "--json"}, 1,
     {"{\"ok\": false, \"warnings\": [\"Veuillez entrer un nombre entier.\"]", "\"sampleSize\": \"\""}, ""},
    {"ParseMessage_RadioClickAlsoReads", 7, {"7", "1", "value=x", "measureType=0"}, 1,
     {"warning: Veuillez entrer un nombre.", "warning: Veuillez entrer un nombre.", "measureType=0"}, ""},
    // A parse failure before the radio group in binding order: the click
    // enables from the radio's previous value, so the field stays disabled.
    {"ParseMessage_RadioClickEnablesFromPreviousValue", 7, {"7", "1", "value=x", "measureType=0", "stdDev=5"}, 2,
     {}, "stdDev (1071) is disabled"},
    {"Language_AllFormsAccepted", 7, {"--lang", "es", "7", "1", "--lang=en", "--lang", "-2147483648"}, 0,
     {"result1=" + kDefaultInterval}, ""},

    // Usage errors: status 2, nothing on standard output, a message on error.
    {"Usage_NoArguments", 0, {}, 2, {}, "missing PAGE"},
    {"Usage_MissingGroup", 7, {"7"}, 2, {}, "missing GROUP"},
    {"Usage_SettingInPlaceOfGroup", 7, {"7", "value=1"}, 2, {}, "missing GROUP before the setting 'value=1'"},
    {"Usage_PageNumberOutOfRange", 0, {"8", "1"}, 2, {}, "unknown page '8'"},
    {"Usage_PageZero", 0, {"0", "1"}, 2, {}, "unknown page '0'"},
    {"Usage_PageNegative", 0, {"-1", "1"}, 2, {}, "unknown page '-1'"},
    {"Usage_PageName", 0, {"Intervals", "1"}, 2, {}, "unknown page 'Intervals'"},
    {"Usage_GroupOutOfRange", 7, {"7", "3"}, 2, {}, "unknown group '3' on page 7 (intervals): its groups are 1 to 2"},
    {"Usage_GroupZero", 7, {"7", "0"}, 2, {}, "unknown group '0'"},
    {"Usage_GroupHuge", 7, {"7", "4294967297"}, 2, {}, "unknown group '4294967297'"},
    {"Usage_UnknownField", 7, {"7", "1", "stddev=1"}, 2, {}, "unknown field 'stddev'"},
    {"Usage_UnknownControlId", 7, {"7", "1", "1764=1"}, 2, {}, "unknown field '1764'"},
    {"Usage_ControlHandleIsNoField", 7, {"7", "1", "stdDevEdit=1"}, 2, {}, "unknown field 'stdDevEdit'"},
    {"Usage_UnknownListItem", 7, {"7", "1", "errorRiskList=0.1"}, 2, {}, "has no item '0.1'"},
    {"Usage_SettingWithoutEquals", 7, {"7", "1", "value"}, 2, {}, "malformed setting 'value'"},
    {"Usage_SettingWithoutName", 7, {"7", "1", "=0.5"}, 2, {}, "malformed setting '=0.5'"},
    {"Usage_DisabledField", 7, {"7", "1", "stdDev=2"}, 2, {}, "stdDev (1071) is disabled"},
    {"Usage_DigitsOnlyField", 7, {"7", "1", "populationSize=-5"}, 2, {}, "accepts digits only, not '-5'"},
    {"Usage_RadioIndexOutOfGroup", 7, {"7", "1", "measureType=2"}, 2, {}, "0 to 1, not '2'"},
    {"Usage_RadioIndexNegative", 7, {"7", "1", "measureType=-1"}, 2, {}, "0 to 1, not '-1'"},
    {"Usage_DisabledRadioButton", 7, {"7", "1", "distribution=1"}, 2, {}, "button 1 (1023) is disabled"},
    {"Usage_LanguageUnknown", 7, {"7", "1", "--lang", "de"}, 2, {}, "--lang takes fr, es, en or a 32-bit integer"},
    {"Usage_LanguageBeyond32Bits", 7, {"7", "1", "--lang", "2147483648"}, 2, {}, "not '2147483648'"},
    {"Usage_LanguageMissing", 7, {"7", "1", "--lang"}, 2, {}, "--lang needs a value"},
    {"Usage_UnknownOption", 7, {"7", "1", "--verbose"}, 2, {}, "unknown option '--verbose'"},
    {"Usage_FieldsWithGroup", 7, {"7", "1", "--fields"}, 2, {}, "--fields takes a PAGE only"},
    {"Usage_ErrorsAreNotJson", 7, {"7", "9", "--json"}, 2, {}, "unknown group '9'"},

    // Scenarios, solving and adjustments: their usage errors.
    {"Vary_NotAnInput", 1, {"1", "1", "--vary", "precision3=0.1"}, 2, {}, "'precision3' is not an input of group 1"},
    {"Vary_ResultIsNoInput", 1, {"1", "1", "--vary=sampleSize1=1,2"}, 2, {}, "not an input"},
    {"Vary_StepZero", 1, {"1", "1", "--vary", "precision1=0.1:0.2:0"}, 2, {}, "cannot be 0"},
    {"Vary_StepTheWrongWay", 1, {"1", "1", "--vary", "precision1=0.2:0.1:0.01"}, 2, {}, "towards TO"},
    {"Vary_TooManyPoints", 1, {"1", "1", "--vary", "precision1=0.0001:0.5:0.00001"}, 2, {}, "at most 10000"},
    {"Vary_GridTooLarge", 1, {"1", "1", "--vary", "precision1=0.01:1:0.01", "--vary", "proportion1=0:1:0.0099"}, 2,
     {}, "at most 10000 points"},
    {"Vary_ThreeTimes", 1, {"1", "1", "--vary", "a=1", "--vary", "b=1", "--vary", "c=1"}, 2, {}, "more than twice"},
    {"Vary_SameTwice", 1, {"1", "1", "--vary", "precision1=0.1", "--vary", "precision1=0.2"}, 2, {}, "given twice"},
    {"Vary_NoSpec", 1, {"1", "1", "--vary"}, 2, {}, "--vary needs a value"},
    {"Vary_Malformed", 1, {"1", "1", "--vary", "precision1"}, 2, {}, "--vary takes NAME=VALUES"},
    {"Vary_RefusedValue", 1, {"1", "1", "--vary", "populationSize=10,-1"}, 2, {}, "accepts digits only"},
    {"Vary_WithFields", 1, {"1", "--fields", "--vary", "precision1=0.1"}, 2, {}, "--fields takes a PAGE only"},
    {"Solve_WithoutTarget", 1, {"1", "2", "--solve", "power2"}, 2, {}, "--solve needs --target"},
    {"Solve_TargetWithoutSolve", 1, {"1", "2", "--target", "sampleSize2=100"}, 2, {}, "--target needs --solve"},
    {"Solve_TargetNotANumber", 1, {"1", "2", "--solve", "power2", "--target", "sampleSize2=many"}, 2, {},
     "the VALUE is not a number"},
    {"Solve_TargetMalformed", 1, {"1", "2", "--solve", "power2", "--target", "150"}, 2, {}, "RESULT=VALUE"},
    {"Solve_WithVary", 1, {"1", "2", "--solve", "power2", "--target", "sampleSize2=1", "--vary", "power2=0.8"}, 2, {},
     "cannot be combined"},
    {"Solve_AChoice", 1, {"1", "2", "--solve", "testType2", "--target", "sampleSize2=100"}, 2, {},
     "not a continuous quantity"},
    {"Solve_NotACount", 7, {"7", "1", "--solve", "value", "--target", "result1=1"}, 2, {}, "not a continuous"},
    {"Solve_UnknownResult", 1, {"1", "2", "--solve", "power2", "--target", "n=100"}, 2, {}, "'n' is not a count"},
    {"Solve_AdjustedWithoutAdjustment", 1, {"1", "2", "--solve", "power2", "--target", "adjusted.sampleSize2=100"},
     2, {}, "an adjusted target needs"},
    {"Solve_OutOfReach", 1, {"1", "2", "--solve", "power2", "--target", "sampleSize2=10"}, 1,
     {"not solved: the target sampleSize2=10 is out of reach: sampleSize2 goes from 64 at power2=0.5 to 490 at "
      "power2=1",
      "low: power2=0.5 sampleSize2=64", "high: power2=1 sampleSize2=490"},
     ""},
    {"Adjust_DeffBelowOne", 1, {"1", "1", "--deff", "0.9"}, 2, {}, "--deff 0.9: the design effect must be at least 1"},
    {"Adjust_DeffNotANumber", 1, {"1", "1", "--deff", "1,5"}, 2, {}, "--deff takes a number, not '1,5'"},
    {"Adjust_DeffInfinite", 1, {"1", "1", "--deff=inf"}, 2, {}, "--deff takes a number"},
    {"Adjust_DeffTwice", 1, {"1", "1", "--deff", "2", "--deff", "3"}, 2, {}, "--deff is given twice"},
    {"Adjust_IccAboveOne", 1, {"1", "1", "--cluster-size", "10", "--icc", "1.5"}, 2, {}, "between 0 and 1"},
    {"Adjust_IccNegative", 1, {"1", "1", "--cluster-size", "10", "--icc", "-0.1"}, 2, {}, "between 0 and 1"},
    {"Adjust_ClusterBelowOne", 1, {"1", "1", "--cluster-size", "0", "--icc", "0.1"}, 2, {}, "at least 1"},
    {"Adjust_ClusterWithoutIcc", 1, {"1", "1", "--cluster-size", "10"}, 2, {}, "go together"},
    {"Adjust_IccWithoutCluster", 1, {"1", "1", "--icc", "0.1"}, 2, {}, "go together"},
    {"Adjust_DeffAndCluster", 1, {"1", "1", "--deff", "2", "--cluster-size", "10", "--icc", "0.1"}, 2, {},
     "either --deff or --cluster-size"},
    {"Adjust_NonresponseOne", 1, {"1", "1", "--nonresponse", "1"}, 2, {}, "at most 0.95"},
    {"Adjust_NonresponseNearOne", 1, {"1", "1", "--nonresponse", "0.9999999", "--report", "text"}, 2, {},
     "--nonresponse 0.9999999: the non-response rate must be at most 0.95"},
    {"Adjust_DeffHuge", 1, {"1", "1", "--deff", "1e308", "--nonresponse", "0.5", "--json"}, 2, {},
     "--deff 1e308: the design effect must be at most 100"},
    {"Adjust_DeffJustAbove", 1, {"1", "1", "--deff", "100.00001"}, 2, {}, "at most 100"},
    {"Adjust_DeffHugeSolve", 1,
     {"1", "1", "--deff", "1e308", "--solve", "precision1", "--target", "adjusted.sampleSize1=1000"}, 2, {},
     "--deff 1e308: the design effect must be at most 100"},
    {"Adjust_ClusterTooLarge", 1, {"1", "1", "--cluster-size", "10001", "--icc", "0"}, 2, {}, "at most 10000"},
    {"Adjust_ClusterEffectTooLarge", 1, {"1", "1", "--cluster-size", "10000", "--icc", "0.05"}, 2, {},
     "the design effect of the clusters, 1 + (cluster size - 1) x intra-cluster correlation, must be at most 100"},
    // About 96 million x 100 / 0.05 cannot be held: refused, status 1, no count.
    {"Adjust_CountTooLarge", 1,
     {"1", "1", "proportion1=0.5", "precision1=0.0001", "--deff", "100", "--nonresponse", "0.95"}, 1,
     {"adjusted.sampleSize1="},
     "an adjusted count is above 2147483647, the largest size the program holds"},
    {"Adjust_CountTooLargeReport", 1,
     {"1", "1", "proportion1=0.5", "precision1=0.0001", "--deff", "100", "--nonresponse", "0.95", "--report", "text"},
     1, {}, "no report: an adjusted count is above 2147483647"},
    // The design effect before the population's correction (R: n0 <- 387;
    // x <- n0*2.9; ceiling(x/(x/500+1)) gives 346; / (1 - 0.5) gives 692).
    {"Adjust_Population", 1,
     {"1", "1", "proportion1=0.5", "precision1=0.05", "populationSize=500", "--cluster-size", "20", "--icc", "0.1"},
     0, {"adjusted.sampleSize1=346", "adjusted.clusterSize=20", "adjusted.clusters.sampleSize1=18"}, ""},
    {"Adjust_AbovePopulation", 1,
     {"1", "1", "proportion1=0.5", "precision1=0.05", "populationSize=500", "--cluster-size", "20", "--icc", "0.1",
      "--nonresponse", "0.5"},
     0,
     {"warning: the adjusted count of sampleSize1, 692, exceeds the population size of 500",
      "adjusted.sampleSize1=692", "adjusted.clusters.sampleSize1=35"},
     ""},
    {"Adjust_AbovePopulationJson", 1,
     {"1", "1", "proportion1=0.5", "precision1=0.05", "populationSize=500", "--deff", "2.9", "--nonresponse", "0.5",
      "--json"},
     0,
     {"\"warnings\": [\"the adjusted count of sampleSize1, 692, exceeds the population size of 500\"], "
      "\"results\": {\"sampleSize1\": 692}}"},
     ""},
    {"Adjust_NonresponseNegative", 1, {"1", "1", "--nonresponse", "-0.2"}, 2, {}, "at least 0"},
    {"Adjust_NonresponseMissing", 1, {"1", "1", "--nonresponse"}, 2, {}, "--nonresponse needs a value"},
    {"Adjust_Plain", 1, {"1", "1", "proportion1=0.3", "precision1=0.05", "--deff", "1.5", "--nonresponse", "0.2"}, 0,
     {"sampleSize1=326", "adjusted.designEffect=1.5", "adjusted.nonresponse=0.2", "adjusted.factor=1.875",
      "adjusted.sampleSize1=612"},
     ""},
    {"Adjust_ClusterJson", 1, {"1", "3", "--cluster-size", "20", "--icc", "0.05", "--json"}, 0,
     {"\"adjusted\": {\"designEffect\": 1.95, \"nonresponse\": 0, \"factor\": 1.95, \"warnings\": [], "
      "\"results\": {\"firstSampleSize3\": 4688, \"secondSampleSize3\": 4688}, \"clusterSize\": 20, "
      "\"clusters\": {\"firstSampleSize3\": 235, \"secondSampleSize3\": 235}}}"},
     ""},
    {"Adjust_StoppedHasNoCount", 1, {"1", "1", "precision1=0.9", "--deff", "2"}, 1, {"adjusted.sampleSize1="}, ""},

    // Help and field lists.
    {"Help", 0, {"--help"}, 0, {"Usage: dornavo-calc PAGE GROUP [NAME=TEXT ...] [--lang fr|es|en|N] [--json]"}, ""},
    {"Fields_Plain", 7, {"intervals", "--fields"}, 0,
     {"name               id    kind     default         label",
      "sampleSize         1072  integer  100             Effectif de l'échantillon :",
      "measureType        1020  radio    1               Moyenne / Proportion",
      "errorRiskList      2002  control  0.05            Risque d'erreur choisi : [0.10 | 0.05 | 0.01 | 0.001 | 0.0001]",
      "proportionMethod1  2011  control  Normale (Wald)  Méthode (proportion) : [Normale (Wald) | Wilson (score) | "
      "Exacte (Clopper-Pearson)]"},
     ""},
    {"Fields_Spanish", 7, {"intervals", "--fields", "--lang", "es"}, 0,
     {"name               id    kind     default         label",
      "sampleSize         1072  integer  100             Tamaño de la muestra:",
      "measureType        1020  radio    1               Media / Proporción",
      "errorRiskList      2002  control  0.05            Riesgo de error elegido: [0.10 | 0.05 | 0.01 | 0.001 | 0.0001]",
      "proportionMethod1  2011  control  Normale (Wald)  Método (proporción): [Normale (Wald) | Wilson (score) | "
      "Exacte (Clopper-Pearson)]"},
     ""},
    {"Fields_EnglishJson", 3, {"3", "--fields", "--lang=en", "--json"}, 0,
     {"\"label\": \"Error risk (α):\"", "\"label\": \"Power:\"", "\"label\": \"Take  / Fix the number of cases:\""},
     ""},
    {"Fields_Json", 7, {"7", "--fields", "--json"}, 0,
     {"{\"page\": 7, \"name\": \"intervals\", \"fields\": [{\"name\": \"value\", \"id\": 1070, \"kind\": \"number\", "
      "\"label\": \"Valeur (moyenne ou proportion) :\", \"default\": \"0\"}",
      "{\"name\": \"distribution\", \"id\": 1022, \"kind\": \"radio\", \"label\": \"Normale / Uniforme / "
      "Exponentielle\", \"default\": \"0\"}",
      "{\"name\": \"errorRiskList\", \"id\": 2002, \"kind\": \"control\", \"label\": \"Risque d'erreur choisi :\", "
      "\"default\": \"0.05\", \"items\": [\"0.10\", \"0.05\", \"0.01\", \"0.001\", \"0.0001\"]}",
      "{\"name\": \"note2\", \"id\": 1082, \"kind\": \"text\", \"label\": \"\", \"default\": \"\"}]}"},
     ""},
};

// googletest prints a test parameter through a PrintTo overload found by argument-dependent
// lookup. This overload sits in the same namespace as Case so that it is found, and it prints only
// the title, which keeps failure messages short instead of dumping the struct's bytes.
void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.title;
}

// Holds no state of its own: everything a run needs comes from the row through GetParam.
class CliCase : public ::testing::TestWithParam<Case> {};

TEST_P(CliCase, StatusOutputAndMessages)
{
    // Refers to the value the parameter generator keeps, which lives as long as the test.
    const Case& c = GetParam();
    // Rows with page 0 never skip: they exercise argument handling that does not need a page. Any
    // other row waits until its page is registered, and then it runs with no change to the table.
    if (c.page != 0 && !PageIsBuilt(c.page)) {
        GTEST_SKIP() << "page " << c.page << " is not built yet";
    }
    // No environment list is passed here, unlike the locale test below, so the program runs with
    // whatever RunProgram uses by default.
    const Outcome outcome = RunProgram(c.args);
    // Standard error is attached so that an unexpected status shows the program's own message.
    EXPECT_EQ(outcome.status, c.status) << outcome.err;

    // JSON: fragments in order; plain: whole lines in order.
    const bool json = std::find(c.args.begin(), c.args.end(), "--json") != c.args.end();
    // The extra leading newline lets the first output line be found with the same "\n...\n"
    // pattern as the others. With JSON the output is used as is.
    const std::string text = json ? outcome.out : "\n" + outcome.out;
    // Moves forward after each match, so the entries of `out` must appear in the order listed. An
    // entry that appears only before an earlier one fails.
    std::size_t from = 0;
    for (const std::string& expected : c.out) {
        const std::string wanted = json ? expected : "\n" + expected + "\n";
        // Searching from `from`, and not from 0, is what enforces the order. The same line listed
        // twice, as in ParseMessage_RadioClickAlsoReads, must therefore occur twice.
        const std::size_t at = text.find(wanted, from);
        // ASSERT ends the test here, so the standard error checks below do not run once a line is
        // missing. The whole output is printed so that the difference can be seen.
        ASSERT_NE(at, std::string::npos) << "missing, in order: " << expected << "\nin:\n" << outcome.out;
        // For plain text, the position backs up one so that this match's closing newline serves as
        // the next line's opening one. With text "\na=1\nb=2\n", "\na=1\n" is found at 0 with size
        // 5, so from = 4, where "\nb=2\n" starts. Without the -1, adjacent lines could not both
        // match. JSON fragments share no delimiter and move past the whole fragment.
        from = at + wanted.size() - (json ? 0 : 1);
    }
    // A usage error must print nothing on standard output, even when --json was asked for
    // (Usage_ErrorsAreNotJson).
    if (c.status == 2) {
        EXPECT_EQ(outcome.out, "");
    }
    // Holds even for stopped runs: a stopped calculation reports on standard output, and standard
    // error stays silent unless the row names a message.
    if (c.err.empty()) {
        EXPECT_EQ(outcome.err, "");
    } else {
        // A fragment, not the whole text, so wording around the checked part may change.
        EXPECT_NE(outcome.err.find(c.err), std::string::npos) << outcome.err;
        // rfind with position 0 can only match at the start, so this is a starts-with test for the
        // program's prefix.
        EXPECT_EQ(outcome.err.rfind("dornavo-calc: ", 0), 0u) << outcome.err;
    }
}

// Expands every row of kCases into a test named Table/CliCase.<title>. Two rows with the same
// title would give duplicate test names, which googletest reports as an error.
INSTANTIATE_TEST_SUITE_P(Table, CliCase, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.title); });

// --- Whole outputs and the process's surroundings ------------------------------

TEST(CliProgram, PlainOutputIsWarningsThenEveryFieldInBindingOrder)
{
    // Every expected line below comes from page 7, so the test has nothing to check without it.
    if (!PageIsBuilt(7)) {
        GTEST_SKIP();
    }
    // sampleSize1 is given twice. The expected output shows 200, with status 0 and no warning
    // line, so the earlier unreadable "x" leaves no trace once the later setting replaces it.
    const Outcome outcome = RunProgram({"7", "2", "sampleSize1=x", "value1=0.5", "value2=0.5", "sampleSize1=200",
                                        "sampleSize2=200"});
    EXPECT_EQ(outcome.status, 0);
    // Group 1 is not pressed, so its fields keep their defaults and result1 stays empty. In
    // result2 the margin is 1.96 x sqrt(0.5 x 0.5 / 200 + 0.5 x 0.5 / 200) = 1.96 x 0.05 = 0.098.
    // The difference 0 gives [-0.098, 0.098], which is shown clipped at 0.
    EXPECT_EQ(outcome.out,
              "value=0\n"
              "stdDev=1\n"
              "sampleSize=100\n"
              "result1=\n"
              "value1=0.5\n"
              "stdDev1=1\n"
              "sampleSize1=200\n"
              "value2=0.5\n"
              "stdDev2=1\n"
              "sampleSize2=200\n"
              "result2=0.00000 ± 0.09800 : [0.00000 - 0.09800]\n"
              "populationSize=0\n"
              "measureType=1\n"
              "distribution=0\n"
              "errorRiskList=0.05\n"
              "proportionMethod1=Normale (Wald)\n"
              "meanMethod1=Normale (z)\n"
              "proportionMethod2=Normale (Wald)\n"
              "meanMethod2=Normale (z)\n"
              "note1=\n"
              // The interval is clipped at 0: the normal method is unreliable.
              "note2=Approximation normale peu fiable ici (un n·p ou n·(1 − p) < 5, ou intervalle borné à 0 ou "
              "1) : préférez Newcombe (score hybride).\n");
    // Plain output carries no warning here, so standard error must be empty too.
    EXPECT_EQ(outcome.err, "");
}

TEST(CliScenario, CsvIsOneRecordPerPointWithStoppedPointsKept)
{
    // "FROM:TO:STEP" includes TO: 0.3 to 0.6 by 0.1 gives four points. Non-response 0.5 doubles
    // each count, 12 to 24. Only 0.6 lies above the page's 0.5 limit, so it stops.
    const Outcome outcome =
        RunProgram({"1", "1", "proportion1=0.3", "--vary", "precision1=0.3:0.6:0.1", "--nonresponse", "0.5"});
    // One stopped point makes the whole run end with status 1, even though the other points
    // computed.
    EXPECT_EQ(outcome.status, 1) << "some points were stopped";
    // Records end in CRLF, as RFC 4180 asks. A stopped point keeps its row, with empty count
    // columns and the page's message in the last column.
    EXPECT_EQ(outcome.out,
              "precision1,sampleSize1,adjusted.sampleSize1,status,message\r\n"
              "0.3,12,24,computed,\r\n"
              "0.4,8,16,computed,\r\n"
              "0.5,6,12,computed,\r\n"
              "0.6,,,stopped,Veuillez choisir une précision entre 0 et 0.5 !\r\n");
    EXPECT_EQ(outcome.err, "");

    // Two inputs: their grid, the first slowest; every point computed is 0.
    const Outcome grid =
        RunProgram({"2", "3", "--vary", "stdDev3=1,2", "--vary", "errorRisk3=0.05,0.01"});
    // With no stopped point the status is 0.
    EXPECT_EQ(grid.status, 0);
    // Doubling stdDev3 about quadruples the count, 769 to 3074 and 1327 to 5308, at each error
    // risk.
    EXPECT_EQ(grid.out,
              "stdDev3,errorRisk3,sampleSize3,status,message\r\n"
              "1,0.05,769,computed,\r\n"
              "1,0.01,1327,computed,\r\n"
              "2,0.05,3074,computed,\r\n"
              "2,0.01,5308,computed,\r\n");
}

// A field holding a quote is wrapped in quotes, with its inner quote doubled, so 0.5"x becomes
// "0.5""x". Only the output is checked here, not the status.
TEST(CliScenario, CsvQuotesFieldsAsRfc4180Says)
{
    // A value holding a quote, as typed: it is no number, so its point stops.
    const Outcome quoted = RunProgram({"5", "1", "--vary", "relativePrecision1=0.5\"x"});
    EXPECT_EQ(quoted.out,
              "relativePrecision1,sampleSize1,status,message\r\n"
              "\"0.5\"\"x\",,stopped,Veuillez entrer un nombre.\r\n");
    // A single value with no colon is a list of one point. The interval page's own error text
    // fills the message column, and result1 stays empty.
    const Outcome stopped = RunProgram({"7", "1", "--vary", "sampleSize=0"});
    EXPECT_EQ(stopped.out,
              "sampleSize,result1,status,message\r\n"
              "0,,stopped,Erreur : effectif insuffisant.\r\n");
}

TEST(CliScenario, JsonIsAnArrayOfOutcomes)
{
    // A comma list gives two points, and only 0.6 is above the precision limit. --deff 2 adds an
    // adjusted block to each record.
    const Outcome outcome = RunProgram({"1", "1", "--vary", "precision1=0.05,0.6", "--deff", "2", "--json"});
    EXPECT_EQ(outcome.status, 1);
    // Checks the opening of the array up to the first count, whose digits are left free. Inputs
    // not varied appear with their default texts, and numbers inside "inputs" are quoted strings.
    EXPECT_EQ(outcome.out.rfind("[\n{\"vary\": {\"precision1\": \"0.05\"}, \"ok\": true, \"status\": \"computed\", "
                                "\"message\": \"\", \"warnings\": [], \"inputs\": {\"proportion1\": \"0.5\", "
                                "\"precision1\": \"0.05\", \"errorRisk1\": \"0.05\", \"populationSize\": \"0\"}, "
                                "\"results\": {\"sampleSize1\": \"",
                                0),
              0u)
        << outcome.out;
    // The stopped point is still a full record, with ok false and the page's message. It starts
    // its own line after the first record.
    EXPECT_NE(outcome.out.find("\n{\"vary\": {\"precision1\": \"0.6\"}, \"ok\": false, \"status\": \"stopped\", "
                               "\"message\": \"Veuillez choisir une précision entre 0 et 0.5 !\""),
              std::string::npos);
    // In a stopped point the count is null rather than a number. The closing "\n]\n" shows that
    // this record is the last one and that the array ends with a newline.
    EXPECT_NE(outcome.out.find("\"results\": {\"sampleSize1\": null}}}\n]\n"), std::string::npos) << outcome.out;
}

TEST(CliSolve, PrintsTheValueAndTheCalculationThere)
{
    // Out of reach would mean outside 64 to 490, the range Solve_OutOfReach reports for power2
    // from 0.5 to 1. 150 lies inside that range, so the solve succeeds with status 0.
    const Outcome outcome = RunProgram({"1", "2", "--solve", "power2", "--target", "sampleSize2=150"});
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    // Only the start of the first line and the first five decimals of the value are pinned.
    EXPECT_EQ(outcome.out.rfind("solved: power2=0.92618", 0), 0u) << outcome.out;
    // After the solved line comes the page's calculation at that value, whose count must be
    // exactly the target.
    EXPECT_TRUE(HasLine(outcome.out, "sampleSize2=150")) << outcome.out;

    // The cluster design effect is 1 + (20 - 1) x 0.05 = 1.95. With non-response 0.1 the factor is
    // 1.95 / 0.9, about 2.17. The target refers to the adjusted count, hence the "adjusted."
    // prefix.
    const Outcome adjusted = RunProgram({"1", "1", "proportion1=0.3", "--cluster-size", "20", "--icc", "0.05",
                                         "--nonresponse", "0.1", "--solve", "precision1", "--target",
                                         "adjusted.sampleSize1=1000", "--json"});
    // Standard error is printed on failure, as for the other solve.
    EXPECT_EQ(adjusted.status, 0) << adjusted.err;
    // The JSON object opens with the solve block, and only the value's leading digits are pinned.
    EXPECT_EQ(adjusted.out.rfind("{\"solve\": {\"input\": \"precision1\", \"result\": \"adjusted.sampleSize1\", "
                                 "\"target\": 1000, \"status\": \"solved\", \"message\": \"\", \"value\": \"0.04194",
                                 0),
              0u)
        << adjusted.out;
    // The adjusted count at the value found is 999, not exactly the target 1000. The test pins
    // what the solve reached.
    EXPECT_NE(adjusted.out.find("\"resultAtValue\": 999,"), std::string::npos);
    // 999 / 20 = 49.95, rounded up to 50 clusters. The closing braces and newline show that the
    // adjusted block ends the object.
    EXPECT_NE(adjusted.out.find("\"results\": {\"sampleSize1\": 999}, \"clusterSize\": 20, \"clusters\": "
                                "{\"sampleSize1\": 50}}}}\n"),
              std::string::npos)
        << adjusted.out;
}

TEST(CliProgram, JsonEscapesTheTextsAUserTyped)
{
    if (!PageIsBuilt(7)) {
        GTEST_SKIP();
    }
    // The result field of group 1 is an ordinary edit: pressing group 2
    // writes back what was typed there.
    const std::string typed = std::string("a\"b\\c\td\x01") + "é\xff";
    const Outcome json = RunProgram({"7", "2", "result1=" + typed, "--json"});
    EXPECT_EQ(json.status, 0);
    EXPECT_NE(json.out.find("\"result1\": \"a\\\"b\\\\c\\td\\u0001é\\ufffd\""), std::string::npos) << json.out;
    // The JSON result ends with a newline.
    EXPECT_EQ(json.out.back(), '\n');
    // That final newline is the only one, so the whole object is written on a single line.
    EXPECT_EQ(json.out.find('\n'), json.out.size() - 1) << "one line";

    const Outcome plain = RunProgram({"7", "2", "result1=" + typed});
    // Plain output writes the typed bytes back unchanged, tab and 0xff included, as one whole
    // line.
    EXPECT_TRUE(HasLine(plain.out, "result1=" + typed)) << plain.out;
}

// Under a French locale, the C library's locale-aware number functions use a comma. This test
// checks that the program still reads and writes a point.
TEST(CliProgram, DecimalPointIsAPointUnderAFrenchLocale)
{
    if (!PageIsBuilt(7)) {
        GTEST_SKIP();
    }
    // The second argument is the environment the program runs with.
    const Outcome outcome =
        RunProgram({"7", "1", "measureType=0", "value=2.5", "stdDev=5"}, {"LC_ALL=fr_FR.UTF-8", "LANG=fr_FR.UTF-8"});
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_TRUE(HasLine(outcome.out, "value=2.5")) << outcome.out;
    // The mean's margin is 1.96 x 5 / sqrt(100) = 0.98 with the default size 100, giving [1.52,
    // 3.48]. The mean is written with six decimals.
    EXPECT_TRUE(HasLine(outcome.out, "result1=2.500000 ± 0.980000 : [1.520000 - 3.480000]")) << outcome.out;
}

// --- Every page this build holds --------------------------------------------------

TEST(CliPages, EveryGroupOfEveryPageRunsWithItsDefaults)
{
    // Walks the registry itself, so a newly registered page is covered with no change to this
    // test.
    for (const dornavo::pages::PageEntry& entry : dornavo::pages::CalculatorPages()) {
        // Looks the page up by its name; the group runs below also use the number.
        const Outcome fields = RunProgram({entry.name, "--fields", "--json"});
        EXPECT_EQ(fields.status, 0) << entry.name << fields.err;
        // Builds a page object only to count its groups, which the command line numbers from 1.
        const std::size_t groups = entry.create()->Groups().size();
        // Without at least one group, the loop would run nothing and the page would pass
        // unchecked.
        ASSERT_GE(groups, 1u) << entry.name;
        for (std::size_t group = 1; group <= groups; ++group) {
            // Names the page and group in any failure inside this loop.
            SCOPED_TRACE(std::string(entry.name) + " group " + std::to_string(group));
            const Outcome byNumber = RunProgram({std::to_string(entry.number), std::to_string(group), "--json"});
            // Defaults may stop a calculation, but they must never make a usage error.
            ASSERT_TRUE(byNumber.status == 0 || byNumber.status == 1) << byNumber.err;
            // The first key of the JSON must agree with the status: ok true for 0, ok false for 1.
            EXPECT_EQ(byNumber.out.rfind(byNumber.status == 0 ? "{\"ok\": true, " : "{\"ok\": false, ", 0), 0u)
                << byNumber.out;
            EXPECT_EQ(byNumber.err, "");
            // The same group reached by the page's name must give the same status and
            // byte-identical output.
            const Outcome byName = RunProgram({entry.name, std::to_string(group), "--json"});
            EXPECT_EQ(byName.status, byNumber.status);
            EXPECT_EQ(byName.out, byNumber.out);
        }
    }
}

} // namespace
