// The case-control and cohort pages in the calculator sheet, with the real
// widgets.
#include <clocale>
#include <memory>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>

#include "GuiTestSupport.h"
#include "SheetFixture.h"
#include "app/CalculatorSheet.h"
#include "pages/PageRegistry.h"
#include "ui/qt/QtPageView.h"

using namespace dornavo;
using guitest::ControlOf;
using guitest::Type;

namespace {

// The sheet shown on one page.
struct ShownSheet : guitest::ShownSheet {
    // Members are initialized in declaration order, so index is looked up before Open(number)
    // switches the sheet to that page.
    explicit ShownSheet(int number) : index(IndexOfPage(number)), form(Open(number)) {}
    QWidget* Form() const { return form; }
    int index;
    QWidget* form;
};

} // namespace

// Shared data function: each row gives a page number and the tab caption expected for it, with its
// leading blank.
void BothPages()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("caption");
    QTest::newRow("case-control") << 3 << QStringLiteral(" Cas-témoins");
    QTest::newRow("cohort") << 4 << QStringLiteral(" Cohortes");
}

class ExposurePagesTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls the _data slot first and runs the test once for each row it adds.
    void withTheDefaultsEitherCalculateMissesAParameter_data() { BothPages(); }
    void withTheDefaultsEitherCalculateMissesAParameter()
    {
        QFETCH(int, number);
        QFETCH(QString, caption);
        ShownSheet s(number);
        // IndexOfPage must find the page before its index is used with tabText.
        QVERIFY(s.index >= 0);
        QCOMPARE(s.sheet->Tabs()->tabText(s.index).remove(QLatin1Char('&')), caption);
        QWidget* form = s.Form();

        QStringList warnings;
        // One acceptance is registered before each click, so both refusals are collected, in click
        // order.
        guitest::AcceptNextWarning(&warnings);
        QTest::mouseClick(ControlOf<QPushButton>(form, 1764), Qt::LeftButton);
        guitest::AcceptNextWarning(&warnings);
        QTest::mouseClick(ControlOf<QPushButton>(form, 1765), Qt::LeftButton);
        QCOMPARE(warnings, (QStringList{QStringLiteral("Un paramètre manque !"), QStringLiteral("Un paramètre manque !")}));
        // Neither refused calculation may write a result: fields 1076, 1077, 1084 and 1085 keep
        // "0".
        for (int id : {1076, 1077, 1084, 1085}) {
            QCOMPARE(ControlOf<QLineEdit>(form, id)->text(), QStringLiteral("0"));
        }
    }

    void radioButtonsSwitchTheListAndTheFixedCount_data() { BothPages(); }
    void radioButtonsSwitchTheListAndTheFixedCount()
    {
        QFETCH(int, number);
        ShownSheet s(number);
        QWidget* form = s.Form();
        // The ids of one group: its list, its fixed-count field, and the radio for each mode.
        struct Group {
            int list, fixed, listRadio, fixedRadio;
        };
        // Each group ends the loop back on its list radio, so afterward 1020 and 1022 are the
        // checked radios.
        for (const Group& g : {Group{2002, 1075, 1020, 1021}, Group{2003, 1083, 1022, 1023}}) {
            auto* list = ControlOf<QComboBox>(form, g.list);
            auto* fixed = ControlOf<QLineEdit>(form, g.fixed);
            QVERIFY(list != nullptr && fixed != nullptr);
            QCOMPARE(list->currentText(), QStringLiteral("1"));
            QVERIFY(ControlOf<QRadioButton>(form, g.listRadio)->isChecked());
            QVERIFY(list->isEnabled());
            QVERIFY(!fixed->isEnabled());

            QTest::mouseClick(ControlOf<QRadioButton>(form, g.fixedRadio), Qt::LeftButton);
            QVERIFY(ControlOf<QRadioButton>(form, g.fixedRadio)->isChecked());
            QVERIFY(!ControlOf<QRadioButton>(form, g.listRadio)->isChecked());
            QVERIFY(!list->isEnabled());
            QVERIFY(fixed->isEnabled());

            QTest::mouseClick(ControlOf<QRadioButton>(form, g.listRadio), Qt::LeftButton);
            QVERIFY(list->isEnabled());
            QVERIFY(!fixed->isEnabled());
        }
        // The two groups' radio buttons are independent.
        QTest::mouseClick(ControlOf<QRadioButton>(form, 1021), Qt::LeftButton);
        // Clicking 1021 unchecks only 1020; 1022 in the second group must stay checked.
        QVERIFY(ControlOf<QRadioButton>(form, 1021)->isChecked());
        QVERIFY(ControlOf<QRadioButton>(form, 1022)->isChecked());
    }

    void caseControlComputesFromTypedText()
    {
        ShownSheet s(3);
        QWidget* form = s.Form();
        // Type is a guitest helper that puts the text into the edit with this id.
        Type(form, 1071, "0.3");
        QTest::mouseClick(ControlOf<QPushButton>(form, 1764), Qt::LeftButton);
        // The completed value is compared to fifteen significant digits, so any change in the
        // number format breaks this check.
        QCOMPARE(ControlOf<QLineEdit>(form, 1070)->text(), QStringLiteral("0.461538461538462"));
        QCOMPARE(ControlOf<QLineEdit>(form, 1076)->text(), QStringLiteral("3041"));
        QCOMPARE(ControlOf<QLineEdit>(form, 1077)->text(), QStringLiteral("3041"));

        // Fixed mode with too few cases: the notice, then the raised count.
        QTest::mouseClick(ControlOf<QRadioButton>(form, 1021), Qt::LeftButton);
        // With 1070 set to 0 and a fixed count of 100, the count is below the minimum; the
        // calculation raises 1075 and uses 1394 in its result.
        Type(form, 1070, "0");
        Type(form, 1075, "100");
        QStringList warnings;
        guitest::AcceptNextWarning(&warnings);
        QTest::mouseClick(ControlOf<QPushButton>(form, 1764), Qt::LeftButton);
        QCOMPARE(warnings, QStringList{QStringLiteral(
                               "Nombre de cas fixé trop petit. Le calcul utilise le nombre de cas minimum.")});
        QCOMPARE(ControlOf<QLineEdit>(form, 1075)->text(), QStringLiteral("1394"));
        QCOMPARE(ControlOf<QLineEdit>(form, 1076)->text(), QStringLiteral("1394"));
        QCOMPARE(ControlOf<QLineEdit>(form, 1077)->text(), QStringLiteral("1474858"));
    }

    // A first run on default fields gives 266 in 1084; the second run asks for a completed
    // proportion outside 0 and 1.
    void cohortRefusesACompletedProportionAboveOne()
    {
        ShownSheet s(4);
        QWidget* form = s.Form();
        Type(form, 1079, "0.1");
        QTest::mouseClick(ControlOf<QPushButton>(form, 1765), Qt::LeftButton);
        QCOMPARE(ControlOf<QLineEdit>(form, 1084)->text(), QStringLiteral("266"));

        Type(form, 1078, "0");
        Type(form, 1079, "0.3");
        Type(form, 1080, "5");
        QStringList warnings;
        guitest::AcceptNextWarning(&warnings);
        QTest::mouseClick(ControlOf<QPushButton>(form, 1765), Qt::LeftButton);
        QCOMPARE(warnings, QStringList{QStringLiteral("Veuillez choisir une proportion entre 0 et 1 !")});
        // After the refusal, 1078 keeps the 0 just typed, and 1084 still shows 266 from the first
        // run.
        QCOMPARE(ControlOf<QLineEdit>(form, 1078)->text(), QStringLiteral("0"));
        QCOMPARE(ControlOf<QLineEdit>(form, 1084)->text(), QStringLiteral("266"));
    }

    // The titles keep the uneven trailing blanks the page gives them; the comparison is exact and
    // in order.
    void groupTitlesAsTheTemplateGivesThem()
    {
        const QStringList caseControl{QStringLiteral(" 1. Pour évaluer un odd ratio   "),
                                      QStringLiteral(" 2. Pour tester l'effet de l'exposition  ")};
        const QStringList cohort{QStringLiteral(" 1. Pour évaluer un risque relatif  "),
                                 QStringLiteral(" 2. Pour tester l'effet de l'exposition sur la maladie ")};
        // Each pair builds a fresh sheet, so the case-control form does not stay open while the
        // cohort page is checked.
        for (const auto& [number, titles] : {std::pair{3, caseControl}, std::pair{4, cohort}}) {
            ShownSheet s(number);
            QStringList shown;
            for (QGroupBox* box : s.Form()->findChildren<QGroupBox*>()) {
                shown << box->title();
            }
            QCOMPARE(shown, titles);
        }
    }
};

DORNAVO_GUI_TEST_MAIN(ExposurePagesTest)
#include "test_gui_page03_04.moc"
