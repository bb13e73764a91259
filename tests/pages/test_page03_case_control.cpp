// The case-control page through its logic and the in-memory view, and the
// pieces it shares with the cohort page: the two-of-three parameters, the
// 64-bit counts and the fixed-mode search.
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "pages/CPageStatSondage03.h"
#include "pages/ExposureParameters.h"
#include "pages/ExposureSizes.h"
#include "stats/Normal.h"
#include "ui/core/Help.h"
#include "ui/core/Language.h"
#include "ExposurePageDriver.h"
#include "ui/core/Messages.h"

namespace {

using dornavo::pages::CPageStatSondage03;
using dornavo::ui::MessageKey;
using dornavo::ui::MessageText;
namespace pages = dornavo::pages;

using Texts = std::vector<std::string>;

std::string Msg(MessageKey key)
{
    return MessageText(key);
}

using exposure_test::GroupIds;
using exposure_test::Inputs;
using exposure_test::kGroup1;
using exposure_test::kGroup2;

class CaseControlPage : public exposure_test::ExposurePageTest<CPageStatSondage03> {
protected:
    // Enters the inputs, presses the group's "Calculer" and returns the
    // warnings shown.
    Texts Calculate(const GroupIds& g, const Inputs& in)
    {
        Enter(g, in);
        view.ClearWarnings();
        view.Click(g.calculate);
        return view.Warnings();
    }
};

TEST_F(CaseControlPage, OpensWithItsDefaultsInListMode)
{
    const Texts items{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
    for (const GroupIds* g : {&kGroup1, &kGroup2}) {
        EXPECT_EQ(view.ComboItems(g->list), items);
        EXPECT_EQ(view.GetComboSelection(g->list), 0);
        EXPECT_TRUE(view.IsEnabled(g->list));
        EXPECT_FALSE(view.IsEnabled(g->fixed));
        EXPECT_EQ(view.Checked(g->radios[0]), 1);
        EXPECT_EQ(view.Checked(g->radios[1]), 0);
        EXPECT_EQ(view.Text(g->p1), "0");
        EXPECT_EQ(view.Text(g->p0), "0");
        EXPECT_EQ(view.Text(g->ratio), "2");
        EXPECT_EQ(view.Text(g->risk), "0.05");
        for (int id : {g->fixed, g->first, g->second}) {
            EXPECT_EQ(view.Text(id), "0") << id;
        }
    }
    EXPECT_EQ(view.Text(1073), "10");
    EXPECT_EQ(view.Text(1082), "0.9");
    EXPECT_EQ(page.Caption(), " Cas-témoins");
    EXPECT_EQ(page.TemplateId(), 132);
    // The sheet's confirm caption is left to the pages that set it.
    EXPECT_EQ(view.OkCaption(), "");
}

TEST_F(CaseControlPage, BindingsInTheirOrder)
{
    std::vector<std::string> names;
    for (const auto& binding : page.Bindings()) {
        names.push_back(std::to_string(binding.controlId) + " " + dornavo::ui::FieldKindName(binding.kind));
    }
    const std::vector<std::string> expected{
        "1070 number",  "1071 number",  "1072 number",  "1073 number",  "1074 number",  "1075 integer",
        "1076 integer", "1077 integer", "1078 number",  "1079 number",  "1080 number",  "1081 number",
        "1082 number",  "1083 integer", "1084 integer", "1085 integer", "2002 control", "2003 control",
        "1075 control", "1083 control", "1020 radio",   "1022 radio"};
    EXPECT_EQ(names, expected);
}

TEST_F(CaseControlPage, WithTheDefaultsEitherGroupMissesAParameter)
{
    view.Click(1764);
    view.Click(1765);
    EXPECT_EQ(view.Warnings(), (Texts{"Un paramètre manque !", "Un paramètre manque !"}));
    EXPECT_EQ(view.WriteCount(), 1); // only the first showing
}

// The radio buttons switch a group between the list and the fixed count.
TEST_F(CaseControlPage, SizeModeSwitchesTheListAndTheFixedCount)
{
    for (const GroupIds* g : {&kGroup1, &kGroup2}) {
        view.CheckRadio(g->radios, 1);
        view.Click(g->radios[1]);
        EXPECT_TRUE(view.IsEnabled(g->fixed));
        EXPECT_FALSE(view.IsEnabled(g->list));
        view.CheckRadio(g->radios, 0);
        view.Click(g->radios[0]);
        EXPECT_FALSE(view.IsEnabled(g->fixed));
        EXPECT_TRUE(view.IsEnabled(g->list));
    }
    EXPECT_TRUE(view.Warnings().empty());
    EXPECT_EQ(view.WriteCount(), 1); // a radio click writes nothing back
}

TEST_F(CaseControlPage, ARadioClickAfterUnreadableTextFollowsThePreviousMode)
{
    // 1074 comes before the radio group in binding order: the read stops
    // there, the mode stays 0 and the list stays on.
    view.SetText(1074, "abc");
    view.CheckRadio(kGroup1.radios, 1);
    view.Click(1021);
    EXPECT_EQ(view.Warnings(), Texts{"Veuillez entrer un nombre."});
    EXPECT_EQ(view.FocusedControl(), 1074);
    EXPECT_FALSE(view.IsEnabled(1075));
    EXPECT_TRUE(view.IsEnabled(2002));
}

TEST_F(CaseControlPage, HelpAsksForPageThree)
{
    struct Recorder : dornavo::ui::HelpRequester {
        std::vector<int> pages;
        void RequestHelp(int pageNumber) override { pages.push_back(pageNumber); }
    } recorder;
    dornavo::ui::SetHelpRequester(&recorder);
    view.Click(dornavo::ui::kHelpButtonId);
    dornavo::ui::SetHelpRequester(nullptr);
    EXPECT_EQ(recorder.pages, std::vector<int>{3});
}

// A successful calculation: the warnings shown (notices), then every input
// field of the group as written back, and the two counts.
struct Success {
    const char* title;
    Inputs in;
    Texts warnings;
    const char* p1;
    const char* p0;
    const char* ratio;
    const char* fixed;
    const char* first;
    const char* second;
};

class CaseControlGroups : public CaseControlPage {
protected:
    void Check(const GroupIds& g, const Success& c)
    {
        SCOPED_TRACE(c.title);
        const int writes = view.WriteCount();
        EXPECT_EQ(Calculate(g, c.in), c.warnings);
        EXPECT_EQ(view.WriteCount(), writes + 1);
        EXPECT_EQ(view.Text(g.p1), c.p1);
        EXPECT_EQ(view.Text(g.p0), c.p0);
        EXPECT_EQ(view.Text(g.ratio), c.ratio);
        EXPECT_EQ(view.Text(g.fixed), c.fixed);
        EXPECT_EQ(view.Text(g.first), c.first);
        EXPECT_EQ(view.Text(g.second), c.second);
    }
};

TEST_F(CaseControlGroups, Group1ListMode)
{
    Inputs base;
    base.p0 = "0.3";
    Inputs list2 = base;
    list2.list = 1;
    Inputs noSelection = base;
    noSelection.list = -1;
    Inputs oddsReplaced;
    oddsReplaced.p1 = "0.4";
    oddsReplaced.p0 = "0.2";
    oddsReplaced.precision = "25";
    Inputs p0Completed = oddsReplaced;
    p0Completed.p0 = "0";
    Inputs equal;
    equal.p1 = "0.3";
    equal.p0 = "0.3";
    Inputs precisionZero = base;
    precisionZero.precision = "0";
    Inputs negativeFixedInListMode = base;
    negativeFixedInListMode.fixed = "-5";
    Inputs millionInListMode = base;
    millionInListMode.fixed = "1000000";
    Inputs riskBounds = base;
    riskBounds.risk = "0.0001";
    Inputs riskUpper = base;
    riskUpper.risk = "0.5";

    const Success cases[] = {
        // p1 = 0.6 / 1.3 = 6/13, shown with 15 significant digits.
        {"list 1", base, {}, "0.461538461538462", "0.3", "2", "0", "3041", "3041"},
        {"list 2", list2, {}, "0.461538461538462", "0.3", "2", "0", "2217", "4434"},
        {"no selection counts as 1", noSelection, {}, "0.461538461538462", "0.3", "2", "0", "3041", "3041"},
        {"a typed odds ratio is replaced by 8/3", oddsReplaced, {}, "0.4", "0.2", "2.66666666666667", "0", "484",
         "484"},
        {"p0 completed", p0Completed, {}, "0.4", "0.25", "2", "0", "441", "441"},
        {"equal proportions estimate an odds ratio of 1", equal, {}, "0.3", "0.3", "1", "0", "3296", "3296"},
        {"fixed count unused in list mode", negativeFixedInListMode, {}, "0.461538461538462", "0.3", "2", "-5",
         "3041", "3041"},
        {"1,000,000 accepted", millionInListMode, {}, "0.461538461538462", "0.3", "2", "1000000", "3041", "3041"},
        {"risk 0.0001 accepted", riskBounds, {}, "0.461538461538462", "0.3", "2", "0", "11981", "11981"},
        {"risk 0.5 accepted", riskUpper, {}, "0.461538461538462", "0.3", "2", "0", "361", "361"},
    };
    for (const Success& c : cases) {
        Check(kGroup1, c);
    }

    // A precision of 0 stands for 10 % and is shown as 10.
    Check(kGroup1, {"precision 0", precisionZero, {}, "0.461538461538462", "0.3", "2", "0", "3041", "3041"});
    EXPECT_EQ(view.Text(1073), "10");
}

TEST_F(CaseControlGroups, Group1FixedMode)
{
    Inputs base;
    base.p0 = "0.3";
    base.mode = 1;
    Inputs few = base;
    few.fixed = "100";
    Inputs many = base;
    many.fixed = "5000";
    Inputs listResult = base;
    listResult.fixed = "3041";
    Inputs atMinimum = base;
    atMinimum.fixed = "1394";
    Inputs million = base;
    million.fixed = "1000000";

    const Texts tooSmall{"Nombre de cas fixé trop petit. Le calcul utilise le nombre de cas minimum."};
    const Success cases[] = {
        // About 1.47 million controls for the minimum number of cases.
        {"100 cases raised to the minimum", few, tooSmall, "0.461538461538462", "0.3", "2", "1394", "1394",
         "1474858"},
        {"the minimum itself", atMinimum, {}, "0.461538461538462", "0.3", "2", "1394", "1394", "1474858"},
        {"5000 cases", many, {}, "0.461538461538462", "0.3", "2", "5000", "5000", "2284"},
        // Both modes rest on the same condition.
        {"the list-mode result", listResult, {}, "0.461538461538462", "0.3", "2", "3041", "3041", "3040"},
        {"1,000,000 cases", million, {}, "0.461538461538462", "0.3", "2", "1000000", "1000000", "1651"},
    };
    for (const Success& c : cases) {
        Check(kGroup1, c);
    }
}

TEST_F(CaseControlGroups, Group2ListMode)
{
    Inputs base;
    base.p0 = "0.3";
    Inputs list2 = base;
    list2.list = 1;
    Inputs list4 = base;
    list4.list = 3;
    Inputs list10 = base;
    list10.list = 9;
    Inputs oddsFromProportions;
    oddsFromProportions.p1 = "0.5";
    oddsFromProportions.p0 = "0.2";
    oddsFromProportions.ratio = "0";
    oddsFromProportions.power = "0.8";
    oddsFromProportions.list = 9;
    Inputs fullPower;
    fullPower.p1 = "0.4";
    fullPower.p0 = "0.2";
    fullPower.power = "1";
    // All cases exposed: the odds ratio is infinite, the counts are not. The
    // ratio is shown as 0 ("not given") so that the page can be read again.
    Inputs allExposed;
    allExposed.p1 = "1";
    allExposed.p0 = "0.3";

    const Success cases[] = {
        {"p1 = 1", allExposed, {}, "1", "0.3", "0", "0", "8", "8"},
        {"list 1", base, {}, "0.461538461538462", "0.3", "2", "0", "188", "188"},
        // Each group's variance over its own size: more controls per case
        // spare fewer cases than an equal split of the variance would.
        {"list 2", list2, {}, "0.461538461538462", "0.3", "2", "0", "140", "280"},
        {"list 4", list4, {}, "0.461538461538462", "0.3", "2", "0", "116", "464"},
        {"list 10", list10, {}, "0.461538461538462", "0.3", "2", "0", "101", "1010"},
        {"OR from the proportions, list 10", oddsFromProportions, {}, "0.5", "0.2", "4", "0", "19", "190"},
        {"typed OR replaced", fullPower, {}, "0.4", "0.2", "2.66666666666667", "0", "458", "458"},
    };
    for (const Success& c : cases) {
        Check(kGroup2, c);
    }
    // A power of 1 computes with 0.999999 and shows it.
    EXPECT_EQ(view.Text(1082), "0.999999");

    // After the infinite odds ratio the page still reads whole.
    Check(kGroup2, cases[0]);
    view.ClearWarnings();
    EXPECT_TRUE(view.ReadAllFields());
    EXPECT_TRUE(view.Warnings().empty());
}

TEST_F(CaseControlGroups, Group2FixedMode)
{
    Inputs base;
    base.p0 = "0.3";
    base.mode = 1;
    Inputs fifty = base;
    fifty.fixed = "50";
    Inputs list4Result = base;
    list4Result.fixed = "116";
    Inputs twoHundred = base;
    twoHundred.fixed = "200";
    Inputs listResult = base;
    listResult.fixed = "188";
    Inputs one;
    one.p1 = "0.5";
    one.p0 = "0.2";
    one.ratio = "0";
    one.power = "0.8";
    one.mode = 1;
    one.fixed = "1";
    Inputs million = one;
    million.fixed = "1000000";

    const Texts tooSmall{"Nombre de cas fixé trop petit. Le calcul utilise le nombre minimum."};
    const Success cases[] = {
        // With infinitely many controls, 91 cases or fewer cannot reach the
        // power: the minimum is 92.
        {"50 cases raised to the minimum", fifty, tooSmall, "0.461538461538462", "0.3", "2", "92", "92", "6339"},
        {"200 cases", twoHundred, {}, "0.461538461538462", "0.3", "2", "200", "200", "178"},
        // Both modes rest on the same condition: the list-mode results give
        // back about as many controls.
        {"the list 1 result", listResult, {}, "0.461538461538462", "0.3", "2", "188", "188", "188"},
        {"the list 4 result", list4Result, {}, "0.461538461538462", "0.3", "2", "116", "116", "453"},
        {"1 case raised to the minimum", one, tooSmall, "0.5", "0.2", "4", "18", "18", "244"},
        {"1,000,000 cases", million, {}, "0.5", "0.2", "4", "1000000", "1000000", "20"},
    };
    for (const Success& c : cases) {
        Check(kGroup2, c);
    }
}

// Group 2 against sizes computed outside the program: under the null
// hypothesis cases and controls share one exposure, estimated from both
// groups (the mean of p1 and p0 weighted by the group sizes), as in the tests
// users run on the data (Pearson's chi-square).
//
// "scipy": /usr/bin/python3 with scipy.stats.norm, za = norm.ppf(1 - alpha/2),
// zb = norm.ppf(power), p1 = OR p0 / (1 - p0 + OR p0), pb = (p1 + r p0) / (1 + r);
// list mode: n = ceil((za sqrt(pb (1 - pb) (1 + r) / r) + zb sqrt(p0 (1 - p0) / r
// + p1 (1 - p1)))^2 / (p1 - p0)^2), n r controls; fixed mode: the smallest k
// with |p1 - p0| > za sqrt(pk (1 - pk) (1/N + 1/k)) + zb sqrt(p1 (1 - p1) / N
// + p0 (1 - p0) / k), pk = (N p1 + k p0) / (N + k).
// "epiR": R 4, epiR, epi.sscc(OR = OR, p1 = NA, p0 = p0, n = NA, power = power,
// r = 1, phi.coef = 0, design = 1, sided.test = 2, nfractional = FALSE,
// conf.level = 1 - alpha, method = "unmatched", fleiss = FALSE), n.case and
// n.control (its rounding differs from ours for r > 1, so only r = 1 here).
TEST_F(CaseControlGroups, Group2AgreesWithReferences)
{
    struct Reference {
        const char* source;
        const char* p0;
        const char* oddsRatio;
        const char* risk;
        const char* power;
        int list;          // selected item (ratio - 1), or -1 for fixed mode
        const char* fixed; // cases, in fixed mode
        const char* cases;
        const char* controls;
    };
    const Reference references[] = {
        {"epiR", "0.3", "2", "0.05", "0.9", 0, "0", "188", "188"},
        {"scipy", "0.3", "2", "0.05", "0.9", 1, "0", "140", "280"},
        {"scipy", "0.3", "2", "0.05", "0.9", 3, "0", "116", "464"},
        {"scipy", "0.3", "2", "0.05", "0.9", 9, "0", "101", "1010"},
        {"scipy", "0.3", "2", "0.05", "0.9", -1, "176", "176", "201"},
        {"scipy", "0.3", "2", "0.05", "0.9", -1, "200", "200", "178"},
        {"epiR", "0.05", "3", "0.05", "0.9", 0, "0", "236", "236"},
        {"epiR", "0.01", "5", "0.01", "0.8", 0, "0", "453", "453"},
    };
    for (const Reference& r : references) {
        SCOPED_TRACE(std::string(r.source) + " p0 " + r.p0 + " OR " + r.oddsRatio + " list " +
                     std::to_string(r.list) + " fixed " + r.fixed);
        Inputs in;
        in.p0 = r.p0;
        in.ratio = r.oddsRatio;
        in.risk = r.risk;
        in.power = r.power;
        in.mode = r.list < 0 ? 1 : 0;
        in.list = r.list < 0 ? 0 : r.list;
        in.fixed = r.fixed;
        EXPECT_EQ(Calculate(kGroup2, in), Texts{});
        EXPECT_EQ(view.Text(kGroup2.first), r.cases);
        EXPECT_EQ(view.Text(kGroup2.second), r.controls);
    }
}

// A stopped calculation: its one message, and nothing on the screen changed.
struct Refusal {
    const char* title;
    Inputs in;
    Texts warnings; // notices first, the stopping message last
};

class CaseControlRefusals : public CaseControlPage {
protected:
    void Check(const GroupIds& g, const Refusal& c)
    {
        SCOPED_TRACE(c.title);
        // Earlier results on the screen, which a refusal must leave.
        view.SetText(g.first, "11");
        view.SetText(g.second, "22");
        Enter(g, c.in);
        const int writes = view.WriteCount();
        view.ClearWarnings();
        view.Click(g.calculate);
        EXPECT_EQ(view.Warnings(), c.warnings);
        EXPECT_EQ(view.WriteCount(), writes);
        EXPECT_EQ(view.Text(g.p1), c.in.p1);
        EXPECT_EQ(view.Text(g.p0), c.in.p0);
        EXPECT_EQ(view.Text(g.ratio), c.in.ratio);
        EXPECT_EQ(view.Text(g.fixed), c.in.fixed);
        if (g.precision != 0) {
            EXPECT_EQ(view.Text(g.precision), c.in.precision);
        }
        if (g.power != 0) {
            EXPECT_EQ(view.Text(g.power), c.in.power);
        }
        EXPECT_EQ(view.Text(g.first), "11");
        EXPECT_EQ(view.Text(g.second), "22");
    }
};

TEST_F(CaseControlRefusals, Group1InTheOrderOfItsChecks)
{
    // Each case also fails every later check, to show that the first one
    // failing is reported.
    Inputs range;
    range.p1 = "1.2";
    range.p0 = "0.3";
    range.precision = "100";
    range.risk = "0.9";
    Inputs negativeP0 = range;
    negativeP0.p1 = "0.3";
    negativeP0.p0 = "-0.1";
    Inputs missing;
    missing.p0 = "0.3";
    missing.ratio = "-2"; // a negative odds ratio counts as not given
    missing.precision = "100";
    missing.risk = "0.9";
    Inputs precision100;
    precision100.p0 = "0.3";
    precision100.precision = "100";
    precision100.risk = "0.9";
    precision100.mode = 1;
    Inputs precisionNegative = precision100;
    precisionNegative.precision = "-1";
    Inputs riskLow;
    riskLow.p0 = "0.3";
    riskLow.risk = "0.00009";
    riskLow.mode = 1;
    Inputs riskHigh = riskLow;
    riskHigh.risk = "0.51";
    Inputs fixedZero;
    fixedZero.p0 = "0.3";
    fixedZero.mode = 1;
    fixedZero.p1 = "1";
    Inputs fixedTooLargeInListMode;
    fixedTooLargeInListMode.p0 = "0.3";
    fixedTooLargeInListMode.p1 = "1";
    fixedTooLargeInListMode.fixed = "2000000";
    Inputs certainList;
    certainList.p1 = "1";
    certainList.p0 = "0.3";
    certainList.ratio = "0";
    Inputs certainFixed = certainList;
    certainFixed.mode = 1;
    certainFixed.fixed = "100";
    Inputs noPrecision;
    noPrecision.p0 = "0.3";
    noPrecision.precision = "1e-20"; // ln(1 - 1e-22) is 0
    Inputs noPrecisionFixed = noPrecision;
    noPrecisionFixed.mode = 1;
    noPrecisionFixed.fixed = "100";

    // The ceiling of A1 z^2 / L^2 is 2,147,483,647 here: the minimum
    // 2,147,483,648 is formed in 64 bits, the notice is shown and the range
    // check refuses it.
    Inputs largestMinimum;
    largestMinimum.p1 = "0.5";
    largestMinimum.p0 = "0.3";
    largestMinimum.precision = "0.00845852247522427";
    largestMinimum.mode = 1;
    largestMinimum.fixed = "1000";

    const std::string outOfRange = Msg(MessageKey::WARN_SAMPLE_OUT_OF_RANGE);
    const Refusal cases[] = {
        {"p1 above 1", range, {"Veuillez choisir une probabilité entre 0 et 1 !"}},
        {"negative p0", negativeP0, {"Veuillez choisir une probabilité entre 0 et 1 !"}},
        {"negative odds ratio", missing, {"Un paramètre manque !"}},
        {"precision 100", precision100,
         {"Veuillez choisir une précision relative supérieure à 0 et inférieure à 100 !"}},
        {"negative precision", precisionNegative,
         {"Veuillez choisir une précision relative supérieure à 0 et inférieure à 100 !"}},
        {"risk below 0.0001", riskLow, {"Veuillez choisir un risque d'erreur entre 0.0001 et 0.5 !"}},
        {"risk above 0.5", riskHigh, {"Veuillez choisir un risque d'erreur entre 0.0001 et 0.5 !"}},
        {"fixed count 0 in fixed mode", fixedZero, {"Veuillez choisir un nombre de cas fixé entre 1 et 1 000 000."}},
        {"2,000,000 left in list mode", fixedTooLargeInListMode,
         {"Veuillez choisir un nombre de cas fixé entre 1 et 1 000 000."}},
        {"p1 = 1, list mode", certainList, {"Echantillon calculé trop petit ou trop grand !"}},
        // An infinite variance term: no minimum applies and no count of
        // controls will do.
        {"p1 = 1, fixed mode", certainFixed, {"Echantillon calculé trop petit ou trop grand !"}},
        {"vanishing precision, list mode", noPrecision, {outOfRange}},
        {"vanishing precision, fixed mode", noPrecisionFixed, {outOfRange}},
        {"a minimum beyond the 32-bit range", largestMinimum,
         {"Nombre de cas fixé trop petit. Le calcul utilise le nombre de cas minimum.", outOfRange}},
    };
    for (const Refusal& c : cases) {
        Check(kGroup1, c);
    }
}

TEST_F(CaseControlRefusals, Group2InTheOrderOfItsChecks)
{
    Inputs range;
    range.p1 = "0.3";
    range.p0 = "1.5";
    range.risk = "0.9";
    range.power = "2";
    Inputs missing;
    missing.p1 = "0.3";
    missing.ratio = "0";
    missing.risk = "0.9";
    Inputs risk;
    risk.p0 = "0.3";
    risk.risk = "0";
    risk.power = "0.4";
    Inputs powerLow;
    powerLow.p0 = "0.3";
    powerLow.power = "0.49";
    powerLow.mode = 1;
    Inputs powerHigh = powerLow;
    powerHigh.power = "1.01";
    Inputs fixedZero;
    fixedZero.p0 = "0.2";
    fixedZero.ratio = "1";
    fixedZero.mode = 1;
    Inputs equalFromOddsRatio;
    equalFromOddsRatio.p0 = "0.2";
    equalFromOddsRatio.ratio = "1";
    Inputs equalTyped;
    equalTyped.p1 = "0.3";
    equalTyped.p0 = "0.3";
    equalTyped.ratio = "5";
    equalTyped.mode = 1;
    equalTyped.fixed = "10";
    Inputs tooBig;
    tooBig.p1 = "0.3";
    tooBig.p0 = "0.3000001";
    Inputs tooBigFixed = tooBig;
    tooBigFixed.mode = 1;
    tooBigFixed.fixed = "1000000";
    Inputs minimumTooBig = tooBigFixed;
    minimumTooBig.p0 = "0.30013";

    const std::string equal = "Veuillez choisir des probabilités différentes (ou un odd-ratio différent de 1) !";
    const Refusal cases[] = {
        {"p0 above 1", range, {"Veuillez choisir une probabilité entre 0 et 1 !"}},
        {"missing", missing, {"Un paramètre manque !"}},
        {"risk 0", risk, {"Veuillez choisir un risque d'erreur entre 0.0001 et 0.5 !"}},
        {"power below 0.5", powerLow, {"Veuillez choisir une puissance entre 0.5 et 1 !"}},
        {"power above 1", powerHigh, {"Veuillez choisir une puissance entre 0.5 et 1 !"}},
        {"fixed count 0", fixedZero, {"Veuillez choisir un nombre de cas fixé entre 1 et 1 000 000."}},
        {"odds ratio 1", equalFromOddsRatio, {equal}},
        {"equal typed proportions", equalTyped, {equal}},
        {"too big, list mode", tooBig, {"Echantillon calculé trop grand !"}},
        // A minimum beyond the 32-bit range is undefined: no minimum applies,
        // and no number of controls will do.
        {"too big, fixed mode", tooBigFixed, {"Echantillon calculé trop grand !"}},
        // A minimum of about 131 million: the notice, then the refusal.
        {"minimum too big", minimumTooBig,
         {"Nombre de cas fixé trop petit. Le calcul utilise le nombre minimum.", "Echantillon calculé trop grand !"}},
    };
    for (const Refusal& c : cases) {
        Check(kGroup2, c);
    }
}

TEST_F(CaseControlPage, GroupsAreIndependent)
{
    Inputs good;
    good.p0 = "0.3";
    EXPECT_EQ(Calculate(kGroup1, good), Texts{});
    EXPECT_EQ(view.Text(1076), "3041");

    Inputs bad;
    bad.p0 = "0.2";
    bad.ratio = "1";
    EXPECT_EQ(Calculate(kGroup2, bad).size(), 1u);
    EXPECT_EQ(view.Text(1076), "3041");
    EXPECT_EQ(view.Text(1077), "3041");
    EXPECT_EQ(view.Text(1084), "0");

    // A success of group 2 rewrites the whole page, group 1's results with it.
    EXPECT_EQ(Calculate(kGroup2, good), Texts{});
    EXPECT_EQ(view.Text(1076), "3041");
    EXPECT_EQ(view.Text(1084), "188");
}

TEST_F(CaseControlPage, MessagesFollowTheLanguage)
{
    Inputs one;
    one.p1 = "0.5";
    one.p0 = "0.2";
    one.ratio = "0";
    one.power = "0.8";
    one.mode = 1;
    one.fixed = "1";
    Inputs tooBig;
    tooBig.p1 = "0.3";
    tooBig.p0 = "0.3000001";

    const std::int32_t saved = dornavo::ui::CurrentLanguage;
    dornavo::ui::CurrentLanguage = dornavo::ui::Spanish;
    const Texts shortNotice = Calculate(kGroup2, one);
    const Texts sample = Calculate(kGroup2, tooBig);
    dornavo::ui::CurrentLanguage = saved;
    EXPECT_EQ(shortNotice,
              Texts{"Número de casos demasiado pequeño. El cálculo usa el número mínimo de casos."});
    EXPECT_EQ(sample, Texts{"¡Muestra calculada demasiado grande!"});
}

// ---------------------------------------------------------------------------
// The pieces shared with the cohort page.

TEST(ExposureParameters, ChecksInTheirOrder)
{
    using pages::CheckExposureParameters;
    const MessageKey range = MessageKey::WARN_PROBABILITY_RANGE;
    double ratio = -3;
    EXPECT_EQ(CheckExposureParameters(1.5, 0.2, ratio, range), range);
    EXPECT_EQ(ratio, -3); // the range check comes first
    EXPECT_EQ(CheckExposureParameters(0.4, 0, ratio, range), MessageKey::WARN_PARAMETER_MISSING);
    EXPECT_EQ(ratio, 0);
    ratio = -3;
    EXPECT_EQ(CheckExposureParameters(0.4, 0.2, ratio, range), std::nullopt);
    EXPECT_EQ(ratio, 0);
    ratio = 2;
    EXPECT_EQ(CheckExposureParameters(0, 0, ratio, range), MessageKey::WARN_PARAMETER_MISSING);
    EXPECT_EQ(CheckExposureParameters(1, 1, ratio, range), std::nullopt);
    EXPECT_EQ(CheckExposureParameters(0, 0.3, ratio, range), std::nullopt);
    EXPECT_EQ(CheckExposureParameters(0.3, 0, ratio, range), std::nullopt);
}

TEST(ExposureParameters, CompletionRules)
{
    using pages::ExposureRatio;
    struct Case {
        ExposureRatio kind;
        double p1, p0, ratio;
        double wantP1, wantP0, wantRatio;
    };
    const Case cases[] = {
        {ExposureRatio::OddsRatio, 0, 0.3, 2, 6.0 / 13, 0.3, 2},
        {ExposureRatio::OddsRatio, 0.4, 0, 2, 0.4, 0.25, 2},
        {ExposureRatio::OddsRatio, 0.4, 0.2, 7, 0.4, 0.2, (0.4 / 0.6) / (0.2 / 0.8)},
        // Rule 1 ran: the odds ratio is kept even though both are now given.
        {ExposureRatio::OddsRatio, 0, 1, 2, 1, 1, 2},
        {ExposureRatio::RelativeRisk, 0, 0.1, 2, 0.2, 0.1, 2},
        {ExposureRatio::RelativeRisk, 0.3, 0, 1.5, 0.3, 0.3 / 1.5, 1.5},
        {ExposureRatio::RelativeRisk, 0.5, 0.25, 7, 0.5, 0.25, 2},
    };
    for (const Case& c : cases) {
        double p1 = c.p1;
        double p0 = c.p0;
        double ratio = c.ratio;
        pages::CompleteExposureParameters(c.kind, p1, p0, ratio);
        EXPECT_EQ(p1, c.wantP1);
        EXPECT_EQ(p0, c.wantP0);
        EXPECT_EQ(ratio, c.wantRatio);
    }
}

TEST(ExposureSizes, CountsAreFormedIn64Bits)
{
    using pages::CountsInRange;
    using pages::GroupCounts;
    using pages::ListModeCounts;
    using pages::MinimumFixedCount;
    constexpr std::int64_t kMax32 = std::numeric_limits<std::int32_t>::max();

    // n x r beyond the 32-bit range keeps its value, and is refused.
    const GroupCounts big = ListModeCounts(static_cast<double>(kMax32), 10);
    ASSERT_TRUE(big.first && big.second);
    EXPECT_EQ(*big.second, kMax32 * 10);
    EXPECT_FALSE(CountsInRange(big));

    // A ceiling of 2,147,483,647 gives a minimum of 2,147,483,648.
    EXPECT_EQ(MinimumFixedCount(2147483646.5), kMax32 + 1);
    EXPECT_EQ(MinimumFixedCount(2147483647.5), std::nullopt);
    EXPECT_EQ(MinimumFixedCount(0), 1);
    EXPECT_EQ(MinimumFixedCount(std::numeric_limits<double>::infinity()), std::nullopt);
    EXPECT_EQ(MinimumFixedCount(std::numeric_limits<double>::quiet_NaN()), std::nullopt);

    EXPECT_TRUE(CountsInRange(ListModeCounts(1'000'000, 10)));
    EXPECT_TRUE(CountsInRange(ListModeCounts(0, 1)));
    EXPECT_FALSE(CountsInRange(ListModeCounts(1'000'001, 10)));
    EXPECT_FALSE(CountsInRange(ListModeCounts(10'000'001, 1)));
    EXPECT_FALSE(CountsInRange(ListModeCounts(-1.5, 1)));
    EXPECT_FALSE(CountsInRange(ListModeCounts(std::numeric_limits<double>::infinity(), 1)));
    EXPECT_FALSE(CountsInRange(ListModeCounts(3e9, 1)));
    EXPECT_FALSE(CountsInRange({10'000'000, pages::kNoCountFound}));
    EXPECT_TRUE(CountsInRange({10'000'000, 10'000'000}));
}

// The goals of the fixed-mode searches as the pages form them.
pages::PrecisionReached Precision(bool oddsRatio, double p1, double p0, double precision, double risk, double N)
{
    const double z = dornavo::stats::NormalQuantile(1 - risk * 0.5);
    const double L = std::fabs(std::log(1 - precision / 100));
    const double A1 = oddsRatio ? 1 / ((1 - p1) * p1) : (1 - p1) / p1;
    const double A0 = oddsRatio ? 1 / ((1 - p0) * p0) : (1 - p0) / p0;
    return {L, z, A0, A1, N};
}

pages::PooledPowerReached PooledPower(double p1, double p0, double risk, double power, double N)
{
    return {std::fabs(p1 - p0),
            dornavo::stats::NormalQuantile(1 - risk * 0.5),
            dornavo::stats::NormalQuantile(power),
            p1,
            p0,
            (1 - p0) * p0,
            (1 - p1) * p1,
            N};
}

// The bisection answers what the plain scan answers, for both goals, over
// inputs whose first k is at either bound of the search, just inside it,
// beyond it, and in between; all proportions lie in [0, 1].
TEST(ExposureSizes, BisectionEqualsTheScan)
{
    using pages::kFirstTriedCount;
    using pages::kLastTriedCount;
    using pages::kNoCountFound;

    struct PrecisionCase {
        const char* title;
        pages::PrecisionReached goal;
        std::int32_t expected; // 0: not pinned, only compared
    };
    // 10,000,099 / k <= 1 first at k = 10,000,099.
    const PrecisionCase precisionCases[] = {
        {"first k", {1, 1, 0.5, 0.5, 1}, 1},
        {"last k", {1, 1, 10'000'099, 0, 1}, kLastTriedCount},
        {"just before the last", {1, 1, 10'000'098, 0, 1}, kLastTriedCount - 1},
        {"none", {1, 1, 10'000'100, 0, 1}, kNoCountFound},
        {"odds ratio, minimum cases", Precision(true, 6.0 / 13, 0.3, 10, 0.05, 1394), 1474858},
        {"odds ratio, 5000 cases", Precision(true, 6.0 / 13, 0.3, 10, 0.05, 5000), 2284},
        {"odds ratio, p1 = 1", Precision(true, 1, 0.3, 10, 0.05, 100), kNoCountFound},
        {"odds ratio, p0 = 1", Precision(true, 0.5, 1, 10, 0.05, 100), kNoCountFound},
        {"odds ratio, risk 0.0001, precision 99", Precision(true, 0.01, 0.99, 99, 0.0001, 1'000'000), 0},
        {"relative risk, minimum exposed", Precision(false, 0.2, 0.1, 10, 0.05, 1386), 0},
        {"relative risk, 3000 exposed", Precision(false, 0.2, 0.1, 10, 0.05, 3000), 5783},
        {"relative risk, 5000 exposed", Precision(false, 0.2, 0.1, 10, 0.05, 5000), 4307},
        {"relative risk, p = 1", Precision(false, 1, 1, 10, 0.05, 1), kFirstTriedCount},
        {"relative risk, no precision", Precision(false, 1, 1, 1e-20, 0.05, 1), kFirstTriedCount},
        {"relative risk, no precision, p0 < 1", Precision(false, 1, 0.5, 1e-20, 0.05, 1), kNoCountFound},
    };
    for (const PrecisionCase& c : precisionCases) {
        SCOPED_TRACE(c.title);
        const std::int32_t scan = pages::ScanFirstSatisfying(kFirstTriedCount, kLastTriedCount, kNoCountFound, c.goal);
        EXPECT_EQ(pages::SecondGroupCount(c.goal), scan);
        if (c.expected != 0) {
            EXPECT_EQ(scan, c.expected);
        }
    }

    // With zBeta = 0 (a power of 0.5), zAlpha = 1 and a first group so large
    // that its own terms vanish, both goals of a test are D > sqrt(V0 / k),
    // i.e. k > V0 / D^2: with V0 = 0.25 and D^2 = 0.25 / 10,000,098.5 the
    // first k is 10,000,099.
    const double dLast = std::sqrt(0.25 / 10'000'098.5);
    const double dNone = std::sqrt(0.25 / 10'000'099.5);
    const double huge = 1e300;

    struct PooledPowerCase {
        const char* title;
        pages::PooledPowerReached goal;
        std::int32_t expected;
    };
    const PooledPowerCase pooledCases[] = {
        {"first k", PooledPower(1, 0.1, 0.5, 0.5, 1), kFirstTriedCount},
        {"last k", {dLast, 1, 0, 0.5, 0.5, 0.25, 0.25, huge}, kLastTriedCount},
        {"none", {dNone, 1, 0, 0.5, 0.5, 0.25, 0.25, huge}, kNoCountFound},
        {"relative risk, 100 exposed", PooledPower(0.2, 0.1, 0.05, 0.9, 100), 0},
        {"relative risk, 266 exposed", PooledPower(0.2, 0.1, 0.05, 0.9, 266), 266},
        {"relative risk, 400 exposed", PooledPower(0.2, 0.1, 0.05, 0.9, 400), 0},
        {"below the minimum", PooledPower(0.2, 0.1, 0.05, 0.9, 10), kNoCountFound},
        {"p1 = 1", PooledPower(1, 0.3, 0.0001, 0.999999, 10), 0},
        {"p0 = 1", PooledPower(0.2, 1, 0.05, 0.9, 10), 0},
        {"p1 = 0", PooledPower(0, 0.3, 0.05, 0.9, 50), 0},
        {"tiny difference", PooledPower(0.3, 0.3000001, 0.05, 0.9, 1'000'000), kNoCountFound},
    };
    for (const PooledPowerCase& c : pooledCases) {
        SCOPED_TRACE(c.title);
        const std::int32_t scan = pages::ScanFirstSatisfying(kFirstTriedCount, kLastTriedCount, kNoCountFound, c.goal);
        EXPECT_EQ(pages::SecondGroupCount(c.goal), scan);
        if (c.expected != 0) {
            EXPECT_EQ(scan, c.expected);
        }
    }
}

// The cohort's goal puts the proportion weighted by the sizes of the groups
// under zAlpha: as k grows that proportion moves from p1 toward p0, and its
// variance may grow. The term under zAlpha still shrinks, for any p1 and p0
// in [0, 1], so that the goal is monotone in k and the bisection applies.
// Over a grid of proportions (the ends included), risks, powers and first
// groups: the term under zAlpha never grows with k, over every k up to 2000
// and then k growing by 1 % to the last one tried; the goal, once reached,
// stays reached there; and the bisection finds what the plain scan finds.
TEST(ExposureSizes, PooledGoalIsMonotoneInK)
{
    using pages::kFirstTriedCount;
    using pages::kLastTriedCount;
    using pages::kNoCountFound;

    std::vector<std::int32_t> ks;
    for (std::int32_t k = 1; k <= 2000; ++k) {
        ks.push_back(k);
    }
    for (double k = 2000; k < kLastTriedCount; k *= 1.01) {
        ks.push_back(static_cast<std::int32_t>(k) + 1);
    }
    ks.push_back(kLastTriedCount);

    const double proportions[] = {0, 0.01, 0.05, 0.1, 0.2, 0.3, 0.5, 0.7, 0.9, 0.99, 1};
    int compared = 0;
    for (double p1 : proportions) {
        for (double p0 : proportions) {
            if (p1 == p0) {
                continue;
            }
            for (double N : {1.0, 10.0, 100.0, 10'000.0, 1'000'000.0}) {
                // The term under zAlpha, as the goal forms it.
                double previous = std::numeric_limits<double>::infinity();
                for (std::int32_t k : ks) {
                    const double pk = (N * p1 + k * p0) / (N + k);
                    const double term = std::sqrt(pk * (1 - pk) * (1 / N + 1 / static_cast<double>(k)));
                    ASSERT_LE(term, previous * (1 + 1e-12)) << "p1 " << p1 << " p0 " << p0 << " N " << N << " k " << k;
                    previous = term;
                }
                for (double risk : {0.01, 0.05}) {
                    for (double power : {0.8, 0.9}) {
                        const pages::PooledPowerReached goal = PooledPower(p1, p0, risk, power, N);
                        bool reached = false;
                        for (std::int32_t k : ks) {
                            if (reached) {
                                ASSERT_TRUE(goal(k)) << "p1 " << p1 << " p0 " << p0 << " N " << N << " k " << k;
                            }
                            reached = goal(k);
                        }
                        const std::int32_t first = pages::SecondGroupCount(goal);
                        // The scan is run where it ends early; where nothing
                        // is found, the goal fails at the last k and so, being
                        // monotone, everywhere.
                        if (first != kNoCountFound) {
                            EXPECT_EQ(pages::ScanFirstSatisfying(kFirstTriedCount, first, kNoCountFound, goal), first)
                                << "p1 " << p1 << " p0 " << p0 << " N " << N;
                            ++compared;
                        } else {
                            EXPECT_FALSE(goal(kLastTriedCount));
                        }
                    }
                }
            }
        }
    }
    EXPECT_GT(compared, 200);
}

} // namespace
