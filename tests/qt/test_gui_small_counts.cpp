// The method lists and notes of the confidence-interval page, and the
// small-count results of the chi-square page, with the real widgets.
#include <clocale>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QtTest>

#include "GuiTestSupport.h"
#include "SheetFixture.h"
#include "app/Translations.h"
#include "pages/CPageStatSondage06.h"
#include "pages/CPageStatSondage07.h"
#include "ui/core/Language.h"

using namespace dornavo;
using guitest::ControlOf;
using pages::CPageStatSondage06;
using pages::CPageStatSondage07;

namespace {

struct SheetOnPage : guitest::ShownSheet {
    // The base ShownSheet is built before the members, so Open can run here and the form it
    // returns replaces the default null.
    explicit SheetOnPage(int number) : form(Open(number)) {}

    QLineEdit* Edit(int id) const { return ControlOf<QLineEdit>(form, id); }
    QComboBox* List(int id) const { return ControlOf<QComboBox>(form, id); }
    // Clicks through QAbstractButton, so push and radio buttons alike.
    void Click(int id) const { QTest::mouseClick(ControlOf<QAbstractButton>(form, id), Qt::LeftButton); }
    void Type(int id, const QString& text) const { guitest::Type(form, id, text); }
    // Chooses an item as a keyboard user does: focus on the list, arrows.
    void Choose(int id, int index) const
    {
        // Home, then one Down per step: index 2 takes Home, Down, Down.
        QComboBox* list = List(id);
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Home);
        for (int i = 0; i < index; ++i) {
            QTest::keyClick(list, Qt::Key_Down);
        }
    }

    QWidget* form = nullptr;
};

// The French note shown when the normal approximation is unreliable.
const QString kWaldNote = QStringLiteral("Approximation normale peu fiable ici (n·p ou n·(1 − p) < 5, ou intervalle "
                                         "borné à 0 ou 1) : préférez Wilson (score) ou Exacte (Clopper-Pearson).");

} // namespace

class SmallCountsTest : public QObject {
    Q_OBJECT
private slots:
    // Test mode keeps the files the program writes apart from the user's own.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void cleanup()
    {
        // Each test ends back in French; the events are processed because the change of language
        // is posted.
        app::SetProgramLanguage(ui::French);
        QCoreApplication::processEvents();
    }

    void methodListsOpenOnTheNormalMethodAndFollowTheMeasureType()
    {
        SheetOnPage p(7);
        // All four method lists, for proportions and means in both groups, open on item 0, the
        // normal method.
        for (int id : {CPageStatSondage07::kProportionMethod1, CPageStatSondage07::kMeanMethod1,
                       CPageStatSondage07::kProportionMethod2, CPageStatSondage07::kMeanMethod2}) {
            QCOMPARE(p.List(id)->currentIndex(), 0);
        }
        // Three methods for proportions, the exact one last.
        QCOMPARE(p.List(CPageStatSondage07::kProportionMethod1)->count(), 3);
        QCOMPARE(p.List(CPageStatSondage07::kProportionMethod1)->itemText(2), QStringLiteral("Exacte (Clopper-Pearson)"));
        QVERIFY(p.List(CPageStatSondage07::kProportionMethod1)->isEnabled());
        QVERIFY(!p.List(CPageStatSondage07::kMeanMethod1)->isEnabled());
        p.Click(1020); // "Moyenne"
        // Choosing a mean disables both proportion lists and enables both mean lists.
        QVERIFY(!p.List(CPageStatSondage07::kProportionMethod1)->isEnabled());
        QVERIFY(!p.List(CPageStatSondage07::kProportionMethod2)->isEnabled());
        QVERIFY(p.List(CPageStatSondage07::kMeanMethod1)->isEnabled());
        QVERIFY(p.List(CPageStatSondage07::kMeanMethod2)->isEnabled());
        QVERIFY(p.Edit(CPageStatSondage07::kNote1)->isReadOnly());
    }

    // 3 of 10: Wald's interval is unreliable (n·p = 3) and says so; Wilson's
    // (R: prop.test(3, 10, correct = FALSE)) has no note.
    void theNoteNamesTheBetterChoiceAndGoesWithIt()
    {
        SheetOnPage p(7);
        p.Type(1070, QStringLiteral("0.3"));
        p.Type(1072, QStringLiteral("10"));
        p.Click(1764);
        // Wald: 1.96 × sqrt(0.3 × 0.7 / 10) = 0.28403, so the bounds are 0.01597 and 0.58403; n·p
        // = 3 is below 5, hence the note.
        QCOMPARE(p.Edit(1073)->text(), QStringLiteral("0.30000 ± 0.28403 : [0.01597 - 0.58403]"));
        QCOMPARE(p.Edit(CPageStatSondage07::kNote1)->text(), kWaldNote);
        // Item 1 is Wilson, chosen with the keyboard.
        p.Choose(CPageStatSondage07::kProportionMethod1, 1);
        QCOMPARE(p.List(CPageStatSondage07::kProportionMethod1)->currentIndex(), 1);
        p.Click(1764);
        // The Wilson interval is not symmetric, so no ± part is shown, and the note is cleared.
        QCOMPARE(p.Edit(1073)->text(), QStringLiteral("0.30000 : [0.10779 - 0.60322]"));
        QCOMPARE(p.Edit(CPageStatSondage07::kNote1)->text(), QString());
        // Group 2, Newcombe (R, see the page tests): 56/70 - 48/80.
        p.Type(1074, QStringLiteral("0.8"));
        p.Type(1076, QStringLiteral("70"));
        p.Type(1077, QStringLiteral("0.6"));
        p.Type(1079, QStringLiteral("80"));
        p.Choose(CPageStatSondage07::kProportionMethod2, 1);
        p.Click(1765);
        // The difference 0.8 − 0.6 = 0.2, with Newcombe's bounds.
        QCOMPARE(p.Edit(1080)->text(), QStringLiteral("0.20000 : [0.05243 - 0.33387]"));
    }

    void theListsAndTheNoteSpeakTheUsersLanguage()
    {
        SheetOnPage p(7);
        QVERIFY(app::SetProgramLanguage(ui::English));
        QCoreApplication::processEvents(); // the change of language is posted
        QCOMPARE(p.List(CPageStatSondage07::kProportionMethod1)->itemText(2), QStringLiteral("Exact (Clopper-Pearson)"));
        QCOMPARE(p.List(CPageStatSondage07::kProportionMethod2)->itemText(1), QStringLiteral("Newcombe (hybrid score)"));
        // A proportion of 0 gives an interval clipped at 0, which brings up the note.
        p.Click(1764); // a proportion of 0: [0 - 0]
        QCOMPARE(p.Edit(CPageStatSondage07::kNote1)->text(),
                 QStringLiteral("The normal approximation is unreliable here (n·p or n·(1 − p) below 5, or the interval "
                                "clipped at 0 or 1): prefer Wilson (score) or Exact (Clopper-Pearson)."));
        QVERIFY(app::SetProgramLanguage(ui::Spanish));
        QCoreApplication::processEvents();
        QCOMPARE(p.List(CPageStatSondage07::kProportionMethod1)->itemText(2), QStringLiteral("Exacta (Clopper-Pearson)"));
        // A change of language keeps the chosen item.
        QCOMPARE(p.List(CPageStatSondage07::kProportionMethod1)->currentIndex(), 0);
    }

    // R: fisher.test(matrix(c(3, 1, 1, 3), 2))$p.value = 0.4857143; every
    // expected count is 2.
    void chiSquareShowsExpectedCountsCochranAndFisher()
    {
        SheetOnPage p(6);
        // The p-value field is empty before any calculation.
        QCOMPARE(p.Edit(1535)->text(), QString());
        p.Type(CPageStatSondage06::CellId(0, 0), QStringLiteral("3"));
        p.Type(CPageStatSondage06::CellId(0, 1), QStringLiteral("1"));
        p.Type(CPageStatSondage06::CellId(1, 0), QStringLiteral("1"));
        p.Type(CPageStatSondage06::CellId(1, 1), QStringLiteral("3"));
        p.Click(1764);
        // Each expected count is 2, so chi-square = 4 × (1² / 2) = 2, whose p-value with one
        // degree of freedom is 0.1573.
        QCOMPARE(p.Edit(1535)->text(), QStringLiteral("0.1573"));
        QCOMPARE(p.Edit(CPageStatSondage06::kExactPValue)->text(), QStringLiteral("0.4857 (Fisher)"));
        QCOMPARE(p.Edit(CPageStatSondage06::kExpectedIds[0])->text(), QStringLiteral("2.00  2.00"));
        // A 2 × 2 table shows two rows of expected counts; the third row's field is hidden.
        QVERIFY(!p.Edit(CPageStatSondage06::kExpectedIds[1])->isHidden());
        QVERIFY(p.Edit(CPageStatSondage06::kExpectedIds[2])->isHidden());
        // Cochran's rule is cited because every expected count is below 5.
        QVERIFY(p.Edit(CPageStatSondage06::kCochranNote)->text().startsWith(QStringLiteral("Règle de Cochran")));
    }
};

DORNAVO_GUI_TEST_MAIN(SmallCountsTest)
#include "test_gui_small_counts.moc"
