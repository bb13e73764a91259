#pragma once
#include <string>
#include <vector>

#include <QWidget>

#include "calc/Scenario.h"

class QChart;
class QChartView;
class QLabel;

namespace dornavo::app {

// A result of a scenario against its first varied input: one line per value
// of the second input (one line without one), the axes titled with the
// fields' labels, the value under the pointer shown below. A stopped point,
// or one whose result is no number, is left out of its line.
class ScenarioChart : public QWidget {
    Q_OBJECT
public:
    explicit ScenarioChart(QWidget* parent = nullptr);

    void SetScenario(const ui::CalculatorPage& page, const std::vector<calc::Variation>& variations,
                     const std::vector<calc::ScenarioPoint>& points, const std::string& result);
    void Clear();

    QChart* Chart() const;
    QChartView* View() const { return m_view; }
    QLabel* Pointer() const { return m_pointer; }

    // The chart as an image file; false when it cannot be written.
    bool SavePng(const QString& path) const;
    bool SaveSvg(const QString& path) const;

private:
    QChartView* m_view;
    QLabel* m_pointer;
};

} // namespace dornavo::app
