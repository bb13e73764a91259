// The user's work on the sheet: kept between sessions, numbers as the user
// types them in each language, results that never pass for those of other
// values, the first field ready for typing, help from the keyboard.
#include <clocale>
#include <functional>
#include <memory>
#include <vector>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include "GuiTestSupport.h"
#include "SheetFixture.h"
#include "app/CalculatorSheet.h"
#include "app/FileSaving.h"
#include "app/RunCalculatorSheet.h"
#include "app/scenarios/LastCalculationBar.h"
#include "app/Translations.h"
#include "help/CDialogBrowser.h"
#include "pages/PageRegistry.h"
#include "ui/core/Help.h"
#include "ui/core/Language.h"
#include "ui/core/Messages.h"
#include "ui/qt/QtPageView.h"

using namespace dornavo;
using guitest::ControlOf;
using guitest::ShownSheet;
using guitest::Type;

namespace {

// Page 1, group 1: the expected proportion, the precision, the error risk,
// the sample size found, "Calculer".
constexpr int kProportion1 = 1070;
constexpr int kPrecision1 = 1071;
constexpr int kSampleSize1 = 1073;
constexpr int kCalculate1 = 1764;

QString TextOf(QWidget* form, int id)
{
    return ControlOf<QLineEdit>(form, id)->text();
}

// A sheet as the program runs it: keeping the user's work.
struct KeptSheet {
    KeptSheet()
    {
        for (const pages::PageEntry& entry : pages::CalculatorPages()) {
            owned.push_back(entry.create());
            order.push_back(owned.back().get());
        }
        sheet = std::make_unique<app::CalculatorSheet>(order);
        sheet->KeepState();
        sheet->show();
    }
    QWidget* Form(int number) const
    {
        const auto& entries = pages::CalculatorPages();
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (entries[i].number == number) {
                return sheet->View(static_cast<int>(i))->Form();
            }
        }
        return nullptr;
    }
    int IndexOf(int number) const
    {
        const auto& entries = pages::CalculatorPages();
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (entries[i].number == number) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
    std::vector<std::unique_ptr<ui::CalculatorPage>> owned;
    std::vector<ui::CalculatorPage*> order;
    std::unique_ptr<app::CalculatorSheet> sheet;
};

// No modal window is open: nothing stopped the start to ask or warn.
bool NoModalWindow()
{
    QCoreApplication::processEvents();
    return QApplication::activeModalWidget() == nullptr;
}

// Clicks a button and answers each warning box the click opens; the texts of
// the boxes, none when nothing was refused.
QStringList ClickAnswering(QWidget* form, int id)
{
    auto texts = std::make_shared<QStringList>();
    QTimer answer;
    answer.setInterval(10);
    QObject::connect(&answer, &QTimer::timeout, [texts] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            *texts << box->text();
            box->button(QMessageBox::Ok)->click();
        }
    });
    answer.start();
    QTest::mouseClick(ControlOf<QPushButton>(form, id), Qt::LeftButton);
    return *texts;
}

// Keys pressed as a user would, each counted, into whatever has the focus;
// the steps run one after another from the event loop, so that a step that
// opens a modal window (and waits in it) lets the next steps drive it.
class KeyScript : public QObject {
public:
    // A step waits until `ready` holds (none: at once), then presses its keys.
    struct Step {
        std::function<bool()> ready;
        std::function<void(KeyScript&)> keys;
        const char* what;
    };
    void Add(const char* what, std::function<void(KeyScript&)> keys, std::function<bool()> ready = {})
    {
        m_steps.push_back({std::move(ready), std::move(keys), what});
    }
    void Start() { QTimer::singleShot(10, this, &KeyScript::Next); }
    bool Done() const { return m_done; }
    int Keys() const { return m_keys; }
    const QString& Failure() const { return m_failure; }
    QStringList trace;

    // One key, with its modifiers (a shortcut such as Alt+R is one key).
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        ++m_keys;
        QWidget* target = QApplication::focusWidget();
        if (target == nullptr) {
            target = QApplication::activeWindow();
        }
        trace << QStringLiteral("%1 -> %2").arg(QKeySequence(key | modifiers).toString(),
                                                 target != nullptr ? target->objectName() + QLatin1Char('/') +
                                                                         target->metaObject()->className()
                                                                   : QStringLiteral("nothing"));
        if (qEnvironmentVariableIsSet("DORNAVO_KEY_TRACE")) {
            qInfo().noquote() << trace.back();
        }
        if (target != nullptr) {
            QTest::keyClick(target, key, modifiers);
        }
    }
    // Characters typed one key each.
    void Type(const char* text)
    {
        for (const char* c = text; *c != '\0'; ++c) {
            ++m_keys;
            if (QWidget* target = QApplication::focusWidget()) {
                QTest::keyClicks(target, QString(QLatin1Char(*c)));
            }
        }
        trace << QStringLiteral("typed %1 into %2")
                     .arg(QString::fromLatin1(text),
                          QApplication::focusWidget() != nullptr ? QApplication::focusWidget()->objectName() : QString());
        if (qEnvironmentVariableIsSet("DORNAVO_KEY_TRACE")) {
            qInfo().noquote() << trace.back();
        }
    }

private:
    void Next()
    {
        if (m_done) {
            return;
        }
        // A warning on the way is a failure of the task: said, and closed.
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            m_failure = QStringLiteral("a warning: %1").arg(box->text());
            m_done = true;
            box->done(QMessageBox::Ok);
            return;
        }
        if (m_next >= m_steps.size()) {
            m_done = true;
            return;
        }
        Step& step = m_steps[m_next];
        if (step.ready && !step.ready()) {
            if (++m_waits > 300) {
                m_failure = QStringLiteral("gave up waiting before: %1").arg(QString::fromLatin1(step.what));
                m_done = true;
                // Every modal window closed, so that the test goes on.
                for (QWidget* window : QApplication::topLevelWidgets()) {
                    if (auto* dialog = qobject_cast<QDialog*>(window);
                        dialog != nullptr && dialog->isVisible() && dialog->objectName() != QLatin1String("calculatorSheet")) {
                        dialog->reject();
                    }
                }
                return;
            }
            QTimer::singleShot(10, this, &KeyScript::Next);
            return;
        }
        m_waits = 0;
        ++m_next;
        // The next step is scheduled first: this one may open a modal
        // window and wait in it.
        QTimer::singleShot(10, this, &KeyScript::Next);
        step.keys(*this);
    }

    std::vector<Step> m_steps;
    std::size_t m_next = 0;
    int m_waits = 0;
    int m_keys = 0;
    bool m_done = false;
    QString m_failure;
};

// The window that has the focus, by its object name.
bool ActiveIs(const char* name)
{
    QWidget* window = QApplication::activeModalWidget();
    if (window == nullptr) {
        window = QApplication::activeWindow();
    }
    return window != nullptr && window->objectName() == QLatin1String(name) && QApplication::focusWidget() != nullptr &&
           QApplication::focusWidget()->window() == window;
}

class RecordingRequester : public ui::HelpRequester {
public:
    void RequestHelp(int pageNumber) override { pages << pageNumber; }
    QList<int> pages;
};

} // namespace

class WorkflowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        app::RegisterApplicationIdentity(); // the settings file as the program names it
        QVERIFY(m_settingsDir.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settingsDir.path());
    }

    void init()
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settingsDir.path());
        QSettings().clear();
        QSettings().sync();
        app::SetProgramLanguage(ui::French);
    }

    void cleanupTestCase() { app::SetProgramLanguage(ui::French); }

    // --- Work kept between sessions ---------------------------------------

    void typedInputsAndPageComeBackAfterARestart()
    {
        {
            KeptSheet first;
            QWidget* proportion = first.Form(1);
            Type(proportion, kProportion1, "0.25");
            Type(proportion, kPrecision1, "0.04");
            QTest::mouseClick(ControlOf<QPushButton>(proportion, kCalculate1), Qt::LeftButton);
            // Typed after the calculation, never computed: kept too.
            Type(proportion, kPrecision1, "0.03");
            first.sheet->Tabs()->setCurrentIndex(first.IndexOf(7));
            QWidget* intervals = first.Form(7);
            QTest::mouseClick(ControlOf<QRadioButton>(intervals, 1020), Qt::LeftButton); // a mean
            Type(intervals, 1070, "2.5");
            Type(intervals, 1071, "5");
            // Closed by Escape, as the close box and "Annuler" close it.
            QTest::keyClick(first.sheet.get(), Qt::Key_Escape);
            QVERIFY(!first.sheet->isVisible());
        }
        KeptSheet second;
        QVERIFY(NoModalWindow());
        // The page last shown is shown, with what was typed on it; the radio
        // choice enabled its fields as a click does.
        QCOMPARE(second.sheet->Tabs()->currentIndex(), second.IndexOf(7));
        QWidget* intervals = second.Form(7);
        QVERIFY(ControlOf<QRadioButton>(intervals, 1020)->isChecked());
        QCOMPARE(TextOf(intervals, 1070), QStringLiteral("2.5"));
        QCOMPARE(TextOf(intervals, 1071), QStringLiteral("5"));
        QVERIFY(ControlOf<QLineEdit>(intervals, 1071)->isEnabled());
        second.sheet->Tabs()->setCurrentIndex(second.IndexOf(1));
        QWidget* proportion = second.Form(1);
        QCOMPARE(TextOf(proportion, kProportion1), QStringLiteral("0.25"));
        QCOMPARE(TextOf(proportion, kPrecision1), QStringLiteral("0.03"));
    }

    void eachCalculationSavesTheWork()
    {
        KeptSheet first;
        Type(first.Form(1), kProportion1, "0.4");
        QTest::mouseClick(ControlOf<QPushButton>(first.Form(1), kCalculate1), Qt::LeftButton);
        // The program ends without closing the sheet (killed, a crash):
        // what was computed is saved already.
        QCOMPARE(QSettings().value(QStringLiteral("sheet/form130/proportion1")).toString(), QStringLiteral("0.4"));
    }

    void corruptOrUnreadableStateGivesTheDefaults_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("garbage") << QByteArray("\x00\xff\xfe[[[sheet\n=\x01\x02 broken", 22);
        QTest::newRow("values that are no inputs")
            << QByteArray("[sheet]\npage=99\nform130\\proportion1=abc\nform130\\precision1=1e999\n"
                          "form130\\errorRisk1=0x1p-3\nform130\\sizeMode3=7\nform130\\ratioList3=-2\n"
                          "form130\\populationSize=-5\nform138\\measureType=@Variant(\\0\\0\\0\\x7f)\n");
        QTest::newRow("a page number that is no number") << QByteArray("[sheet]\npage=deux\n");
    }

    void corruptOrUnreadableStateGivesTheDefaults()
    {
        QFETCH(QByteArray, content);
        ShownSheet defaults;
        QWidget* reference = defaults.Form(0);
        {
            QFile file(QSettings().fileName());
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(content);
        }
        KeptSheet s;
        QVERIFY(NoModalWindow());
        QCOMPARE(s.sheet->Tabs()->currentIndex(), 0);
        for (int id : {kProportion1, kPrecision1, 1072, 1088}) {
            if (ControlOf<QLineEdit>(reference, id) != nullptr) {
                QCOMPARE(TextOf(s.Form(1), id), TextOf(reference, id));
            }
        }
        // And the sheet goes on: a calculation computes and saves over it.
        QTest::mouseClick(ControlOf<QPushButton>(s.Form(1), kCalculate1), Qt::LeftButton);
        QVERIFY(NoModalWindow());
        QVERIFY(!TextOf(s.Form(1), kSampleSize1).isEmpty());
    }

    void defaultsButtonBringsBackThePageShown()
    {
        ShownSheet reference;
        KeptSheet s;
        s.sheet->Tabs()->setCurrentIndex(s.IndexOf(7));
        QWidget* intervals = s.Form(7);
        QTest::mouseClick(ControlOf<QRadioButton>(intervals, 1020), Qt::LeftButton);
        Type(intervals, 1070, "2.5");
        ControlOf<QComboBox>(intervals, 2002)->setCurrentIndex(3);
        Type(s.Form(1), kProportion1, "0.45"); // another page: left alone

        s.sheet->DefaultsButton()->click();
        QWidget* fresh = reference.Open(7);
        QCOMPARE(TextOf(intervals, 1070), TextOf(fresh, 1070));
        QCOMPARE(ControlOf<QRadioButton>(intervals, 1021)->isChecked(),
                 ControlOf<QRadioButton>(fresh, 1021)->isChecked());
        QCOMPARE(ControlOf<QLineEdit>(intervals, 1071)->isEnabled(), ControlOf<QLineEdit>(fresh, 1071)->isEnabled());
        QCOMPARE(ControlOf<QComboBox>(intervals, 2002)->currentIndex(),
                 ControlOf<QComboBox>(fresh, 2002)->currentIndex());
        QCOMPARE(TextOf(s.Form(1), kProportion1), QStringLiteral("0.45"));
        QCOMPARE(s.sheet->DefaultsButton()->text(), QStringLiteral("Valeurs par défaut"));
        app::SetProgramLanguage(ui::Spanish);
        QTRY_COMPARE(s.sheet->DefaultsButton()->text(), QStringLiteral("Valores predeterminados"));
        app::SetProgramLanguage(ui::English);
        QTRY_COMPARE(s.sheet->DefaultsButton()->text(), QStringLiteral("Defaults"));
    }

    // --- Numbers as the user types them -----------------------------------

    void decimalCommaInFrenchAndSpanish_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("French") << static_cast<int>(ui::French);
        QTest::newRow("Spanish") << static_cast<int>(ui::Spanish);
    }

    void decimalCommaInFrenchAndSpanish()
    {
        QFETCH(int, language);
        app::SetProgramLanguage(language);
        ShownSheet withPoint;
        Type(withPoint.Form(0), kProportion1, "0.3");
        Type(withPoint.Form(0), kPrecision1, "0.05");
        QTest::mouseClick(ControlOf<QPushButton>(withPoint.Form(0), kCalculate1), Qt::LeftButton);

        ShownSheet withComma;
        QWidget* form = withComma.Form(0);
        Type(form, kProportion1, "0,3");
        Type(form, kPrecision1, "0,05");
        const QStringList warnings = ClickAnswering(form, kCalculate1);
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('|'))));
        // The same size as with points, and the page writes its own notation.
        QCOMPARE(TextOf(form, kSampleSize1), TextOf(withPoint.Form(0), kSampleSize1));
        QCOMPARE(TextOf(form, kProportion1), QStringLiteral("0.3"));
        QCOMPARE(TextOf(form, kPrecision1), QStringLiteral("0.05"));
        // Hexadecimal is no number in any language.
        Type(form, kProportion1, "0x1p-3");
        QCOMPARE(ClickAnswering(form, kCalculate1),
                 QStringList{QString::fromStdString(ui::MessageTextIn(ui::MessageKey::WARN_ENTER_NUMBER, language))});
    }

    void decimalCommaRefusedInEnglishWithAMessageInEnglish()
    {
        app::SetProgramLanguage(ui::English);
        ShownSheet s;
        QWidget* form = s.Form(0);
        Type(form, kProportion1, "0,3");
        QCOMPARE(ClickAnswering(form, kCalculate1),
                 QStringList{QStringLiteral("Enter a number with a point as the decimal separator (0.3, not 0,3).")});
        QCOMPARE(TextOf(form, kProportion1), QStringLiteral("0,3"));
        // Text that is no number at all gets the number message, in English.
        Type(form, kProportion1, "abc");
        QCOMPARE(ClickAnswering(form, kCalculate1), QStringList{QStringLiteral("Enter a number.")});
    }

    void refusedCalculationMarksThePreviousResults()
    {
        ShownSheet s;
        QWidget* form = s.Form(0);
        Type(form, kProportion1, "0.3");
        Type(form, kPrecision1, "0.05");
        QTest::mouseClick(ControlOf<QPushButton>(form, kCalculate1), Qt::LeftButton);
        QLineEdit* size = ControlOf<QLineEdit>(form, kSampleSize1);
        const QString computed = size->text();
        QVERIFY(!size->property("staleResult").toBool());
        QVERIFY(!size->font().strikeOut());

        Type(form, kPrecision1, "0.7");
        QCOMPARE(ClickAnswering(form, kCalculate1).size(), 1);
        // The old size stands no more as the result of the values shown.
        QVERIFY(size->property("staleResult").toBool());
        QVERIFY(size->font().strikeOut());
        QCOMPARE(size->toolTip(),
                 QStringLiteral("Résultat d'un calcul précédent : il ne correspond pas aux valeurs affichées."));
        // Another group's results are not touched.
        QVERIFY(!ControlOf<QLineEdit>(form, 1078)->property("staleResult").toBool());
        // Nor does the bar show the old size as the result of these values.
        auto* summary = s.sheet->findChild<QLabel*>(QStringLiteral("lastCalculationSummary"));
        QVERIFY(summary != nullptr);
        QVERIFY(summary->text().startsWith(QStringLiteral("Calcul refusé ; résultat précédent : <s>")));
        QVERIFY(summary->toolTip().endsWith(QStringLiteral("Ce résultat ne correspond pas aux valeurs affichées.")));

        Type(form, kPrecision1, "0.05");
        QTest::mouseClick(ControlOf<QPushButton>(form, kCalculate1), Qt::LeftButton);
        QCOMPARE(size->text(), computed);
        QVERIFY(!size->property("staleResult").toBool());
        QVERIFY(!size->font().strikeOut());
        QVERIFY(!summary->text().contains(QStringLiteral("Calcul refusé")));
        QVERIFY(summary->text().contains(computed));
        QVERIFY(size->toolTip() != QStringLiteral(
                                       "Résultat d'un calcul précédent : il ne correspond pas aux valeurs affichées."));
    }

    void longComputedValueShowsWholeInItsTooltip()
    {
        ShownSheet s;
        QWidget* form = s.Open(3);
        // Case-control group 1: the odds ratio left to compute from the two
        // proportions, (0.3 / 0.7) / (0.2 / 0.8) = 12/7.
        Type(form, 1070, "0.3");
        Type(form, 1071, "0.2");
        Type(form, 1072, "0");
        QTest::mouseClick(ControlOf<QPushButton>(form, 1764), Qt::LeftButton);
        QLineEdit* ratio = ControlOf<QLineEdit>(form, 1072);
        QCOMPARE(ratio->text(), QStringLiteral("1.71428571428571"));
        ratio->setFixedWidth(60); // narrower than its text
        const QString tip = qt::QtPageView::FieldToolTip(ratio);
        QVERIFY2(tip.startsWith(QStringLiteral("1.71428571428571\n")), qPrintable(tip));
        QVERIFY(tip.endsWith(ratio->toolTip())); // the form's own help follows
        QCOMPARE(ratio->cursorPosition(), 0);    // the field shows the start
        ratio->setFixedWidth(400);
        QCOMPARE(qt::QtPageView::FieldToolTip(ratio), ratio->toolTip());
    }

    // --- Keyboard ---------------------------------------------------------

    void firstFieldIsSelectedWholeAfterCtrlTab()
    {
        ShownSheet s;
        s.sheet->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(s.sheet.get()));
        for (int round = 0; round < 2; ++round) {
            for (int step = 0; step < s.sheet->Tabs()->count(); ++step) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
                auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
                if (edit == nullptr) {
                    continue; // a page whose first field is a list
                }
                QVERIFY2(!edit->text().isEmpty(), qPrintable(edit->objectName()));
                QCOMPARE(edit->selectedText(), edit->text());
                // Typing replaces it whole.
                if (step == 0 && round == 1) {
                    QTest::keyClicks(edit, "5");
                    QCOMPARE(edit->text(), QStringLiteral("5"));
                }
            }
        }
    }

    // The planning of a prevalence survey, from the start to its report saved
    // as a PDF, with the keyboard only: at most 40 keys.
    void planningTaskTakesAtMostFortyKeys()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        app::FileSaving::RememberFolder(folder.filePath(QStringLiteral("any")));
        KeptSheet s;
        s.sheet->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(s.sheet.get()));
        QCOMPARE(s.sheet->Tabs()->currentIndex(), s.IndexOf(1));

        KeyScript script;
        // The page's first field, selected, is the population's size.
        script.Add("population", [](KeyScript& k) { k.Type("10000"); });
        script.Add("p", [](KeyScript& k) {
            k.Press(Qt::Key_Tab);
            k.Type("0.3");
        });
        script.Add("precision", [](KeyScript& k) {
            k.Press(Qt::Key_Tab);
            k.Type("0.05");
        });
        script.Add("calculate", [](KeyScript& k) { k.Press(Qt::Key_Return); });
        script.Add("adjustment", [](KeyScript& k) { k.Press(Qt::Key_J, Qt::AltModifier); });
        script.Add("clusters", [](KeyScript& k) { k.Press(Qt::Key_I, Qt::AltModifier); },
                   [] { return ActiveIs("adjustmentDialog"); });
        // The mnemonic of a radio button chooses it as a click does, a moment
        // later; then its field has the focus.
        script.Add(
            "cluster size",
            [](KeyScript& k) {
                k.Type("20");
                k.Press(Qt::Key_Tab);
                k.Type("0.05");
                k.Press(Qt::Key_Tab);
                k.Type("0.15");
                k.Press(Qt::Key_Return);
            },
            [] {
                return QApplication::focusWidget() != nullptr &&
                       QApplication::focusWidget()->objectName() == QLatin1String("clusterSizeEdit");
            });
        script.Add("report", [](KeyScript& k) { k.Press(Qt::Key_R, Qt::AltModifier); },
                   [] { return ActiveIs("calculatorSheet"); });
        script.Add("pdf", [](KeyScript& k) { k.Press(Qt::Key_P, Qt::AltModifier); },
                   [] { return ActiveIs("reportDialog"); });
        script.Add(
            "name",
            [](KeyScript& k) {
                k.Type("plan");
                k.Press(Qt::Key_Return);
            },
            [] {
                return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()) != nullptr &&
                       QApplication::focusWidget() != nullptr &&
                       QApplication::focusWidget()->window() == QApplication::activeModalWidget();
            });
        // Saved: the report dialog is closed by the test, not counted.
        const QString pdf = folder.filePath(QStringLiteral("plan.pdf"));
        script.Add(
            "saved",
            [](KeyScript&) {
                if (auto* report = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                    report->reject();
                }
            },
            [pdf] {
                const QWidget* report = QApplication::activeModalWidget();
                return report != nullptr && report->objectName() == QLatin1String("reportDialog") && QFile::exists(pdf);
            });
        script.Start();
        QTRY_VERIFY_WITH_TIMEOUT(script.Done(), 20000);
        QVERIFY2(script.Failure().isEmpty(),
                 qPrintable(script.Failure() + QLatin1Char('\n') + script.trace.join(QLatin1Char('\n'))));
        // The adjustment typed is the one of the calculation reported.
        const std::optional<calc::Adjustment> adjustment = s.sheet->LastBar()->Adjustment();
        QVERIFY(adjustment.has_value());
        QCOMPARE(adjustment->clusterSize, 20.0);
        QCOMPARE(adjustment->intraClusterCorrelation, 0.05);
        QCOMPARE(adjustment->nonresponse, 0.15);
        QCOMPARE(s.sheet->LastBar()->Last()->calculation.page, std::string("1"));
        QVERIFY(QFile::exists(pdf));
        QFile saved(pdf);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QVERIFY(saved.read(5) == "%PDF-");
        QVERIFY2(script.Keys() <= 40, qPrintable(QString::number(script.Keys())));
    }

    void f1AsksForTheHelpOfThePageShown()
    {
        RecordingRequester requester;
        ui::SetHelpRequester(&requester);
        ShownSheet s;
        s.sheet->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(s.sheet.get()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        s.Open(3);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        ui::SetHelpRequester(nullptr);
        QCOMPARE(requester.pages, (QList<int>{1, 3}));
    }

    void helpWindowClosesByKeysAndStaysBehindTheSheet_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Escape") << static_cast<int>(Qt::Key_Escape) << static_cast<int>(Qt::NoModifier);
        QTest::newRow("Ctrl+W") << static_cast<int>(Qt::Key_W) << static_cast<int>(Qt::ControlModifier);
    }

    void helpWindowClosesByKeysAndStaysBehindTheSheet()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        ShownSheet s;
        QVERIFY(help::theHelpDialog.ShowHelpMessage(QStringLiteral("help"), s.sheet.get()));
        help::HelpWindow* window = help::theHelpDialog.Window();
        QVERIFY(window != nullptr);
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        // A window of its own: the window system may put the sheet in front.
        QCOMPARE(window->windowType(), Qt::Window);
        QVERIFY(window->windowHandle() != nullptr);
        QCOMPARE(window->windowHandle()->transientParent(), static_cast<QWindow*>(nullptr));
        QTest::keyClick(window, static_cast<Qt::Key>(key), static_cast<Qt::KeyboardModifiers>(modifiers));
        QTRY_VERIFY(help::theHelpDialog.Window() == nullptr || !help::theHelpDialog.Window()->isVisible());
        help::DestroyHelpWindow();
    }

    // --- A choice that cannot be kept -------------------------------------

    void languageNotKeptIsSaidOnce()
    {
        // Settings under a path that cannot be a folder: nothing can be written.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("/dev/null/settings"));
        ShownSheet s;
        QVERIFY(s.sheet->StatusLabel()->isHidden());
        QComboBox* selector = s.sheet->LanguageSelector();
        for (int language : {static_cast<int>(ui::English), static_cast<int>(ui::Spanish)}) {
            const int index = selector->findData(language);
            selector->setCurrentIndex(index);
            emit selector->activated(index);
        }
        QVERIFY(NoModalWindow());
        QVERIFY(!s.sheet->StatusLabel()->isHidden());
        // In the language now chosen, once (no second note stacked on it).
        QCOMPARE(s.sheet->StatusLabel()->text(),
                 QStringLiteral("La elección del idioma no se conservará en el próximo inicio: no se pueden escribir "
                                "los ajustes."));
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settingsDir.path());
        // Where settings can be written nothing is said.
        QVERIFY(app::StoreLanguage(ui::English));
        ShownSheet kept;
        const int index = kept.sheet->LanguageSelector()->findData(static_cast<int>(ui::English));
        emit kept.sheet->LanguageSelector()->activated(index);
        QVERIFY(kept.sheet->StatusLabel()->isHidden());
    }

private:
    QTemporaryDir m_settingsDir;
};

DORNAVO_GUI_TEST_MAIN(WorkflowTest)
#include "test_gui_workflow.moc"
