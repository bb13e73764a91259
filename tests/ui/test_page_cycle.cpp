// The data exchange, the page cycle and page activation, through a small page
// driven by the in-memory view.
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "ui/core/CalculatorPage.h"
#include "ui/core/Language.h"
#include "ui/core/MemoryPageView.h"
#include "ui/core/Messages.h"
#include "ui/core/PageSheet.h"

namespace {

using namespace dornavo::ui;

constexpr int kRate = 100;
constexpr int kCount = 101;
constexpr int kNote = 102;
constexpr int kMode = 103; // radio group 103, 104, 105
constexpr int kFlag = 106;
constexpr int kEdit = 107;
constexpr int kList = 108;
constexpr int kResult = 109;
constexpr int kCalculate = 110;
constexpr int kModeHandler = 111; // a radio whose click runs the paired-choice handler

// A page with one binding of each kind and a group that checks rate <= 1,
// replaces a rate of 0 by 0.5 and computes result = count / rate.
class SamplePage : public CalculatorPage {
public:
    SamplePage() : CalculatorPage(900, "Sample")
    {
        m_bindings = {
            FieldBinding::Number(kRate, m_rate, "rate"),
            FieldBinding::Integer(kCount, m_count, "count"),
            FieldBinding::Text(kNote, m_note, "note"),
            FieldBinding::RadioGroup({kMode, 104, 105}, m_mode, "mode"),
            FieldBinding::CheckBox(kFlag, m_flag, "flag"),
            FieldBinding::Control(kEdit, "edit"),
            FieldBinding::Integer(kResult, m_result, "result"),
        };
        m_controls = {ControlSpec::ComboBox(kList, "List :", {"1", "2", "3"})};
        m_commands = {
            {kCalculate, [this] { OnCalculate(); }},
            {kModeHandler, [this] { OnMode(); }},
        };
    }

    void OnCalculate()
    {
        View().ReadAllFields();
        m_result = 0;
        if (m_rate > 1) {
            View().ShowWarning(MessageText(MessageKey::WARN_PROPORTION_RANGE));
            return;
        }
        if (m_rate == 0) {
            m_rate = 0.5;
        }
        m_result = static_cast<std::int32_t>(m_count / m_rate);
        View().WriteAllFields();
    }

    void OnMode()
    {
        View().ReadAllFields();
        EnablePairedChoice(m_mode, kEdit, kList);
    }

    int initCount = 0;
    double m_rate = 0.25;
    std::int32_t m_count = 10;
    std::string m_note = "note";
    std::int32_t m_mode = 1;
    std::int32_t m_flag = 2;
    std::int32_t m_result = 0;

protected:
    void OnInitDialog() override
    {
        ++initCount;
        View().SetSheetOkCaption("Exit");
        View().SetComboSelection(kList, 0);
    }
};

class PageCycle : public ::testing::Test {
protected:
    PageCycle() : view(page) { page.Show(); }
    SamplePage page;
    MemoryPageView view;
};

TEST_F(PageCycle, FirstShowingWritesTheDefaultsThenInitialises)
{
    EXPECT_EQ(view.Text(kRate), "0.25");
    EXPECT_EQ(view.Text(kCount), "10");
    EXPECT_EQ(view.Text(kNote), "note");
    EXPECT_EQ(view.Checked(kMode), 0);
    EXPECT_EQ(view.Checked(104), 1);
    EXPECT_EQ(view.Checked(105), 0);
    EXPECT_EQ(view.Checked(kFlag), 2);
    EXPECT_EQ(view.OkCaption(), "Exit");
    EXPECT_EQ(view.GetComboSelection(kList), 0);
    EXPECT_EQ(page.initCount, 1);
    page.Show();
    EXPECT_EQ(page.initCount, 1) << "a later showing only writes the members";
}

TEST_F(PageCycle, ReadingFillsEveryMemberInOrder)
{
    view.SetText(kRate, " 5e-2 ");
    view.SetText(kCount, "12 ");
    view.SetText(kNote, "  free text ");
    view.CheckRadio({kMode, 104, 105}, 2);
    view.SetChecked(kFlag, 1);
    EXPECT_TRUE(view.ReadAllFields());
    EXPECT_EQ(page.m_rate, 0.05);
    EXPECT_EQ(page.m_count, 12);
    EXPECT_EQ(page.m_note, "  free text ");
    EXPECT_EQ(page.m_mode, 2);
    EXPECT_EQ(page.m_flag, 1);
    EXPECT_TRUE(view.Warnings().empty());

    view.CheckRadio({kMode, 104, 105}, -1);
    EXPECT_TRUE(view.ReadAllFields());
    EXPECT_EQ(page.m_mode, -1) << "no checked button reads as -1";
}

TEST_F(PageCycle, AParseFailureStopsTheReadAndTheHandlerGoesOn)
{
    view.SetText(kRate, "0.5");
    view.SetText(kCount, "");   // fails
    view.SetText(kNote, "typed after the failing field");
    view.Click(kCalculate);

    ASSERT_EQ(view.Warnings().size(), 1u) << "the parse message is shown once";
    EXPECT_EQ(view.Warnings()[0], "Veuillez entrer un nombre entier.");
    EXPECT_EQ(view.FocusedControl(), kCount);
    // The read stopped at the count: the rate is new, the rest kept their
    // values, and the successful calculation writes them all back.
    EXPECT_EQ(page.m_rate, 0.5);
    EXPECT_EQ(view.Text(kCount), "10");
    EXPECT_EQ(view.Text(kNote), "note");
    EXPECT_EQ(view.Text(kResult), "20");
}

TEST_F(PageCycle, ANumberFieldFailureShowsEnterANumber)
{
    // A text read only in part ("0,3" as 0) is as unreadable as "abc".
    for (const char* text : {"", "abc", "nan", "inf", "1e999", "0,3", "0.3.5", "5%", "0x1p-3"}) {
        view.ClearWarnings();
        view.SetText(kRate, text);
        EXPECT_FALSE(view.ReadAllFields());
        ASSERT_EQ(view.Warnings().size(), 1u);
        // A decimal comma, which only a point may replace here, says so.
        EXPECT_EQ(view.Warnings()[0], std::string(text) == "0,3"
                                          ? "Veuillez entrer un nombre avec un point comme séparateur décimal (0.3)."
                                          : "Veuillez entrer un nombre.")
            << text;
        EXPECT_EQ(view.FocusedControl(), kRate) << text;
        EXPECT_EQ(page.m_rate, 0.25) << text;
    }
}

TEST_F(PageCycle, AnIntegerFieldFailureShowsEnterAnInteger)
{
    view.SetText(kRate, "0.5");
    for (const char* text : {"4294967296", "12.7", "12abc", "1e3"}) {
        view.ClearWarnings();
        view.SetText(kCount, text);
        EXPECT_FALSE(view.ReadAllFields());
        ASSERT_EQ(view.Warnings().size(), 1u);
        EXPECT_EQ(view.Warnings()[0], "Veuillez entrer un nombre entier.") << text;
        EXPECT_EQ(view.FocusedControl(), kCount) << text;
        EXPECT_EQ(page.m_count, 10) << text;
    }
}

TEST_F(PageCycle, AFailedCheckLeavesEveryControlAsTheUserLeftIt)
{
    view.Click(kCalculate);
    ASSERT_EQ(view.Text(kResult), "40");
    view.SetText(kRate, "2.0000");
    view.SetText(kCount, "007");
    view.Click(kCalculate);
    ASSERT_EQ(view.Warnings().size(), 1u);
    EXPECT_EQ(view.Warnings()[0], "Veuillez choisir une proportion entre 0 et 1 !");
    EXPECT_EQ(view.Text(kRate), "2.0000");
    EXPECT_EQ(view.Text(kCount), "007");
    EXPECT_EQ(view.Text(kResult), "40") << "the previous result stays on screen";
    EXPECT_EQ(view.WriteCount(), 2) << "the first showing and the successful calculation";
}

TEST_F(PageCycle, SubstitutesAppearOnlyAfterSuccess)
{
    view.SetText(kRate, "0");
    view.SetText(kCount, "3");
    view.Click(kCalculate);
    EXPECT_EQ(view.Text(kRate), "0.5");
    EXPECT_EQ(view.Text(kResult), "6");
}

TEST_F(PageCycle, CheckBoxWritesOnlyItsThreeStates)
{
    page.m_flag = 7;
    view.WriteAllFields();
    EXPECT_EQ(view.Checked(kFlag), 0);
    EXPECT_EQ(page.m_flag, 0);
}

// The view converts a number field only when its text or value changed; each
// step below changes one of them in a way that a stale conversion would miss.
TEST_F(PageCycle, ANumberFieldFollowsEveryChangeOfItsTextOrValue)
{
    struct Step {
        const char* typed;  // typed into the field first, unless null
        bool read;          // then the fields read
        double member;      // then this value set and the fields written
        const char* shown;  // what the field shows at the end
    };
    const double negativeZero = -0.0;
    const Step steps[] = {
        {"0.250", true, 0.25, "0.25"},   // the value written before, over a typed text
        {nullptr, false, 0.0, "0"},
        {nullptr, false, negativeZero, "-0"}, // equal to 0, written otherwise
        {"abc", false, negativeZero, "-0"},   // typed over a value as it was
        {"1e-3", true, 1e-3, "0.001"},
        {nullptr, false, 1e-3, "0.001"},
    };
    for (const Step& step : steps) {
        if (step.typed != nullptr) {
            view.SetText(kRate, step.typed);
        }
        if (step.read) {
            ASSERT_TRUE(view.ReadAllFields()) << step.typed;
        }
        page.m_rate = step.member;
        view.WriteAllFields();
        EXPECT_EQ(view.Text(kRate), step.shown);
    }
    // A text read before and typed again reads as the new text.
    view.SetText(kRate, "0.5");
    ASSERT_TRUE(view.ReadAllFields());
    view.SetText(kRate, "0.75");
    ASSERT_TRUE(view.ReadAllFields());
    EXPECT_EQ(page.m_rate, 0.75);
    view.SetText(kRate, "x");
    EXPECT_FALSE(view.ReadAllFields());
    EXPECT_EQ(page.m_rate, 0.75);
}

TEST_F(PageCycle, RestoredControlsReadAsTheyWereSaved)
{
    view.SetText(kRate, "0.1250");
    view.ReadNumbersAhead();
    const auto saved = view.ControlStates();
    view.SetText(kRate, "0.75");
    view.CheckRadio({kMode, 104, 105}, 2);
    view.Click(kCalculate);
    ASSERT_EQ(view.Text(kResult), "13");

    view.RestoreControlStates(saved);
    EXPECT_EQ(view.Text(kRate), "0.1250");
    EXPECT_EQ(view.Text(kResult), "0");
    EXPECT_EQ(view.Checked(105), 0);
    EXPECT_EQ(view.Checked(104), 1);
    view.Click(kCalculate);
    EXPECT_EQ(page.m_rate, 0.125);
    EXPECT_EQ(view.Text(kRate), "0.125") << "the value written back as the page writes it";
    EXPECT_EQ(view.Text(kResult), "80");
    EXPECT_EQ(view.Snapshot().size(), saved.size());
}

// Controls are found by id whatever the spread of the ids.
TEST(MemoryPageView, FindsControlsOfIdsFarApart)
{
    class FarApartPage : public CalculatorPage {
    public:
        FarApartPage() : CalculatorPage(901, "Far apart")
        {
            m_bindings = {FieldBinding::Number(-2000000000, m_low, "low"),
                          FieldBinding::Number(2000000000, m_high, "high")};
            m_controls = {ControlSpec::ComboBox(7, "List :", {"a", "b"})};
        }
        double m_low = 1.5;
        double m_high = 2.5;
    };
    FarApartPage page;
    MemoryPageView view(page);
    page.Show();
    EXPECT_EQ(view.Text(-2000000000), "1.5");
    EXPECT_EQ(view.Text(2000000000), "2.5");
    EXPECT_EQ(view.ComboItems(7).size(), 2u);
    EXPECT_TRUE(view.HasControl(7));
    EXPECT_FALSE(view.HasControl(8));
    EXPECT_FALSE(view.HasControl(0));
    EXPECT_THROW(view.Text(8), std::out_of_range);
}

TEST_F(PageCycle, PairedChoiceFollowsTheRadioAndEarlierParseFailures)
{
    view.CheckRadio({kMode, 104, 105}, 0);
    view.Click(kModeHandler);
    EXPECT_FALSE(view.IsEnabled(kEdit));
    EXPECT_TRUE(view.IsEnabled(kList));

    view.CheckRadio({kMode, 104, 105}, 1);
    view.Click(kModeHandler);
    EXPECT_TRUE(view.IsEnabled(kEdit));
    EXPECT_FALSE(view.IsEnabled(kList));
    EXPECT_TRUE(view.Warnings().empty());

    // A field before the radio group fails: the enabling follows the radio
    // member's previous value (1), not the button just checked.
    view.SetText(kRate, "abc");
    view.CheckRadio({kMode, 104, 105}, 0);
    view.Click(kModeHandler);
    EXPECT_EQ(view.Warnings().size(), 1u);
    EXPECT_TRUE(view.IsEnabled(kEdit));
    EXPECT_FALSE(view.IsEnabled(kList));
}

TEST(PageSheet, LeavingReadsThePageAndAFailedReadKeepsIt)
{
    SamplePage first;
    SamplePage second;
    MemoryPageView firstView(first);
    MemoryPageView secondView(second);
    PageSheet sheet;
    sheet.AddPage(first);
    sheet.AddPage(second);
    sheet.Open();
    EXPECT_EQ(sheet.ActiveIndex(), 0);
    EXPECT_EQ(first.initCount, 1);
    EXPECT_EQ(second.initCount, 0) << "a page is initialised when first shown";

    firstView.SetText(kRate, "abc");
    EXPECT_FALSE(sheet.SelectPage(1));
    EXPECT_EQ(sheet.ActiveIndex(), 0);
    EXPECT_EQ(firstView.Warnings(), std::vector<std::string>{"Veuillez entrer un nombre."});
    EXPECT_FALSE(sheet.Confirm()) << "the confirm button reads too";

    firstView.SetText(kRate, "0.75");
    EXPECT_TRUE(sheet.SelectPage(1));
    EXPECT_EQ(sheet.ActiveIndex(), 1);
    EXPECT_EQ(second.initCount, 1);
    EXPECT_EQ(first.m_rate, 0.75);

    // While the page is hidden its members may change; showing it again
    // writes them.
    first.m_rate = 0.125;
    EXPECT_TRUE(sheet.SelectPage(0));
    EXPECT_EQ(firstView.Text(kRate), "0.125");
    EXPECT_EQ(first.initCount, 1);
    EXPECT_TRUE(sheet.Confirm());
}

TEST(PageSheet, CaptionFollowsTheLanguage)
{
    const std::int32_t saved = CurrentLanguage;
    const struct {
        std::int32_t language;
        const char* caption;
    } cases[] = {
        {0, " Dornavo! Calcul de tailles d'échantillon pour les enquêtes en épidémiologie"},
        {1, "Cálculo del tamaño de muestra para encuestas epidemiológicas"},
        {2, "Sample size calculator for epidemiological surveys"},
        {3, " Dornavo! Calcul de tailles d'échantillon pour les enquêtes en épidémiologie"},
        {-1, " Dornavo! Calcul de tailles d'échantillon pour les enquêtes en épidémiologie"},
    };
    for (const auto& c : cases) {
        CurrentLanguage = c.language;
        EXPECT_EQ(SheetCaption(), c.caption) << c.language;
    }
    CurrentLanguage = saved;
}

} // namespace
