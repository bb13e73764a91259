// The confidence-interval page through its logic and the in-memory view.
#include <string>

#include <gtest/gtest.h>

#include "pages/CPageStatSondage07.h"
#include "ui/core/MemoryPageView.h"

namespace {

using dornavo::pages::CPageStatSondage07;
using dornavo::ui::MemoryPageView;

// The radio pair for the measure type. Enter passes it to CheckRadio in this order, so index 0 is
// the mean and 1 the proportion, as in Settings::measure.
constexpr int kMean = 1020;
constexpr int kProportion = 1021;
// The risk list. Its items run from 0.10 to 0.0001, so index 1 selects 0.05 and index 2 selects
// 0.01.
constexpr int kRiskList = 2002;

// Every field one Enter call writes, held as the text a user would type. The measure, risk,
// population, standard deviation and size defaults are the page's opening values, so a case
// changes only the fields it names. value, stdDev and size belong to group 1, the numbered fields
// to the two samples of group 2, and population is shared.
struct Settings {
    int measure = 1; // 0 mean, 1 proportion
    // Index into the risk list. -1 leaves the list without a selection, which the page treats as
    // 0.05.
    int riskIndex = 1;
    // A population of 0 applies no finite-population factor. A population below the sample size is
    // rewritten to that size, as the cases' last column checks.
    const char* population = "0";
    const char* value = "0";
    const char* stdDev = "1";
    const char* size = "100";
    const char* value1 = "0";
    const char* stdDev1 = "1";
    const char* size1 = "100";
    const char* value2 = "0";
    const char* stdDev2 = "1";
    const char* size2 = "100";
};

class IntervalsPage : public ::testing::Test {
protected:
    // page is declared before view, so it is built first and view can bind to it. Show runs with
    // the view already attached.
    IntervalsPage() : view(page) { page.Show(); }

    // Writes every input field of s, so no typed value from an earlier case survives. The method
    // lists and the result fields are left as they were. The click after CheckRadio makes the page
    // react to the measure type, enabling or disabling the standard deviations and the method
    // lists.
    void Enter(const Settings& s)
    {
        view.CheckRadio({kMean, kProportion}, s.measure);
        view.Click(s.measure == 0 ? kMean : kProportion);
        view.SetComboSelection(kRiskList, s.riskIndex);
        // 1517 is the population. 1070 to 1072 are group 1's value, standard deviation and size;
        // 1074 to 1076 and 1077 to 1079 are the same three for each sample of group 2.
        view.SetText(1517, s.population);
        view.SetText(1070, s.value);
        view.SetText(1071, s.stdDev);
        view.SetText(1072, s.size);
        view.SetText(1074, s.value1);
        view.SetText(1075, s.stdDev1);
        view.SetText(1076, s.size1);
        view.SetText(1077, s.value2);
        view.SetText(1078, s.stdDev2);
        view.SetText(1079, s.size2);
    }

    CPageStatSondage07 page;
    MemoryPageView view;
};

TEST_F(IntervalsPage, OpensWithItsDefaults)
{
    EXPECT_EQ(view.OkCaption(), "Exit");
    EXPECT_EQ(view.GetComboSelection(kRiskList), 1);
    EXPECT_EQ(view.ComboItems(kRiskList), (std::vector<std::string>{"0.10", "0.05", "0.01", "0.001", "0.0001"}));
    EXPECT_EQ(view.Checked(kProportion), 1);
    EXPECT_EQ(view.Checked(1022), 1);
    EXPECT_FALSE(view.IsEnabled(1023));
    EXPECT_FALSE(view.IsEnabled(1024));
    // The standard deviations of both groups stay disabled while a proportion is chosen, which it
    // is on opening.
    for (int id : {1071, 1075, 1078}) {
        EXPECT_FALSE(view.IsEnabled(id)) << id;
    }
    EXPECT_EQ(view.Text(1072), "100");
    EXPECT_EQ(view.Text(1071), "1");
    EXPECT_EQ(view.Text(1517), "0");
    // No result is shown before a calculation.
    EXPECT_EQ(view.Text(1073), "");
}

TEST_F(IntervalsPage, DefaultsGiveAZeroInterval)
{
    // 1764 calculates group 1 into 1073, and 1765 calculates group 2 into 1080. A proportion of 0
    // has a margin of 1.96·sqrt(0·1/100) = 0. Proportions show five decimals, means six.
    view.Click(1764);
    view.Click(1765);
    EXPECT_EQ(view.Text(1073), "0.00000 ± 0.00000 : [0.00000 - 0.00000]");
    EXPECT_EQ(view.Text(1080), "0.00000 ± 0.00000 : [0.00000 - 0.00000]");
    EXPECT_TRUE(view.Warnings().empty());
}

struct GroupCase {
    const char* title;
    Settings settings;
    const char* result;
    // The page may rewrite the population field, so each case states the text expected there after
    // the calculation.
    const char* population; // the population field afterwards
};

TEST_F(IntervalsPage, Group1)
{
    Settings mean;
    mean.measure = 0;
    mean.value = "2";
    mean.stdDev = "5";
    Settings meanFinite = mean;
    meanFinite.population = "133";
    Settings proportion;
    proportion.value = "0.5";
    Settings proportionSmallPopulation;
    proportionSmallPopulation.value = "0.3";
    proportionSmallPopulation.population = "50";
    Settings outOfRange;
    outOfRange.value = "1.2";
    Settings outOfRangeMean = outOfRange;
    outOfRangeMean.measure = 0;
    Settings bounds;
    bounds.value = "1";
    Settings sizeZero;
    sizeZero.size = "0";
    Settings sizeNegative;
    sizeNegative.size = "-5";
    Settings noSelection = proportion;
    noSelection.riskIndex = -1;
    Settings risk001 = proportion;
    risk001.riskIndex = 2;
    Settings risk00001 = proportion;
    risk00001.riskIndex = 4;
    Settings negativeStdDev = mean;
    negativeStdDev.stdDev = "-5";
    Settings negativeStdDevProportion = proportion;
    negativeStdDevProportion.stdDev = "-5"; // unused for a proportion
    Settings wholePopulation;
    wholePopulation.value = "0.5";
    wholePopulation.size = "1";
    wholePopulation.population = "1";
    Settings wholePopulationMean = mean;
    wholePopulationMean.size = "1";
    wholePopulationMean.population = "1";
    // sqrt(0.02·0.98/30) ≈ 0.02556, times 1.96 is 0.0501, so the lower bound 0.02 − 0.0501 falls
    // below 0 and is clipped. The 0.98 case mirrors it at 1.
    Settings smallProportion;
    smallProportion.value = "0.02";
    smallProportion.size = "30";
    Settings largeProportion = smallProportion;
    largeProportion.value = "0.98";
    Settings meanAcrossZero = mean;
    meanAcrossZero.value = "0.5";
    Settings hugeStdDev = mean;
    hugeStdDev.value = "0";
    hugeStdDev.stdDev = "1e308";
    Settings hugeBound = mean;
    hugeBound.value = "1.7e308";
    hugeBound.stdDev = "1e307";
    hugeBound.size = "1";
    Settings infiniteTimesZero = hugeStdDev; // N = n: an infinite margin times 0
    infiniteTimesZero.population = "100";

    // Worked margins. Mean 2, sd 5, n 100 gives 1.96·5/10 = 0.98, and N = 133 multiplies it by
    // sqrt((133 − 100)/(133 − 1)) = 0.5, giving 0.49. Proportion 0.5 of 100 gives 1.96·0.05 =
    // 0.098, and 2.576 and 3.9 scale the same 0.05 to 0.1288 and 0.195. N = 50 becomes n = 100, so
    // the factor is 0. The 1.2 mean uses sd 1: 1.96·1/10 = 0.196.
    const GroupCase cases[] = {
        {"mean", mean, "2.000000 ± 0.980000 : [1.020000 - 2.980000]", "0"},
        {"mean, N = 133", meanFinite, "2.000000 ± 0.490000 : [1.510000 - 2.490000]", "133"},
        {"proportion", proportion, "0.50000 ± 0.09800 : [0.40200 - 0.59800]", "0"},
        {"N below n becomes n", proportionSmallPopulation, "0.30000 ± 0.00000 : [0.30000 - 0.30000]", "100"},
        {"proportion 1.2", outOfRange, "Erreur : la proportion doit être entre 0 et 1", "0"},
        {"1.2 as a mean", outOfRangeMean, "1.200000 ± 0.196000 : [1.004000 - 1.396000]", "0"},
        {"proportion 1 accepted", bounds, "1.00000 ± 0.00000 : [1.00000 - 1.00000]", "0"},
        {"size 0", sizeZero, "Erreur : effectif insuffisant.", "0"},
        {"negative size", sizeNegative, "Erreur : effectif insuffisant.", "0"},
        {"no selection gives 1.96", noSelection, "0.50000 ± 0.09800 : [0.40200 - 0.59800]", "0"},
        {"0.01 gives 2.576", risk001, "0.50000 ± 0.12880 : [0.37120 - 0.62880]", "0"},
        {"0.0001 gives 3.9", risk00001, "0.50000 ± 0.19500 : [0.30500 - 0.69500]", "0"},
        // A negative standard deviation would reverse the interval.
        {"negative standard deviation", negativeStdDev, "Erreur : l'écart-type ne peut pas être négatif", "0"},
        {"standard deviation unused for a proportion", negativeStdDevProportion,
         "0.50000 ± 0.09800 : [0.40200 - 0.59800]", "0"},
        // N = n = 1: the whole population is observed, the margin is 0.
        {"N = n = 1, proportion", wholePopulation, "0.50000 ± 0.00000 : [0.50000 - 0.50000]", "1"},
        {"N = n = 1, mean", wholePopulationMean, "2.000000 ± 0.000000 : [2.000000 - 2.000000]", "1"},
        // A proportion's interval is clipped to [0, 1], a mean's is not.
        {"lower bound clipped at 0", smallProportion, "0.02000 ± 0.05010 : [0.00000 - 0.07010]", "0"},
        {"upper bound clipped at 1", largeProportion, "0.98000 ± 0.05010 : [0.92990 - 1.00000]", "0"},
        {"a mean's interval crosses 0", meanAcrossZero, "0.500000 ± 0.980000 : [-0.480000 - 1.480000]", "0"},
        // Overflow in the margin or a bound gives no interval.
        {"infinite margin", hugeStdDev, "Erreur : valeurs trop grandes pour le calcul", "0"},
        {"infinite bound", hugeBound, "Erreur : valeurs trop grandes pour le calcul", "0"},
        {"margin not a number", infiniteTimesZero, "Erreur : valeurs trop grandes pour le calcul", "100"},
    };
    // Errors are written into the result text, not raised as warnings, so the warning list is
    // expected empty even for refused inputs. Enter rewrites the population each time, so a value
    // the page wrote back does not carry over.
    for (const GroupCase& c : cases) {
        SCOPED_TRACE(c.title);
        Enter(c.settings);
        view.Click(1764);
        EXPECT_EQ(view.Text(1073), c.result);
        EXPECT_EQ(view.Text(1517), c.population);
        EXPECT_TRUE(view.Warnings().empty());
    }
}

TEST_F(IntervalsPage, Group2)
{
    Settings proportions;
    proportions.value1 = "0.5";
    proportions.value2 = "0.1";
    proportions.size1 = "200";
    proportions.size2 = "72";
    // Both proportions are 0.5: the difference is 0, and its lower bound −0.098 is clipped to 0 as
    // in group 1.
    Settings equalProportions;
    equalProportions.value1 = "0.5";
    equalProportions.value2 = "0.5";
    equalProportions.size1 = "200";
    equalProportions.size2 = "200";
    Settings means;
    means.measure = 0;
    means.value1 = "10";
    means.value2 = "12";
    means.stdDev1 = "3";
    means.stdDev2 = "4";
    Settings meansFinite = means;
    meansFinite.population = "133";
    // N = 120 is below n2 = 150 and becomes 150. Each sample's variance takes its own factor (N −
    // n)/(N − 1): 9/100·50/149 = 0.030201, plus 16/150·0 = 0. Its root, 0.17379, times 1.96 gives
    // 0.340619.
    Settings largerSize = means;
    largerSize.size2 = "150";
    largerSize.population = "120";
    Settings size1Zero;
    size1Zero.size1 = "0";
    Settings size2Negative;
    size2Negative.size2 = "-1";
    Settings badProportion;
    badProportion.value1 = "1.5";
    Settings negativeProportion;
    negativeProportion.value2 = "-0.1";
    // The difference is shown as a distance. Means 10 and 12 give 2, −10 and 12 give 22, while
    // proportions 0.5 and 0.1 give 0.4.
    Settings meansOutsideUnit = means;
    meansOutsideUnit.value1 = "-10";
    Settings negativeStdDev = means;
    negativeStdDev.stdDev2 = "-4";
    Settings wholePopulation;
    wholePopulation.value1 = "0.5";
    wholePopulation.value2 = "0.2";
    wholePopulation.size1 = "1";
    wholePopulation.size2 = "1";
    wholePopulation.population = "1";
    Settings upperClip;
    upperClip.value1 = "1";
    upperClip.value2 = "0.05";
    upperClip.size1 = "30";
    upperClip.size2 = "30";
    // 1e308 − (−1e308) exceeds the largest double, and 1e155 squared, about 1e310, is beyond it
    // too. infiniteVariance keeps only the large standard deviation.
    Settings infiniteDifference = means;
    infiniteDifference.value1 = "1e308";
    infiniteDifference.value2 = "-1e308";
    infiniteDifference.stdDev1 = "1e155";
    Settings infiniteVariance = means;
    infiniteVariance.stdDev2 = "1e155";
    Settings varianceNotANumber = infiniteVariance; // N = n1 = n2: infinity times 0
    varianceNotANumber.population = "100";

    // Worked margins. 0.5 of 200 and 0.1 of 72 give 0.25/200 + 0.09/72 = 0.0025, root 0.05, margin
    // 0.098. Standard deviations 3 and 4 over 100 each give 0.09 + 0.16 = 0.25, root 0.5, margin
    // 0.98; N = 133 multiplies each variance by 33/132, halving it to 0.49. 1 of 30 and 0.05 of 30
    // give 0.0475/30, margin 0.07799, so the upper bound 1.02799 is clipped to 1.
    const GroupCase cases[] = {
        {"proportions", proportions, "0.40000 ± 0.09800 : [0.30200 - 0.49800]", "0"},
        {"lower bound clipped at 0", equalProportions, "0.00000 ± 0.09800 : [0.00000 - 0.09800]", "0"},
        {"means", means, "2.000000 ± 0.980000 : [1.020000 - 2.980000]", "0"},
        {"means, N = 133", meansFinite, "2.000000 ± 0.490000 : [1.510000 - 2.490000]", "133"},
        {"N becomes the larger size", largerSize, "2.000000 ± 0.340619 : [1.659381 - 2.340619]", "150"},
        {"n1 = 0", size1Zero, "Erreur dans les effectifs", "0"},
        {"n2 < 0", size2Negative, "Erreur dans les effectifs", "0"},
        // Proportions are checked as in group 1.
        {"proportion 1.5", badProportion, "Erreur : la proportion doit être entre 0 et 1", "0"},
        {"proportion -0.1", negativeProportion, "Erreur : la proportion doit être entre 0 et 1", "0"},
        {"means are not proportions", meansOutsideUnit, "22.000000 ± 0.980000 : [21.020000 - 22.980000]", "0"},
        {"negative standard deviation", negativeStdDev, "Erreur : l'écart-type ne peut pas être négatif", "0"},
        {"N = n1 = n2 = 1", wholePopulation, "0.30000 ± 0.00000 : [0.30000 - 0.30000]", "1"},
        {"upper bound clipped at 1", upperClip, "0.95000 ± 0.07799 : [0.87201 - 1.00000]", "0"},
        // Overflow in the difference, the margin or a bound gives no interval.
        {"infinite difference", infiniteDifference, "Erreur : valeurs trop grandes pour le calcul", "0"},
        {"infinite variance", infiniteVariance, "Erreur : valeurs trop grandes pour le calcul", "0"},
        {"variance not a number", varianceNotANumber, "Erreur : valeurs trop grandes pour le calcul", "100"},
    };
    for (const GroupCase& c : cases) {
        SCOPED_TRACE(c.title);
        Enter(c.settings);
        view.Click(1765);
        EXPECT_EQ(view.Text(1080), c.result);
        EXPECT_EQ(view.Text(1517), c.population);
    }
}

TEST_F(IntervalsPage, MeasureTypeEnablesTheStandardDeviations)
{
    // Typed before the field is disabled, to show that disabling keeps the text.
    view.SetText(1071, "7");
    view.CheckRadio({kMean, kProportion}, 0);
    view.Click(kMean);
    for (int id : {1071, 1075, 1078}) {
        EXPECT_TRUE(view.IsEnabled(id)) << id;
    }
    view.CheckRadio({kMean, kProportion}, 1);
    view.Click(kProportion);
    for (int id : {1071, 1075, 1078}) {
        EXPECT_FALSE(view.IsEnabled(id)) << id;
    }
    EXPECT_EQ(view.Text(1071), "7") << "the values stay";
}

TEST_F(IntervalsPage, AParseFailureStopsTheGroupAndKeepsTheTypedText)
{
    view.SetText(1070, "0.5");
    view.Click(1764);
    ASSERT_EQ(view.Text(1073), "0.50000 ± 0.09800 : [0.40200 - 0.59800]");
    // A number followed by letters is refused as a whole rather than read as 0.7. A warning
    // appears, the typed text stays, and the previous result is left in place.
    view.SetText(1070, "0.7abc");
    view.Click(1764);
    EXPECT_EQ(view.Warnings(), std::vector<std::string>{"Veuillez entrer un nombre."});
    EXPECT_EQ(view.Text(1070), "0.7abc");
    EXPECT_EQ(view.Text(1073), "0.50000 ± 0.09800 : [0.40200 - 0.59800]");
}

TEST_F(IntervalsPage, TheResultFieldIsReplacedByTheNextCalculation)
{
    // The result fields are ordinary text fields, so a user can type into them. Group 1's
    // calculation overwrites 1073 regardless.
    view.SetText(1073, "typed by the user");
    view.SetText(1080, "also typed");
    view.Click(1764);
    EXPECT_EQ(view.Text(1073), "0.00000 ± 0.00000 : [0.00000 - 0.00000]");
    EXPECT_EQ(view.Text(1080), "also typed") << "group 1 writes the other result back as read";
}

} // namespace

namespace {

// The method lists of group 1 and group 2 for each measure, and the note fields beside each
// group's result.
constexpr int kProportionMethod1 = 2011;
constexpr int kMeanMethod1 = 2012;
constexpr int kProportionMethod2 = 2013;
constexpr int kMeanMethod2 = 2014;
constexpr int kNote1 = 1081;
constexpr int kNote2 = 1082;

struct MethodCase {
    const char* title;
    Settings settings;
    int list;   // the method list chosen
    int method; // its item
    // 1764 writes its result to 1073, 1765 to 1080, as the loop below reads.
    int button; // 1764 or 1765
    const char* result;
};

} // namespace

TEST_F(IntervalsPage, MethodListsOpenOnTheNormalMethodAndFollowTheMeasureType)
{
    EXPECT_EQ(view.ComboItems(kProportionMethod1),
              (std::vector<std::string>{"Normale (Wald)", "Wilson (score)", "Exacte (Clopper-Pearson)"}));
    EXPECT_EQ(view.ComboItems(kMeanMethod1), (std::vector<std::string>{"Normale (z)", "Student (t, n - 1 ddl)"}));
    EXPECT_EQ(view.ComboItems(kProportionMethod2),
              (std::vector<std::string>{"Normale (Wald)", "Newcombe (score hybride)"}));
    EXPECT_EQ(view.ComboItems(kMeanMethod2), (std::vector<std::string>{"Normale (z)", "Welch (t)"}));
    // Every list opens on item 0, the normal method, so the earlier tests all ran with it.
    for (int list : {kProportionMethod1, kMeanMethod1, kProportionMethod2, kMeanMethod2}) {
        EXPECT_EQ(view.GetComboSelection(list), 0) << list;
    }
    // The page opens on a proportion, so only the two proportion lists are enabled. Entering a
    // mean swaps which pair is enabled.
    EXPECT_TRUE(view.IsEnabled(kProportionMethod1));
    EXPECT_TRUE(view.IsEnabled(kProportionMethod2));
    EXPECT_FALSE(view.IsEnabled(kMeanMethod1));
    EXPECT_FALSE(view.IsEnabled(kMeanMethod2));
    Settings mean;
    mean.measure = 0;
    Enter(mean);
    EXPECT_FALSE(view.IsEnabled(kProportionMethod1));
    EXPECT_FALSE(view.IsEnabled(kProportionMethod2));
    EXPECT_TRUE(view.IsEnabled(kMeanMethod1));
    EXPECT_TRUE(view.IsEnabled(kMeanMethod2));
}

// References computed in R 4 (five or six decimals, as the page shows them):
//   prop.test(3, 10, correct = FALSE)$conf.int    0.1077912674 0.6032218525
//   binom.test(3, 10)$conf.int                    0.0667395112 0.6524528501
//   prop.test(0, 10, correct = FALSE)$conf.int    0 0.2775327999
//   binom.test(0, 10)$conf.int                    0 0.3084971078
//   binom.test(1, 1)$conf.int                     0.025 1
//   binom.test(1, 20, conf.level = 0.99)$conf.int 0.0002505957 0.3171417348
//   with N = 20, f <- sqrt(10/19); 0.3 - (0.3 - ci[1])*f, 0.3 + (ci[2] - 0.3)*f:
//     Wilson 0.16056 0.51998, exact 0.13078 0.55570
//   x <- c(2.1, 3.4, 1.9, 5.6, 4.2); y <- c(1.2, 0.8, 2.9, 1.1, 1.5, 0.7, 2.2)
//   t.test(x)$conf.int: 1.535351 5.344649 (mean 3.44, sd 1.53394915169963)
//   t.test(x, y)$conf.int (Welch): 0.084608 3.823964, difference 1.954286,
//     half-width 1.869678 (mean(y) 1.48571428571429, sd(y) 0.79880863671798)
//   Newcombe's method 10 from the Wilson bounds (see the stats tests):
//     56/70 - 48/80: 0.0524314724 0.3338726540; 0/10 - 0/20: -0.1611251581 0.2775327999
TEST_F(IntervalsPage, MethodsAgreeWithR)
{
    // Wald for 3 of 10 is 1.96·sqrt(0.3·0.7/10) = 0.28403, shown with ±. The Wilson and exact
    // results have bounds lying unequally about 0.3 and are shown without it.
    Settings p3of10;
    p3of10.value = "0.3";
    p3of10.size = "10";
    Settings p3of10N20 = p3of10;
    p3of10N20.population = "20";
    Settings p0of10;
    p0of10.size = "10";
    Settings p1of1;
    p1of1.value = "1";
    p1of1.size = "1";
    Settings p1of20;
    p1of20.value = "0.05";
    p1of20.size = "20";
    // Index 2 of the risk list is 0.01, matching conf.level = 0.99 in the reference.
    p1of20.riskIndex = 2;
    // With n 5, Student's t for 4 degrees of freedom, about 2.776, times 1.53395/sqrt(5) ≈ 0.686,
    // gives the 1.904649 half-width. n 1 leaves no degrees of freedom and is refused, as is a
    // second sample of 1 for Welch.
    Settings meanX;
    meanX.measure = 0;
    meanX.value = "3.44";
    meanX.stdDev = "1.53394915169963";
    meanX.size = "5";
    Settings meanOne = meanX;
    meanOne.size = "1";
    Settings newcombe;
    newcombe.value1 = "0.8";
    newcombe.size1 = "70";
    newcombe.value2 = "0.6";
    newcombe.size2 = "80";
    Settings newcombeSwapped;
    newcombeSwapped.value1 = "0.6";
    newcombeSwapped.size1 = "80";
    newcombeSwapped.value2 = "0.8";
    newcombeSwapped.size2 = "70";
    // Both proportions keep their default 0. Unlike the normal method, which clips at 0,
    // Newcombe's interval keeps its negative lower bound of −0.16113.
    Settings zeros;
    zeros.size1 = "10";
    zeros.size2 = "20";
    Settings welch;
    welch.measure = 0;
    welch.value1 = "3.44";
    welch.stdDev1 = "1.53394915169963";
    welch.size1 = "5";
    welch.value2 = "1.48571428571429";
    welch.stdDev2 = "0.79880863671798";
    welch.size2 = "7";
    Settings welchOne = welch;
    welchOne.size2 = "1";

    const MethodCase cases[] = {
        {"Wilson 3/10", p3of10, kProportionMethod1, 1, 1764, "0.30000 : [0.10779 - 0.60322]"},
        {"exact 3/10", p3of10, kProportionMethod1, 2, 1764, "0.30000 : [0.06674 - 0.65245]"},
        {"Wald 3/10 unchanged", p3of10, kProportionMethod1, 0, 1764, "0.30000 ± 0.28403 : [0.01597 - 0.58403]"},
        {"Wilson 3/10, N = 20", p3of10N20, kProportionMethod1, 1, 1764, "0.30000 : [0.16056 - 0.51998]"},
        {"exact 3/10, N = 20", p3of10N20, kProportionMethod1, 2, 1764, "0.30000 : [0.13078 - 0.55570]"},
        {"Wilson 0/10", p0of10, kProportionMethod1, 1, 1764, "0.00000 : [0.00000 - 0.27753]"},
        {"exact 0/10", p0of10, kProportionMethod1, 2, 1764, "0.00000 : [0.00000 - 0.30850]"},
        {"exact 1/1", p1of1, kProportionMethod1, 2, 1764, "1.00000 : [0.02500 - 1.00000]"},
        {"exact 1/20 at 0.01", p1of20, kProportionMethod1, 2, 1764, "0.05000 : [0.00025 - 0.31714]"},
        {"Student n = 5", meanX, kMeanMethod1, 1, 1764, "3.440000 ± 1.904649 : [1.535351 - 5.344649]"},
        {"Student n = 1", meanOne, kMeanMethod1, 1, 1764,
         "Erreur : la loi de Student demande au moins 2 sujets par échantillon"},
        {"Newcombe 56/70 - 48/80", newcombe, kProportionMethod2, 1, 1765, "0.20000 : [0.05243 - 0.33387]"},
        {"Newcombe, samples swapped", newcombeSwapped, kProportionMethod2, 1, 1765, "0.20000 : [0.05243 - 0.33387]"},
        {"Newcombe 0/10 - 0/20", zeros, kProportionMethod2, 1, 1765, "0.00000 : [-0.16113 - 0.27753]"},
        {"Welch", welch, kMeanMethod2, 1, 1765, "1.954286 ± 1.869678 : [0.084608 - 3.823964]"},
        {"Welch n2 = 1", welchOne, kMeanMethod2, 1, 1765,
         "Erreur : la loi de Student demande au moins 2 sujets par échantillon"},
    };
    for (const MethodCase& c : cases) {
        SCOPED_TRACE(c.title);
        Enter(c.settings);
        // Selected after Enter, which leaves the lists alone. Each selection therefore stays in
        // force for later cases until one sets that list again.
        view.SetComboSelection(c.list, c.method);
        view.Click(c.button);
        EXPECT_EQ(view.Text(c.button == 1764 ? 1073 : 1080), c.result);
        EXPECT_TRUE(view.Warnings().empty());
    }
}

// The note beside the result appears only with the normal method, when fewer
// than 5 successes or failures are expected or the interval is clipped.
TEST_F(IntervalsPage, NoteWhenTheNormalMethodIsUnreliable)
{
    const std::string note1 = "Approximation normale peu fiable ici (n·p ou n·(1 − p) < 5, ou intervalle borné à 0 "
                              "ou 1) : préférez Wilson (score) ou Exacte (Clopper-Pearson).";
    const std::string note2 = "Approximation normale peu fiable ici (un n·p ou n·(1 − p) < 5, ou intervalle borné à "
                              "0 ou 1) : préférez Newcombe (score hybride).";
    struct Case {
        const char* title;
        const char* value;
        const char* size;
        int method;
        bool note;
    } cases[] = {
        {"0.5 of 100", "0.5", "100", 0, false}, {"0 of 100", "0", "100", 0, true},
        {"0.04 of 100", "0.04", "100", 0, true}, {"0.99 of 270", "0.99", "270", 0, true},
        {"0.05 of 100: 5 expected", "0.05", "100", 0, false}, {"0.04 of 100, Wilson", "0.04", "100", 1, false},
        {"0.04 of 100, exact", "0.04", "100", 2, false},
    };
    // The thresholds are strict. 0.05 of 100 expects exactly 5 successes and gets no note, 0.04 of
    // 100 expects 4 and gets it, 0.99 of 270 expects 2.7 failures, and 0 of 100 expects none.
    // Wilson and exact never get the note, even at 0.04.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        Settings s;
        s.value = c.value;
        s.size = c.size;
        Enter(s);
        // Each case sets its own method, so none inherits the previous case's selection.
        view.SetComboSelection(kProportionMethod1, c.method);
        view.Click(1764);
        EXPECT_EQ(view.Text(kNote1), c.note ? note1 : "");
    }

    // 0.5·200 = 100 and 0.1·72 = 7.2 are all at least 5, and nothing is clipped, so group 2 gets
    // no note.
    Settings balanced;
    balanced.value1 = "0.5";
    balanced.value2 = "0.1";
    balanced.size1 = "200";
    balanced.size2 = "72";
    Enter(balanced);
    view.Click(1765);
    EXPECT_EQ(view.Text(kNote2), "");
    Settings equal = balanced;
    equal.value2 = "0.5";
    equal.size2 = "200";
    Enter(equal); // 0.00000 ± 0.09800 : [0.00000 - 0.09800]: clipped at 0
    view.Click(1765);
    EXPECT_EQ(view.Text(kNote2), note2);
    // Switching to Newcombe clears the note on the next calculation.
    view.SetComboSelection(kProportionMethod2, 1);
    view.Click(1765);
    EXPECT_EQ(view.Text(kNote2), "");
    // Means never get the note.
    Settings mean;
    mean.measure = 0;
    mean.value = "0";
    mean.size = "3";
    // The proportion list is still on the exact method from the loop, and the mean list on its
    // normal item. A proportion of 0 with n 3 would get the note, so its absence comes from the
    // measure type alone.
    Enter(mean);
    view.Click(1764);
    EXPECT_EQ(view.Text(kNote1), "");
}
