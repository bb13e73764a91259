// The proportion and mean pages in the sheet, with the real widgets.
#include <clocale>
#include <memory>
#include <vector>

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
using guitest::ShownSheet;

namespace {

// Returns the text of the line edit with this id, or the marker "<missing>" when the form has no
// such edit, so a failed QCOMPARE names the absent control instead of dereferencing null.
QString TextOf(QWidget* form, int id)
{
    auto* edit = ControlOf<QLineEdit>(form, id);
    return edit == nullptr ? QStringLiteral("<missing>") : edit->text();
}

// A missing radio button counts as unchecked, so it fails the positive checks and passes the
// negative ones.
bool IsChecked(QWidget* form, int id)
{
    auto* radio = ControlOf<QRadioButton>(form, id);
    return radio != nullptr && radio->isChecked();
}

// Collects every group box title under the form, in the order findChildren gives them; the
// comparisons below expect that order to run from group 1 to group 4.
QStringList GroupTitles(QWidget* form)
{
    QStringList titles;
    for (QGroupBox* box : form->findChildren<QGroupBox*>()) {
        titles << box->title();
    }
    return titles;
}

} // namespace

// Each slot builds its own ShownSheet, so no widget state carries from one test to the next.
class ProportionAndMeanPagesTest : public QObject {
    Q_OBJECT
private slots:
    void theSheetOpensOnTheProportionPageWithItsDefaults()
    {
        ShownSheet s;
        QCOMPARE(s.sheet->Tabs()->currentIndex(), 0);
        // Tab captions may carry a mnemonic "&"; removing it keeps the comparison independent of
        // which letter is marked.
        QCOMPARE(s.sheet->Tabs()->tabText(0).remove(QLatin1Char('&')), QStringLiteral("Proportion (pourcentage)"));
        QCOMPARE(s.sheet->Tabs()->tabText(1).remove(QLatin1Char('&')), QStringLiteral("Moyenne"));
        QCOMPARE(s.sheet->ConfirmButton()->text(), QStringLiteral("Exit"));

        // Page numbers start at 1 while tab indexes start at 0, as the checks of index 0 here and
        // index 1 after Open(2) show.
        QWidget* form = s.Open(1);
        QVERIFY(form != nullptr);
        // Pairs of control id and expected text, compared exactly, so a default shown as "0.50"
        // instead of "0.5" would fail.
        const std::vector<std::pair<int, const char*>> defaults = {
            {1070, "0.5"}, {1071, "0.01"}, {1072, "0.05"}, {1073, "0"},  {1084, "0.2"}, {1085, "0.1"},
            {1086, "0.05"}, {1087, "0.9"}, {1516, "0"},    {1074, "0.1"}, {1075, "0.2"}, {1076, "0.02"},
            {1077, "0.05"}, {1088, "0"},   {1078, "0"},    {1089, "0"},   {1079, "0.1"}, {1080, "0.2"},
            {1081, "0.05"}, {1082, "0.9"}, {1083, "0"},    {1517, "0"},
        };
        for (const auto& [id, text] : defaults) {
            QCOMPARE(TextOf(form, id), QString::fromUtf8(text));
        }
        for (int id : {1026, 1027, 1021, 1023}) {
            QVERIFY2(IsChecked(form, id), QByteArray::number(id));
        }
        for (int id : {1025, 1028, 1020, 1022, 1024}) {
            QVERIFY2(!IsChecked(form, id), QByteArray::number(id));
        }
        // The size list 2002 and the fixed-size field 1088 start out in opposite states; radios
        // 1027 and 1028 swap them, as the size-mode test below checks.
        auto* ratio = ControlOf<QComboBox>(form, 2002);
        QVERIFY(ratio->isEnabled());
        QCOMPARE(ratio->currentText(), QStringLiteral("1"));
        QVERIFY(!ControlOf<QLineEdit>(form, 1088)->isEnabled());
        // The titles are compared with their leading and trailing blanks, so trimming them on the
        // page would fail this test.
        QCOMPARE(GroupTitles(form),
                 (QStringList{QStringLiteral(" 1. Pour évaluer une proportion dans une population "),
                              QStringLiteral(" 2. Pour tester une proportion dans une population "),
                              QStringLiteral(" 3. Pour évaluer la différence d'une proportion dans deux populations "),
                              QStringLiteral(" 4. Pour tester la différence d'une proportion dans deux populations ")}));
    }

    // Page 2 must land on tab index 1, just after the proportion tab.
    void theMeanPageOpensWithItsDefaults()
    {
        ShownSheet s;
        QWidget* form = s.Open(2);
        QVERIFY(form != nullptr);
        QCOMPARE(s.sheet->Tabs()->currentIndex(), 1);
        const std::vector<std::pair<int, const char*>> defaults = {
            {1070, "0.5"}, {1071, "0.01"}, {1072, "0.05"}, {1073, "0"},    {1074, "1"},   {1076, "0.1"},
            {1077, "0.05"}, {1078, "0"},   {1079, "1"},    {1080, "1"},    {1084, "1"},   {1081, "0.05"},
            {1082, "0.9"}, {1083, "0"},    {1085, "1"},    {1086, "1"},    {1087, "1"},   {1516, "0.05"},
            {1517, "0.9"}, {1518, "0"},    {1519, "0"},
        };
        for (const auto& [id, text] : defaults) {
            QCOMPARE(TextOf(form, id), QString::fromUtf8(text));
        }
        for (int id : {1021, 1023}) {
            QVERIFY2(IsChecked(form, id), QByteArray::number(id));
        }
        for (int id : {1020, 1022}) {
            QVERIFY2(!IsChecked(form, id), QByteArray::number(id));
        }
        QCOMPARE(GroupTitles(form),
                 (QStringList{QStringLiteral(" 1. Pour évaluer une valeur numérique dans une population "),
                              QStringLiteral(" 2. Pour tester une moyenne dans une population "),
                              QStringLiteral(" 3. Pour évaluer la différence d'une moyenne dans deux populations "),
                              QStringLiteral(" 4. Pour tester la différence de moyennes dans deux populations ")}));
        // The mean page leaves the confirm caption as page 1 set it.
        QCOMPARE(s.sheet->ConfirmButton()->text(), QStringLiteral("Exit"));
    }

    // Both pages use button 1764 for group 1 and field 1073 for its result, and with their default
    // inputs both must give 9607.
    void calculerOfGroup1ShowsTheSizeForTheDefaults()
    {
        ShownSheet s;
        QWidget* form = s.Open(1);
        QTest::mouseClick(ControlOf<QPushButton>(form, 1764), Qt::LeftButton);
        QCOMPARE(TextOf(form, 1073), QStringLiteral("9607"));

        // Opening page 2 on the same sheet gives a second form; the page 1 form pointer is not
        // reused for it.
        QWidget* mean = s.Open(2);
        QTest::mouseClick(ControlOf<QPushButton>(mean, 1764), Qt::LeftButton);
        QCOMPARE(TextOf(mean, 1073), QStringLiteral("9607"));
    }

    // Radio 1028 enables the fixed-size field and disables the ratio list; radio 1027 restores the
    // list mode.
    void theSizeModeSwitchesBetweenTheListAndTheFixedSize()
    {
        ShownSheet s;
        QWidget* form = s.Open(1);
        auto* fixedSize = ControlOf<QLineEdit>(form, 1088);
        auto* ratio = ControlOf<QComboBox>(form, 2002);

        QTest::mouseClick(ControlOf<QRadioButton>(form, 1028), Qt::LeftButton);
        QVERIFY(IsChecked(form, 1028));
        QVERIFY(!IsChecked(form, 1027));
        QVERIFY(fixedSize->isEnabled());
        QVERIFY(!ratio->isEnabled());

        // The fixed mode computes with the typed size.
        fixedSize->clear();
        // keyClicks types after the existing text, so the clear above keeps the default "0" from
        // turning the entry into "01000".
        QTest::keyClicks(fixedSize, "1000");
        // Button 1765 runs group 2; with the fixed size of 1000 it must write 1000 into 1078 and
        // 11326 into 1089.
        QTest::mouseClick(ControlOf<QPushButton>(form, 1765), Qt::LeftButton);
        QCOMPARE(TextOf(form, 1078), QStringLiteral("1000"));
        QCOMPARE(TextOf(form, 1089), QStringLiteral("11326"));

        QTest::mouseClick(ControlOf<QRadioButton>(form, 1027), Qt::LeftButton);
        QVERIFY(!fixedSize->isEnabled());
        QVERIFY(ratio->isEnabled());
        // With list index 1 the calculation must give 1636 in 1078 and 3272, twice that, in 1089.
        ratio->setCurrentIndex(1);
        QTest::mouseClick(ControlOf<QPushButton>(form, 1765), Qt::LeftButton);
        QCOMPARE(TextOf(form, 1078), QStringLiteral("1636"));
        QCOMPARE(TextOf(form, 1089), QStringLiteral("3272"));
    }

    // A precision of 0 makes the calculated size unacceptable: the warning appears, the typed
    // value stays, and the result field keeps its default 0.
    void aRefusedSizeShowsItsWarningAndChangesNothing()
    {
        ShownSheet s;
        QWidget* form = s.Open(1);
        auto* precision = ControlOf<QLineEdit>(form, 1071);
        precision->clear();
        QTest::keyClicks(precision, "0");
        QStringList warnings;
        // Registered before the click that raises the warning, so its text is caught and collected
        // into warnings.
        guitest::AcceptNextWarning(&warnings);
        QTest::mouseClick(ControlOf<QPushButton>(form, 1764), Qt::LeftButton);
        QCOMPARE(warnings, QStringList{QStringLiteral("Echantillon calculé trop petit ou trop grand !")});
        QCOMPARE(precision->text(), QStringLiteral("0"));
        QCOMPARE(TextOf(form, 1073), QStringLiteral("0"));
    }
};

DORNAVO_GUI_TEST_MAIN(ProportionAndMeanPagesTest)
#include "test_gui_page01_02.moc"
