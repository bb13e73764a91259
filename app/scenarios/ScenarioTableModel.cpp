/*
 * Holds a scenario as rows of text for a table view. SetScenario builds the headers and rows from
 * the same header and records as the scenario CSV, drops the status column, and replaces
 * everything inside a single model reset so views reload once. Headers show the labels the page
 * uses, and the field or result names stay available as tooltips. data gives text for display, a
 * number-or-text key under kSortRole for a sort proxy, and right alignment for numbers.
 * TabSeparated writes any model row by row, so passing a sort proxy gives its shown order.
 */
#include "app/scenarios/ScenarioTableModel.h"

#include "app/scenarios/LastCalculation.h"
#include "calc/NumberText.h"
#include "calc/ScenarioCsv.h"

namespace dornavo::app {

ScenarioTableModel::ScenarioTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void ScenarioTableModel::SetScenario(const ui::CalculatorPage& page, const ui::PageGroup& group,
                                     const std::vector<calc::Variation>& variations,
                                     const std::vector<calc::ScenarioPoint>& points,
                                     const std::optional<calc::Adjustment>& adjustment)
{
    beginResetModel();
    m_headers.clear();
    m_names.clear();
    m_rows.clear();
    // The CSV's columns without its status: a stopped point says why in its
    // message.
    const std::vector<std::string> header = calc::ScenarioCsvHeader(variations, group, adjustment);
    // Status is taken to be the next-to-last CSV column, just before the message; the same index
    // is skipped in every record so that cells stay under their headers.
    const std::size_t status = header.size() - 2;
    for (std::size_t c = 0; c < header.size(); ++c) {
        if (c == status) {
            continue;
        }
        const std::string& name = header[c];
        m_names << QString::fromStdString(name);
        const std::string adjusted = "adjusted.";
        // The first variations.size() columns are the varied inputs and take field labels; an
        // "adjusted." column such as "adjusted.n" takes n's result label followed by "ajusté".
        if (c < variations.size()) {
            m_headers << FieldLabel(page, name);
        } else if (name == "message") {
            m_headers << tr("Message");
        } else if (name.rfind(adjusted, 0) == 0) {
            m_headers << tr("%1 ajusté").arg(ResultLabel(page, name.substr(adjusted.size())));
        } else {
            m_headers << ResultLabel(page, name);
        }
    }
    m_rows.reserve(points.size());
    for (const calc::ScenarioPoint& point : points) {
        const std::vector<std::string> record = calc::ScenarioCsvRecord(point, group, adjustment);
        QStringList row;
        for (std::size_t c = 0; c < record.size(); ++c) {
            if (c != status) {
                row << QString::fromStdString(record[c]);
            }
        }
        m_rows.push_back(row);
    }
    endResetModel();
}

// Only the rows are emptied, while headers and names stay, so the columns remain visible until the
// next SetScenario.
void ScenarioTableModel::Clear()
{
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

int ScenarioTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int ScenarioTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_headers.size());
}

QVariant ScenarioTableModel::data(const QModelIndex& index, int role) const
{
    // Indexes beyond the rows or headers give an empty QVariant instead of reading past the stored
    // text.
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) {
        return {};
    }
    const QString& text = m_rows[static_cast<std::size_t>(index.row())][index.column()];
    switch (role) {
    case Qt::DisplayRole:
        return text;
    case kSortRole:
        // Numbers by value and before texts; empty cells (a stopped point's
        // results) last.
        if (const auto number = calc::ParseFiniteNumber(text.toStdString())) {
            return *number;
        }
        return text.isEmpty() ? QVariant() : QVariant(text);
    case Qt::TextAlignmentRole:
        // Cells that parse as finite numbers are right-aligned so that digits line up; text keeps
        // the view's default alignment.
        if (calc::ParseFiniteNumber(text.toStdString())) {
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        }
        return {};
    default:
        return {};
    }
}

QVariant ScenarioTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers and sections outside the headers fall back to the base class, which numbers
    // them from 1.
    if (orientation != Qt::Horizontal || section < 0 || section >= m_headers.size()) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    if (role == Qt::DisplayRole) {
        return m_headers[section];
    }
    if (role == Qt::ToolTipRole) {
        return m_names[section];
    }
    return {};
}

QString TabSeparated(const QAbstractItemModel& model)
{
    // Tabs and newlines inside a cell become spaces, so that no cell can split a column or a row
    // of the pasted text.
    const auto clean = [](QString text) {
        return text.replace(QLatin1Char('\t'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    };
    QStringList lines;
    QStringList header;
    for (int c = 0; c < model.columnCount(); ++c) {
        header << clean(model.headerData(c, Qt::Horizontal).toString());
    }
    lines << header.join(QLatin1Char('\t'));
    for (int r = 0; r < model.rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < model.columnCount(); ++c) {
            row << clean(model.data(model.index(r, c)).toString());
        }
        lines << row.join(QLatin1Char('\t'));
    }
    // Every line, the last one included, ends with a newline; a model with no rows still gives its
    // header line.
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

} // namespace dornavo::app
