#pragma once
// The calculator sheet as the GUI tests use it: over fresh page objects of
// the registry, shown.
#include <memory>
#include <vector>

#include <QString>

#include "app/CalculatorSheet.h"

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

// Replaces the text of an edit field by typing, as a user would.
void Type(QWidget* form, int id, const QString& text);

} // namespace dornavo::guitest
