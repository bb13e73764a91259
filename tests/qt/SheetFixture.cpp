/*
 * ShownSheet creates one page object per registry entry, keeps them in owned and their pointers in
 * order, both in registry order, and shows a CalculatorSheet over order, so a page's tab index is
 * its registry position. Group1Scenario computes page 1 with its defaults, copies the bar's last
 * calculation and prepares a scenario dialog over it.
 */
#include "SheetFixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>

#include "GuiTestSupport.h"
#include "app/scenarios/LastCalculationBar.h"
#include "pages/PageRegistry.h"
#include "ui/qt/QtPageView.h"

namespace dornavo::guitest {

ShownSheet::ShownSheet()
{
    for (const pages::PageEntry& entry : pages::CalculatorPages()) {
        owned.push_back(entry.create());
        order.push_back(owned.back().get());
    }
    // sheet is declared after owned, so it is destroyed first, before the pages it was given.
    sheet = std::make_unique<app::CalculatorSheet>(order);
    sheet->show();
}

int ShownSheet::IndexOfPage(int number) const
{
    const auto& entries = pages::CalculatorPages();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].number == number) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

QWidget* ShownSheet::Form(int index) const
{
    return sheet->View(index)->Form();
}

QWidget* ShownSheet::Open(int number)
{
    const int index = IndexOfPage(number);
    if (index < 0) {
        return nullptr;
    }
    sheet->Tabs()->setCurrentIndex(index);
    return Form(index);
}

void Type(QWidget* form, int id, const QString& text)
{
    auto* edit = ControlOf<QLineEdit>(form, id);
    QVERIFY(edit != nullptr);
    edit->selectAll();
    edit->clear();
    // keyClicks types character by character, so the field receives key events as it would from a
    // user.
    QTest::keyClicks(edit, text);
}

Group1Scenario::Group1Scenario()
{
    QWidget* form = sheet.Open(1);
    QTest::mouseClick(ControlOf<QPushButton>(form, 1764), Qt::LeftButton);
    last = *sheet.sheet->LastBar()->Last();
    dialog = std::make_unique<app::ScenarioDialog>(last, std::nullopt);
    dialog->SetVaried("precision1");
    dialog->RangeChoice()->setChecked(true);
    dialog->From()->setText("0.01");
    dialog->To()->setText("0.05");
    dialog->Step()->setText("0.01");
    dialog->Recompute();
}

} // namespace dornavo::guitest
