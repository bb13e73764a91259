#include "app/scenarios/ScenarioChart.h"

#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QLineSeries>
#include <QPainter>
#include <QPixmap>
#include <QScatterSeries>
#include <QSvgGenerator>
#include <QVBoxLayout>
#include <QValueAxis>

#include "app/scenarios/LastCalculation.h"
#include "calc/NumberText.h"

namespace dornavo::app {

ScenarioChart::ScenarioChart(QWidget* parent) : QWidget(parent), m_view(new QChartView(this)), m_pointer(new QLabel(this))
{
    m_view->setObjectName(QStringLiteral("scenarioChart"));
    m_view->setRenderHint(QPainter::Antialiasing);
    m_view->setMinimumSize(320, 240);
    m_view->chart()->legend()->setAlignment(Qt::AlignBottom);
    m_pointer->setObjectName(QStringLiteral("chartPointer"));
    m_pointer->setText(tr("Placez le pointeur sur une courbe pour lire ses valeurs."));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view, 1);
    layout->addWidget(m_pointer);
}

QChart* ScenarioChart::Chart() const
{
    return m_view->chart();
}

void ScenarioChart::Clear()
{
    QChart* chart = Chart();
    chart->removeAllSeries();
    for (QAbstractAxis* axis : chart->axes()) {
        chart->removeAxis(axis);
        delete axis;
    }
}

void ScenarioChart::SetScenario(const ui::CalculatorPage& page, const std::vector<calc::Variation>& variations,
                                const std::vector<calc::ScenarioPoint>& points, const std::string& result)
{
    Clear();
    if (variations.empty()) {
        return;
    }
    QChart* chart = Chart();
    // The points come with the first input varying slowest: the point of
    // value i of the first and j of the second is i × (values of the
    // second) + j.
    const std::size_t curves = variations.size() > 1 ? variations[1].texts.size() : 1;
    const QString xLabel = FieldLabel(page, variations[0].name);
    const QString yLabel = ResultLabel(page, result);
    auto* xAxis = new QValueAxis;
    auto* yAxis = new QValueAxis;
    xAxis->setLabelFormat(QStringLiteral("%g"));
    yAxis->setLabelFormat(QStringLiteral("%g"));
    xAxis->setTitleText(xLabel);
    yAxis->setTitleText(yLabel);
    chart->addAxis(xAxis, Qt::AlignBottom);
    chart->addAxis(yAxis, Qt::AlignLeft);
    double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    bool any = false;
    for (std::size_t j = 0; j < curves; ++j) {
        auto* series = new QLineSeries;
        series->setPointsVisible(true);
        if (variations.size() > 1) {
            series->setName(FieldLabel(page, variations[1].name) + QStringLiteral(" = ") +
                            QString::fromStdString(variations[1].texts[j]));
        } else {
            series->setName(yLabel);
        }
        for (std::size_t p = j; p < points.size(); p += curves) {
            const calc::ScenarioPoint& point = points[p];
            const std::string* y = point.outcome.Result(result);
            if (!point.outcome.Computed() || y == nullptr) {
                continue; // stopped: left out of the line
            }
            const std::optional<double> xValue = calc::ParseFiniteNumber(point.values[0]);
            const std::optional<double> yValue = calc::ParseFiniteNumber(*y);
            if (!xValue || !yValue) {
                continue;
            }
            series->append(*xValue, *yValue);
            xMin = any ? std::min(xMin, *xValue) : *xValue;
            xMax = any ? std::max(xMax, *xValue) : *xValue;
            yMin = any ? std::min(yMin, *yValue) : *yValue;
            yMax = any ? std::max(yMax, *yValue) : *yValue;
            any = true;
        }
        chart->addSeries(series);
        series->attachAxis(xAxis);
        series->attachAxis(yAxis);
        const QString name = series->name();
        connect(series, &QLineSeries::hovered, this, [this, xLabel, yLabel, name](const QPointF& at, bool state) {
            if (!state) {
                return;
            }
            m_pointer->setText(tr("%1 = %2 ; %3 = %4 (%5)")
                                   .arg(xLabel, QString::fromStdString(calc::NumberText(at.x())), yLabel,
                                        QString::fromStdString(calc::NumberText(at.y())), name));
        });
    }
    if (any) {
        if (xMin == xMax) {
            xMin -= 1;
            xMax += 1;
        }
        if (yMin == yMax) {
            yMin -= 1;
            yMax += 1;
        }
        xAxis->setRange(xMin, xMax);
        yAxis->setRange(std::min(0.0, yMin), yMax);
        xAxis->applyNiceNumbers();
        yAxis->applyNiceNumbers();
    }
    chart->legend()->setVisible(variations.size() > 1);
}

bool ScenarioChart::SavePng(const QString& path) const
{
    return m_view->grab().save(path, "PNG");
}

bool ScenarioChart::SaveSvg(const QString& path) const
{
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setSize(m_view->size());
    svg.setViewBox(QRect(QPoint(0, 0), m_view->size()));
    svg.setTitle(Chart()->title());
    QPainter painter;
    if (!painter.begin(&svg)) {
        return false;
    }
    m_view->render(&painter);
    return painter.end();
}

} // namespace dornavo::app
