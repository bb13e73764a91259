/*
 * Holds the last computed group of the sheet, a flag that a later check refused that group, and
 * one adjustment per group keyed by page number text and group number. CommandRan updates this
 * state after each page command. Refresh then derives the buttons' enabled and visible states and
 * the summary text from it. Retranslate sets the button texts on construction and on each language
 * change, then refreshes. The dialogs start from the last calculation and its key's adjustment and
 * hand the chosen adjustment back through SetAdjustment. An adjustment stays in the map after
 * another group is computed, so it shows again when its group returns.
 */
#include "app/scenarios/LastCalculationBar.h"

#include <algorithm>

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "app/ReportDialog.h"
#include "app/scenarios/AdjustmentFields.h"
#include "app/scenarios/ScenarioDialog.h"
#include "report/CalculationReport.h"

namespace dornavo::app {

LastCalculationBar::LastCalculationBar(QWidget* parent)
    : QFrame(parent), m_summary(new QLabel(this)), m_adjust(new QPushButton(this)), m_scenarios(new QPushButton(this)),
      m_copy(new QPushButton(this)), m_report(new QPushButton(this))
{
    setObjectName(QStringLiteral("lastCalculationBar"));
    setFrameShape(QFrame::StyledPanel);
    m_summary->setObjectName(QStringLiteral("lastCalculationSummary"));
    m_summary->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_summary->setMinimumWidth(1); // a long summary is cut, never widens the sheet
    m_adjust->setObjectName(QStringLiteral("adjustmentButton"));
    m_scenarios->setObjectName(QStringLiteral("scenariosButton"));
    m_copy->setObjectName(QStringLiteral("copyLastButton"));
    m_report->setObjectName(QStringLiteral("reportButton"));
    // No button is a default or auto-default button, so Return pressed in a dialog never triggers
    // one of them.
    for (QPushButton* button : {m_adjust, m_scenarios, m_copy, m_report}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 2, 6, 2);
    layout->addWidget(m_summary, 1);
    layout->addWidget(m_adjust);
    layout->addWidget(m_scenarios);
    layout->addWidget(m_copy);
    layout->addWidget(m_report);

    connect(m_adjust, &QPushButton::clicked, this, &LastCalculationBar::OpenAdjustment);
    connect(m_scenarios, &QPushButton::clicked, this, &LastCalculationBar::OpenScenarios);
    connect(m_report, &QPushButton::clicked, this, &LastCalculationBar::OpenReport);
    // The copy includes the adjusted counts of the group's stored adjustment, if it has one.
    connect(m_copy, &QPushButton::clicked, this, [this] {
        if (m_last) {
            QApplication::clipboard()->setText(ClipboardText(*m_last, Adjustment()));
        }
    });
    // Retranslate ends in Refresh, so the bar starts with its buttons disabled and the "aucun pour
    // l'instant" text.
    Retranslate();
}

void LastCalculationBar::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        Retranslate();
    }
    QFrame::changeEvent(event);
}

void LastCalculationBar::Retranslate()
{
    m_adjust->setText(tr("A&justement…"));
    m_scenarios->setText(tr("Scé&narios…"));
    m_copy->setText(tr("Co&pier"));
    m_report->setText(tr("&Rapport…"));
    Refresh(); // the summary's labels and titles
}

void LastCalculationBar::CommandRan(const ui::CalculatorPage& page, ui::PageView& view, int controlId,
                                    bool wroteFields)
{
    if (!wroteFields) {
        // Stopped by a check: the bar keeps the previous calculation, marked
        // as no longer the result of the values its group shows.
        if (m_last && !m_stale && m_last->page == &page && m_last->group->buttonId == controlId) {
            m_stale = true;
            Refresh();
            emit Changed();
        }
        return;
    }
    // The first group whose button is controlId is recalculated. A control that is no group's
    // button changes nothing.
    for (const ui::PageGroup& group : page.Groups()) {
        if (group.buttonId != controlId) {
            continue;
        }
        // A failed recalculation leaves both m_last and m_stale as they were.
        if (std::optional<LastCalculation> last = Recalculate(page, view, group)) {
            m_last = std::move(last);
            m_stale = false;
            Refresh();
            emit Changed();
        }
        return;
    }
}

void LastCalculationBar::OpenReport()
{
    if (!m_last) {
        return;
    }
    std::optional<report::SurveyDesign> design;
    // A report design exists only when the group has an adjustment. Its cluster fields stay empty
    // unless the cluster size is at least 1.
    if (const std::optional<calc::Adjustment> adjustment = Adjustment()) {
        design = report::SurveyDesign{*adjustment, std::nullopt, std::nullopt};
        if (adjustment->clusterSize >= 1) {
            // What the user entered: the clusters and their correlation.
            design->clusterSize = adjustment->clusterSize;
            design->intraclassCorrelation = adjustment->intraClusterCorrelation;
        }
    }
    // The page's number is looked up again from the stored text through calc::FindPage.
    const int page = calc::FindPage(m_last->calculation.page).number;
    ShowReportDialog(window(), report::ReportInputOf(page, *m_last->group, m_last->outcome, design));
}

std::optional<LastCalculationBar::GroupKey> LastCalculationBar::LastKey() const
{
    if (!m_last) {
        return std::nullopt;
    }
    // The key pairs the page's number text with the group's number, for example {"12", 1}.
    return GroupKey{m_last->calculation.page, m_last->calculation.group};
}

std::optional<calc::Adjustment> LastCalculationBar::Adjustment() const
{
    const std::optional<GroupKey> key = LastKey();
    if (!key) {
        return std::nullopt;
    }
    const auto found = m_adjustments.find(*key);
    // The stored adjustment is returned by value; an unknown key gives an empty optional.
    return found != m_adjustments.end() ? std::optional<calc::Adjustment>(found->second) : std::nullopt;
}

void LastCalculationBar::SetAdjustment(const std::optional<calc::Adjustment>& adjustment)
{
    // Without a last calculation nothing is stored, but Refresh still runs.
    if (const std::optional<GroupKey> key = LastKey()) {
        if (adjustment) {
            m_adjustments[*key] = *adjustment;
        } else {
            m_adjustments.erase(*key);
        }
    }
    Refresh();
}

void LastCalculationBar::Refresh()
{
    // Only counts are adjusted; the chi-square test has nothing to vary that
    // a scenario would show.
    const bool counts = m_last && std::any_of(m_last->group->results.begin(), m_last->group->results.end(),
                                              [](const ui::GroupResult& result) { return result.count; });
    m_adjust->setEnabled(counts);
    // Chi-square pages hide the scenarios button rather than only disabling it.
    const bool chiSquare = m_last && std::string(calc::FindPage(m_last->calculation.page).name) == "chi-square";
    m_scenarios->setVisible(!chiSquare);
    m_scenarios->setEnabled(m_last.has_value() && !chiSquare);
    m_copy->setEnabled(m_last.has_value());
    m_report->setEnabled(m_last.has_value());
    if (!m_last) {
        m_summary->setText(tr("Dernier calcul : aucun pour l'instant."));
        return;
    }
    const QString text = SummaryText(*m_last, Adjustment());
    // The stale summary is rich text, so both parts are HTML-escaped to keep characters such as
    // '<' from being read as markup.
    if (m_stale) {
        // Struck out, as the page's own results are, after what happened.
        const QString refused = tr("Calcul refusé ; résultat précédent :");
        m_summary->setTextFormat(Qt::RichText);
        m_summary->setText(QStringLiteral("%1 <s>%2</s>").arg(refused.toHtmlEscaped(), text.toHtmlEscaped()));
        m_summary->setToolTip(refused + QLatin1Char(' ') + text + QLatin1Char('\n') +
                              tr("Ce résultat ne correspond pas aux valeurs affichées."));
    } else {
        // Set back to plain text, so a summary shown after a stale one is not read as markup.
        m_summary->setTextFormat(Qt::PlainText);
        m_summary->setText(text);
        m_summary->setToolTip(text);
    }
}

void LastCalculationBar::OpenScenarios()
{
    // These are public methods, so they recheck the button's state: a disabled button (no
    // calculation, or chi-square) opens nothing.
    if (!m_last || !m_scenarios->isEnabled()) {
        return;
    }
    ScenarioDialog dialog(*m_last, Adjustment(), window());
    // exec blocks until the dialog closes. Its adjustment is then stored however the dialog was
    // closed, and an empty one removes the group's adjustment.
    dialog.exec();
    // Back to the sheet for its keys and mnemonics, also where no window
    // manager hands the focus back.
    window()->activateWindow();
    // The adjustment chosen there is shown beside the page's counts.
    SetAdjustment(dialog.Adjustment());
}

void LastCalculationBar::OpenAdjustment()
{
    if (!m_last || !m_adjust->isEnabled()) {
        return;
    }
    AdjustmentDialog dialog(*m_last, Adjustment(), window());
    // Unlike the scenario dialog, an adjustment is stored only when this dialog is accepted.
    const bool applied = dialog.exec() == QDialog::Accepted;
    window()->activateWindow();
    if (applied) {
        SetAdjustment(dialog.Adjustment());
    }
}

} // namespace dornavo::app
