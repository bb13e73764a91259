/*
 * Reruns the last calculation over a range or list of values of one input, optionally crossed with
 * a list of a second input, and shows the points in a sortable table beside a chart; a solve box
 * looks for the input value that gives a target result, and buttons copy the table or save it as
 * CSV or the chart as PNG or SVG. Every edit goes through ScheduleRecompute, which posts a single
 * deferred Recompute. Recompute turns the typed values into the calculation layer's text, parses
 * the variations, runs the scenario and fills m_variations and m_points, which the table,
 * RedrawChart and FixedInputs then read. A refused scenario leaves both empty and clears the table
 * and chart. Editing the adjustment refills both result lists, drops any solved answer and
 * schedules a recompute.
 */
#include "app/scenarios/ScenarioDialog.h"

#include <cmath>
#include <sstream>

#include <QAction>
#include <QButtonGroup>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include "app/FileSaving.h"
#include "app/scenarios/AdjustmentFields.h"
#include "app/scenarios/ScenarioChart.h"
#include "app/scenarios/ScenarioMessages.h"
#include "app/scenarios/ScenarioTableModel.h"
#include "ui/core/Messages.h"
#include "calc/NumberText.h"

namespace dornavo::app {

namespace {

// Four significant digits: values that read well in a prefilled field.
double Rounded(double x)
{
    // Rounds through text to four significant digits: 0.123456 gives "0.1235", so 0.1235; 12345.6
    // gives "1.235e+04", so 12350.
    return QString::number(x, 'g', 4).toDouble();
}

std::string Text(double x)
{
    return calc::NumberText(x);
}

// Values around the current one within the accepted range: half and one and a
// half times it, or halfway to a bound the range stops at.
struct Around {
    // When AroundValue returns a pair, low is always strictly below high; it refuses any other
    // pair.
    double low = 0;
    double high = 0;
};

// The value of no effect of an effect input in a calculation; none for
// another input, or when the field that holds it is no number.
std::optional<double> NoEffectOf(const ui::GroupInput& input, const calc::Outcome& outcome)
{
    // Only an effect input has a value of no effect; any other kind gets none.
    if (input.kind != ui::InputKind::Effect) {
        return std::nullopt;
    }
    // With no field named, the input's own fixed noEffectValue is used; otherwise the value is
    // read from another field of the outcome.
    if (input.noEffectField.empty()) {
        return input.noEffectValue;
    }
    // Field gives nullptr when the outcome lacks the field, and the result is then none, as it is
    // for text that is not a finite number.
    const std::string* other = outcome.Field(input.noEffectField);
    return other != nullptr ? calc::ParseFiniteNumber(*other) : std::nullopt;
}

// An effect's range stays on the side of no effect its value is on: a bound
// that would reach or cross it comes halfway from the value to it.
std::optional<Around> AroundValue(const ui::GroupInput& input, const std::string& current,
                                  const std::optional<double>& noEffect);

// Looks up the no-effect value from the calculation's outcome, then applies the range rules below.
std::optional<Around> AroundValue(const ui::GroupInput& input, const std::string& current,
                                  const calc::Outcome& outcome)
{
    return AroundValue(input, current, NoEffectOf(input, outcome));
}

std::optional<Around> AroundValue(const ui::GroupInput& input, const std::string& current,
                                  const std::optional<double>& noEffect)
{
    // A setting gets no range, so the dialog offers it as a list of values.
    if (input.kind == ui::InputKind::Setting) {
        return std::nullopt;
    }
    const std::optional<double> value = calc::ParseFiniteNumber(current);
    // Zero is refused because half and one and a half times zero are both zero. Text that is not a
    // number, or a value outside the input's range, is refused too.
    if (!value || *value == 0 || !input.range.Contains(*value)) {
        return std::nullopt;
    }
    const double v = *value;
    // min and max keep the bounds in order for a negative value: with v = -4, v / 2 = -2 and v *
    // 1.5 = -6, so low = -6 and high = -2. With v = 0.3 they are 0.15 and 0.45.
    double low = Rounded(std::min(v / 2, v * 1.5));
    double high = Rounded(std::max(v / 2, v * 1.5));
    if (!input.range.Contains(low)) {
        // A bound outside the range moves halfway towards a finite end of the range: with range
        // [0, 1] and v = 0.8, high 1.2 becomes 0.8 + 0.2 / 2 = 0.9. Without a finite end, the
        // bound falls back to v itself.
        low = std::isfinite(input.range.low) ? Rounded(v - (v - input.range.low) / 2) : v;
    }
    if (!input.range.Contains(high)) {
        high = std::isfinite(input.range.high) ? Rounded(v + (input.range.high - v) / 2) : v;
    }
    // With a no-effect value of 1 and v = 0.8, high 1.2 would cross it, so it becomes 0.8 + (1 -
    // 0.8) / 2 = 0.9. The range 0.4 to 0.9 then stays below 1. The branch above does the same for
    // low when no effect lies under v.
    if (noEffect && *noEffect < v && low <= *noEffect) {
        low = Rounded(v - (v - *noEffect) / 2);
    }
    if (noEffect && *noEffect > v && high >= *noEffect) {
        high = Rounded(v + (*noEffect - v) / 2);
    }
    // Rounding or a fallback to v can leave a bound outside the range, or make low equal high.
    // Such a pair is refused, and the caller then offers a list.
    if (!input.range.Contains(low) || !input.range.Contains(high) || !(low < high)) {
        return std::nullopt;
    }
    return Around{low, high};
}

// A label of messages that may quote what the user typed (a refused list of
// values, a file's path): a long word in it is cut rather than widening the
// dialog past the screen; it wraps within the width it is given.
void NeverWidens(QLabel* label)
{
    // With an ignored horizontal policy the layout gives the label whatever width it has, and the
    // text's width plays no part; the vertical policy is kept as it was.
    label->setSizePolicy(QSizePolicy::Ignored, label->sizePolicy().verticalPolicy());
    label->setMinimumWidth(1);
}

QString RemoveBlanks(QString text)
{
    // Only plain spaces are removed: "1 000" becomes "1000" and "0, 3" becomes "0,3". Tabs and
    // other blank characters stay.
    text.remove(QLatin1Char(' '));
    return text;
}

} // namespace

// last.page and last.group are dereferenced here and throughout the dialog without a check. The
// session is made from the page of the last calculation and kept for ParseVariation in Recompute.
// Every widget takes the dialog as its Qt parent.
ScenarioDialog::ScenarioDialog(const LastCalculation& last, const std::optional<calc::Adjustment>& adjustment,
                               QWidget* parent)
    : QDialog(parent), m_last(last), m_adjustment(adjustment),
      m_session(std::make_unique<calc::PageSession>(calc::FindPage(last.calculation.page))),
      m_varied(new QComboBox(this)), m_rangeChoice(new QRadioButton(tr("&Plage :"), this)),
      m_listChoice(new QRadioButton(tr("&Liste :"), this)), m_from(new QLineEdit(this)), m_to(new QLineEdit(this)),
      m_step(new QLineEdit(this)), m_list(new QLineEdit(this)), m_second(new QComboBox(this)),
      m_secondList(new QLineEdit(this)), m_chartResult(new QComboBox(this)), m_status(new QLabel(this)),
      m_table(new QTableView(this)), m_model(new ScenarioTableModel(this)), m_sorted(new QSortFilterProxyModel(this)),
      m_chart(new ScenarioChart(this)), m_copy(new QPushButton(tr("Copier le &tableau"), this)),
      m_export(new QPushButton(tr("E&xporter CSV…"), this)),
      m_saveChart(new QPushButton(tr("Enregistrer le &graphique…"), this)),
      m_close(new QPushButton(tr("&Fermer"), this))
{
    setObjectName(QStringLiteral("scenarioDialog"));
    setWindowTitle(tr("Scénarios : %1").arg(CalculationTitle(*last.page, *last.group)));
    setSizeGripEnabled(true);

    // The first entry of the second input has empty data. Recompute reads that as "no second
    // variation", and OnSecondChanged finds no input for it, so it disables the second list.
    m_second->addItem(tr("(aucune)"), QString());
    // Both lists hold every input of the group, settings included. Each item's data is the field
    // name, which SetVaried and SetSecond look up with findData.
    for (const ui::GroupInput& input : last.group->inputs) {
        const QString name = QString::fromStdString(input.field);
        m_varied->addItem(FieldLabel(*last.page, input.field), name);
        m_second->addItem(FieldLabel(*last.page, input.field), name);
    }
    m_from->setObjectName(QStringLiteral("fromEdit"));
    m_to->setObjectName(QStringLiteral("toEdit"));
    m_step->setObjectName(QStringLiteral("stepEdit"));
    m_list->setObjectName(QStringLiteral("listEdit"));
    m_secondList->setObjectName(QStringLiteral("secondListEdit"));
    m_list->setPlaceholderText(tr("valeurs séparées par « ; »"));
    m_secondList->setPlaceholderText(tr("valeurs séparées par « ; »"));
    // How to write a list, in the interface language's numbers.
    auto* listHint = new QLabel(tr("Listes : valeurs séparées par « ; », décimales avec une virgule ou un point "
                                   "(0,3 ; 0,35)."),
                                this);
    listHint->setObjectName(QStringLiteral("listHint"));
    // One line, cut rather than widening the dialog: a wrapping label of no
    // width would ask for many lines.
    NeverWidens(listHint);
    m_status->setObjectName(QStringLiteral("scenarioStatus"));
    m_status->setWordWrap(true);
    NeverWidens(m_status);
    // The status can be selected so that a refusal quoting the user's text can be copied.
    m_status->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* variedLabel = new QLabel(tr("&Entrée à faire varier :"), this);
    variedLabel->setBuddy(m_varied);
    auto* fromLabel = new QLabel(tr("de"), this);
    auto* toLabel = new QLabel(tr("à"), this);
    auto* stepLabel = new QLabel(tr("par pas de"), this);
    auto* secondLabel = new QLabel(tr("&Seconde entrée (une courbe par valeur) :"), this);
    secondLabel->setBuddy(m_second);
    auto* secondListLabel = new QLabel(tr("&Valeurs :"), this);
    secondListLabel->setBuddy(m_secondList);
    auto* chartResultLabel = new QLabel(tr("&Résultat du graphique :"), this);
    chartResultLabel->setBuddy(m_chartResult);

    // Rows: 0 the varied input, 1 the range, 2 the list, 3 the second input and its values, 4 the
    // chart's result. Columns 2, 4 and 6 hold the three range fields and share the spare width.
    auto* grid = new QGridLayout;
    grid->addWidget(variedLabel, 0, 0);
    grid->addWidget(m_varied, 0, 1, 1, 6);
    grid->addWidget(m_rangeChoice, 1, 0);
    grid->addWidget(fromLabel, 1, 1);
    grid->addWidget(m_from, 1, 2);
    grid->addWidget(toLabel, 1, 3);
    grid->addWidget(m_to, 1, 4);
    grid->addWidget(stepLabel, 1, 5);
    grid->addWidget(m_step, 1, 6);
    grid->addWidget(m_listChoice, 2, 0);
    grid->addWidget(m_list, 2, 1, 1, 6);
    grid->addWidget(secondLabel, 3, 0);
    grid->addWidget(m_second, 3, 1, 1, 2);
    grid->addWidget(secondListLabel, 3, 3);
    grid->addWidget(m_secondList, 3, 4, 1, 3);
    grid->addWidget(chartResultLabel, 4, 0);
    grid->addWidget(m_chartResult, 4, 1, 1, 2);
    grid->setColumnStretch(2, 1);
    grid->setColumnStretch(4, 1);
    grid->setColumnStretch(6, 1);

    m_sorted->setSourceModel(m_model);
    // The proxy sorts on the model's kSortRole data rather than on the displayed text.
    m_sorted->setSortRole(ScenarioTableModel::kSortRole);
    m_table->setObjectName(QStringLiteral("scenarioTable"));
    m_table->setModel(m_sorted);
    // Enabling sorting sorts at once by the indicator's column. An indicator of -1 keeps the rows
    // in computed order until a header is clicked.
    m_table->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    m_table->setSortingEnabled(true);
    m_table->verticalHeader()->setVisible(false);
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 6);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->horizontalHeader()->setStretchLastSection(true);
    // With a widget shortcut, Ctrl+C copies the table only while the table has focus, so copying
    // in a line edit is left alone.
    auto* copyAction = new QAction(m_table);
    copyAction->setShortcut(QKeySequence::Copy);
    copyAction->setShortcutContext(Qt::WidgetShortcut);
    m_table->addAction(copyAction);
    connect(copyAction, &QAction::triggered, this, &ScenarioDialog::CopyTable);

    // No button is the default: QDialog would otherwise press one on Enter, and keyPressEvent
    // handles Enter itself.
    for (QPushButton* button : {m_copy, m_export, m_saveChart, m_close}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    m_export->setObjectName(QStringLiteral("exportCsvButton"));
    m_saveChart->setObjectName(QStringLiteral("saveChartButton"));
    // Shows the outcome of the last save, success or failure; a failure also opens a warning box.
    m_saveStatus = new QLabel(this);
    m_saveStatus->setObjectName(QStringLiteral("saveStatus"));
    m_saveStatus->setWordWrap(true);
    NeverWidens(m_saveStatus);
    m_saveStatus->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_copy);
    buttons->addWidget(m_export);
    buttons->addWidget(m_saveChart);
    // Stretch 1 lets the save status fill the space between the save buttons and Close.
    buttons->addWidget(m_saveStatus, 1);
    buttons->addWidget(m_close);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(listHint);
    layout->addLayout(BuildAdjustmentAndSolve());
    layout->addWidget(m_status);
    // Table on the left and chart on the right, with equal stretch; neither can be collapsed to
    // nothing.
    auto* split = new QSplitter(Qt::Horizontal, this);
    split->setChildrenCollapsible(false);
    split->addWidget(m_table);
    split->addWidget(m_chart);
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 1);
    layout->addWidget(split, 1);
    layout->addLayout(buttons);

    connect(m_copy, &QPushButton::clicked, this, &ScenarioDialog::CopyTable);
    connect(m_export, &QPushButton::clicked, this, &ScenarioDialog::ChooseAndExportCsv);
    connect(m_saveChart, &QPushButton::clicked, this, &ScenarioDialog::ChooseAndSaveChart);
    connect(m_close, &QPushButton::clicked, this, &QDialog::reject);
    // A new chart result only redraws the current points, while a new varied or second input
    // prefills its fields and schedules a recompute.
    connect(m_chartResult, &QComboBox::currentIndexChanged, this, &ScenarioDialog::RedrawChart);
    connect(m_varied, &QComboBox::currentIndexChanged, this, &ScenarioDialog::OnVariedChanged);
    connect(m_second, &QComboBox::currentIndexChanged, this, &ScenarioDialog::OnSecondChanged);
    // Each keystroke in any value field schedules a recompute, so the table follows the typing.
    for (QLineEdit* edit : {m_from, m_to, m_step, m_list, m_secondList}) {
        connect(edit, &QLineEdit::textChanged, this, &ScenarioDialog::ScheduleRecompute);
    }
    // "Plage" and "Liste" are exclusive between themselves only: their own
    // group, apart from the adjustment's radio buttons, so that choosing the
    // one already chosen changes nothing.
    auto* ways = new QButtonGroup(this);
    ways->setExclusive(true);
    ways->addButton(m_rangeChoice);
    ways->addButton(m_listChoice);
    // clicked, not toggled, moves the focus: the radio button's shortcut takes the user straight
    // to the first field of the chosen way.
    connect(m_rangeChoice, &QRadioButton::clicked, m_from, [this] { m_from->setFocus(Qt::ShortcutFocusReason); });
    connect(m_listChoice, &QRadioButton::clicked, m_list, [this] { m_list->setFocus(Qt::ShortcutFocusReason); });
    // The group is exclusive, so the list is chosen exactly when the range is not. This single
    // handler, called on both true and false, enables one set of fields and disables the other.
    connect(m_rangeChoice, &QRadioButton::toggled, this, [this](bool range) {
        for (QLineEdit* edit : {m_from, m_to, m_step}) {
            edit->setEnabled(range);
        }
        m_list->setEnabled(!range);
        ScheduleRecompute();
    });

    // The first continuous input of the group is varied first.
    int first = 0;
    // If every input is a setting, the first stays 0 and the first input is varied, as a list.
    for (std::size_t i = 0; i < last.group->inputs.size(); ++i) {
        if (last.group->inputs[i].kind != ui::InputKind::Setting) {
            first = static_cast<int>(i);
            break;
        }
    }
    // setCurrentIndex emits currentIndexChanged only when the index changes, so the calls below
    // run the prefills for index 0 as well.
    m_varied->setCurrentIndex(first);
    // The adjustment is read first, because both result lists depend on it. Then the fields are
    // prefilled. Recompute runs at once, so the table and chart are full before the dialog shows;
    // the calls above have already posted a deferred Recompute, which runs again once the event
    // loop starts.
    OnAdjustmentEdited();
    OnVariedChanged();
    OnSecondChanged();
    Recompute();

    // The default size shrinks to fit the primary screen's available area, less a margin of 40 by
    // 80 pixels.
    QSize size(1180, 680);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        size = size.boundedTo(screen->availableGeometry().size() - QSize(40, 80));
    }
    resize(size);
    m_varied->setFocus();
}

ScenarioDialog::~ScenarioDialog() = default;

QLayout* ScenarioDialog::BuildAdjustmentAndSolve()
{
    // The adjustment box starts from the dialog's initial adjustment; each of its edits goes to
    // OnAdjustmentEdited.
    m_adjustBox = new AdjustmentFields(m_last, m_adjustment, this);
    connect(m_adjustBox, &AdjustmentFields::Edited, this, &ScenarioDialog::OnAdjustmentEdited);

    auto* solveBox = new QGroupBox(tr("Résoudre"), this);
    solveBox->setObjectName(QStringLiteral("solveBox"));
    m_solveInput = new QComboBox(solveBox);
    m_solveResult = new QComboBox(solveBox);
    m_solveTarget = new QLineEdit(solveBox);
    m_solveButton = new QPushButton(tr("Réso&udre"), solveBox);
    m_solveButton->setAutoDefault(false);
    m_solveAnswer = new QLabel(solveBox);
    m_solveAnswer->setObjectName(QStringLiteral("solveAnswer"));
    m_solveAnswer->setWordWrap(true);
    NeverWidens(m_solveAnswer);
    m_solveAnswer->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Only inputs that are not settings can be solved for; with none, the whole solve box is
    // disabled.
    for (const ui::GroupInput& input : m_last.group->inputs) {
        if (input.kind != ui::InputKind::Setting) {
            m_solveInput->addItem(FieldLabel(*m_last.page, input.field), QString::fromStdString(input.field));
        }
    }
    auto* inputLabel = new QLabel(tr("Entrée à &chercher :"), solveBox);
    inputLabel->setBuddy(m_solveInput);
    auto* resultLabel = new QLabel(tr("pour que"), solveBox);
    resultLabel->setBuddy(m_solveResult);
    auto* targetLabel = new QLabel(tr("vaille (ci&ble) :"), solveBox);
    targetLabel->setBuddy(m_solveTarget);
    auto* solve = new QGridLayout(solveBox);
    solve->addWidget(inputLabel, 0, 0);
    solve->addWidget(m_solveInput, 0, 1, 1, 3);
    solve->addWidget(resultLabel, 1, 0);
    solve->addWidget(m_solveResult, 1, 1);
    solve->addWidget(targetLabel, 1, 2);
    solve->addWidget(m_solveTarget, 1, 3);
    solve->addWidget(m_solveButton, 1, 4);
    solve->addWidget(m_solveAnswer, 2, 0, 1, 5);
    solve->setColumnStretch(1, 1);
    solve->setColumnStretch(3, 1);
    solveBox->setEnabled(m_solveInput->count() > 0);
    connect(m_solveButton, &QPushButton::clicked, this, &ScenarioDialog::Solve);
    // Both slots hang on the same signal and Qt calls them in connection order: the target is
    // refilled first, then the old answer is cleared.
    connect(m_solveResult, &QComboBox::currentIndexChanged, this, &ScenarioDialog::OnSolveResultChosen);
    // An answer stays only while the question it answers does.
    connect(m_solveInput, &QComboBox::currentIndexChanged, this, &ScenarioDialog::ClearSolved);
    connect(m_solveResult, &QComboBox::currentIndexChanged, this, &ScenarioDialog::ClearSolved);
    connect(m_solveTarget, &QLineEdit::textChanged, this, &ScenarioDialog::ClearSolved);

    auto* row = new QHBoxLayout;
    row->addWidget(m_adjustBox, 1);
    row->addWidget(solveBox, 1);
    return row;
}

void ScenarioDialog::FillSolveResults()
{
    // The chosen result is remembered by its data, so the choice survives a refill wherever the
    // result still exists.
    const QString chosen = m_solveResult->currentData().toString();
    int index = -1;
    {
        // Signals are blocked so that clearing and adding items neither refills the target nor
        // clears the answer once per item.
        const QSignalBlocker block(m_solveResult);
        m_solveResult->clear();
        for (const ui::GroupResult& result : m_last.group->results) {
            // Only count results can be solved for. With an adjustment, each is followed by its
            // adjusted form, whose data carries the "adjusted." prefix.
            if (!result.count) {
                continue;
            }
            const QString label = ResultLabel(*m_last.page, result.field);
            m_solveResult->addItem(label, QString::fromStdString(result.field));
            if (m_adjustment) {
                m_solveResult->addItem(tr("%1 ajusté").arg(label),
                                       QStringLiteral("adjusted.") + QString::fromStdString(result.field));
            }
        }
        index = m_solveResult->findData(chosen);
        m_solveResult->setCurrentIndex(index >= 0 ? index : 0);
    }
    // The chosen result is gone, for example an adjusted entry after the adjustment was removed,
    // or this is the first fill with nothing chosen. The blocked signal did not fire, so the
    // target is refilled here. When the result is found, a typed target is kept.
    if (index < 0) {
        OnSolveResultChosen(); // another result: its target starts anew
    }
}

void ScenarioDialog::FillChartResults()
{
    // Every result of the group, and with an adjustment each count's
    // adjusted count after it.
    const QString chosen = m_chartResult->currentData().toString();
    {
        const QSignalBlocker block(m_chartResult);
        m_chartResult->clear();
        for (const ui::GroupResult& result : m_last.group->results) {
            const QString label = ResultLabel(*m_last.page, result.field);
            m_chartResult->addItem(label, QString::fromStdString(result.field));
            if (m_adjustment && result.count) {
                m_chartResult->addItem(tr("%1 ajusté").arg(label),
                                       QStringLiteral("adjusted.") + QString::fromStdString(result.field));
            }
        }
        const int index = m_chartResult->findData(chosen);
        m_chartResult->setCurrentIndex(index >= 0 ? index : 0);
    }
    RedrawChart();
}

void ScenarioDialog::OnSolveResultChosen()
{
    // The target starts at the result's value in the calculation.
    QString field = m_solveResult->currentData().toString();
    const QString adjusted = QStringLiteral("adjusted.");
    const bool isAdjusted = field.startsWith(adjusted);
    if (isAdjusted) {
        field.remove(0, adjusted.size());
    }
    QString target;
    if (!isAdjusted) {
        // A plain result's target is its count in the outcome. An adjusted one takes the count
        // from AdjustResults for the same name, and the last match wins. The target is left empty
        // when there is no count.
        if (const std::optional<std::int64_t> count = calc::CountOf(m_last.outcome, field.toStdString())) {
            target = QString::number(*count);
        }
    } else if (m_adjustment) {
        for (const calc::AdjustedResult& result : calc::AdjustResults(m_last.outcome, *m_last.group, *m_adjustment)) {
            if (result.name == field.toStdString() && result.count) {
                target = QString::number(*result.count);
            }
        }
    }
    m_solveTarget->setText(target);
}

// These accessors hand out the adjustment box's own widgets.
QRadioButton* ScenarioDialog::DesignEffectChoice() const { return m_adjustBox->DesignEffectChoice(); }
QRadioButton* ScenarioDialog::ClusterChoice() const { return m_adjustBox->ClusterChoice(); }
QLineEdit* ScenarioDialog::DesignEffect() const { return m_adjustBox->DesignEffect(); }
QLineEdit* ScenarioDialog::ClusterSize() const { return m_adjustBox->ClusterSize(); }
QLineEdit* ScenarioDialog::IntraClusterCorrelation() const { return m_adjustBox->IntraClusterCorrelation(); }
QLineEdit* ScenarioDialog::Nonresponse() const { return m_adjustBox->Nonresponse(); }
QLabel* ScenarioDialog::AdjustmentText() const { return m_adjustBox->Text(); }

void ScenarioDialog::OnAdjustmentEdited()
{
    // m_adjustment must be updated before the refills, because both lists read it to decide on
    // adjusted entries.
    m_adjustment = m_adjustBox->Adjustment();
    FillSolveResults();
    FillChartResults();
    ClearSolved(); // solved with another adjustment, or none
    ScheduleRecompute();
}

void ScenarioDialog::ClearSolved()
{
    m_solved.reset();
    m_solveAnswer->clear();
}

void ScenarioDialog::Solve()
{
    // Reset first, so a refused or failed solve leaves no answer held.
    m_solved.reset();
    calc::SolveRequest request;
    request.input = m_solveInput->currentData().toString().toStdString();
    std::string result = m_solveResult->currentData().toString().toStdString();
    const std::string adjusted = "adjusted.";
    // rfind at position 0 tests for the prefix: "adjusted.n" sets adjusted and asks for "n".
    if (result.rfind(adjusted, 0) == 0) {
        request.adjusted = true;
        result = result.substr(adjusted.size());
    }
    request.result = result;
    // Blanks are removed, so "1 000" reads as 1000; text that is not a finite number stops here
    // with a message.
    const std::optional<double> target = calc::ParseFiniteNumber(RemoveBlanks(m_solveTarget->text()).toStdString());
    if (!target) {
        m_solveAnswer->setText(tr("La cible doit être un nombre."));
        return;
    }
    request.target = *target;
    try {
        // A CalcError becomes a refusal message, and m_solved stays empty.
        m_solved = calc::Solve(m_last.calculation, request, m_adjustment);
    } catch (const calc::CalcError& error) {
        m_solveAnswer->setText(tr("Résolution refusée : %1").arg(ScenarioMessages::Refusal(*m_last.page, error)));
        return;
    }
    const calc::SolveResult& solved = *m_solved;
    const QString input = FieldLabel(*m_last.page, request.input);
    QString resultLabel = ResultLabel(*m_last.page, request.result);
    if (request.adjusted) {
        resultLabel = tr("%1 ajusté").arg(resultLabel);
    }
    // A point with no result is shown as stopped rather than as a number.
    const auto count = [](const calc::SolvePoint& point) {
        return point.result ? QString::fromStdString(Text(*point.result)) : tr("(arrêté)");
    };
    // A solved answer reads as "input = value gives result = count (target t)"; any other status
    // is worded by ScenarioMessages::Unsolved.
    if (solved.status == calc::SolveStatus::Solved) {
        m_solveAnswer->setText(tr("%1 = %2 donne %3 = %4 (cible %5).")
                                   .arg(input, QString::fromStdString(solved.answer.text), resultLabel,
                                        count(solved.answer), QString::fromStdString(Text(solved.target))));
    } else {
        m_solveAnswer->setText(ScenarioMessages::Unsolved(solved, input, resultLabel));
    }
}

void ScenarioDialog::SetVaried(const std::string& field)
{
    // An unknown field leaves the varied input as it was. The prefill runs through
    // currentIndexChanged, and only when the index actually changes.
    const int index = m_varied->findData(QString::fromStdString(field));
    if (index >= 0) {
        m_varied->setCurrentIndex(index);
    }
}

void ScenarioDialog::SetSecond(const std::string& field)
{
    const int index = m_second->findData(QString::fromStdString(field));
    // An unknown field falls back to index 0, which means no second input.
    m_second->setCurrentIndex(index >= 0 ? index : 0);
}

void ScenarioDialog::OnVariedChanged()
{
    const std::string field = m_varied->currentData().toString().toStdString();
    const ui::GroupInput* input = m_last.group->FindInput(field);
    const std::string* current = m_last.outcome.Field(field);
    const std::string text = current != nullptr ? *current : std::string();
    // The range comes from the input's value in the last calculation; an unknown input or a
    // missing value gives none.
    const std::optional<Around> around = input != nullptr ? AroundValue(*input, text, m_last.outcome) : std::nullopt;
    {
        // Signals are blocked so the four text edits schedule nothing; a single ScheduleRecompute
        // follows at the end.
        const QSignalBlocker blockFrom(m_from), blockTo(m_to), blockStep(m_step), blockList(m_list);
        if (around) {
            m_from->setText(QString::fromStdString(Text(around->low)));
            m_to->setText(QString::fromStdString(Text(around->high)));
            // The step is a tenth of the span: 0.15 to 0.45 gives a step of 0.03, which is eleven
            // points.
            m_step->setText(QString::fromStdString(Text(Rounded((around->high - around->low) / 10))));
        } else {
            m_from->clear();
            m_to->clear();
            m_step->clear();
        }
        // The list always gets the current value, so switching to a list starts from the value the
        // calculation used.
        m_list->setText(QString::fromStdString(text));
    }
    if (around) {
        // setChecked emits toggled only when the choice changes; the enabling below covers the
        // case where it was already checked.
        m_rangeChoice->setChecked(true);
    } else {
        m_listChoice->setChecked(true);
    }
    // m_from was just cleared when there is no range, so the range way can be chosen only when a
    // range was found.
    m_rangeChoice->setEnabled(around.has_value() || !m_from->text().isEmpty());
    for (QLineEdit* edit : {m_from, m_to, m_step}) {
        edit->setEnabled(m_rangeChoice->isChecked());
    }
    m_list->setEnabled(m_listChoice->isChecked());
    ScheduleRecompute();
}

void ScenarioDialog::OnSecondChanged()
{
    const std::string field = m_second->currentData().toString().toStdString();
    const ui::GroupInput* input = m_last.group->FindInput(field);
    const QSignalBlocker block(m_secondList);
    // "(aucune)", or any field not in the group, clears and disables the second list.
    if (input == nullptr) {
        m_secondList->clear();
        m_secondList->setEnabled(false);
    } else {
        const std::string* current = m_last.outcome.Field(field);
        const std::string text = current != nullptr ? *current : std::string();
        if (const std::optional<Around> around = AroundValue(*input, text, m_last.outcome)) {
            // Three values around the current one, for example "0.15; 0.3; 0.45"; without a range,
            // the current value alone.
            m_secondList->setText(QString::fromStdString(Text(around->low) + "; " + text + "; " + Text(around->high)));
        } else {
            m_secondList->setText(QString::fromStdString(text));
        }
        m_secondList->setEnabled(true);
    }
    ScheduleRecompute();
}

void ScenarioDialog::ScheduleRecompute()
{
    // Edits made in one go (a prefilled range) compute once.
    if (!m_recomputeScheduled) {
        m_recomputeScheduled = true;
        QTimer::singleShot(0, this, &ScenarioDialog::Recompute);
    }
}

void ScenarioDialog::Recompute()
{
    // Cleared first, so a refusal leaves no variation: RedrawChart then clears the chart, and
    // FixedInputs treats every input as fixed.
    m_recomputeScheduled = false;
    m_variations.clear();
    m_points.clear();
    const std::string field = m_varied->currentData().toString().toStdString();
    const std::string second = m_second->currentData().toString().toStdString();
    // The lists separate their values with ";" in every language; a comma
    // inside a value is a decimal comma where the interface takes one. The
    // values go to the calculation layer as the command line writes them:
    // "," between values, "." in numbers.
    QString refused;
    const auto value = [this, &refused](const QString& typed) {
        const QString text = RemoveBlanks(typed);
        // Text without a comma is passed on as typed. After the first refusal, later values are
        // passed unread too, so only the first bad value is reported.
        if (!text.contains(QLatin1Char(',')) || !refused.isEmpty()) {
            return text; // a number with a point, or an item of a list as typed
        }
        // "0,35" is parsed by DialogNumber and rewritten by Text. A comma that does not make a
        // number is refused and quoted.
        if (const std::optional<double> number = DialogNumber(text)) {
            return QString::fromStdString(Text(*number));
        }
        refused = tr("« %1 » : %2").arg(text, NotANumberMessage(text));
        return text;
    };
    const auto list = [&value](const QString& typed) {
        QStringList values;
        // Items are split on ";" and joined with ",": "0,3 ; 0,35" becomes two items, each
        // converted as above.
        for (const QString& item : typed.split(QLatin1Char(';'))) {
            values << value(item);
        }
        return values.join(QLatin1Char(','));
    };
    try {
        const QString valuesText =
            m_rangeChoice->isChecked()
                ? value(m_from->text()) + QLatin1Char(':') + value(m_to->text()) + QLatin1Char(':') +
                      value(m_step->text())
                : list(m_list->text());
        const QString secondText = second.empty() ? QString() : list(m_secondList->text());
        // The refusal is shown in red. m_variations stays empty, so a later redraw also finds
        // nothing to draw.
        if (!refused.isEmpty()) {
            m_model->Clear();
            m_chart->Clear();
            m_status->setText(tr("Scénario refusé : %1").arg(refused));
            m_status->setStyleSheet(QStringLiteral("color: #b00020;"));
            return;
        }
        std::vector<calc::Variation> variations;
        // ParseVariation throws CalcError on a bad value; the second variation is added only when
        // a second input is chosen.
        variations.push_back(calc::ParseVariation(field + "=" + valuesText.toStdString(), *m_session, *m_last.group));
        if (!second.empty()) {
            variations.push_back(
                calc::ParseVariation(second + "=" + secondText.toStdString(), *m_session, *m_last.group));
        }
        m_points = calc::RunScenario(m_last.calculation, variations);
        // Stored only after RunScenario succeeds, so a throw leaves m_variations empty.
        m_variations = std::move(variations);
    } catch (const calc::CalcError& caught) {
        calc::CalcError error = caught;
        // The sent list uses "," between items, which the user never typed. The error's second
        // argument is replaced by the list the user typed, blanks removed, taken from whichever
        // input the error names.
        if (error.GetReason() == calc::CalcError::Reason::EmptyListItem) {
            // The list quoted as the user wrote it, with its ";".
            std::vector<std::string> arguments = error.Arguments();
            if (arguments.size() >= 2) {
                const bool first = arguments[0] == field;
                arguments[1] = RemoveBlanks(first ? m_list->text() : m_secondList->text()).toStdString();
                error = calc::CalcError(error.GetKind(), error.GetReason(), arguments, error.what(), error.Page());
            }
        }
        m_model->Clear();
        m_chart->Clear();
        m_status->setText(tr("Scénario refusé : %1").arg(ScenarioMessages::Refusal(*m_last.page, error)));
        m_status->setStyleSheet(QStringLiteral("color: #b00020;"));
        return;
    }
    // The model gets the adjustment as well, so the table can show adjusted counts.
    m_model->SetScenario(*m_last.page, *m_last.group, m_variations, m_points, m_adjustment);
    m_table->resizeColumnsToContents();
    RedrawChart();
    int stopped = 0;
    for (const calc::ScenarioPoint& point : m_points) {
        // A point whose outcome was not computed counts as stopped: eleven points with two stopped
        // read "11 points, dont 2 arrêtés…".
        stopped += point.outcome.Computed() ? 0 : 1;
    }
    QString status = tr("%n point(s)", nullptr, static_cast<int>(m_points.size()));
    if (stopped > 0) {
        status += tr(", dont %n arrêté(s) par un contrôle de la page", nullptr, stopped);
    }
    m_status->setText(status + QLatin1Char('.'));
    // An empty style sheet removes the red of an earlier refusal.
    m_status->setStyleSheet(QString());
}

QString ScenarioDialog::CsvText() const
{
    // RFC 4180: a field holding a comma, a quote or a line break is quoted,
    // its quotes doubled; lines end with CRLF.
    const auto field = [](QString text) {
        // `a"b` becomes `"a""b"`, and `0,3` becomes `"0,3"`.
        if (text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('"')) || text.contains(QLatin1Char('\n')) ||
            text.contains(QLatin1Char('\r'))) {
            text.replace(QStringLiteral("\""), QStringLiteral("\"\""));
            return QLatin1Char('"') + text + QLatin1Char('"');
        }
        return text;
    };
    const auto record = [&field](const QStringList& cells) {
        QStringList quoted;
        for (const QString& cell : cells) {
            quoted << field(cell);
        }
        return quoted.join(QLatin1Char(',')) + QStringLiteral("\r\n");
    };
    QString text;
    // The calculation, its fixed inputs and the adjustment, as the screen
    // names them, above the table.
    text += record({windowTitle()});
    for (const auto& [label, value] : FixedInputs()) {
        text += record({label, value});
    }
    text += record({QString(m_adjustBox->title()).remove(QLatin1Char('&')), m_adjustBox->Text()->text()});
    text += QStringLiteral("\r\n");
    QStringList header;
    for (int c = 0; c < m_model->columnCount(); ++c) {
        header << m_model->headerData(c, Qt::Horizontal).toString();
    }
    text += record(header);
    // Read from the source model, not the proxy, so the CSV rows keep the computed order whatever
    // sort the table shows. CopyTable, by contrast, copies in screen order.
    for (int r = 0; r < m_model->rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < m_model->columnCount(); ++c) {
            row << m_model->data(m_model->index(r, c)).toString();
        }
        text += record(row);
    }
    return text;
}

bool ScenarioDialog::ExportCsv(const QString& path)
{
    const QByteArray bytes = CsvText().toUtf8();
    // The write succeeds only if every UTF-8 byte was written.
    return SaveFile(path, [&bytes](QIODevice& file) { return file.write(bytes) == bytes.size(); });
}

bool ScenarioDialog::SaveFile(const QString& path, const std::function<bool(QIODevice&)>& fill)
{
    // An empty string from WriteSafely means success; anything else is a failure reason, shown
    // both in the status and in a warning box.
    const QString failure = FileSaving::WriteSafely(path, fill);
    if (!failure.isEmpty()) {
        const QString text = FileSaving::FailureText(path, failure);
        m_saveStatus->setText(text);
        QMessageBox::warning(this, windowTitle(), text);
        return false;
    }
    m_saveStatus->setText(FileSaving::SavedText(path));
    return true;
}

void ScenarioDialog::SetFileChooser(SaveFileChooser chooser)
{
    // The chooser is passed to every FileSaving::Choose call below.
    m_chooseFile = std::move(chooser);
}

void ScenarioDialog::ChooseAndExportCsv()
{
    const QString path = FileSaving::Choose(this, tr("Exporter CSV"), tr("scenarios") + QStringLiteral(".csv"),
                                            {SaveFormat{tr("Fichiers CSV (*.csv)"), QStringLiteral("csv")}},
                                            m_chooseFile);
    // An empty path means no file was chosen, and nothing is written.
    if (!path.isEmpty()) {
        ExportCsv(path);
    }
}

void ScenarioDialog::RedrawChart()
{
    // No variation means nothing was computed or the scenario was refused.
    if (m_variations.empty()) {
        m_chart->Clear();
        return;
    }
    // The title of an exported image: the calculation, its fixed inputs and
    // the adjustment, as the CSV's header lines give them.
    QStringList fixed;
    for (const auto& [label, value] : FixedInputs()) {
        fixed << label + QStringLiteral(" = ") + value;
    }
    m_chart->SetExportTitle({windowTitle(), fixed.join(QStringLiteral(" ; ")), AdjustmentLine()});
    QString result = m_chartResult->currentData().toString();
    const QString adjusted = QStringLiteral("adjusted.");
    // An adjusted entry exists only while there is an adjustment. Its label on the chart is the
    // list's own text, such as "n ajusté".
    if (result.startsWith(adjusted) && m_adjustment) {
        result.remove(0, adjusted.size());
        m_chart->SetScenario(*m_last.page, m_variations, m_points, result.toStdString(),
                             ScenarioChart::Adjusted{m_last.group, *m_adjustment, m_chartResult->currentText()});
    } else {
        m_chart->SetScenario(*m_last.page, m_variations, m_points, result.toStdString());
    }
}

std::vector<std::pair<QString, QString>> ScenarioDialog::FixedInputs() const
{
    std::vector<std::pair<QString, QString>> fixed;
    for (const ui::GroupInput& input : m_last.group->inputs) {
        bool varied = false;
        // An input is fixed when no variation names it and the outcome holds a value for it; the
        // order of the group's inputs is kept.
        for (const calc::Variation& variation : m_variations) {
            varied = varied || variation.name == input.field;
        }
        const std::string* value = m_last.outcome.Field(input.field);
        if (!varied && value != nullptr) {
            fixed.emplace_back(FieldLabel(*m_last.page, input.field), QString::fromStdString(*value));
        }
    }
    return fixed;
}

QString ScenarioDialog::AdjustmentLine() const
{
    return tr("%1 : %2").arg(QString(m_adjustBox->title()).remove(QLatin1Char('&')), m_adjustBox->Text()->text());
}

bool ScenarioDialog::SaveChart(const QString& path)
{
    // The extension alone decides the format, in any case: "Chart.SVG" is written as SVG, and any
    // other name as PNG.
    const bool svg = path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive);
    return SaveFile(path, [this, svg](QIODevice& file) {
        return svg ? m_chart->WriteSvg(file) : m_chart->WritePng(file);
    });
}

void ScenarioDialog::ChooseAndSaveChart()
{
    const QString path =
        FileSaving::Choose(this, tr("Enregistrer le graphique"), tr("graphique-scenarios") + QStringLiteral(".png"),
                           {SaveFormat{tr("Image PNG (*.png)"), QStringLiteral("png")},
                            SaveFormat{tr("Dessin SVG (*.svg)"), QStringLiteral("svg")}},
                           m_chooseFile);
    if (!path.isEmpty()) {
        SaveChart(path);
    }
}

void ScenarioDialog::CopyTable()
{
    // Copies the rows in the order the table currently shows them.
    QApplication::clipboard()->setText(TabSeparated(*m_sorted));
}

void ScenarioDialog::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // The keypad modifier is masked off, so keypad Enter counts; Enter with Shift, Ctrl or Alt
    // goes to QDialog.
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        // Enter computes at once and never closes the dialog.
        if (auto* button = qobject_cast<QPushButton*>(focusWidget())) {
            // A focused button is pressed, focus inside the solve box solves, and anywhere else
            // the scenario is recomputed now rather than on the timer.
            button->click();
        } else if (m_solveButton->parentWidget()->isAncestorOf(focusWidget())) {
            Solve();
        } else {
            Recompute();
        }
        // Accepting the event keeps QDialog from handling Enter, which could close the dialog.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace dornavo::app
