// The scenario dialog's files and chart: the CSV, PNG and SVG saves (a name
// without extension, a failed write, where the file went, the folder used
// last), the pointer text on a computed point, the axes of subnormal values,
// and the legend of many curves.
#include <clocale>
#include <cmath>
#include <csignal>

#include <sys/resource.h>

#include <QAbstractButton>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QValueAxis>
#include <QtTest>

#include "GuiTestSupport.h"
#include "SheetFixture.h"
#include "app/FileSaving.h"
#include "app/Translations.h"
#include "app/scenarios/LastCalculationBar.h"
#include "app/scenarios/ScenarioChart.h"
#include "app/scenarios/ScenarioDialog.h"
#include "calc/Calculation.h"
#include "ui/core/Language.h"

using namespace dornavo;
using guitest::ControlOf;
using guitest::Group1Scenario;
using guitest::ShownSheet;
using guitest::FileSizeLimit;
using guitest::ReadAll;
using guitest::WriteAll;

namespace {

// Builds a point that the chart can draw without running a calculation: one varied value x, status
// Computed, and a single result "sampleSize1" whose text is n. Both texts are kept as given, so a
// case can pass values that no page would produce.
calc::ScenarioPoint ComputedPoint(const std::string& x, const std::string& n)
{
    calc::ScenarioPoint point;
    point.values = {x};
    point.outcome.status = calc::Status::Computed;
    point.outcome.results = {{"sampleSize1", n}};
    return point;
}

} // namespace

// Each private slot is a separate test that QtTest runs in declaration order. initTestCase runs
// once before all of them.
class ScenarioFilesTest : public QObject {
    Q_OBJECT
private slots:
    // Test mode makes QStandardPaths return Qt's test locations. Anything the program stores under
    // standard paths during these tests therefore stays out of the user's own.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Runs each of the three save kinds through the dialog's chooser entry points. The file
    // chooser is replaced by a lambda, so no real dialog opens, while the replace question is
    // still answered through a real modal message box.
    void eachSaveCompletesTheNameAndAsksBeforeReplacing()
    {
        Group1Scenario s;
        app::ScenarioDialog& d = *s.dialog;
        d.resize(900, 600);
        // The folder and every file written in it are removed when `folder` goes out of scope at
        // the end of the test.
        QTemporaryDir folder;
        struct Case {
            const char* typed;
            const char* filter; // the filter chosen in the file dialog
            const char* written;
            const char* start;  // what the written file starts with
        };
        // Each typed name has no extension. The save must add the suffix of the chosen filter to
        // reach `written`, for example "table" with the CSV filter gives "table.csv".
        const Case cases[] = {
            {"table", "Fichiers CSV (*.csv)", "table.csv", "Scénarios"},
            {"chart", "Image PNG (*.png)", "chart.png", "\x89PNG"},
            {"drawing", "Dessin SVG (*.svg)", "drawing.svg", "<?xml"},
        };
        // Collects the name proposed to the chooser on every call: two calls per case, six in all.
        // The checks after the loop look only at the first and the last.
        QStringList suggested;
        for (const Case& c : cases) {
            const QString written = folder.filePath(QString::fromLatin1(c.written));
            // A file is already there under the final name, so the save has to ask before
            // replacing it.
            QVERIFY(WriteAll(written, "old"));
            // Stands in for the file dialog. It records the proposed name, checks that the offered
            // filters include the case's filter, reports that filter as the one chosen, and
            // returns the typed name without its suffix.
            d.SetFileChooser([&](QWidget*, const QString&, const QString& proposed, const QString& filters,
                                 QString* chosen) {
                suggested << proposed;
                // QVERIFY ends with a bare return, which cannot compile inside a lambda that
                // returns a QString. QTEST_ASSERT is used instead, and it aborts the run when it
                // fails.
                QTEST_ASSERT(filters.contains(QString::fromUtf8(c.filter)));
                *chosen = QString::fromUtf8(c.filter);
                return folder.filePath(QString::fromLatin1(c.typed));
            });
            const bool csv = QByteArray(c.written).endsWith(".csv");
            // No comes first, so the file must still read "old" after it. Yes comes second, so the
            // file must then start with the format's signature. In the other order the No round
            // would find the new content and fail.
            for (const auto answer : {QMessageBox::No, QMessageBox::Yes}) {
                QString question;
                // The handler is set before the save starts, so it can answer the modal replace
                // question while the save waits for it.
                guitest::WhenModal([](QWidget* w) { return qobject_cast<QMessageBox*>(w) != nullptr; },
                                   [&](QWidget* w) {
                                       auto* box = static_cast<QMessageBox*>(w);
                                       question = box->text();
                                       box->button(answer)->click();
                                   });
                if (csv) {
                    d.ChooseAndExportCsv();
                } else {
                    d.ChooseAndSaveChart();
                }
                // The question must name the full path, extension included, not the name as typed.
                QVERIFY2(question.contains(written), qPrintable(question));
                // The start of the file shows which round wrote it: "Scénarios" for the CSV, the
                // PNG signature bytes, or the XML declaration of the SVG.
                QVERIFY2(ReadAll(written).startsWith(c.start) == (answer == QMessageBox::Yes), c.written);
            }
            // Checked after the Yes round, so the status line names the file that was actually
            // written.
            QCOMPARE(d.SaveStatus()->text(), QStringLiteral("Enregistré dans ") + written);
        }
        // Suggested names of the interface's language; after the first save,
        // in the folder used last.
        QCOMPARE(QFileInfo(suggested.front()).fileName(), QStringLiteral("scenarios.csv"));
        // The last proposal comes from the SVG case's chart save. It still proposes the chart's
        // PNG name, placed in the folder the earlier saves used.
        QCOMPARE(suggested.back(), folder.filePath(QStringLiteral("graphique-scenarios.png")));
        // The folder is remembered from the last successful save.
        QCOMPARE(app::FileSaving::LastFolder(), folder.path());
    }

    // Uses the program's real QFileDialog instead of an injected chooser, and reads its settings
    // while it is open.
    void theFileDialogKnowsTheSuffixAndTheFolderUsedLast()
    {
        Group1Scenario s;
        app::ScenarioDialog& d = *s.dialog;
        QTemporaryDir folder;
        // Only a file path is remembered, and "earlier.csv" need not exist. The dialog below is
        // expected to open in the folder that contains it.
        app::FileSaving::RememberFolder(folder.filePath(QStringLiteral("earlier.csv")));
        QString suffix, directory, name;
        QStringList filters;
        guitest::WhenModal([](QWidget* w) { return qobject_cast<QFileDialog*>(w) != nullptr; },
                           [&](QWidget* w) {
                               auto* dialog = static_cast<QFileDialog*>(w);
                               suffix = dialog->defaultSuffix();
                               directory = dialog->directory().absolutePath();
                               filters = dialog->nameFilters();
                               // The "fileNameEdit" child exists only in Qt's widget-based file
                               // dialog. If it is missing, name stays empty and the comparison
                               // below fails.
                               const auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                               name = edit != nullptr ? edit->text() : QString();
                               // Rejecting is the same as the user cancelling, so nothing should
                               // be written.
                               dialog->reject();
                           });
        d.ChooseAndExportCsv(); // the program's own file dialog, cancelled
        QCOMPARE(suffix, QStringLiteral("csv"));
        QCOMPARE(directory, QDir(folder.path()).absolutePath());
        QCOMPARE(filters, QStringList{QStringLiteral("Fichiers CSV (*.csv)")});
        QCOMPARE(name, QStringLiteral("scenarios.csv"));
        // A cancelled choice leaves the status line empty rather than reporting a save.
        QVERIFY(d.SaveStatus()->text().isEmpty());
    }

    // For each format, a save that cannot be written must keep the earlier file and report why.
    void aFailedWriteLeavesTheOldFileAndSaysWhy()
    {
        Group1Scenario s;
        app::ScenarioDialog& d = *s.dialog;
        d.resize(900, 600);
        QTemporaryDir folder;
        for (const char* name : {"scenario.csv", "chart.png", "chart.svg"}) {
            const QString path = folder.filePath(QString::fromLatin1(name));
            // The "old" content is what must survive the failed save.
            QVERIFY(WriteAll(path, "old"));
            QStringList warnings;
            // `warnings` receives the text of the warning that the failed save shows, so the test
            // does not block on it.
            guitest::AcceptNextWarning(&warnings);
            {
                // The limit holds only inside this block. ReadAll and the checks that follow run
                // without it.
                const FileSizeLimit full(100);
                // The CSV goes through ExportCsv and the images through SaveChart. Each must
                // return false under the limit.
                QVERIFY2(QByteArray(name).endsWith(".csv") ? !d.ExportCsv(path) : !d.SaveChart(path), name);
            }
            // Exactly one warning for each failed save, so no second message box appears.
            QCOMPARE(warnings.size(), 1);
            QVERIFY2(warnings.front().contains(path), qPrintable(warnings.front()));
            QVERIFY2(warnings.front().contains(QStringLiteral("disque plein")), qPrintable(warnings.front()));
            // The status line repeats the warning word for word.
            QCOMPARE(d.SaveStatus()->text(), warnings.front());
            QCOMPARE(ReadAll(path), QByteArray("old"));
        }
        // Only the three original files are left, hidden ones included. No temporary or partial
        // file may remain after the failed saves.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 3);

        // A folder that does not exist is named as the reason.
        QStringList warnings;
        guitest::AcceptNextWarning(&warnings);
        // The path's folder "none" is never created, so the export fails before any write.
        QVERIFY(!d.ExportCsv(folder.filePath(QStringLiteral("none/scenario.csv"))));
        QVERIFY2(warnings.value(0).contains(QStringLiteral("le dossier ") + folder.filePath(QStringLiteral("none")) +
                                            QStringLiteral(" n'existe pas")),
                 qPrintable(warnings.value(0)));
    }

    // The pointer text must come from the nearest computed point and show its count as the page
    // wrote it, not as the chart's double.
    void thePointerTextShowsTheNearestComputedPoint()
    {
        Group1Scenario s;
        app::ScenarioDialog& d = *s.dialog;
        d.resize(900, 600);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        // With the dialog's starting range there is one series with five points, at x = 0.01 to
        // 0.05.
        auto* line = qobject_cast<QLineSeries*>(d.Chart()->Chart()->series().at(0));
        QVERIFY(line != nullptr);
        QCOMPARE(line->count(), 5);
        // Returns the page's text for the count at a row. It is dereferenced below, so each row
        // used must hold a "sampleSize1" result.
        const auto n = [&](int row) { return d.Points()[static_cast<std::size_t>(row)].outcome.Result("sampleSize1"); };
        // Between 0.02 and 0.03, nearer to 0.03: the computed point of 0.03,
        // its count as the page wrote it.
        const double y = (line->at(1).y() + line->at(2).y()) / 2;
        // Emitting the series' hovered signal directly stands in for moving the mouse over the
        // chart.
        emit line->hovered(QPointF(0.0262, y), true);
        QCOMPARE(d.Chart()->Pointer()->text(),
                 QStringLiteral("Précision souhaitée = 0.03 ; n = %1 (n)").arg(QString::fromStdString(*n(2))));
        // At x = 0.0101 the nearest point is the first one, at 0.01.
        emit line->hovered(QPointF(0.0101, line->at(0).y()), true);
        QCOMPARE(d.Chart()->Pointer()->text(),
                 QStringLiteral("Précision souhaitée = 0.01 ; n = %1 (n)").arg(QString::fromStdString(*n(0))));
    }

    // Drives a standalone ScenarioChart with points that can break axis ranges. `s` is needed only
    // for the page passed to SetScenario.
    void subnormalValuesLeaveValidAxes()
    {
        Group1Scenario s;
        app::ScenarioChart chart;
        // The value 1e-320 lies below the smallest normal double, about 2.2e-308, so these values
        // are subnormal.
        const std::vector<calc::Variation> variations{{"precision1", {"1e-320", "2e-320", "3e-320"}}};
        const struct {
            std::vector<calc::ScenarioPoint> points;
        } cases[] = {
            {{ComputedPoint("1e-320", "5"), ComputedPoint("2e-320", "6"), ComputedPoint("3e-320", "7")}},
            {{ComputedPoint("1e-320", "1e-320"), ComputedPoint("2e-320", "2e-320"), ComputedPoint("3e-320", "3e-320")}},
            {{ComputedPoint("-1e308", "1"), ComputedPoint("1e308", "2")}},
        };
        for (const auto& c : cases) {
            chart.SetScenario(*s.last.page, variations, c.points, "sampleSize1");
            // Every axis must be a value axis with a finite range whose minimum is strictly below
            // its maximum. The message prints the range when it is not.
            for (QAbstractAxis* axis : chart.Chart()->axes()) {
                auto* values = qobject_cast<QValueAxis*>(axis);
                QVERIFY(values != nullptr);
                QVERIFY2(std::isfinite(values->min()) && std::isfinite(values->max()) && values->min() < values->max(),
                         qPrintable(QStringLiteral("[%1, %2]").arg(values->min()).arg(values->max())));
            }
        }
    }

    // Collects the texts of the buttons, labels and group boxes, and checks that no mnemonic
    // letter appears twice in any language.
    void everyMnemonicIsUniqueInEachLanguage()
    {
        for (const int language : {int(ui::French), int(ui::Spanish), int(ui::English)}) {
            // The language is set before the dialog is built, so every text is created in that
            // language.
            app::SetProgramLanguage(language);
            Group1Scenario s;
            QStringList texts;
            for (QAbstractButton* button : s.dialog->findChildren<QAbstractButton*>()) {
                texts << button->text();
            }
            for (QLabel* label : s.dialog->findChildren<QLabel*>()) {
                texts << label->text();
            }
            for (QGroupBox* box : s.dialog->findChildren<QGroupBox*>()) {
                texts << box->title();
            }
            QStringList letters;
            for (const QString& text : texts) {
                // Only the first '&' counts. A text with none, with '&' as its last character, or
                // with "&&" (a literal ampersand) is skipped.
                const qsizetype at = text.indexOf(QLatin1Char('&'));
                if (at < 0 || at + 1 >= text.size() || text[at + 1] == QLatin1Char('&')) {
                    continue;
                }
                // The letter is lowercased, so "&N" and "&n" count as a clash.
                const QString letter = text.mid(at + 1, 1).toLower();
                QVERIFY2(!letters.contains(letter), qPrintable(QString::number(language) + QLatin1Char(' ') + text));
                letters << letter;
            }
            // At least ten mnemonics must be found. This keeps the check from passing when the
            // texts lose their '&' altogether.
            QVERIFY(letters.size() >= 10);
            for (QPushButton* button : s.dialog->findChildren<QPushButton*>()) {
                QVERIFY2(button->text().contains(QLatin1Char('&')), qPrintable(button->text()));
            }
        }
        // Restores French, the language the other tests expect.
        app::SetProgramLanguage(ui::French);
    }

    // With an adjustment the chart can draw the adjusted count: each point
    // ⌈n × 2 ÷ 0.8⌉ = ⌈2.5 n⌉ of the unadjusted one. An exported image names
    // the calculation, its fixed inputs and the adjustment, and a PNG is at
    // least 1200 pixels wide whatever the chart's size on the screen.
    void theChartDrawsAdjustedCountsAndItsExportSaysWhat()
    {
        Group1Scenario s;
        app::ScenarioDialog& d = *s.dialog;
        d.resize(900, 600);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        // Reads the first series again on each call, because changing the drawn result can replace
        // it. If there is no line series, the result is an empty list.
        const auto pointsOf = [&d] {
            auto* line = qobject_cast<QLineSeries*>(d.Chart()->Chart()->series().value(0));
            return line != nullptr ? line->points() : QList<QPointF>();
        };
        const QList<QPointF> unadjusted = pointsOf();
        QCOMPARE(unadjusted.size(), 5);
        // The adjusted count is not offered as a result until an adjustment is on.
        QCOMPARE(d.ChartResult()->findData(QStringLiteral("adjusted.sampleSize1")), -1);

        d.AdjustmentBox()->setChecked(true);
        d.DesignEffectChoice()->setChecked(true);
        d.DesignEffect()->setText(QStringLiteral("2"));
        d.Nonresponse()->setText(QStringLiteral("0.2"));
        // Found by its item data. The fields set above make it appear without any call to
        // Recompute.
        const int adjusted = d.ChartResult()->findData(QStringLiteral("adjusted.sampleSize1"));
        QVERIFY(adjusted >= 0);
        d.ChartResult()->setCurrentIndex(adjusted);
        const QList<QPointF> drawn = pointsOf();
        QCOMPARE(drawn.size(), unadjusted.size());
        for (int i = 0; i < drawn.size(); ++i) {
            QCOMPARE(drawn[i].x(), unadjusted[i].x());
            // For example, a count of 97 becomes 242.5, which is drawn as 243, while x stays the
            // same.
            QCOMPARE(drawn[i].y(), std::ceil(unadjusted[i].y() * 2.5));
        }
        const auto* yAxis = qobject_cast<QValueAxis*>(d.Chart()->Chart()->axes(Qt::Vertical).value(0));
        QVERIFY(yAxis != nullptr);
        // The vertical axis takes its title from the chosen result's label, here the adjusted one.
        QCOMPARE(yAxis->titleText(), d.ChartResult()->currentText());
        QVERIFY(yAxis->titleText().contains(QStringLiteral("ajusté")));

        // The export title has three lines: the window title, the fixed inputs, and the
        // adjustment.
        const QStringList title = d.Chart()->ExportTitle();
        QCOMPARE(title.size(), 3);
        QCOMPARE(title[0], d.windowTitle());
        QVERIFY2(title[1].contains(QStringLiteral("Proportion estimée = ")), qPrintable(title[1]));
        // The precision is the varied input, so it must not be listed among the fixed ones.
        QVERIFY2(!title[1].contains(QStringLiteral("Précision")), qPrintable(title[1])); // varied, not fixed
        QVERIFY2(title[2].contains(QStringLiteral("Effet de plan 2, non-réponse 0.2")), qPrintable(title[2]));

        QTemporaryDir folder;
        const QString png = folder.filePath(QStringLiteral("chart.png"));
        QVERIFY(d.SaveChart(png));
        const QImage image(png);
        QVERIFY(!image.isNull());
        // The view is narrower than 1200 pixels. The PNG width checked next therefore cannot just
        // be copied from the screen.
        QVERIFY2(d.Chart()->View()->width() < 1200, qPrintable(QString::number(d.Chart()->View()->width())));
        QVERIFY2(image.width() >= 1200, qPrintable(QString::number(image.width())));
        const QString svg = folder.filePath(QStringLiteral("chart.svg"));
        QVERIFY(d.SaveChart(svg));
        const QByteArray drawing = ReadAll(svg);
        // The SVG carries the title lines as text, not only as drawn shapes.
        QVERIFY(drawing.contains(QByteArrayLiteral("Effet de plan 2, non-r")));
        QVERIFY(drawing.contains(QByteArrayLiteral("Proportion estim")));
    }

    void aHundredCurvesKeepTheDialogNarrow()
    {
        Group1Scenario s;
        app::ScenarioDialog& d = *s.dialog;
        QStringList proportions;
        // Builds 100 proportions from 0.1 in steps of 0.004, ending at 0.496. The 'g' format with
        // four digits writes, for example, 0.104.
        for (int i = 0; i < 100; ++i) {
            proportions << QString::number(0.1 + 0.004 * i, 'g', 4);
        }
        d.resize(1000, 680);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        d.SetSecond("proportion1");
        // The last value typed as a user would: on the way the list is
        // refused, and the refusal quotes it whole.
        const QString last = proportions.takeLast();
        d.SecondList()->setText(proportions.join(QLatin1Char(';')) + QLatin1Char(';'));
        proportions << last;
        for (const QChar c : last) {
            // Lets the dialog handle each edit before the next key arrives, as it would between
            // real keystrokes.
            QCoreApplication::processEvents();
            QTest::keyClick(d.SecondList(), c.toLatin1());
        }
        d.Recompute();
        // One series and one legend entry for each proportion.
        QCOMPARE(d.Chart()->Chart()->series().size(), 100);
        QCOMPARE(d.Chart()->Legend()->count(), 100);
        // Gives the layout time to settle before the size hint is measured.
        QTest::qWait(200);
        // The legend of 100 names must not push the dialog's minimum width past the 1000 it was
        // given, and the dialog must keep that width.
        QVERIFY2(d.minimumSizeHint().width() <= 1000, qPrintable(QString::number(d.minimumSizeHint().width())));
        QCOMPARE(d.width(), 1000);
        // The exported image carries every curve's name.
        QTemporaryDir folder;
        const QString svg = folder.filePath(QStringLiteral("curves.svg"));
        QVERIFY(d.SaveChart(svg));
        const QByteArray drawing = ReadAll(svg);
        // The last curve, "Proportion estimée = 0.496", must be named in the SVG as well.
        QVERIFY(drawing.contains(QStringLiteral("Proportion estimée = %1").arg(proportions.back()).toUtf8()));
    }
};

DORNAVO_GUI_TEST_MAIN(ScenarioFilesTest)
#include "test_gui_scenario_files.moc"
