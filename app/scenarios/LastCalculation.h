#pragma once
#include <optional>
#include <string>

#include <QString>

#include "calc/Adjustment.h"
#include "calc/Calculation.h"

// The last group of the sheet that computed, as the calculation layer
// computes it again from the inputs the page held: what the bar shows and
// what the scenario dialog starts from.
namespace dornavo::app {

struct LastCalculation {
    const ui::CalculatorPage* page = nullptr; // the sheet's page, for its labels
    const ui::PageGroup* group = nullptr;
    calc::Calculation calculation; // the page's number, the group, its inputs
    calc::Outcome outcome;
};

// Runs a group of a page of the sheet again through the calculation layer,
// with the inputs the page holds now. Empty when the layer stops it or
// refuses the inputs.
std::optional<LastCalculation> Recalculate(const ui::CalculatorPage& page, ui::PageView& view,
                                           const ui::PageGroup& group);

// A page's caption and a group's title as its tab and frame show them, in the
// interface language.
QString PageCaption(const ui::CalculatorPage& page);
QString GroupTitle(const ui::CalculatorPage& page, const ui::PageGroup& group);

// "Proportion (pourcentage) · 1. Pour évaluer …": the page's caption and the
// group's title, the caption alone when the title repeats it.
QString CalculationTitle(const ui::CalculatorPage& page, const ui::PageGroup& group);

// The label beside a field's control, without its trailing colon ("Précision
// souhaitée"); the field's name when it has none.
QString FieldLabel(const ui::CalculatorPage& page, const std::string& field);

// A result's label without its trailing "=", with the words the form shows
// after its field, which tell it from the group's other results ("n (cas)",
// "n (témoins)"); the field's name when it has none.
QString ResultLabel(const ui::CalculatorPage& page, const std::string& field);

// "n = 323": a result with its label.
QString ResultText(const ui::CalculatorPage& page, const std::string& field, const QString& value);

// "ajusté : n = 346 (18 grappes de 20)", and a warning after " · " for each
// adjusted count above the population size.
QString AdjustedText(const LastCalculation& last, const calc::Adjustment& adjustment);

// "Proportion (pourcentage) · 1. Pour évaluer … · n = 323", and the adjusted
// counts after " · " when an adjustment is given.
QString SummaryText(const LastCalculation& last, const std::optional<calc::Adjustment>& adjustment);

// The summary, then one line per input and result, "label<TAB>value": for
// the clipboard.
QString ClipboardText(const LastCalculation& last, const std::optional<calc::Adjustment>& adjustment);

} // namespace dornavo::app
