#pragma once
// The calculator sheet as the GUI tests use it: over fresh page objects of
// the registry, shown.
#include <memory>
#include <vector>

#include <QString>

#include "app/CalculatorSheet.h"
#include "app/scenarios/LastCalculation.h"
#include "app/scenarios/ScenarioDialog.h"

class QWidget;

namespace dornavo::guitest {

struct ShownSheet {
    ShownSheet();

    // The tab index of a page number; -1 when the sheet has no such page.
    int IndexOfPage(int number) const;
    // The form of the page at a tab index.
    QWidget* Form(int index) const;
    // Selects the tab of a page number and returns its form.
    QWidget* Open(int number);

    std::vector<std::unique_ptr<ui::CalculatorPage>> owned;
    std::vector<ui::CalculatorPage*> order;
    std::unique_ptr<app::CalculatorSheet> sheet;
};

// The scenario dialog of page 1's group 1 as the sheet computed it with its
// defaults, its precision from 0.01 to 0.05 by 0.01.
struct Group1Scenario {
    Group1Scenario();

    ShownSheet sheet;
    app::LastCalculation last;
    std::unique_ptr<app::ScenarioDialog> dialog;
};

// Replaces the text of an edit field by typing, as a user would.
void Type(QWidget* form, int id, const QString& text);

} // namespace dornavo::guitest
