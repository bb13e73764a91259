#pragma once
#include <string>
#include <vector>

#include <QWidget>

#include <optional>

#include <QStringList>

#include "calc/Adjustment.h"
#include "calc/Scenario.h"

class QChart;
class QChartView;
class QIODevice;
class QLabel;
class QListWidget;
class QPainter;

namespace dornavo::app {

// A result of a scenario against its first varied input: one line per value
// of the second input (one line without one), the axes titled with the
// fields' labels, the computed point nearest the pointer shown below. A stopped point,
// or one whose result is no number, is left out of its line.
class ScenarioChart : public QWidget {
    Q_OBJECT
public:
    explicit ScenarioChart(QWidget* parent = nullptr);

    // The adjusted count of a result drawn in its place: the adjustment, the
    // group it applies to, and the axis's label.
    struct Adjusted {
        const ui::PageGroup* group = nullptr;
        calc::Adjustment adjustment;
        QString label;
    };

    // Draws `result` (a count result, or with `adjusted` its adjusted count).
    void SetScenario(const ui::CalculatorPage& page, const std::vector<calc::Variation>& variations,
                     const std::vector<calc::ScenarioPoint>& points, const std::string& result,
                     const std::optional<Adjusted>& adjusted = std::nullopt);
    void Clear();

    // The lines written above the chart in an exported image (the
    // calculation, its fixed inputs, the adjustment); none on the screen.
    void SetExportTitle(const QStringList& lines) { m_exportTitle = lines; }
    const QStringList& ExportTitle() const { return m_exportTitle; }
    // The smallest width of an exported PNG, in pixels: a chart drawn
    // smaller on the screen is scaled up, sharp, as it is drawn.
    static constexpr int kMinimumPngWidth = 1200;

    QChart* Chart() const;
    QChartView* View() const { return m_view; }
    QLabel* Pointer() const { return m_pointer; }
    // The curves' names beside their colours, one entry per curve, shown
    // with two curves or more.
    QListWidget* Legend() const { return m_legend; }

    // The chart as a PNG image or an SVG drawing, with the legend under it,
    // into a device (a file being saved); false when it cannot be written.
    bool WritePng(QIODevice& device) const;
    bool WriteSvg(QIODevice& device) const;

private:
    // The legend of an exported image under the chart from `top`, in rows of
    // `width`; returns its height (nothing painted without a painter).
    int PaintLegend(QPainter* painter, int top, int width) const;
    // The export title above the chart, in rows of `width`; returns its
    // height (nothing painted without a painter).
    int PaintTitle(QPainter* painter, int width) const;
    QSize ImageSize() const;
    void Paint(QPainter& painter) const;

    QChartView* m_view;
    QListWidget* m_legend;
    QLabel* m_pointer;
    QStringList m_exportTitle;
};

} // namespace dornavo::app
