// The last calculation below the sheet's tabs and the scenario dialog, with
// the real widgets; every number is compared with the calculation layer's.
#include <clocale>
#include <functional>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "GuiTestSupport.h"
#include "SheetFixture.h"
#include <sstream>

#include <QChart>
#include <QComboBox>
#include <QImage>
#include <QLineSeries>
#include <QValueAxis>
#include <QFile>
#include <QGroupBox>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTemporaryDir>
#include <QAbstractButton>
#include <QKeySequence>
#include <QMap>

#include "app/ReportDialog.h"
#include "app/Translations.h"
#include "app/scenarios/LastCalculationBar.h"
#include "app/scenarios/ScenarioChart.h"
#include "app/scenarios/ScenarioDialog.h"
#include "ui/core/Messages.h"
#include "app/scenarios/ScenarioTableModel.h"
#include "calc/Calculation.h"
#include "calc/NumberText.h"
#include "calc/ScenarioCsv.h"
#include "ui/core/Language.h"

using namespace dornavo;
using guitest::ControlOf;
using guitest::ShownSheet;
using guitest::Type;

namespace {

// Returns the text of the form's line edit that has the given control id.
QString TextOf(QWidget* form, int id)
{
    return ControlOf<QLineEdit>(form, id)->text();
}

// Runs the calculation through the calculation layer alone. It returns an empty string when the
// outcome is not Computed or has no such result, so a page text can never match a failed run.
QString Layer(const calc::Calculation& calculation, const std::string& result)
{
    const calc::Outcome outcome = calc::Calculate(calculation);
    const std::string* text = outcome.Result(result);
    return outcome.Computed() && text != nullptr ? QString::fromStdString(*text) : QString();
}

// The start of the bar's summary for page 1, group 1, in French. It ends with " · ", so results
// follow it directly. The dialog title test cuts these three characters off.
const QString kProportionGroup1 =
    QStringLiteral("Proportion (pourcentage) · 1. Pour évaluer une proportion dans une population · ");

// The scenario dialog of page 1's group 1, and the same scenario run by the
// calculation layer itself.
struct Group1Scenario : guitest::Group1Scenario {
    // Parses each spec, such as "precision1=0.01:0.05:0.01" for a range or
    // "proportion1=0.1,0.3,0.5" for a list, against group 1 of a fresh page 1 session. It then
    // runs the scenario on the same calculation the dialog received. The first spec varies
    // slowest.
    std::vector<calc::ScenarioPoint> LayerPoints(const std::vector<std::string>& specs) const
    {
        calc::PageSession session(calc::FindPage("1"));
        std::vector<calc::Variation> variations;
        for (const std::string& variationText : specs) {
            variations.push_back(calc::ParseVariation(variationText, session, session.Group(1)));
        }
        return calc::RunScenario(last.calculation, variations);
    }
};

// Every row of the table, as the model holds it.
std::vector<QStringList> RowsOf(const QAbstractItemModel& model)
{
    std::vector<QStringList> rows;
    for (int r = 0; r < model.rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < model.columnCount(); ++c) {
            // Reads the display role, so each cell is compared as the table shows it.
            row << model.data(model.index(r, c)).toString();
        }
        rows.push_back(row);
    }
    return rows;
}

// The rows the layer's points give: the varied values, the results, the message.
std::vector<QStringList> RowsOf(const std::vector<calc::ScenarioPoint>& points)
{
    std::vector<QStringList> rows;
    for (const calc::ScenarioPoint& point : points) {
        QStringList row;
        for (const std::string& value : point.values) {
            row << QString::fromStdString(value);
        }
        for (const calc::FieldText& result : point.outcome.results) {
            row << QString::fromStdString(result.text);
        }
        // The message is always appended, even when empty, to match the table's last column.
        row << QString::fromStdString(point.outcome.message);
        rows.push_back(row);
    }
    return rows;
}

// A number as the dialog writes it.
QString Number(double x)
{
    // Formats the number through the calculation layer, as the dialog does, so expected texts
    // match digit for digit.
    return QString::fromStdString(calc::NumberText(x));
}

// The last calculation of a group of page 1 as the sheet computed it, after
// typing texts into the form's fields.
app::LastCalculation LastOf(ShownSheet& sheet, int button, const std::vector<std::pair<int, QString>>& typed = {})
{
    // Opens page 1, types the given texts into the group's fields, then clicks the given button.
    QWidget* form = sheet.Open(1);
    for (const auto& [id, text] : typed) {
        Type(form, id, text);
    }
    QTest::mouseClick(ControlOf<QPushButton>(form, button), Qt::LeftButton);
    // Returns a copy of the bar's last calculation, so later clicks on the sheet do not change it.
    return *sheet.sheet->LastBar()->Last();
}

// Whether a text names a field of the page by its internal name or a
// command-line option.
QString InternalNameIn(const ui::CalculatorPage& page, const QString& text)
{
    // Any "--" is taken as a command-line option.
    if (text.contains(QStringLiteral("--"))) {
        return QStringLiteral("--");
    }
    // Each bound field's name is searched as a whole word. The name is escaped, so its characters
    // match literally. The first match is returned; an empty string means none was found.
    for (const ui::FieldBinding& binding : page.Bindings()) {
        const QString name = QString::fromStdString(binding.name);
        if (text.contains(QRegularExpression(QStringLiteral("\\b") + QRegularExpression::escape(name) +
                                             QStringLiteral("\\b")))) {
            return name;
        }
    }
    return QString();
}

// Provokes a refusal in a scenario dialog and returns the label that says it.
using Provoke = std::function<QLabel*(app::ScenarioDialog&)>;

// Varies a field over a list and recomputes at once. It returns the status label that reports a
// refusal.
QLabel* VaryList(app::ScenarioDialog& d, const char* field, const char* list)
{
    d.SetVaried(field);
    d.ListChoice()->setChecked(true);
    d.List()->setText(QString::fromUtf8(list));
    d.Recompute();
    return d.Status();
}

// Always varies precision1 over a range from `from` to `to` in steps of `step`.
QLabel* VaryRange(app::ScenarioDialog& d, const char* from, const char* to, const char* step)
{
    d.SetVaried("precision1");
    d.RangeChoice()->setChecked(true);
    d.From()->setText(QString::fromUtf8(from));
    d.To()->setText(QString::fromUtf8(to));
    d.Step()->setText(QString::fromUtf8(step));
    d.Recompute();
    return d.Status();
}

QLabel* SolveFor(app::ScenarioDialog& d, const char* input, const char* target)
{
    // The input is found by its item data. A name the combo does not hold gives index -1, which
    // leaves the combo with no selection.
    d.SolveInput()->setCurrentIndex(d.SolveInput()->findData(QString::fromUtf8(input)));
    d.SolveTarget()->setText(QString::fromUtf8(target));
    d.SolveButton()->click();
    return d.SolveAnswer();
}

// The input is always precision1. Callers that search another input set it afterwards.
calc::SolveRequest Request(const std::string& result, bool adjusted, double target)
{
    calc::SolveRequest request;
    request.input = "precision1";
    request.result = result;
    request.adjusted = adjusted;
    request.target = target;
    return request;
}

// The mnemonic letters of the visible widgets under a widget: the buttons'
// and group boxes' texts, and the labels that hand their mnemonic to a buddy.
// Each letter with the texts that use it.
QMap<QString, QStringList> MnemonicsUnder(QWidget* top)
{
    // Maps each mnemonic key, such as "Alt+N", to the texts that use it.
    QMap<QString, QStringList> used;
    const auto add = [&](const QString& text) {
        const QKeySequence key = QKeySequence::mnemonic(text);
        // A text with no mnemonic gives an empty key sequence and is skipped.
        if (!key.isEmpty()) {
            used[key.toString()] << text;
        }
    };
    for (QWidget* w : top->findChildren<QWidget*>()) {
        // Hidden widgets are skipped, since Alt and a letter cannot reach them. The caller must
        // show the widget tree first, or nothing is counted.
        if (!w->isVisible()) {
            continue;
        }
        if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            add(button->text());
        } else if (auto* box = qobject_cast<QGroupBox*>(w)) {
            add(box->title());
        } else if (auto* label = qobject_cast<QLabel*>(w); label != nullptr && label->buddy() != nullptr) {
            add(label->text());
        }
    }
    return used;
}

// The letters two texts or more share.
QStringList Clashes(const QMap<QString, QStringList>& used)
{
    // Each clash is written as the key followed by its texts, for example "Alt+N: A | B".
    QStringList clashes;
    for (auto it = used.cbegin(); it != used.cend(); ++it) {
        if (it->size() > 1) {
            clashes << it.key() + QStringLiteral(": ") + it->join(QStringLiteral(" | "));
        }
    }
    return clashes;
}

} // namespace

// QtTest runs cleanup after every slot, so each test begins with the program in French.
class ScenariosTest : public QObject {
    Q_OBJECT
private slots:
    void theBarShowsTheLastGroupThatComputed()
    {
        ShownSheet s;
        app::LastCalculationBar* bar = s.sheet->LastBar();
        QVERIFY(bar != nullptr);
        // Before anything has been computed, the bar offers neither scenarios nor a copy.
        QVERIFY(!bar->ScenariosButton()->isEnabled());
        QVERIFY(!bar->CopyButton()->isEnabled());

        QWidget* form = s.Open(1);
        // The same values go to the layer below as proportion1 = 0.3 and precision1 = 0.05. The
        // result field, 1073, must then hold the layer's count.
        Type(form, 1070, "0.3");
        Type(form, 1071, "0.05");
        QTest::mouseClick(ControlOf<QPushButton>(form, 1764), Qt::LeftButton);
        const QString n = Layer({"1", 1, {{"proportion1", "0.3"}, {"precision1", "0.05"}}}, "sampleSize1");
        QVERIFY(!n.isEmpty());
        QCOMPARE(TextOf(form, 1073), n);
        // The summary is the group prefix followed by "n = " and the count.
        QCOMPARE(bar->Summary()->text(), kProportionGroup1 + QStringLiteral("n = ") + n);
        QVERIFY(bar->ScenariosButton()->isEnabled());
        QVERIFY(bar->Last().has_value());
        QCOMPARE(bar->Last()->calculation.page, std::string("1"));
        QCOMPARE(bar->Last()->calculation.group, 1);

        bar->CopyButton()->click();
        const QString copied = QApplication::clipboard()->text();
        // The clipboard starts with the summary line. The inputs follow as label, tab, value
        // lines.
        QVERIFY2(copied.startsWith(bar->Summary()->text() + QLatin1Char('\n')), qPrintable(copied));
        QVERIFY2(copied.contains(QStringLiteral("Précision souhaitée\t0.05\n")), qPrintable(copied));

        // Another group of another page takes the bar.
        form = s.Open(7);
        QTest::mouseClick(ControlOf<QPushButton>(form, 1764), Qt::LeftButton);
        const QString interval = TextOf(form, 1073);
        QVERIFY(!interval.startsWith(QStringLiteral("Erreur")));
        QVERIFY2(bar->Summary()->text().startsWith(QStringLiteral("Intervalles de confiance · Moyenne ou proportion · ")),
                 qPrintable(bar->Summary()->text()));
        QCOMPARE(bar->Summary()->text(), QStringLiteral("Intervalles de confiance · Moyenne ou proportion · ") + interval);
    }

    void aStoppedCalculationMarksTheBar()
    {
        ShownSheet s;
        app::LastCalculationBar* bar = s.sheet->LastBar();
        QWidget* form = s.Open(1);
        QTest::mouseClick(ControlOf<QPushButton>(form, 1764), Qt::LeftButton);
        const QString before = bar->Summary()->text();
        QVERIFY(before.startsWith(kProportionGroup1));

        // A check stops it with a warning: nothing is written.
        Type(form, 1071, "0");
        QStringList warnings;
        guitest::AcceptNextWarning(&warnings);
        QTest::mouseClick(ControlOf<QPushButton>(form, 1764), Qt::LeftButton);
        QCOMPARE(warnings.size(), 1);
        // The bar keeps the calculation, marked as no longer the result of
        // the values shown.
        const QString marked = QStringLiteral("Calcul refusé ; résultat précédent : <s>") + before.toHtmlEscaped() +
                               QStringLiteral("</s>");
        QCOMPARE(bar->Summary()->text(), marked);
        QCOMPARE(bar->Last()->calculation.page, std::string("1"));

        // A page that writes its error into the result field: written, but
        // the calculation layer counts it stopped.
        form = s.Open(7);
        Type(form, 1072, "0");
        QTest::mouseClick(ControlOf<QPushButton>(form, 1764), Qt::LeftButton);
        QVERIFY(TextOf(form, 1073).startsWith(QStringLiteral("Erreur")));
        QCOMPARE(bar->Summary()->text(), marked);
        QCOMPARE(bar->Last()->calculation.page, std::string("1"));
    }

    void theTableHoldsTheLayersRows()
    {
        Group1Scenario s;
        app::ScenarioDialog& d = *s.dialog;
        // A range from 0.01 to 0.05 in steps of 0.01 gives five points. The dialog starts with
        // exactly these rows.
        const auto expected = s.LayerPoints({"precision1=0.01:0.05:0.01"});
        QCOMPARE(expected.size(), std::size_t(5));
        QCOMPARE(RowsOf(*d.Model()), RowsOf(expected));
        // Headers show the fields' labels, not their internal names.
        QCOMPARE(d.Model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Précision souhaitée"));
        QCOMPARE(d.Model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("n"));

        // A second input: one row per pair, the first input varying slowest;
        // the table follows the edit at once.
        d.SetSecond("proportion1");
        // Five precisions times three proportions gives 15 rows. QTRY waits for the table to
        // follow the edit without a Recompute call.
        d.SecondList()->setText("0.1; 0.3;0.5");
        QTRY_COMPARE(d.Model()->rowCount(), 15);
        QCOMPARE(RowsOf(*d.Model()), RowsOf(s.LayerPoints({"precision1=0.01:0.05:0.01", "proportion1=0.1,0.3,0.5"})));

        // A list, and a point stopped by the page's check keeps its message.
        d.SetSecond("");
        d.ListChoice()->setChecked(true);
        // The 0 in the middle is stopped by the page's check. Its row stays, with the message in
        // column 2.
        d.List()->setText("0.02;0;0.04");
        QTRY_COMPARE(d.Model()->rowCount(), 3);
        const auto listed = s.LayerPoints({"precision1=0.02,0,0.04"});
        QVERIFY(!listed[1].outcome.Computed());
        QCOMPARE(RowsOf(*d.Model()), RowsOf(listed));
        QVERIFY(!d.Model()->data(d.Model()->index(1, 2)).toString().isEmpty());

        // A range the layer refuses: said, and no rows.
        d.RangeChoice()->setChecked(true);
        // A step of 0 is refused by the layer, so the table empties and the status says why.
        d.Step()->setText("0");
        QTRY_COMPARE(d.Model()->rowCount(), 0);
        QVERIFY2(d.Status()->text().startsWith(QStringLiteral("Scénario refusé")), qPrintable(d.Status()->text()));
    }

    void theTableSortsByValueAndCopiesAsTabSeparatedText()
    {
        Group1Scenario s;
        app::ScenarioDialog& d = *s.dialog;
        // Nine values from 0.01 to 0.05. Recompute applies the new step before the sort.
        d.Step()->setText("0.005"); // 0.01, 0.015, ... 0.05: texts and values sort differently
        d.Recompute();
        QTableView* table = d.Table();
        // Sorting by n ascending puts the largest precision first, since here n falls as the
        // precision grows. That is why row 0 is 0.05.
        table->sortByColumn(1, Qt::AscendingOrder);
        const QAbstractItemModel& shown = *table->model();
        QCOMPARE(shown.data(shown.index(0, 0)).toString(), QStringLiteral("0.05"));
        for (int r = 1; r < shown.rowCount(); ++r) {
            QVERIFY(shown.data(shown.index(r - 1, 1)).toDouble() <= shown.data(shown.index(r, 1)).toDouble());
        }
        // The copy follows the sorted order shown on screen, not the model's order.
        d.CopyTable();
        const QStringList lines = QApplication::clipboard()->text().split(QLatin1Char('\n'));
        QCOMPARE(lines.first(), QStringLiteral("Précision souhaitée\tn\tMessage"));
        // Each row ends with a tab, followed by the empty message.
        QCOMPARE(lines.at(1), QStringLiteral("0.05\t") + shown.data(shown.index(0, 1)).toString() + QStringLiteral("\t"));
        // One header line plus one line per row, plus the empty piece after the final line break.
        QCOMPARE(lines.size(), 1 + shown.rowCount() + 1); // and the last line break
    }

    void theCsvExportHasTheScreensLabelsAndTheFixedInputs()
    {
        Group1Scenario s;
        app::ScenarioDialog& d = *s.dialog;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("scenario.csv"));
        QVERIFY(d.ExportCsv(path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // CSV lines end with CRLF.
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"));
        // The calculation, the inputs that stay fixed, the adjustment.
        QCOMPARE(lines.at(0), d.windowTitle().contains(QLatin1Char(',')) ? QLatin1Char('"') + d.windowTitle() + QLatin1Char('"')
                                                                          : d.windowTitle());
        // The fixed proportion appears with the page's own text for it.
        QVERIFY(lines.contains(QStringLiteral("Proportion estimée,") + QString::fromStdString(*s.last.outcome.Field("proportion1"))));
        // The varied precision must not be listed as a fixed input.
        QVERIFY(!lines.join(QLatin1Char('\n')).contains(QStringLiteral("Précision souhaitée,0.05\n")));
        QVERIFY(lines.contains(QStringLiteral("Ajustement de l'enquête,Aucun ajustement : les effectifs de la page.")));
        // The table as the screen shows it, its labels as header; the command
        // line's CSV keeps the fields' names.
        const qsizetype header = lines.indexOf(QStringLiteral("Précision souhaitée,n,Message"));
        QVERIFY(header > 0);
        QCOMPARE(lines.at(header - 1), QString());
        const auto points = s.LayerPoints({"precision1=0.01:0.05:0.01"});
        for (int i = 0; i < 5; ++i) {
            const calc::ScenarioPoint& point = points[static_cast<std::size_t>(i)];
            // Each data row is the varied value, the count, and an empty message.
            QCOMPARE(lines.at(header + 1 + i), QString::fromStdString(point.values[0] + "," +
                                                                      *point.outcome.Result("sampleSize1") + ","));
        }
        QCOMPARE(lines.size(), header + 1 + 5 + 1); // and the last line break
        // The command-line writer gets the same points but no adjustment. Its header uses field
        // names and adds a status column.
        std::ostringstream command;
        calc::WriteScenarioCsv(command, {{"precision1", {"0.01", "0.02", "0.03", "0.04", "0.05"}}}, points,
                               *s.last.group, std::nullopt);
        QVERIFY(command.str().rfind("precision1,sampleSize1,status,message\r\n", 0) == 0);
    }

    void theChartDrawsOneLinePerValueOfTheSecondInput()
    {
        Group1Scenario s;
        app::ScenarioDialog& d = *s.dialog;
        QChart* chart = d.Chart()->Chart();
        // The starting scenario draws one line of five points.
        QCOMPARE(chart->series().size(), 1);
        QCOMPARE(qobject_cast<QLineSeries*>(chart->series().at(0))->count(), 5);

        d.SetSecond("proportion1");
        d.SecondList()->setText("0.1;0.3;0.5");
        d.Recompute();
        // The layer's points vary precision slowest, so precision i with proportion j is at index
        // i*3 + j. For example, 0.02 with 0.5 is at index 5.
        const auto points = s.LayerPoints({"precision1=0.01:0.05:0.01", "proportion1=0.1,0.3,0.5"});
        QCOMPARE(chart->series().size(), 3);
        const QStringList proportions{"0.1", "0.3", "0.5"};
        for (int j = 0; j < 3; ++j) {
            auto* series = qobject_cast<QLineSeries*>(chart->series().at(j));
            QVERIFY(series != nullptr);
            QCOMPARE(series->count(), 5);
            QCOMPARE(series->name(), QStringLiteral("Proportion estimée = ") + proportions[j]);
            for (int i = 0; i < 5; ++i) {
                const calc::ScenarioPoint& point = points[static_cast<std::size_t>(i * 3 + j)];
                // x and y are read back from the page's texts with stod and compared with the
                // drawn doubles.
                QCOMPARE(series->at(i).x(), std::stod(point.values[0]));
                QCOMPARE(series->at(i).y(), std::stod(*point.outcome.Result("sampleSize1")));
            }
        }
        const auto horizontal = chart->axes(Qt::Horizontal);
        const auto vertical = chart->axes(Qt::Vertical);
        QCOMPARE(horizontal.size(), 1);
        QCOMPARE(horizontal.first()->titleText(), QStringLiteral("Précision souhaitée"));
        QCOMPARE(vertical.first()->titleText(), QStringLiteral("n"));

        // A stopped point is left out of its line.
        d.SetSecond("");
        d.ListChoice()->setChecked(true);
        d.List()->setText("0.02;0;0.04");
        d.Recompute();
        QCOMPARE(chart->series().size(), 1);
        auto* line = qobject_cast<QLineSeries*>(chart->series().at(0));
        QCOMPARE(line->count(), 2);
        QCOMPARE(line->at(0).x(), 0.02);
        QCOMPARE(line->at(1).x(), 0.04);

        // The computed point under the pointer.
        emit line->hovered(line->at(1), true);
        QCOMPARE(d.Chart()->Pointer()->text(),
                 QStringLiteral("Précision souhaitée = 0.04 ; n = %1 (n)").arg(QString::number(line->at(1).y())));
    }

    void theChartSavesAsPngAndSvg()
    {
        Group1Scenario s;
        app::ScenarioDialog& d = *s.dialog;
        d.resize(900, 600);
        QTemporaryDir dir;
        const QString png = dir.filePath(QStringLiteral("chart.png"));
        const QString svg = dir.filePath(QStringLiteral("chart.svg"));
        QVERIFY(d.SaveChart(png));
        QVERIFY(d.SaveChart(svg));
        QImage image(png);
        QVERIFY(!image.isNull());
        // The image must be larger than a near-empty placeholder.
        QVERIFY(image.width() > 100);
        QFile file(svg);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray content = file.readAll();
        QVERIFY(content.contains("<svg"));
        QVERIFY(content.contains("</svg>"));
    }

    void adjustmentsAreTheLayersInTheTableTheCsvAndTheBar()
    {
        Group1Scenario s;
        app::ScenarioDialog& d = *s.dialog;
        // A new dialog has no adjustment until the box is checked.
        QVERIFY(!d.Adjustment().has_value());
        d.AdjustmentBox()->setChecked(true);
        d.DesignEffect()->setText("1.5");
        d.Nonresponse()->setText("0.2");
        d.Recompute();
        QVERIFY(d.Adjustment().has_value());
        const calc::Adjustment adjustment = *d.Adjustment();
        QCOMPARE(adjustment.designEffect, 1.5);
        QCOMPARE(adjustment.nonresponse, 0.2);
        // The adjusted count gets its own column, between n and Message.
        QCOMPARE(d.Model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("n ajusté"));
        const auto points = s.LayerPoints({"precision1=0.01:0.05:0.01"});
        for (int r = 0; r < 5; ++r) {
            // Each row's adjusted count is computed by the layer from that row's outcome, the
            // group and the same adjustment.
            const auto adjusted = calc::AdjustResults(points[static_cast<std::size_t>(r)].outcome, *s.last.group, adjustment);
            QVERIFY(adjusted.at(0).count.has_value());
            QCOMPARE(d.Model()->data(d.Model()->index(r, 2)).toString(), QString::number(*adjusted.at(0).count));
        }
        // The CSV names the adjustment as the dialog does and has the
        // adjusted counts.
        const QStringList csv = d.CsvText().split(QStringLiteral("\r\n"));
        // This comma is why the CSV line below expects the adjustment text in quotes.
        QVERIFY(d.AdjustmentText()->text().contains(QLatin1Char(','))); // quoted in the CSV
        QVERIFY(csv.contains(QStringLiteral("Ajustement de l'enquête,\"%1\"").arg(d.AdjustmentText()->text())));
        QVERIFY(csv.contains(QStringLiteral("Précision souhaitée,n,n ajusté,Message")));
        const auto adjusted = calc::AdjustResults(points[0].outcome, *s.last.group, adjustment);
        // The first data row is the varied value, the page's n, the adjusted n, and an empty
        // message.
        QVERIFY(csv.contains(QStringLiteral("0.01,%1,%2,").arg(QString::fromStdString(*points[0].outcome.Result("sampleSize1")))
                                 .arg(*adjusted.at(0).count)));

        // Clusters give the design effect; a refused value turns the adjustment off.
        d.ClusterChoice()->setChecked(true);
        d.ClusterSize()->setText("10");
        d.IntraClusterCorrelation()->setText("0.05");
        QVERIFY(d.Adjustment().has_value());
        QCOMPARE(d.Adjustment()->designEffect, calc::ClusterDesignEffect(10, 0.05));
        // A nonresponse of 1 is refused, which turns the adjustment off and says why.
        d.Nonresponse()->setText("1");
        QVERIFY(!d.Adjustment().has_value());
        QVERIFY2(d.AdjustmentText()->text().startsWith(QStringLiteral("Ajustement refusé : ")),
                 qPrintable(d.AdjustmentText()->text()));
        d.Recompute();
        // After Recompute without an adjustment, the adjusted column is gone: precision, n,
        // Message.
        QCOMPARE(d.Model()->columnCount(), 3);

        // The bar shows the adjusted counts beside the page's.
        app::LastCalculationBar* bar = s.sheet.sheet->LastBar();
        // The bar is given the earlier accepted adjustment (1.5 and 0.2), not the refused one.
        bar->SetAdjustment(adjustment);
        const std::int64_t n = *calc::CountOf(s.last.outcome, "sampleSize1");
        QCOMPARE(bar->Summary()->text(), kProportionGroup1 + QStringLiteral("n = %1 · ajusté : n = %2")
                                                                 .arg(n)
                                                                 .arg(*calc::AdjustedCount(n, adjustment)));
    }

    void solvingGivesTheLayersAnswer()
    {
        Group1Scenario s;
        app::ScenarioDialog& d = *s.dialog;
        // The dialog is shown so that focus and key events reach the solve fields.
        d.show();
        // The target starts at the count the calculation gave.
        QCOMPARE(d.SolveTarget()->text(), QString::number(*calc::CountOf(s.last.outcome, "sampleSize1")));
        d.SolveInput()->setCurrentIndex(d.SolveInput()->findData(QStringLiteral("precision1")));
        d.SolveResult()->setCurrentIndex(d.SolveResult()->findData(QStringLiteral("sampleSize1")));
        d.SolveTarget()->setText("400");
        // Enter in the solve fields solves.
        d.SolveTarget()->setFocus();
        // Return in the target field solves without closing the dialog.
        QTest::keyClick(d.SolveTarget(), Qt::Key_Return);
        QVERIFY(d.isVisible());
        QVERIFY(d.Solved().has_value());
        // The same request sent to the layer gives the answer the dialog must show.
        const calc::SolveResult layer = calc::Solve(s.last.calculation, Request("sampleSize1", false, 400));
        QCOMPARE(int(layer.status), int(calc::SolveStatus::Solved));
        QCOMPARE(d.Solved()->answer.text, layer.answer.text);
        QCOMPARE(d.SolveAnswer()->text(), QStringLiteral("Précision souhaitée = %1 donne n = %2 (cible 400).")
                                              .arg(QString::fromStdString(layer.answer.text))
                                              .arg(*layer.answer.result));

        // A target out of reach: the layer's reason.
        d.SolveTarget()->setText("0.5");
        d.SolveButton()->click();
        const calc::SolveResult unreachable = calc::Solve(s.last.calculation, Request("sampleSize1", false, 0.5));
        QVERIFY(unreachable.status != calc::SolveStatus::Solved);
        QCOMPARE(int(d.Solved()->status), int(unreachable.status));
        QCOMPARE(d.SolveAnswer()->text(),
                 QStringLiteral("Pas de solution : la cible n = 0.5 est hors d'atteinte (Précision souhaitée = %1 "
                                "donne n = %2 ; Précision souhaitée = %3 donne n = %4).")
                     .arg(QString::fromStdString(unreachable.low.text))
                     .arg(Number(*unreachable.low.result))
                     .arg(QString::fromStdString(unreachable.high.text))
                     .arg(Number(*unreachable.high.result)));

        // The adjusted count as target.
        d.AdjustmentBox()->setChecked(true);
        d.DesignEffect()->setText("2");
        const int adjustedIndex = d.SolveResult()->findData(QStringLiteral("adjusted.sampleSize1"));
        QVERIFY(adjustedIndex >= 0);
        d.SolveResult()->setCurrentIndex(adjustedIndex);
        d.SolveTarget()->setText("800");
        d.SolveButton()->click();
        calc::Adjustment deff2;
        deff2.designEffect = 2;
        const calc::SolveResult adjusted =
            calc::Solve(s.last.calculation, Request("sampleSize1", true, 800), deff2);
        QCOMPARE(d.Solved()->answer.text, adjusted.answer.text);
    }

    void cleanup() { app::SetProgramLanguage(ui::French); }

    // What the calculation layer refuses, and why a search has no answer,
    // said in the interface language with the fields' labels, never an
    // internal name or a command-line option.
    void refusalsAreSaidInTheInterfaceLanguage()
    {
        // Every message below is checked in English.
        QVERIFY(app::SetProgramLanguage(ui::English));
        // The lambda of the no-effect row writes this string by reference. It outlives the table
        // of rows.
        std::string noEffect; // the tested proportion, as the page holds it
        const struct {
            const char* what;
            int button; // of the group of page 1
            std::function<void(app::LastCalculation&)> change;
            Provoke provoke;
            std::function<QString(const app::LastCalculation&)> expected;
        } rows[] = {
            {"zero step", 1764, nullptr, [](auto& d) { return VaryRange(d, "0.01", "0.05", "0"); },
             [](auto&) { return QStringLiteral("Scenario refused: the step cannot be 0"); }},
            {"step the wrong way", 1764, nullptr, [](auto& d) { return VaryRange(d, "0.05", "0.01", "0.01"); },
             [](auto&) {
                 return QStringLiteral("Scenario refused: to go from 0.05 to 0.01, the step must be negative");
             }},
            {"empty list item", 1764, nullptr, [](auto& d) { return VaryList(d, "precision1", "0.01;;0.03"); },
             [](auto&) {
                 return QStringLiteral("Scenario refused: the list for “Desired precision” has an empty value: "
                                       "“0.01;;0.03”");
             }},
            {"digits only", 1764, nullptr, [](auto& d) { return VaryList(d, "populationSize", "5000;12a"); },
             [](auto&) {
                 return QStringLiteral("Scenario refused: “Population size” accepts digits only, not “12a”");
             }},
            {"a range end that is no number", 1764, nullptr, [](auto& d) { return VaryRange(d, "0.01", "x", "0.01"); },
             [](auto&) { return QStringLiteral("Scenario refused: the end of the range is not a number: “x”"); }},
            {"too many points", 1764, nullptr,
             [](auto& d) {
                 // 51 second values times 200 range values from 0.001 to 0.2 gives 10200 points,
                 // more than the limit of 10000.
                 QStringList second;
                 for (int i = 1; i <= 51; ++i) {
                     second << QString::number(i / 100.0);
                 }
                 d.SetSecond("proportion1");
                 d.SecondList()->setText(second.join(QLatin1Char(';')));
                 return VaryRange(d, "0.001", "0.2", "0.001");
             },
             [](auto&) { return QStringLiteral("Scenario refused: a scenario has at most 10000 points"); }},
            {"the same input twice", 1764, nullptr,
             [](auto& d) {
                 d.SetSecond("precision1");
                 return VaryRange(d, "0.01", "0.05", "0.01");
             },
             [](auto&) {
                 return QStringLiteral("Scenario refused: the same input, “Desired precision”, is chosen twice");
             }},
            {"an effect at no effect", 1767,
             [&](app::LastCalculation& last) {
                 // Sets the expected proportion to the tested one, so the search starts at no
                 // effect.
                 noEffect = *last.outcome.Field("testedProportion2");
                 last.calculation.settings.push_back({"estimatedProportion2", noEffect});
             },
             [](auto& d) { return SolveFor(d, "estimatedProportion2", "100"); },
             [](auto&) {
                 return QStringLiteral("Solving refused: “Expected proportion” is at no effect (the value of "
                                       "“Proportion to test”): give it a value above or below, on the side to search");
             }},
            {"a target out of reach", 1764, nullptr, [](auto& d) { return SolveFor(d, "precision1", "0.5"); },
             [](const app::LastCalculation& last) {
                 const calc::SolveResult layer = calc::Solve(last.calculation, Request("sampleSize1", false, 0.5));
                 return QStringLiteral("No solution: the target n = 0.5 is out of reach (Desired precision = %1 gives "
                                       "n = %2; Desired precision = %3 gives n = %4).")
                     .arg(QString::fromStdString(layer.low.text))
                     .arg(Number(*layer.low.result))
                     .arg(QString::fromStdString(layer.high.text))
                     .arg(Number(*layer.high.result));
             }},
            {"a result that turns back", 1764, nullptr, [](auto& d) { return SolveFor(d, "proportion1", "400"); },
             [](const app::LastCalculation& last) {
                 calc::SolveRequest request = Request("sampleSize1", false, 400);
                 request.input = "proportion1";
                 const calc::SolveResult layer = calc::Solve(last.calculation, request);
                 return QStringLiteral("No solution: n does not move in one direction with Expected proportion "
                                       "(Expected proportion = %1 gives n = %2; Expected proportion = %3 gives n = %4; "
                                       "Expected proportion = %5 gives n = %6).")
                     .arg(QString::fromStdString(layer.low.text))
                     .arg(Number(*layer.low.result))
                     .arg(QString::fromStdString(layer.breaking.text))
                     .arg(Number(*layer.breaking.result))
                     .arg(QString::fromStdString(layer.high.text))
                     .arg(Number(*layer.high.result));
             }},
            {"a refused design effect", 1764, nullptr,
             [](auto& d) {
                 d.AdjustmentBox()->setChecked(true);
                 d.DesignEffect()->setText("0.5");
                 return d.AdjustmentText();
             },
             [](auto&) { return QStringLiteral("Adjustment refused: the design effect must be at least 1"); }},
        };
        // Each row gets a new sheet. Page 1 is computed with fields 1084 and 1085 typed, then the
        // row's change edits that copy before the dialog is built.
        for (const auto& row : rows) {
            ShownSheet s;
            app::LastCalculation last =
                LastOf(s, row.button, {{1084, QStringLiteral("0.3")}, {1085, QStringLiteral("0.4")}});
            if (row.change) {
                row.change(last);
            }
            app::ScenarioDialog d(last, std::nullopt);
            const QString text = row.provoke(d)->text();
            // The refusal must match word for word and must name no internal field or option.
            QVERIFY2(text == row.expected(last), qPrintable(QStringLiteral("%1: %2").arg(row.what, text)));
            QVERIFY2(InternalNameIn(*last.page, text).isEmpty(),
                     qPrintable(QStringLiteral("%1: %2").arg(row.what, text)));
        }
    }

    void refusalsAreSaidInFrenchByDefault()
    {
        ShownSheet s;
        const app::LastCalculation last = LastOf(s, 1764);
        app::ScenarioDialog d(last, std::nullopt);
        // After cleanup the language is French, so the same refusals appear in French with
        // guillemets.
        QCOMPARE(VaryList(d, "precision1", "0.01;;0.03")->text(),
                 QStringLiteral("Scénario refusé : la liste de « Précision souhaitée » a une valeur vide : "
                                "« 0.01;;0.03 »"));
        QCOMPARE(VaryRange(d, "0.05", "0.01", "0.01")->text(),
                 QStringLiteral("Scénario refusé : pour aller de 0.05 à 0.01, le pas doit être négatif"));
    }

    // The bar and the dialog name the page and the group as its tab and frame
    // do, in the interface language.
    void theBarAndTheDialogNameTheGroupInTheInterfaceLanguage()
    {
        const struct {
            std::int32_t language;
            QString group;
        } rows[] = {
            {ui::French, kProportionGroup1},
            {ui::Spanish, QStringLiteral("Proporción (porcentaje) · 1. Para estimar una proporción en una población · ")},
            {ui::English, QStringLiteral("Proportion (percentage) · 1. To estimate a proportion in a population · ")},
        };
        for (const auto& row : rows) {
            // The language is set before the sheet is built, so tabs, bar and dialog are all
            // created in it.
            QVERIFY(app::SetProgramLanguage(row.language));
            ShownSheet s;
            const app::LastCalculation last = LastOf(s, 1764);
            const QString summary = s.sheet->LastBar()->Summary()->text();
            QVERIFY2(summary.startsWith(row.group), qPrintable(summary));
            const app::ScenarioDialog d(last, std::nullopt);
            // The window title ends with the group text without its trailing " · ".
            QVERIFY2(d.windowTitle().endsWith(row.group.chopped(3)), qPrintable(d.windowTitle()));
        }
        // A language chosen while the bar shows a calculation: the bar follows.
        QVERIFY(app::SetProgramLanguage(ui::French));
        ShownSheet s;
        LastOf(s, 1764);
        // The language is changed while a calculation is shown. QTRY waits until the bar's summary
        // is rewritten.
        QVERIFY(app::SetProgramLanguage(ui::English));
        app::LastCalculationBar* bar = s.sheet->LastBar();
        QTRY_VERIFY2(bar->Summary()->text().startsWith(rows[2].group), qPrintable(bar->Summary()->text()));
        // The button shows the translation of the French source text. The next check makes sure a
        // translation was actually used.
        QCOMPARE(bar->ScenariosButton()->text(), QCoreApplication::translate("dornavo::app::LastCalculationBar", "Scé&narios…"));
        QVERIFY(!bar->ScenariosButton()->text().contains(QStringLiteral("Scé")));
    }

    // The lists separate values with ";" in every language; a comma inside a
    // value is a decimal comma in French and Spanish, refused in English with
    // the message that asks for a point. The adjustment's fields read alike.
    void decimalCommaInTheDialogsLists()
    {
        const struct {
            ui::MessageLanguage language;
            bool comma;
        } rows[] = {{ui::French, true}, {ui::Spanish, true}, {ui::English, false}};
        for (const auto& row : rows) {
            QVERIFY(app::SetProgramLanguage(row.language));
            Group1Scenario s;
            app::ScenarioDialog& d = *s.dialog;
            // Mixes decimal commas and a point, with spaces around values. Only ';' separates
            // values.
            VaryList(d, "precision1", "0,02; 0.03 ;0,04");
            if (row.comma) {
                QCOMPARE(d.Model()->rowCount(), 3);
                QCOMPARE(RowsOf(*d.Model()), RowsOf(s.LayerPoints({"precision1=0.02,0.03,0.04"})));
                // A range's ends and step as well.
                VaryRange(d, "0,01", "0,05", "0,01");
                QCOMPARE(RowsOf(*d.Model()), RowsOf(s.LayerPoints({"precision1=0.01:0.05:0.01"})));
                // Two commas in one value are no number: refused, never read
                // as two values.
                QCOMPARE(VaryList(d, "precision1", "0,02,0,03")->text(),
                         QCoreApplication::translate("dornavo::app::ScenarioDialog", "Scénario refusé : %1")
                             .arg(QCoreApplication::translate("dornavo::app::ScenarioDialog", "« %1 » : %2")
                                      .arg(QStringLiteral("0,02,0,03"),
                                           QString::fromStdString(ui::MessageText(ui::MessageKey::WARN_ENTER_NUMBER)))));
                QCOMPARE(d.Model()->rowCount(), 0);
            } else {
                // In English the first value, "0,02", is refused, so no row is made.
                QCOMPARE(d.Model()->rowCount(), 0);
                QCOMPARE(d.Status()->text(),
                         QStringLiteral("Scenario refused: \"0,02\": Enter a number with a point as the decimal "
                                        "separator (0.3, not 0,3)."));
                VaryList(d, "precision1", "0.02; 0.03");
                QCOMPARE(d.Model()->rowCount(), 2);
            }
            // The suggested second list is written with ";".
            d.SetSecond("proportion1");
            QVERIFY2(d.SecondList()->text().contains(QLatin1Char(';')), qPrintable(d.SecondList()->text()));
            QVERIFY(!d.SecondList()->text().contains(QLatin1Char(',')));

            d.AdjustmentBox()->setChecked(true);
            d.DesignEffectChoice()->setChecked(true);
            // The adjustment fields follow the same decimal rule as the lists.
            d.DesignEffect()->setText(QStringLiteral("1,5"));
            d.Nonresponse()->setText(QStringLiteral("0,2"));
            QCOMPARE(d.Adjustment().has_value(), row.comma);
            if (row.comma) {
                QCOMPARE(d.Adjustment()->designEffect, 1.5);
                QCOMPARE(d.Adjustment()->nonresponse, 0.2);
            } else {
                QVERIFY2(d.AdjustmentText()->text().contains(
                             QStringLiteral("Enter a number with a point as the decimal separator")),
                         qPrintable(d.AdjustmentText()->text()));
            }
        }
    }

    // Each result named so that a user tells it from the group's others, with
    // the words the form shows beside its field, in the interface language;
    // the adjusted counts too; the page's caption said once.
    void resultsAreToldApartInTheInterfaceLanguage()
    {
        // Exposure proportions for pages 3 and 4. counts fills four fields of page 6 with 10.
        const std::vector<std::pair<int, QString>> exposures{{1070, "0.3"}, {1071, "0.2"}};
        const std::vector<std::pair<int, QString>> counts{{1070, "10"}, {1071, "10"}, {1076, "10"}, {1077, "10"}};
        const struct {
            std::int32_t language;
            int page;
            int button;
            std::vector<std::pair<int, QString>> typed;
            QStringList labels;   // the results', in the page's order
            QString start;        // of the bar, before the results; empty: not checked
            QString adjustedWord; // before the adjusted counts
        } rows[] = {
            {ui::French, 3, 1764, exposures, {"n (cas)", "n (témoins)"}, {}, "ajusté : "},
            {ui::English, 3, 1764, exposures, {"n (cases)", "n (controls)"}, {}, "adjusted: "},
            {ui::Spanish, 3, 1764, exposures, {"n (casos)", "n (controles)"}, {}, "ajustado: "},
            {ui::English, 4, 1764, {{1070, "0.3"}, {1071, "0.2"}}, {"n (exposed)", "n (unexposed)"}, {}, "adjusted: "},
            {ui::French, 1, 1765, {}, {"n (pop. 1)", "n (pop. 2)"}, {}, "ajusté : "},
            {ui::Spanish, 1, 1765, {}, {"n (pobl. 1)", "n (pobl. 2)"}, {}, "ajustado: "},
            {ui::French, 6, 1764, counts, {"Chi-square", "p-value", "degrés de liberté"}, "Chi-Square · ", {}},
            {ui::English, 6, 1764, counts, {"Chi-square", "p-value", "degrees of freedom"}, "Chi-Square · ", {}},
            {ui::Spanish, 6, 1764, counts, {"Chi cuadrado", "Valor p", "grados de libertad"}, "Chi cuadrado · ", {}},
        };
        for (const auto& row : rows) {
            QVERIFY(app::SetProgramLanguage(row.language));
            ShownSheet s;
            QWidget* form = s.Open(row.page);
            for (const auto& [id, text] : row.typed) {
                Type(form, id, text);
            }
            QTest::mouseClick(ControlOf<QPushButton>(form, row.button), Qt::LeftButton);
            app::LastCalculationBar* bar = s.sheet->LastBar();
            QVERIFY(bar->Last().has_value());
            const calc::Outcome& outcome = bar->Last()->outcome;
            const QString what = QStringLiteral("page %1, button %2, language %3: ")
                                     .arg(row.page).arg(row.button).arg(row.language);
            // The page must give exactly one result per expected label.
            QCOMPARE(int(outcome.results.size()), int(row.labels.size()));
            QStringList results;
            for (std::size_t i = 0; i < outcome.results.size(); ++i) {
                results << row.labels[int(i)] + QStringLiteral(" = ") + QString::fromStdString(outcome.results[i].text);
            }
            const QString summary = bar->Summary()->text();
            // The summary ends with each result as label = text, joined by commas.
            QVERIFY2(summary.endsWith(QStringLiteral(" · ") + results.join(QStringLiteral(", "))),
                     qPrintable(what + summary));
            // The full summary is checked only for the rows that give a start.
            if (!row.start.isEmpty()) {
                QCOMPARE(summary, row.start + results.join(QStringLiteral(", ")));
            }
            // Balanced parentheses show that no label such as "n (cas)" was cut short.
            QVERIFY2(summary.count(QLatin1Char('(')) == summary.count(QLatin1Char(')')), qPrintable(what + summary));

            // The dialog offers each result under that name.
            app::ScenarioDialog d(*bar->Last(), std::nullopt);
            QStringList offered;
            for (int i = 0; i < d.ChartResult()->count(); ++i) {
                offered << d.ChartResult()->itemText(i);
            }
            QCOMPARE(offered, row.labels);
            const QAbstractItemModel& table = *d.Model();
            for (int c = 0; c < row.labels.size(); ++c) {
                // Results sit just before the final Message column. For example, with four columns
                // and two labels, the first label is checked at column 1.
                QCOMPARE(table.headerData(table.columnCount() - 1 - row.labels.size() + c, Qt::Horizontal).toString(),
                         row.labels[c]);
            }

            // Rows with no adjusted word, such as the chi-square rows, have no counts to adjust.
            if (row.adjustedWord.isEmpty()) {
                continue;
            }
            calc::Adjustment deff2;
            deff2.designEffect = 2;
            // With a design effect of 2, each result's count is adjusted through the layer and
            // must follow the adjusted word.
            bar->SetAdjustment(deff2);
            QStringList adjusted;
            for (std::size_t i = 0; i < outcome.results.size(); ++i) {
                const std::int64_t n = *calc::CountOf(outcome, outcome.results[i].name);
                adjusted << row.labels[int(i)] + QStringLiteral(" = ") + QString::number(*calc::AdjustedCount(n, deff2));
            }
            QVERIFY2(bar->Summary()->text().endsWith(QStringLiteral(" · ") + row.adjustedWord +
                                                     adjusted.join(QStringLiteral(", "))),
                     qPrintable(what + bar->Summary()->text()));
        }
    }

    // Alt and a letter reach one control of the dialog, and one of the bar,
    // in every language.
    void mnemonicsAreUniqueInEveryLanguage()
    {
        for (const std::int32_t language : {ui::French, ui::Spanish, ui::English}) {
            QVERIFY(app::SetProgramLanguage(language));
            ShownSheet s;
            const app::LastCalculation last = LastOf(s, 1764);
            // Built with an adjustment value, where the other tests pass std::nullopt.
            app::ScenarioDialog d(last, calc::Adjustment{});
            // Showing makes the controls visible. Otherwise MnemonicsUnder would skip every one of
            // them.
            d.show();
            const QMap<QString, QStringList> dialog = MnemonicsUnder(&d);
            QVERIFY2(Clashes(dialog).isEmpty(), qPrintable(Clashes(dialog).join(QStringLiteral("; "))));
            // At least 15 distinct letters must be found in the dialog, and exactly 4 in the bar.
            QVERIFY2(dialog.size() >= 15, qPrintable(QStringList(dialog.keys()).join(' ')));
            const QMap<QString, QStringList> bar = MnemonicsUnder(s.sheet->LastBar());
            QCOMPARE(bar.size(), 4);
            QVERIFY2(Clashes(bar).isEmpty(), qPrintable(Clashes(bar).join(QStringLiteral("; "))));
        }
    }

    // A solve answer is taken away as soon as what it answered changes.
    void aSolveAnswerGoesWhenItsQuestionChanges()
    {
        const struct {
            const char* what;
            std::function<void(app::ScenarioDialog&)> change;
        } rows[] = {
            {"input to find", [](auto& d) { d.SolveInput()->setCurrentIndex(d.SolveInput()->findData("proportion1")); }},
            {"target", [](auto& d) { d.SolveTarget()->setText("500"); }},
            {"result", [](auto& d) {
                 d.SolveResult()->setCurrentIndex(d.SolveResult()->findData("adjusted.sampleSize1"));
             }},
            {"design effect", [](auto& d) { d.DesignEffect()->setText("3"); }},
            {"adjustment off", [](auto& d) { d.AdjustmentBox()->setChecked(false); }},
        };
        for (const auto& row : rows) {
            ShownSheet s;
            calc::Adjustment deff2;
            deff2.designEffect = 2;
            // Built with a design effect of 2, so the adjusted result and the design effect field
            // are available to change.
            app::ScenarioDialog d(LastOf(s, 1764), deff2);
            SolveFor(d, "precision1", "400");
            QVERIFY2(d.Solved().has_value(), row.what);
            QVERIFY2(!d.SolveAnswer()->text().isEmpty(), row.what);
            row.change(d);
            // Each change must drop both the kept answer and its text.
            QVERIFY2(!d.Solved().has_value(), row.what);
            QVERIFY2(d.SolveAnswer()->text().isEmpty(),
                     qPrintable(QStringLiteral("%1: %2").arg(row.what, d.SolveAnswer()->text())));
            // Asked again, answered again.
            d.SolveButton()->click();
            QVERIFY2(!d.SolveAnswer()->text().isEmpty(), row.what);
        }
    }

    void enterOnTheBarOpensTheScenariosAndEscapeClosesThem()
    {
        ShownSheet s;
        QWidget* form = s.Open(1);
        QTest::mouseClick(ControlOf<QPushButton>(form, 1764), Qt::LeftButton);
        QPushButton* scenarios = s.sheet->LastBar()->ScenariosButton();
        // The button takes focus, so Return presses it and opens the dialog.
        scenarios->setFocus();
        QString title;
        guitest::WhenModal([](QWidget* w) { return qobject_cast<app::ScenarioDialog*>(w) != nullptr; },
                           [&](QWidget* w) {
                               title = w->windowTitle();
                               QTest::keyClick(w, Qt::Key_Escape);
                           });
        QTest::keyClick(scenarios, Qt::Key_Return);
        // The title is "Scénarios : " followed by the group text without its trailing " · ".
        QCOMPARE(title, QStringLiteral("Scénarios : Proportion (pourcentage) · 1. Pour évaluer une proportion dans une "
                                       "population"));
        QVERIFY(s.sheet->isVisible());
        // The sheet is active again: its mnemonics answer at once.
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(s.sheet.get()));
    }

    void theBarsReportIsTheReportOfTheLastCalculation()
    {
        ShownSheet s;
        // Without a calculation there is nothing to report.
        QVERIFY(!s.sheet->LastBar()->ReportButton()->isEnabled());
        QWidget* form = s.Open(1);
        Type(form, 1070, "0.3");
        Type(form, 1071, "0.05");
        QTest::mouseClick(ControlOf<QPushButton>(form, 1764), Qt::LeftButton);
        const QString n = TextOf(form, 1073);
        QPushButton* report = s.sheet->LastBar()->ReportButton();
        QVERIFY(report->isEnabled());
        QString text;
        guitest::WhenModal([](QWidget* w) { return qobject_cast<app::ReportDialog*>(w) != nullptr; },
                           [&](QWidget* w) {
                               text = qobject_cast<app::ReportDialog*>(w)->PlainText();
                               QTest::keyClick(w, Qt::Key_Escape);
                           });
        report->setFocus();
        QTest::keyClick(report, Qt::Key_Return);
        // The paragraph of the group that computed, with the page's number.
        QVERIFY2(text.contains(QString::fromUtf8("30\u00a0%")), qPrintable(text));
        // The report's sample size is the count the page wrote in its result field.
        QVERIFY2(text.contains(QStringLiteral("échantillon de %1 sujets").arg(n)), qPrintable(text));
        QVERIFY(s.sheet->isVisible());
    }
};

DORNAVO_GUI_TEST_MAIN(ScenariosTest)
#include "test_gui_scenarios.moc"
