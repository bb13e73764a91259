// The cohort page through its logic and the in-memory view.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "pages/CPageStatSondage04.h"
#include "ui/core/Help.h"
#include "ui/core/Language.h"
#include "ExposurePageDriver.h"

namespace {

using dornavo::pages::CPageStatSondage04;

using Texts = std::vector<std::string>;

// Each expected warning is compared byte for byte with what the page shows, so any change to a
// message's wording must be made here too.
const char* const kProportionRange = "Veuillez choisir une proportion entre 0 et 1 !";
const char* const kMissing = "Un paramètre manque !";
const char* const kPrecisionRange = "Veuillez choisir une précision relative supérieure à 0 et inférieure à 100 !";
const char* const kRiskRange = "Veuillez choisir un risque d'erreur entre 0.0001 et 0.5 !";
const char* const kPowerRange = "Veuillez choisir une puissance entre 0.5 et 1 !";
const char* const kCountRange = "Veuillez choisir un nombre d'exposés fixé entre 1 et 1 000 000.";
const char* const kTooSmall = "Nombre d'exposés fixé trop petit. Le calcul utilise le nombre d'exposé minimum.";
const char* const kEqual = "Veuillez choisir des proportions différentes (ou un risque relatif différent de 1) !";
const char* const kOutOfRange = "Echantillon calculé trop petit ou trop grand !";
const char* const kTooBig = "Echantillon calculé trop grand !";

using exposure_test::GroupIds;
using exposure_test::Inputs;
using exposure_test::kGroup1;
using exposure_test::kGroup2;

// A calculation: the warnings shown (notices first, a stopping message last),
// then, when it succeeds, every input of the group as written back and the
// two counts. A refusal leaves every control as the user left it.
struct Case {
    // Passed to SCOPED_TRACE, so a failing expectation names the case it came from inside the
    // loops below.
    const char* title;
    Inputs in;
    // The warnings in the order the page shows them. Notices come before the message that stops
    // the calculation.
    Texts warnings;
    // Refused clears this. Check then compares the fields with the inputs, not with the expected
    // outputs below.
    bool succeeds = true;
    // The expected texts of the six written-back fields. They are read only when the case
    // succeeds, so refusals leave them empty.
    const char* p1 = "";
    const char* p0 = "";
    const char* ratio = "";
    const char* fixed = "";
    const char* first = "";
    const char* second = "";
};

// Builds a failing case from the first three fields only. The expected outputs stay empty because
// Check compares a refusal against the typed inputs instead.
Case Refused(const char* title, const Inputs& in, Texts warnings)
{
    Case c{title, in, std::move(warnings)};
    c.succeeds = false;
    return c;
}

// The base supplies the page, its in-memory view and Enter, which types an Inputs into a group's
// controls.
class CohortPage : public exposure_test::ExposurePageTest<CPageStatSondage04> {
protected:
    // Seeds both result fields, types the inputs, clicks the group's calculate button and compares
    // the outcome. A success must add exactly one write and show every expected text. A refusal
    // must add no write, keep every input as typed and keep the seeded "11" and "22".
    void Check(const GroupIds& g, const Case& c)
    {
        SCOPED_TRACE(c.title);
        // Earlier results on the screen, which a refusal must leave.
        view.SetText(g.first, "11");
        view.SetText(g.second, "22");
        Enter(g, c.in);
        // Taken after Enter, so the comparison counts only the writes caused by the click.
        const int writes = view.WriteCount();
        // The cases run in a loop on one page. Without this, warnings from earlier cases would
        // pile up and spoil the exact comparison.
        view.ClearWarnings();
        view.Click(g.calculate);
        EXPECT_EQ(view.Warnings(), c.warnings);
        if (c.succeeds) {
            // A success writes all of the page's fields back in a single pass, so the count rises
            // by exactly one.
            EXPECT_EQ(view.WriteCount(), writes + 1);
            EXPECT_EQ(view.Text(g.p1), c.p1);
            EXPECT_EQ(view.Text(g.p0), c.p0);
            EXPECT_EQ(view.Text(g.ratio), c.ratio);
            EXPECT_EQ(view.Text(g.fixed), c.fixed);
            EXPECT_EQ(view.Text(g.first), c.first);
            EXPECT_EQ(view.Text(g.second), c.second);
            return;
        }
        EXPECT_EQ(view.WriteCount(), writes);
        EXPECT_EQ(view.Text(g.p1), c.in.p1);
        EXPECT_EQ(view.Text(g.p0), c.in.p0);
        EXPECT_EQ(view.Text(g.ratio), c.in.ratio);
        EXPECT_EQ(view.Text(g.fixed), c.in.fixed);
        // Only one group has a precision field and only one has a power field. The absent one has
        // id 0 and is skipped.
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

// Both groups start in list mode: the first radio is checked, the ratio list is enabled and the
// fixed count is disabled. The list selection is 0, which is the item "1".
TEST_F(CohortPage, OpensWithItsDefaultsInListMode)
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
    // Going by the bindings below, 1073 is group 1's relative precision and 1082 is group 2's
    // power. Neither is in GroupIds' shared checks.
    EXPECT_EQ(view.Text(1073), "10");
    EXPECT_EQ(view.Text(1082), "0.9");
    // The leading space is part of the caption.
    EXPECT_EQ(page.Caption(), " Cohortes");
    EXPECT_EQ(page.TemplateId(), 133);
}

// Pins the exact order of the bindings and their duplicates. 1075 and 1083 are each bound twice
// under different names.
TEST_F(CohortPage, BindingsInTheirOrder)
{
    std::vector<std::string> names;
    for (const auto& binding : page.Bindings()) {
        names.push_back(std::to_string(binding.controlId) + " " + binding.name);
    }
    const std::vector<std::string> expected{
        "1070 positiveAmongExposed1", "1071 positiveAmongUnexposed1", "1072 relativeRisk1",
        "1073 relativePrecision1",    "1074 errorRisk1",              "1075 fixedExposed1",
        "1076 exposedResult1",        "1077 unexposedResult1",        "1078 positiveAmongExposed2",
        "1079 positiveAmongUnexposed2", "1080 relativeRisk2",         "1081 errorRisk2",
        "1082 power2",                "1083 fixedExposed2",           "1084 exposedResult2",
        "1085 unexposedResult2",      "2002 ratioList1",              "2003 ratioList2",
        "1075 fixedExposedEdit1",     "1083 fixedExposedEdit2",       "1020 sizeMode1",
        "1022 sizeMode2"};
    EXPECT_EQ(names, expected);
}

TEST_F(CohortPage, WithTheDefaultsEitherGroupMissesAParameter)
{
    // The defaults leave p1 and p0 at 0, so both groups stop with the same message. The single
    // write is the page's first showing.
    view.Click(1764);
    view.Click(1765);
    EXPECT_EQ(view.Warnings(), (Texts{kMissing, kMissing}));
    EXPECT_EQ(view.WriteCount(), 1); // only the first showing
}

// The radio is checked first and then clicked. The page's enabling follows the click, and reading
// the new check state lets it swap the list and the fixed count.
TEST_F(CohortPage, SizeModeSwitchesTheListAndTheFixedCount)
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
    EXPECT_EQ(view.WriteCount(), 1);
}

// The recorder lives on the stack. The requester is reset before the expectation so that the
// global never points at it once the test ends.
TEST_F(CohortPage, HelpAsksForPageFour)
{
    struct Recorder : dornavo::ui::HelpRequester {
        std::vector<int> pages;
        void RequestHelp(int pageNumber) override { pages.push_back(pageNumber); }
    } recorder;
    dornavo::ui::SetHelpRequester(&recorder);
    view.Click(dornavo::ui::kHelpButtonId);
    dornavo::ui::SetHelpRequester(nullptr);
    EXPECT_EQ(recorder.pages, std::vector<int>{4});
}

// Group 1 in list mode. With p0 = 0.1 and the default ratio 2, p1 is completed as 0.2. List index
// 1 selects "2", so the second count is twice the first: 2942 and 5884. A typed ratio of 7 is
// replaced by 0.5 / 0.25 = 2. With a ratio of 0 and p1 = 1, the ratio becomes 1 / 0.3.
TEST_F(CohortPage, Group1ListMode)
{
    Inputs base;
    base.p0 = "0.1";
    Inputs list2 = base;
    list2.list = 1;
    Inputs precision20 = base;
    precision20.precision = "20";
    Inputs p0Completed;
    p0Completed.p1 = "0.3";
    p0Completed.ratio = "1.5";
    Inputs riskReplaced;
    riskReplaced.p1 = "0.5";
    riskReplaced.p0 = "0.25";
    riskReplaced.ratio = "7";
    Inputs certain;
    certain.p1 = "1";
    certain.p0 = "0.3";
    certain.ratio = "0";
    Inputs completedToOne; // RR x p0 = 1 exactly is a proportion
    completedToOne.p0 = "0.5";
    Inputs precisionZero = base;
    precisionZero.precision = "0";

    const Case cases[] = {
        {"list 1", base, {}, true, "0.2", "0.1", "2", "0", "4499", "4499"},
        {"list 2", list2, {}, true, "0.2", "0.1", "2", "0", "2942", "5884"},
        {"precision 20", precision20, {}, true, "0.2", "0.1", "2", "0", "1003", "1003"},
        // 0.3 / 1.5 shown in the 15-digit format.
        {"p0 completed", p0Completed, {}, true, "0.3", "0.2", "1.5", "0", "2192", "2192"},
        {"a typed relative risk is replaced", riskReplaced, {}, true, "0.5", "0.25", "2", "0", "1385", "1385"},
        {"a proportion of 1", certain, {}, true, "1", "0.3", "3.33333333333333", "0", "808", "808"},
        {"completed to exactly 1", completedToOne, {}, true, "1", "0.5", "2", "0", "347", "347"},
        {"precision 0 stands for 10", precisionZero, {}, true, "0.2", "0.1", "2", "0", "4499", "4499"},
    };
    // The cases share one page, so each case starts from the fields the previous case wrote back.
    for (const Case& c : cases) {
        Check(kGroup1, c);
    }
    // The last case typed a precision of 0 and got the same 4499 as precision 10, and the field
    // now reads "10". So 0 is written back as 10.
    EXPECT_EQ(view.Text(1073), "10");
}

// Group 1 with a fixed number of exposed. 100 exposed is below what can reach the target, so the
// page raises it to 1386 and adds the notice. More exposed need fewer non-exposed: 3000 needs 5783
// and 5000 needs 4307. Fixing 4499, the list-mode result for ratio 1, gives back 4499.
TEST_F(CohortPage, Group1FixedMode)
{
    Inputs base;
    base.p0 = "0.1";
    base.mode = 1;
    Inputs few = base;
    few.fixed = "100";
    Inputs middle = base;
    middle.fixed = "3000";
    Inputs many = base;
    many.fixed = "5000";
    Inputs listResult = base;
    listResult.fixed = "4499";

    const Case cases[] = {
        // About 2.40 million non-exposed for the minimum number of exposed.
        {"100 exposed raised to the minimum", few, {kTooSmall}, true, "0.2", "0.1", "2", "1386", "1386", "2402373"},
        {"3000 exposed", middle, {}, true, "0.2", "0.1", "2", "3000", "3000", "5783"},
        {"5000 exposed", many, {}, true, "0.2", "0.1", "2", "5000", "5000", "4307"},
        // Both modes of group 1 rest on the same condition.
        {"the list-mode result", listResult, {}, true, "0.2", "0.1", "2", "4499", "4499", "4499"},
    };
    for (const Case& c : cases) {
        Check(kGroup1, c);
    }
}

// Group 2. In list mode the second count is the list value times the first: 195 × 2 = 390, 171 × 3
// = 513 and 159 × 4 = 636. List index 9 means a ratio of 10, so 19 gives 190. With p1 = 0.5, p0 =
// 0.2 and a ratio of 0, the ratio is computed as 2.5. Fixing 159 returns 631, close to the
// list-mode 636.
TEST_F(CohortPage, Group2)
{
    Inputs base;
    base.p0 = "0.1";
    Inputs list2 = base;
    list2.list = 1;
    Inputs list3 = base;
    list3.list = 2;
    Inputs list4 = base;
    list4.list = 3;
    Inputs fixed100 = base;
    fixed100.mode = 1;
    fixed100.fixed = "100";
    Inputs fixed400 = fixed100;
    fixed400.fixed = "400";
    Inputs fixed10 = fixed100;
    fixed10.fixed = "10";
    Inputs fixed266 = fixed100;
    fixed266.fixed = "266";
    Inputs fixed159 = fixed100;
    fixed159.fixed = "159";
    Inputs riskFromProportions;
    riskFromProportions.p1 = "0.5";
    riskFromProportions.p0 = "0.2";
    riskFromProportions.ratio = "0";
    riskFromProportions.power = "0.8";
    riskFromProportions.list = 9;
    Inputs fullPower;
    fullPower.p1 = "0.4";
    fullPower.p0 = "0.2";
    fullPower.power = "1";

    const Case cases[] = {
        {"list 1", base, {}, true, "0.2", "0.1", "2", "0", "266", "266"},
        // Under the null hypothesis both groups share the proportion of all
        // the subjects, weighted by the sizes of the groups.
        {"list 2", list2, {}, true, "0.2", "0.1", "2", "0", "195", "390"},
        {"list 3", list3, {}, true, "0.2", "0.1", "2", "0", "171", "513"},
        {"list 4", list4, {}, true, "0.2", "0.1", "2", "0", "159", "636"},
        // With infinitely many non-exposed, 122 exposed or fewer cannot reach
        // the power: the minimum is 123.
        {"fixed 100 raised to the minimum", fixed100, {kTooSmall}, true, "0.2", "0.1", "2", "123", "123", "10135"},
        {"fixed 10 raised to the minimum", fixed10, {kTooSmall}, true, "0.2", "0.1", "2", "123", "123", "10135"},
        {"fixed 400", fixed400, {}, true, "0.2", "0.1", "2", "400", "400", "204"},
        // Both modes rest on the same condition: the list-mode results give
        // back about as many non-exposed.
        {"fixed at the list 1 result", fixed266, {}, true, "0.2", "0.1", "2", "266", "266", "266"},
        {"fixed at the list 4 result", fixed159, {}, true, "0.2", "0.1", "2", "159", "159", "631"},
        {"RR from the proportions, list 10", riskFromProportions, {}, true, "0.5", "0.2", "2.5", "0", "19", "190"},
        {"power 1", fullPower, {}, true, "0.4", "0.2", "2", "0", "458", "458"},
    };
    // All cases share the page, so the last case's power of 1 is still in the field afterwards.
    for (const Case& c : cases) {
        Check(kGroup2, c);
    }
    // A power of 1 computes with 0.999999 and shows it.
    EXPECT_EQ(view.Text(1082), "0.999999");
}

// A proportion completed above 1 (p1 = RR x p0 with a large RR, p0 = p1 / RR
// with RR below 1) is refused as a typed one is, in both modes of both
// groups, and nothing on the screen changes.
TEST_F(CohortPage, ACompletedProportionAboveOneIsRefused)
{
    // 0.3 × 5 = 1.5, so the completed p1 is out of range.
    Inputs large; // p1 = 1.5
    large.p0 = "0.3";
    large.ratio = "5";
    Inputs largeFixed = large;
    largeFixed.mode = 1;
    largeFixed.fixed = "100";
    // 0.5 / 0.4 = 1.25, so the completed p0 is out of range.
    Inputs small; // p0 = 1.25
    small.p1 = "0.5";
    small.ratio = "0.4";
    Inputs smallFixed = small;
    smallFixed.mode = 1;
    smallFixed.fixed = "100";
    Inputs overflow; // p1 = infinity
    overflow.p0 = "0.5";
    overflow.ratio = "1e308";
    overflow.power = "0.8";
    // The 0.8 power makes group 2 refuse with a power other than the default. Group 1 has no power
    // field.
    Inputs largePower8 = large;
    largePower8.power = "0.8";
    Inputs largePower8Fixed = largeFixed;
    largePower8Fixed.power = "0.8";

    // Seven inputs in each of the two groups make fourteen refusals. Every one must change nothing
    // on the screen.
    for (const GroupIds* g : {&kGroup1, &kGroup2}) {
        for (const Inputs& in : {large, largeFixed, small, smallFixed, overflow, largePower8, largePower8Fixed}) {
            Check(*g, Refused("completed above 1", in, {kProportionRange}));
        }
    }

    // The value completed in memory does not outlive the refusal: the next
    // read takes the fields again.
    Inputs corrected = large;
    // With a ratio of 2, p1 = 0.3 × 2 = 0.6 succeeds. The refused 1.5 from the previous case is
    // not reused.
    corrected.ratio = "2";
    Check(kGroup1, {"corrected", corrected, {}, true, "0.6", "0.3", "2", "0", "1039", "1039"});
}

// Group 1 checks in this order: proportion range, missing parameter, precision, error risk, fixed
// count, completed proportion, computed size. For example, the "risk" case also has a fixed count
// of 0 in fixed mode, but only the risk message appears.
TEST_F(CohortPage, Group1RefusalsInTheOrderOfItsChecks)
{
    // Each case also fails every later check, to show that the first one
    // failing is reported.
    Inputs range;
    range.p1 = "1.2";
    range.p0 = "0.3";
    range.ratio = "-1";
    range.precision = "100";
    range.risk = "0.9";
    Inputs missing;
    missing.p0 = "0.3";
    missing.ratio = "-2"; // a negative relative risk counts as not given
    missing.precision = "100";
    // A precision of 100 is refused as the upper bound, while a precision of 0 was accepted
    // earlier as 10.
    Inputs precision100;
    precision100.p0 = "0.3";
    precision100.ratio = "5";
    precision100.precision = "100";
    precision100.risk = "0.9";
    Inputs precisionNegative = precision100;
    precisionNegative.precision = "-0.5";
    Inputs risk = precision100;
    risk.precision = "10";
    risk.risk = "0.00005";
    risk.mode = 1;
    Inputs fixedZero = risk;
    fixedZero.risk = "0.05";
    // The fixed count is checked even in list mode, where its control is disabled.
    Inputs fixedTooLargeInListMode = fixedZero;
    fixedTooLargeInListMode.mode = 0;
    fixedTooLargeInListMode.fixed = "1000001";
    // A count of 1,000,000 passes, so the failure comes from 0.3 × 5 = 1.5. The count is therefore
    // checked before the completion.
    Inputs completedAboveOne = fixedTooLargeInListMode;
    completedAboveOne.fixed = "1000000";
    // A precision of 1e-20 passes the range check but makes the computed size unusable in both
    // modes.
    Inputs noPrecision;
    noPrecision.p1 = "0.3";
    noPrecision.p0 = "0.2";
    noPrecision.precision = "1e-20";
    Inputs noPrecisionFixed = noPrecision;
    noPrecisionFixed.mode = 1;
    noPrecisionFixed.fixed = "10";

    const Case cases[] = {
        Refused("p1 above 1", range, {kProportionRange}),
        Refused("negative relative risk", missing, {kMissing}),
        Refused("precision 100", precision100, {kPrecisionRange}),
        Refused("negative precision", precisionNegative, {kPrecisionRange}),
        Refused("risk", risk, {kRiskRange}),
        Refused("fixed count 0", fixedZero, {kCountRange}),
        Refused("1,000,001 left in list mode", fixedTooLargeInListMode, {kCountRange}),
        Refused("completed above 1", completedAboveOne, {kProportionRange}),
        Refused("vanishing precision, list mode", noPrecision, {kOutOfRange}),
        Refused("vanishing precision, fixed mode", noPrecisionFixed, {kOutOfRange}),
    };
    for (const Case& c : cases) {
        Check(kGroup1, c);
    }
}

// Group 2 checks in this order: proportion range, missing parameter, error risk, power, fixed
// count, completed proportion, equal proportions, computed size.
TEST_F(CohortPage, Group2RefusalsInTheOrderOfItsChecks)
{
    Inputs range;
    range.p1 = "0.3";
    range.p0 = "-0.3";
    range.risk = "0.9";
    range.power = "0.2";
    // p0 stays at its default 0 and a ratio of 0 gives nothing to complete it from, so a parameter
    // counts as missing.
    Inputs missing;
    missing.p1 = "0.3";
    missing.ratio = "0";
    missing.risk = "0.9";
    Inputs risk;
    risk.p0 = "0.3";
    risk.ratio = "5";
    risk.risk = "0.6";
    risk.power = "0.2";
    Inputs power = risk;
    power.risk = "0.05";
    power.mode = 1;
    Inputs fixedZero = power;
    fixedZero.power = "0.9";
    Inputs completedAboveOne = fixedZero;
    completedAboveOne.fixed = "5";
    // 0.2 × 1 = 0.2 makes p1 equal to p0.
    Inputs equal;
    equal.p0 = "0.2";
    equal.ratio = "1";
    // A difference of 1e-7 between the proportions needs more subjects than the page allows, in
    // either mode.
    Inputs tooBig;
    tooBig.p1 = "0.3";
    tooBig.p0 = "0.3000001";
    Inputs tooBigFixed = tooBig;
    tooBigFixed.mode = 1;
    tooBigFixed.fixed = "1000000";
    // The fixed count of 1,000,000 is below the raised minimum. The page first adds the raising
    // notice and then refuses because the minimum itself is too large, so two warnings are shown.
    Inputs minimumTooBig = tooBigFixed;
    minimumTooBig.p0 = "0.30013";

    const Case cases[] = {
        Refused("negative p0", range, {kProportionRange}),
        Refused("missing", missing, {kMissing}),
        Refused("risk", risk, {kRiskRange}),
        Refused("power", power, {kPowerRange}),
        Refused("fixed count 0", fixedZero, {kCountRange}),
        Refused("completed above 1", completedAboveOne, {kProportionRange}),
        Refused("relative risk 1", equal, {kEqual}),
        Refused("too big, list mode", tooBig, {kTooBig}),
        Refused("too big, fixed mode", tooBigFixed, {kTooBig}),
        Refused("minimum too big", minimumTooBig, {kTooSmall, kTooBig}),
    };
    for (const Case& c : cases) {
        Check(kGroup2, c);
    }
}

// Group 2 with 10 fixed exposed gives the raising notice, as in English. Group 1 with a vanishing
// precision gives the out-of-range message. Both warnings collect on the one view in click order.
TEST_F(CohortPage, MessagesFollowTheLanguage)
{
    Inputs fixed10;
    fixed10.p0 = "0.1";
    fixed10.mode = 1;
    fixed10.fixed = "10";
    Inputs outOfRange;
    outOfRange.p1 = "0.3";
    outOfRange.p0 = "0.2";
    outOfRange.precision = "1e-20";

    const std::int32_t saved = dornavo::ui::CurrentLanguage;
    dornavo::ui::CurrentLanguage = dornavo::ui::Spanish;
    Enter(kGroup2, fixed10);
    view.Click(1765);
    Enter(kGroup1, outOfRange);
    view.Click(1764);
    // The language is restored right after the clicks, so later tests see the saved language
    // whatever the expectations find.
    dornavo::ui::CurrentLanguage = saved;
    EXPECT_EQ(view.Warnings(),
              (Texts{"Número de expuestos demasiado pequeño. El cálculo usa el número mínimo de expuestos.",
                     "¡Muestra calculada demasiado pequeña o demasiado grande!"}));
}

} // namespace
