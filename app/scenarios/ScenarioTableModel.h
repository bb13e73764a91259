#pragma once
#include <optional>
#include <string>
#include <vector>

#include <QAbstractTableModel>
#include <QStringList>

#include "calc/Adjustment.h"
#include "calc/Scenario.h"

class QAbstractItemModel;
class QModelIndex;

namespace dornavo::app {

// The points of a scenario, one row each: the varied values, the group's
// results, the adjusted counts when an adjustment is given, and the message
// of a stopped point; the cells are the records of the scenario's CSV. The
// sort role holds a cell's number, so that a column of numbers sorts by
// value.
class ScenarioTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int kSortRole = Qt::UserRole;

    explicit ScenarioTableModel(QObject* parent = nullptr);

    // page: for the labels of the columns.
    void SetScenario(const ui::CalculatorPage& page, const ui::PageGroup& group,
                     const std::vector<calc::Variation>& variations, const std::vector<calc::ScenarioPoint>& points,
                     const std::optional<calc::Adjustment>& adjustment);
    void Clear();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QStringList m_headers;  // labels
    QStringList m_names;    // the CSV's column names, as tooltips
    std::vector<QStringList> m_rows;
};

// The header and the rows of a model, in its order, as tab-separated lines
// that paste into a spreadsheet.
QString TabSeparated(const QAbstractItemModel& model);

} // namespace dornavo::app
