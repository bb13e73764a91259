// The exact-check line under a group's results, in the calculator sheet with
// the real widgets: shown quiet or marked, in the interface language,
// cleared when it no longer belongs to the results, and computed without
// blocking the sheet.
#include <atomic>
#include <clocale>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSemaphore>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QThreadPool>
#include <QTimer>
#include <QtTest>

#include "GuiTestSupport.h"
#include "SheetFixture.h"
#include "app/CalculatorSheet.h"
#include "app/ExactCheckLine.h"
#include "app/Translations.h"
#include "ui/core/Language.h"
#include "ui/qt/QtPageView.h"

using namespace dornavo;
using guitest::ControlOf;
using guitest::Type;

namespace {

// The mean page's group 2 (test of a mean): fields and "Calculer".
constexpr int kTestedMean = 1085;
constexpr int kEstimatedMean = 1086;
constexpr int kMeanSize = 1518;
constexpr int kMeanCalculate = 1767;
// Another group's field of the same page (group 1's precision).
constexpr int kOtherGroupField = 1071;

// The case-control page's group 2: exposure among controls, odds ratio,
// "Calculer".
constexpr int kControlsExposure = 1079;
constexpr int kOddsRatio = 1080;
constexpr int kCaseControlCalculate = 1765;

// The incidence page's group 2: rate to test, estimated rate, "Calculer".
constexpr int kTestedRate = 1073;
constexpr int kEstimatedRate = 1074;
constexpr int kRateCalculate = 1765;

struct Sheet : guitest::ShownSheet {
    explicit Sheet(int number) : index(IndexOfPage(number)), form(Open(number)) {}
    app::ExactCheckLines* Lines() const { return sheet->View(index)->findChild<app::ExactCheckLines*>(); }
    app::ExactCheckLine* Line(int group) const
    {
        return form->findChild<app::ExactCheckLine*>(QStringLiteral("exactCheckLine%1").arg(group));
    }
    int index;
    QWidget* form;
};

// Presses a "Calculer" and waits for the group's check to show.
bool CalculateAndWait(Sheet& s, int button, int group)
{
    QSignalSpy finished(s.Lines(), &app::ExactCheckLines::CheckFinished);
    QTest::mouseClick(ControlOf<QPushButton>(s.form, button), Qt::LeftButton);
    return finished.wait(10000) && finished.last().at(0).toInt() == group && finished.last().at(1).toBool();
}

} // namespace

class ExactCheckLineTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void cleanup()
    {
        app::ExactCheckLines::SetCheckFunction({});
        app::SetProgramLanguage(ui::French);
        QCoreApplication::processEvents();
    }

    // Marked when the promise fails, quiet when it holds, in the three
    // languages, and following a language chosen while it shows. The powers
    // are R's (stats 4.x):
    //   power.t.test(n=3, delta=2, sd=1, sig.level=0.05, type="one.sample", strict=TRUE)    0.4707494313
    //   power.t.test(n=4, ...)  0.7549839171 (< 0.90), n=5: 0.9088848681, so 5 is the first size that keeps 0.90
    //   power.t.test(n=1051, delta=0.1, sd=1, sig.level=0.05, type="one.sample", strict=TRUE) 0.8995484799
    //   Fisher's exact test at 236 cases and 236 controls (the page's sizes), exposure 0.05 among
    //   controls, odds ratio 3 (exposure 0.15/1.1 among cases), two-sided 0.05, every pair of counts
    //   weighed by dbinom (weights below 1e-14 skipped):
    //     d1 <- dbinom(0:236, 236, 0.15/1.1); d0 <- dbinom(0:236, 236, 0.05)
    //     sum over a, b of d1[a+1]*d0[b+1] * (fisher.test(matrix(c(a,236-a,b,236-b),2))$p.value <= 0.05)
    //   = 0.885054774040105; with chisq.test(..., correct=FALSE) in place of fisher.test,
    //   Pearson's chi-square test: 0.912454556070594
    //   The incidence page's defaults (0.15 against 0.2, two-sided 0.05): its 122 counts events,
    //   the total follow-up gamma (122, λ):
    //     pgamma(qgamma(.025,122)*.2/.15,122) + pgamma(qgamma(.975,122)*.2/.15,122,lower.tail=FALSE)
    //   = 0.8799393832
    // The sizes that keep the promise are the calculation layer's, checked
    // against R in its own tests; here they are only shown.
    void theLineSaysWhatTheTestDelivers_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("fieldA");
        QTest::addColumn<QString>("textA");
        QTest::addColumn<int>("fieldB");
        QTest::addColumn<QString>("textB");
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("group");
        QTest::addColumn<bool>("marked");
        QTest::addColumn<QStringList>("texts"); // French, Spanish, English

        QTest::newRow("t-test, effect 2 SD, n 3: short")
            << 2 << kTestedMean << "1" << kEstimatedMean << "3" << kMeanCalculate << 2 << true
            << QStringList{
                   QStringLiteral("Vérification exacte : le test t de Student a une puissance de 0.47 à cet effectif ; "
                                  "5 sujets atteignent 0.90."),
                   QStringLiteral("Verificación exacta: la prueba t de Student tiene una potencia de 0.47 con este "
                                  "tamaño; 5 sujetos alcanzan 0.90."),
                   QStringLiteral("Exact check: Student's t-test has power 0.47 at this size; 5 subjects reach 0.90.")};
        QTest::newRow("t-test, effect 0.1 SD, n 1051: holds")
            << 2 << kTestedMean << "1" << kEstimatedMean << "1.1" << kMeanCalculate << 2 << false
            << QStringList{
                   QStringLiteral("Vérification exacte : le test t de Student a une puissance de 0.90 à cet effectif."),
                   QStringLiteral("Verificación exacta: la prueba t de Student tiene una potencia de 0.90 con este "
                                  "tamaño."),
                   QStringLiteral("Exact check: Student's t-test has power 0.90 at this size.")};
        QTest::newRow("Fisher, exposure 0.05, odds ratio 3: short")
            << 3 << kControlsExposure << "0.05" << kOddsRatio << "3" << kCaseControlCalculate << 2 << true
            << QStringList{
                   QStringLiteral("Vérification exacte : le test exact de Fisher a une puissance de 0.89 à ces effectifs ; "
                                  "247 cas et 247 témoins atteignent 0.90."),
                   QStringLiteral("Verificación exacta: la prueba exacta de Fisher tiene una potencia de 0.89 con estos "
                                  "tamaños; 247 casos y 247 controles alcanzan 0.90."),
                   QStringLiteral("Exact check: Fisher's exact test has power 0.89 at these sizes; 247 cases and "
                                  "247 controls reach 0.90.")};
        QTest::newRow("rate from events, defaults: short")
            << 5 << kTestedRate << "0.15" << kEstimatedRate << "0.2" << kRateCalculate << 2 << true
            << QStringList{
                   QStringLiteral("Vérification exacte : le test exact du taux sur le suivi de n événements a une "
                                  "puissance de 0.88 à cet effectif ; 130 événements atteignent 0.90."),
                   QStringLiteral("Verificación exacta: la prueba exacta de la tasa sobre el seguimiento de n eventos "
                                  "tiene una potencia de 0.88 con este tamaño; 130 eventos alcanzan 0.90."),
                   QStringLiteral("Exact check: the exact test of the rate on the follow-up of n events has power 0.88 "
                                  "at this size; 130 events reach 0.90.")};
    }
    void theLineSaysWhatTheTestDelivers()
    {
        QFETCH(int, page);
        QFETCH(int, fieldA);
        QFETCH(QString, textA);
        QFETCH(int, fieldB);
        QFETCH(QString, textB);
        QFETCH(int, button);
        QFETCH(int, group);
        QFETCH(bool, marked);
        QFETCH(QStringList, texts);

        Sheet s(page);
        QVERIFY(s.Lines() != nullptr);
        Type(s.form, fieldA, textA);
        Type(s.form, fieldB, textB);
        QVERIFY(CalculateAndWait(s, button, group));
        app::ExactCheckLine* line = s.Line(group);
        QVERIFY(line != nullptr);
        QVERIFY(line->isVisible());
        QCOMPARE(line->Text(), texts.at(0));
        QCOMPARE(line->Marked(), marked);
        // Marked by an icon as well as by a colour; quiet: neither.
        QCOMPARE(line->Icon()->isVisible(), marked);
        QCOMPARE(line->Label()->palette().color(QPalette::WindowText) != line->palette().color(QPalette::WindowText),
                 marked);
        QVERIFY(line->Label()->toolTip().contains(QStringLiteral("Test jugé : ")));

        const std::int32_t languages[] = {ui::Spanish, ui::English, ui::French};
        const QString expected[] = {texts.at(1), texts.at(2), texts.at(0)};
        for (int i = 0; i < 3; ++i) {
            QVERIFY(app::SetProgramLanguage(languages[i]));
            QCoreApplication::processEvents();
            QCOMPARE(line->Text(), expected[i]);
            QCOMPARE(line->Icon()->isVisible(), marked);
        }
    }

    // The tooltip says how the figure was computed.
    void theTooltipNamesTheTestAndTheMethod()
    {
        Sheet s(3);
        Type(s.form, kControlsExposure, "0.05");
        Type(s.form, kOddsRatio, "3");
        QVERIFY(CalculateAndWait(s, kCaseControlCalculate, 2));
        QVERIFY(app::SetProgramLanguage(ui::English));
        QCoreApplication::processEvents();
        const QString tip = s.Line(2)->Label()->toolTip();
        QVERIFY2(tip.contains(QStringLiteral("Test judged: Fisher's exact test.")), qPrintable(tip));
        QVERIFY2(tip.contains(QStringLiteral("exact enumeration")), qPrintable(tip));
        QVERIFY2(tip.contains(QStringLiteral("Power of Pearson's chi-square test: 0.9125")), qPrintable(tip));

        Sheet m(2);
        Type(m.form, kEstimatedMean, "3");
        QVERIFY(CalculateAndWait(m, kMeanCalculate, 2));
        QVERIFY2(m.Line(2)->Label()->toolTip().contains(QStringLiteral("noncentral t")),
                 qPrintable(m.Line(2)->Label()->toolTip()));
    }

    // The line goes when an input of its group is edited or a calculation of
    // the group is refused; an edit in another group leaves it.
    void theLineClearsWhenItsResultsGoOutOfDate()
    {
        Sheet s(2);
        Type(s.form, kEstimatedMean, "3");
        QVERIFY(CalculateAndWait(s, kMeanCalculate, 2));
        app::ExactCheckLine* line = s.Line(2);
        Type(s.form, kOtherGroupField, "0.02");
        QVERIFY(line->isVisible());

        Type(s.form, kEstimatedMean, "2");
        QVERIFY(!line->isVisible());
        QVERIFY(!line->Check().has_value());
        QVERIFY(line->Text().isEmpty());

        QVERIFY(CalculateAndWait(s, kMeanCalculate, 2));
        QVERIFY(line->isVisible());
        // The same mean tested as estimated, put in without an edit of the
        // user's: the page refuses, and the refusal alone clears the line.
        ControlOf<QLineEdit>(s.form, kEstimatedMean)->setText(QStringLiteral("1"));
        QVERIFY(line->isVisible());
        QStringList warnings;
        guitest::AcceptNextWarning(&warnings);
        QTest::mouseClick(ControlOf<QPushButton>(s.form, kMeanCalculate), Qt::LeftButton);
        QCOMPARE(warnings.size(), 1);
        QVERIFY(!line->isVisible());
    }

    // A slow check runs while the sheet takes keys, and a newer calculation
    // supersedes it: its late result never shows.
    void aSlowCheckNeitherBlocksTypingNorShowsLate()
    {
        QThreadPool::globalInstance()->setMaxThreadCount(std::max(2, QThreadPool::globalInstance()->maxThreadCount()));
        QSemaphore release;
        std::atomic<int> calls{0};
        std::atomic<bool> timedOut{false};
        app::ExactCheckLines::SetCheckFunction(
            [&](const calc::Calculation& calculation, const calc::Outcome& outcome) -> std::optional<calc::ExactCheck> {
                std::optional<calc::ExactCheck> check = calc::CheckExactly(calculation, outcome);
                if (calls.fetch_add(1) == 0) {
                    // The first check is slow: it ends when the test lets it
                    // (a check run on the GUI thread would time out here).
                    if (!release.tryAcquire(1, 5000)) {
                        timedOut = true;
                    }
                    if (check) {
                        check->value = 0.123; // tells its result from the second's
                    }
                }
                return check;
            });

        Sheet s(2);
        QSignalSpy finished(s.Lines(), &app::ExactCheckLines::CheckFinished);
        Type(s.form, kEstimatedMean, "3");
        QTest::mouseClick(ControlOf<QPushButton>(s.form, kMeanCalculate), Qt::LeftButton);
        QCOMPARE(ControlOf<QLineEdit>(s.form, kMeanSize)->text(), QStringLiteral("3"));

        // The event loop runs and the keys reach another group's field while
        // the check is still running.
        bool timerFired = false;
        QTimer::singleShot(20, [&] { timerFired = true; });
        QTRY_VERIFY_WITH_TIMEOUT(timerFired, 2000);
        Type(s.form, kOtherGroupField, "0.5");
        QCOMPARE(ControlOf<QLineEdit>(s.form, kOtherGroupField)->text(), QStringLiteral("0.5"));
        QCOMPARE(finished.count(), 0);
        QCOMPARE(calls.load(), 1);

        // A newer calculation of the group, computed while the first runs.
        QTest::mouseClick(ControlOf<QPushButton>(s.form, kMeanCalculate), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 5000);
        QCOMPARE(finished.at(0).at(1).toBool(), true);
        const QString shown = s.Line(2)->Text();
        QVERIFY2(shown.contains(QStringLiteral(" 0.47 ")), qPrintable(shown));

        // The first check ends late: dropped.
        release.release();
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 2, 5000);
        QCOMPARE(finished.at(1).at(1).toBool(), false);
        QCOMPARE(s.Line(2)->Text(), shown);
        QVERIFY(!timedOut);
    }
};

DORNAVO_GUI_TEST_MAIN(ExactCheckLineTest)

#include "test_gui_exact_check.moc"
