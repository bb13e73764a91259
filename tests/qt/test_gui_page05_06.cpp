// The incidence and chi-square pages with the real widgets.
#include <clocale>
#include <memory>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include "GuiTestSupport.h"
#include "SheetFixture.h"
#include "app/CalculatorSheet.h"
#include "pages/CPageStatSondage06.h"
#include "pages/PageRegistry.h"
#include "ui/qt/QtPageView.h"

using namespace dornavo;
using guitest::ControlOf;
using pages::CPageStatSondage06;

namespace {

// A sheet over fresh pages of the registry, showing the page of a number.
struct SheetOnPage : guitest::ShownSheet {
    // Open comes from the base sheet and returns the form of the page with this number.
    explicit SheetOnPage(int number) : form(Open(number)) {}

    QLineEdit* Edit(int id) const { return ControlOf<QLineEdit>(form, id); }
    QCheckBox* Box(int id) const { return ControlOf<QCheckBox>(form, id); }
    // Uses QAbstractButton so the same helper clicks push buttons, radio buttons and check boxes.
    void Click(int id) const { QTest::mouseClick(ControlOf<QAbstractButton>(form, id), Qt::LeftButton); }
    void Type(int id, const QString& text) const { guitest::Type(form, id, text); }
    // Maps a set and class, both counted from 0, to the cell's control id through
    // CPageStatSondage06::CellId.
    QLineEdit* Cell(int set, int cls) const { return Edit(CPageStatSondage06::CellId(set, cls)); }

    // True when exactly the cells of the first rows x columns are shown.
    bool Shows(int rows, int columns) const
    {
        // Checks the whole 6 by 6 grid; for example Shows(3, 2) expects cell (2, 1) shown and
        // cells (2, 2) and (3, 0) hidden, and it reports the first mismatch counted from 1.
        for (int s = 0; s < 6; ++s) {
            for (int c = 0; c < 6; ++c) {
                // isHidden reads the widget's own hidden flag, so the grid can be checked whether
                // or not its window is on screen.
                if (Cell(s, c)->isHidden() != (s >= rows || c >= columns)) {
                    qWarning("cell of set %d, class %d", s + 1, c + 1);
                    return false;
                }
            }
        }
        return true;
    }

    // Set by the constructor; the helpers above assume Open found a form.
    QWidget* form = nullptr;
};

} // namespace

class Pages05And06Test : public QObject {
    Q_OBJECT
private slots:
    void chiSquareOpensOnA2By2Table()
    {
        SheetOnPage p(6);
        QVERIFY(p.Shows(2, 2));
        // isVisible also needs every ancestor shown, so this confirms the sheet itself is on
        // screen.
        QVERIFY(p.Cell(0, 0)->isVisible());
        QCOMPARE(p.Edit(1534)->text(), QStringLiteral("0"));
        QCOMPARE(p.Edit(1535)->text(), QString());
        QCOMPARE(p.Edit(1536)->text(), QStringLiteral("0"));
        QCOMPARE(p.sheet->ConfirmButton()->text(), QStringLiteral("Exit"));
    }

    // A box cannot be checked while the one before it is cleared: clicking 2004 without 2003, or
    // 2010 alone, leaves the table at 2 by 2.
    void aBoxWhosePredecessorIsClearedStaysCleared()
    {
        SheetOnPage p(6);
        p.Click(2004);
        QVERIFY(!p.Box(2003)->isChecked());
        QVERIFY(!p.Box(2004)->isChecked());
        QVERIFY(p.Shows(2, 2));
        p.Click(2010);
        QVERIFY(!p.Box(2010)->isChecked());
        QVERIFY(p.Shows(2, 2));
    }

    // Checking 2007, 2008 and 2009 in turn adds three columns to the two; clearing 2007 clears
    // every box after it and drops back to two columns.
    void clearingClasse3ClearsTheBoxesAfterItAndHidesTheirCells()
    {
        SheetOnPage p(6);
        p.Click(2007);
        p.Click(2008);
        p.Click(2009);
        QVERIFY(p.Box(2009)->isChecked());
        QVERIFY(p.Shows(2, 5));
        QVERIFY(p.Cell(1, 4)->isVisible());
        p.Click(2007);
        for (int id : {2007, 2008, 2009, 2010}) {
            QVERIFY2(!p.Box(id)->isChecked(), QByteArray::number(id));
        }
        QVERIFY(p.Shows(2, 2));
    }

    // The table 10, 20 / 20, 10 has the chi-square 60·300²/30⁴ = 6.666…, with 1 degree of freedom;
    // the extra row makes 2.
    void valuesTypedInAHiddenRowComeBack()
    {
        SheetOnPage p(6);
        p.Type(CPageStatSondage06::CellId(0, 0), "10");
        p.Type(CPageStatSondage06::CellId(0, 1), "20");
        p.Type(CPageStatSondage06::CellId(1, 0), "20");
        p.Type(CPageStatSondage06::CellId(1, 1), "10");
        p.Click(2003);
        QVERIFY(p.Shows(3, 2));
        p.Type(CPageStatSondage06::CellId(2, 0), "99");
        p.Type(CPageStatSondage06::CellId(2, 1), "1");
        p.Click(1764);
        // Kept so the result can be compared after the hidden row is brought back.
        const QString threeRows = p.Edit(1534)->text();
        QCOMPARE(p.Edit(1536)->text(), QStringLiteral("2"));

        p.Click(2003);
        QVERIFY(p.Shows(2, 2));
        p.Click(1764);
        QCOMPARE(p.Edit(1534)->text(), QStringLiteral("6.666666"));
        QCOMPARE(p.Edit(1536)->text(), QStringLiteral("1"));

        p.Click(2003);
        QVERIFY(p.Shows(3, 2));
        QCOMPARE(p.Cell(2, 0)->text(), QStringLiteral("99"));
        QCOMPARE(p.Cell(2, 1)->text(), QStringLiteral("1"));
        p.Click(1764);
        // The third row is used again with its kept values, so the result matches the first run.
        QCOMPARE(p.Edit(1534)->text(), threeRows);
    }

    void everyCellTakesDigitsOnly()
    {
        SheetOnPage p(6);
        p.Click(2003);
        p.Click(2007);
        // 1070 and 1078 took any text in the old templates, 1082 and 1077
        // digits only: all alike now.
        for (int id : {1070, 1077, 1078, 1082}) {
            // The minus sign, the letter and the point are dropped, and only the digits 1, 2 and 5
            // remain.
            p.Type(id, "-12a.5");
            QCOMPARE(p.Edit(id)->text(), QStringLiteral("125"));
        }
        // Result fields are read-only, so the digit filter above applies only to input cells.
        QVERIFY(p.Edit(1534)->isReadOnly());
        QVERIFY(p.Edit(1535)->isReadOnly());
        QVERIFY(p.Edit(1536)->isReadOnly());
    }

    // Button 1767 must fill 1516 with 678, then 1764 must fill 1072 with 385; "1e-6" then asks for
    // a size the page refuses, so the earlier 385 remains and the typed text stays.
    void incidenceComputesAndRefusesASizeBeyond32Bits()
    {
        SheetOnPage p(5);
        p.Click(1767);
        QCOMPARE(p.Edit(1516)->text(), QStringLiteral("678"));
        p.Click(1764);
        QCOMPARE(p.Edit(1072)->text(), QStringLiteral("385"));

        p.Type(1070, "1e-6");
        QStringList warnings;
        guitest::AcceptNextWarning(&warnings);
        p.Click(1764);
        QCOMPARE(warnings, QStringList{QStringLiteral("Echantillon calculé trop petit ou trop grand !")});
        QCOMPARE(p.Edit(1072)->text(), QStringLiteral("385"));
        QCOMPARE(p.Edit(1070)->text(), QStringLiteral("1e-6"));
    }
};

DORNAVO_GUI_TEST_MAIN(Pages05And06Test)
#include "test_gui_page05_06.moc"
