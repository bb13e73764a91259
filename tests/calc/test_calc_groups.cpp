// The groups every page declares agree with the page itself, and a
// calculation is what the screen shows after the settings and the press.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "calc/Calculation.h"

namespace dornavo::calc {
namespace {

bool HasHandler(const ui::CalculatorPage& page, int id)
{
    const auto& commands = page.Commands();
    return std::any_of(commands.begin(), commands.end(), [&](const ui::PageCommand& c) { return c.controlId == id; });
}

TEST(CalcGroups, EveryGroupIsACalculerButtonWithAHandlerAndNamesFieldsOfItsPage)
{
    for (const pages::PageEntry& entry : pages::CalculatorPages()) {
        SCOPED_TRACE(entry.name);
        const PageSession session(entry);
        const ui::CalculatorPage& page = session.Page();
        const auto& groups = page.Groups();
        ASSERT_FALSE(groups.empty());
        std::set<int> buttons;
        for (std::size_t i = 0; i < groups.size(); ++i) {
            const ui::PageGroup& group = groups[i];
            SCOPED_TRACE(group.title);
            EXPECT_EQ(group.number, static_cast<int>(i) + 1);
            EXPECT_FALSE(group.title.empty());
            EXPECT_NE(group.title.front(), ' ');
            EXPECT_NE(group.title.back(), ' ');
            const ui::ControlSpec* button = page.FindControl(group.buttonId);
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->type, ui::ControlType::PushButton);
            EXPECT_EQ(button->label, "Calculer");
            EXPECT_TRUE(HasHandler(page, group.buttonId));
            buttons.insert(group.buttonId);
            ASSERT_FALSE(group.inputs.empty());
            ASSERT_FALSE(group.results.empty());
            for (const ui::GroupInput& input : group.inputs) {
                const ui::FieldBinding* binding = session.FindField(input.field);
                ASSERT_NE(binding, nullptr) << input.field;
                EXPECT_EQ(binding->name, input.field);
                if (input.kind != ui::InputKind::Setting) {
                    EXPECT_EQ(binding->kind, ui::FieldKind::Number) << input.field;
                    EXPECT_LT(input.range.low, input.range.high) << input.field;
                }
                if (!input.noEffectField.empty()) {
                    EXPECT_NE(group.FindInput(input.noEffectField), nullptr) << input.noEffectField;
                }
            }
            for (const ui::GroupResult& result : group.results) {
                const ui::FieldBinding* binding = session.FindField(result.field);
                ASSERT_NE(binding, nullptr) << result.field;
                const ui::ControlSpec* control = page.FindControl(binding->controlId);
                if (result.count) {
                    EXPECT_EQ(binding->kind, ui::FieldKind::Integer) << result.field;
                }
                // A result is no input; the interval texts are ordinary
                // edits, the others read-only.
                EXPECT_EQ(group.FindInput(result.field), nullptr) << result.field;
                EXPECT_TRUE(group.errorTextId != 0 || (control != nullptr && control->readOnly)) << result.field;
            }
            if (group.errorTextId != 0) {
                EXPECT_EQ(session.FindField(group.results.front().field)->controlId, group.errorTextId);
            }
        }
        // Every "Calculer" of the page belongs to a group.
        int calculerButtons = 0;
        for (const ui::ControlSpec& control : page.Controls()) {
            calculerButtons += control.type == ui::ControlType::PushButton && control.label == "Calculer";
        }
        EXPECT_EQ(calculerButtons, static_cast<int>(groups.size()));
        EXPECT_EQ(buttons.size(), groups.size());
    }
}

// The buttons differ from page to page: group 2 of the proportion page is
// 1767, of the incidence page 1765.
TEST(CalcGroups, ButtonsOfTheSecondGroups)
{
    const std::pair<const char*, int> rows[] = {{"1", 1767}, {"2", 1767}, {"3", 1765},
                                                {"4", 1765}, {"5", 1765}, {"7", 1765}};
    for (const auto& [page, button] : rows) {
        EXPECT_EQ(PageSession(FindPage(page)).Group(2).buttonId, button) << page;
    }
}

TEST(CalcCalculation, OutcomeIsTheScreenAfterThePress)
{
    const Outcome computed = Calculate({"proportion", 1, {{"proportion1", "0.3"}, {"precision1", "0.05"}}});
    EXPECT_TRUE(computed.Computed());
    EXPECT_EQ(computed.message, "");
    ASSERT_EQ(computed.results.size(), 1u);
    EXPECT_EQ(computed.results[0].name, "sampleSize1");
    EXPECT_EQ(computed.results[0].text, *computed.Field("sampleSize1"));
    EXPECT_EQ(computed.inputs.front().name, "proportion1");
    EXPECT_EQ(computed.inputs.front().text, "0.3");

    // A check stops it: the message, and no result although the screen
    // keeps its text.
    const Outcome stopped = Calculate({"1", 1, {{"precision1", "0.51"}}});
    EXPECT_FALSE(stopped.Computed());
    EXPECT_EQ(stopped.message, "Veuillez choisir une précision entre 0 et 0.5 !");
    EXPECT_EQ(stopped.results[0].text, "");
    EXPECT_EQ(*stopped.Field("sampleSize1"), "0");

    // The confidence-interval page writes its errors into the result.
    const Outcome interval = Calculate({"7", 1, {{"sampleSize", "0"}}});
    EXPECT_FALSE(interval.Computed());
    EXPECT_EQ(interval.message, "Erreur : effectif insuffisant.");

    // A parse message stops the calculation; the typed text stays.
    const Outcome parsed = Calculate({"7", 1, {{"value", "abc"}}});
    EXPECT_FALSE(parsed.Computed());
    EXPECT_EQ(parsed.warnings, std::vector<std::string>{"Veuillez entrer un nombre."});
    EXPECT_EQ(*parsed.Field("value"), "abc");
}

TEST(CalcCalculation, RequestsTheScreenRefusesAreErrors)
{
    const struct {
        Calculation calculation;
        CalcError::Kind kind;
        const char* message;
    } rows[] = {
        {{"8", 1, {}}, CalcError::Kind::UnknownPage, "unknown page '8': pages are 1 to 7 or their names"},
        {{"7", 3, {}}, CalcError::Kind::Refused, "unknown group '3' on page 7 (intervals): its groups are 1 to 2"},
        {{"7", 1, {{"stddev", "1"}}}, CalcError::Kind::UnknownField, "unknown field 'stddev' on page 7 (intervals)"},
        {{"7", 1, {{"stdDev", "1"}}}, CalcError::Kind::Refused, "field stdDev (1071) is disabled"},
        {{"1", 1, {{"sampleSize1", "1"}}}, CalcError::Kind::Refused, "is a result field"},
    };
    for (const auto& row : rows) {
        try {
            Calculate(row.calculation);
            ADD_FAILURE() << row.message;
        } catch (const CalcError& error) {
            EXPECT_EQ(error.GetKind(), row.kind);
            EXPECT_NE(std::string(error.what()).find(row.message), std::string::npos) << error.what();
        }
    }
}

TEST(CalcCalculation, SettingsOfALivePageGiveTheSameCalculation)
{
    // A page as the sheet holds it: fixed-size mode, a size typed.
    PageSession live(FindPage("1"));
    live.Apply({"sizeMode3", "1"});
    live.Apply({"fixedSize3", "500"});
    live.Apply({"precision3", "0.03"});
    const ui::PageGroup& group = live.Group(3);
    live.View().ReadAllFields();
    const std::vector<Setting> settings = GroupSettingsOf(live.Page(), live.View(), group);
    const Outcome fromSettings = Calculate({"1", 3, settings});
    const Outcome onLivePage = live.Press(group);
    EXPECT_TRUE(onLivePage.Computed());
    EXPECT_EQ(fromSettings.results[0].text, onLivePage.results[0].text);
    EXPECT_EQ(fromSettings.results[1].text, onLivePage.results[1].text);
}

} // namespace
} // namespace dornavo::calc
