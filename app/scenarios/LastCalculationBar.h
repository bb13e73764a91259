#pragma once
#include <map>
#include <optional>
#include <string>
#include <utility>

#include <QFrame>

#include "app/scenarios/LastCalculation.h"

class QLabel;
class QPushButton;

namespace dornavo::app {

// The slim bar below the sheet's tabs: the last group that computed, its
// page, title and results, with the buttons that open its adjustment and its
// scenarios, copy it, or take away its report. A calculation of the same
// group stopped by a check marks it as belonging to earlier values. An adjustment belongs to one group of one page:
// set for it, shown again whenever that group is computed again, never
// applied to another group.
class LastCalculationBar : public QFrame {
    Q_OBJECT
public:
    explicit LastCalculationBar(QWidget* parent = nullptr);

    // After a click on a control of a page of the sheet: when it is a
    // group's "Calculer" and the page wrote its results, the group is
    // calculated again by the calculation layer and, computed, shown.
    void CommandRan(const ui::CalculatorPage& page, ui::PageView& view, int controlId, bool wroteFields);

    const std::optional<LastCalculation>& Last() const { return m_last; }
    // The adjustment of the last calculation's group; empty for none.
    std::optional<calc::Adjustment> Adjustment() const;
    // Sets (or, empty, removes) the adjustment of the last calculation's group.
    void SetAdjustment(const std::optional<calc::Adjustment>& adjustment);

    QLabel* Summary() const { return m_summary; }
    QPushButton* AdjustmentButton() const { return m_adjust; }
    QPushButton* ScenariosButton() const { return m_scenarios; }
    QPushButton* CopyButton() const { return m_copy; }
    QPushButton* ReportButton() const { return m_report; }

    // Opens the adjustment fields of the last calculation on their own.
    void OpenAdjustment();
    // Opens the scenario dialog of the last calculation.
    void OpenScenarios();
    // Opens the report dialog of the last calculation, with its adjustment.
    void OpenReport();

signals:
    void Changed();

protected:
    void changeEvent(QEvent* event) override;

private:
    void Retranslate();
    void Refresh();

    // A group of a page: the page's number and the group's.
    using GroupKey = std::pair<std::string, int>;
    std::optional<GroupKey> LastKey() const;

    std::optional<LastCalculation> m_last;
    // The last calculation's group was refused since: its results no longer
    // belong to the values shown.
    bool m_stale = false;
    std::map<GroupKey, calc::Adjustment> m_adjustments;
    QLabel* m_summary;
    QPushButton* m_adjust;
    QPushButton* m_scenarios;
    QPushButton* m_copy;
    QPushButton* m_report;
};

} // namespace dornavo::app
