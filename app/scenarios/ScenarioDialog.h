#pragma once
#include <memory>
#include <optional>
#include <vector>

#include <QDialog>

#include "app/FileSaving.h"
#include "app/scenarios/AdjustmentFields.h"
#include "app/scenarios/LastCalculation.h"
#include "calc/Scenario.h"
#include "calc/Solve.h"

class QComboBox;
class QGroupBox;
class QIODevice;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSortFilterProxyModel;
class QTableView;

namespace dornavo::app {

class ScenarioChart;
class ScenarioTableModel;

// The scenarios of a calculation: its group computed by the calculation
// layer over a range or list of values of one input, and optionally of a
// second input (one curve per value), shown as a table that follows every
// edit at once.
class ScenarioDialog : public QDialog {
    Q_OBJECT
public:
    ScenarioDialog(const LastCalculation& last, const std::optional<calc::Adjustment>& adjustment,
                   QWidget* parent = nullptr);
    ~ScenarioDialog() override;

    // The varied input by its field name; its values prefilled around its
    // value in the calculation.
    void SetVaried(const std::string& field);
    // The second input by its field name, empty for none.
    void SetSecond(const std::string& field);
    // Computes the scenario again from the dialog's fields.
    void Recompute();

    QComboBox* VariedInput() const { return m_varied; }
    QRadioButton* RangeChoice() const { return m_rangeChoice; }
    QRadioButton* ListChoice() const { return m_listChoice; }
    QLineEdit* From() const { return m_from; }
    QLineEdit* To() const { return m_to; }
    QLineEdit* Step() const { return m_step; }
    QLineEdit* List() const { return m_list; }
    QComboBox* SecondInput() const { return m_second; }
    QLineEdit* SecondList() const { return m_secondList; }
    QComboBox* ChartResult() const { return m_chartResult; }
    QLabel* Status() const { return m_status; }
    ScenarioChart* Chart() const { return m_chart; }
    QTableView* Table() const { return m_table; }
    AdjustmentFields* AdjustmentBox() const { return m_adjustBox; }
    QRadioButton* DesignEffectChoice() const;
    QRadioButton* ClusterChoice() const;
    QLineEdit* DesignEffect() const;
    QLineEdit* ClusterSize() const;
    QLineEdit* IntraClusterCorrelation() const;
    QLineEdit* Nonresponse() const;
    QLabel* AdjustmentText() const;
    QComboBox* SolveInput() const { return m_solveInput; }
    QComboBox* SolveResult() const { return m_solveResult; }
    QLineEdit* SolveTarget() const { return m_solveTarget; }
    QPushButton* SolveButton() const { return m_solveButton; }
    QLabel* SolveAnswer() const { return m_solveAnswer; }
    ScenarioTableModel* Model() const { return m_model; }
    // The last scenario computed: its variations and points; empty after a
    // refused one.
    const std::vector<calc::Variation>& Variations() const { return m_variations; }
    const std::vector<calc::ScenarioPoint>& Points() const { return m_points; }
    // The survey adjustment the dialog's fields give; empty when it is off
    // or a value is refused.
    const std::optional<calc::Adjustment>& Adjustment() const { return m_adjustment; }
    // The last search for an input, empty before one, after a refused one,
    // and once its input, result, target or adjustment changed.
    const std::optional<calc::SolveResult>& Solved() const { return m_solved; }

    // Searches the value of the chosen input at which the chosen result
    // reaches the target, as the calculation layer solves it.
    void Solve();

    // Saving: a file is written whole or not at all; the dialog's save
    // status says where it went, or a message box why it could not be.
    // The file names are asked with `chooser` (a file dialog by default).
    void SetFileChooser(SaveFileChooser chooser);
    QLabel* SaveStatus() const { return m_saveStatus; }
    void ChooseAndExportCsv();
    void ChooseAndSaveChart();
    // The scenario as CSV for a spreadsheet, in the interface language: the
    // calculation's title, its fixed inputs and the adjustment (label and
    // value), an empty line, then the table as the screen shows it, its
    // columns' labels as header (the command line's CSV keeps the fields'
    // names). ExportCsv writes it into a file; false with a message box when
    // it cannot be written.
    QString CsvText() const;
    bool ExportCsv(const QString& path);
    // The table in its shown order as tab-separated text, into the clipboard.
    void CopyTable();
    // The chart into a PNG or SVG file, chosen by the name's suffix; false
    // with a message box when it cannot be written.
    bool SaveChart(const QString& path);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ScheduleRecompute();
    void OnVariedChanged();
    void OnSecondChanged();
    bool SaveFile(const QString& path, const std::function<bool(QIODevice&)>& fill);
    void RedrawChart();
    QLayout* BuildAdjustmentAndSolve();
    void OnAdjustmentEdited();
    void FillSolveResults();
    void FillChartResults();
    // The group's inputs that no variation varies: label and value.
    std::vector<std::pair<QString, QString>> FixedInputs() const;
    // "Ajustement de l'enquête : Effet de plan 1.95, non-réponse 0.15 : …".
    QString AdjustmentLine() const;
    void OnSolveResultChosen();
    void ClearSolved();

    LastCalculation m_last;
    std::optional<calc::Adjustment> m_adjustment;
    std::optional<calc::SolveResult> m_solved;
    std::unique_ptr<calc::PageSession> m_session;
    std::vector<calc::Variation> m_variations;
    std::vector<calc::ScenarioPoint> m_points;
    bool m_recomputeScheduled = false;

    QComboBox* m_varied;
    QRadioButton* m_rangeChoice;
    QRadioButton* m_listChoice;
    QLineEdit* m_from;
    QLineEdit* m_to;
    QLineEdit* m_step;
    QLineEdit* m_list;
    QComboBox* m_second;
    QLineEdit* m_secondList;
    QComboBox* m_chartResult;
    QLabel* m_status;
    // Made by BuildAdjustmentAndSolve.
    AdjustmentFields* m_adjustBox = nullptr;
    QComboBox* m_solveInput = nullptr;
    QComboBox* m_solveResult = nullptr;
    QLineEdit* m_solveTarget = nullptr;
    QPushButton* m_solveButton = nullptr;
    QLabel* m_solveAnswer = nullptr;
    QTableView* m_table;
    ScenarioTableModel* m_model;
    QSortFilterProxyModel* m_sorted;
    ScenarioChart* m_chart;
    QPushButton* m_copy;
    QPushButton* m_export;
    QPushButton* m_saveChart;
    QPushButton* m_close;
    QLabel* m_saveStatus = nullptr;
    SaveFileChooser m_chooseFile;
};

} // namespace dornavo::app
