#include "app/scenarios/ScenarioChart.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QListWidget>
#include <QLineSeries>
#include <QPainter>
#include <QImage>
#include <QPixmap>
#include <QScatterSeries>
#include <QSvgGenerator>
#include <QVBoxLayout>
#include <QValueAxis>

#include "app/scenarios/LastCalculation.h"
#include "calc/NumberText.h"

namespace dornavo::app {

namespace {

// Sets an axis's range where Qt can place its ticks. An empty range, or one
// too narrow for the tick arithmetic (subnormal values: their step
// underflows and the axis turns to nan), is widened by one on each side;
// only a finite width is rounded to nice numbers.
void SetAxisRange(QValueAxis* axis, double low, double high)
{
    if (!(high - low > 1e-200)) {
        low -= 1;
        high += 1;
    }
    axis->setRange(low, high);
    if (std::isfinite(high - low)) {
        axis->applyNiceNumbers();
    }
}

// A colour square for the legend's entry of a curve.
QIcon Swatch(const QColor& colour)
{
    QPixmap pixmap(12, 12);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

} // namespace

ScenarioChart::ScenarioChart(QWidget* parent)
    : QWidget(parent), m_view(new QChartView(this)), m_legend(new QListWidget(this)), m_pointer(new QLabel(this))
{
    m_view->setObjectName(QStringLiteral("scenarioChart"));
    m_view->setRenderHint(QPainter::Antialiasing);
    // Small enough for the dialog to fit a 1024 x 600 screen with the
    // fields above it.
    m_view->setMinimumSize(280, 150);
    // The chart's own legend puts every curve on one line and widens the
    // chart (and its window) with their number: the legend is a list below
    // it instead, its entries wrapped into rows, scrolled past three.
    m_view->chart()->legend()->setVisible(false);
    m_legend->setObjectName(QStringLiteral("chartLegend"));
    m_legend->setFlow(QListView::LeftToRight);
    m_legend->setWrapping(true);
    m_legend->setResizeMode(QListView::Adjust);
    m_legend->setSelectionMode(QAbstractItemView::NoSelection);
    m_legend->setFocusPolicy(Qt::NoFocus);
    m_legend->setMaximumHeight(3 * (fontMetrics().height() + 6) + 2 * m_legend->frameWidth() + 4);
    m_legend->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Maximum);
    m_legend->setVisible(false);
    m_pointer->setObjectName(QStringLiteral("chartPointer"));
    m_pointer->setText(tr("Placez le pointeur sur une courbe pour lire ses valeurs."));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view, 1);
    layout->addWidget(m_legend);
    layout->addWidget(m_pointer);
}

QChart* ScenarioChart::Chart() const
{
    return m_view->chart();
}

void ScenarioChart::Clear()
{
    m_legend->clear();
    m_legend->setVisible(false);
    QChart* chart = Chart();
    chart->removeAllSeries();
    for (QAbstractAxis* axis : chart->axes()) {
        chart->removeAxis(axis);
        delete axis;
    }
}

void ScenarioChart::SetScenario(const ui::CalculatorPage& page, const std::vector<calc::Variation>& variations,
                                const std::vector<calc::ScenarioPoint>& points, const std::string& result,
                                const std::optional<Adjusted>& adjusted)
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
    const QString yLabel = adjusted ? adjusted->label : ResultLabel(page, result);
    // A point's value drawn: the page's result, or its adjusted count.
    const auto valueOf = [&adjusted, &result](const calc::ScenarioPoint& point) -> std::optional<std::string> {
        if (!adjusted || adjusted->group == nullptr) {
            const std::string* y = point.outcome.Result(result);
            return y != nullptr ? std::optional<std::string>(*y) : std::nullopt;
        }
        for (const calc::AdjustedResult& each :
             calc::AdjustResults(point.outcome, *adjusted->group, adjusted->adjustment)) {
            if (each.name == result && each.count) {
                return std::to_string(*each.count);
            }
        }
        return std::nullopt;
    };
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
        // The texts of each point drawn, as the page wrote them.
        auto texts = std::make_shared<std::vector<std::pair<QString, QString>>>();
        for (std::size_t p = j; p < points.size(); p += curves) {
            const calc::ScenarioPoint& point = points[p];
            const std::optional<std::string> y = valueOf(point);
            if (!point.outcome.Computed() || !y) {
                continue; // stopped: left out of the line
            }
            const std::optional<double> xValue = calc::ParseFiniteNumber(point.values[0]);
            const std::optional<double> yValue = calc::ParseFiniteNumber(*y);
            if (!xValue || !yValue) {
                continue;
            }
            series->append(*xValue, *yValue);
            texts->emplace_back(QString::fromStdString(point.values[0]), QString::fromStdString(*y));
            xMin = any ? std::min(xMin, *xValue) : *xValue;
            xMax = any ? std::max(xMax, *xValue) : *xValue;
            yMin = any ? std::min(yMin, *yValue) : *yValue;
            yMax = any ? std::max(yMax, *yValue) : *yValue;
            any = true;
        }
        chart->addSeries(series);
        series->attachAxis(xAxis);
        series->attachAxis(yAxis);
        if (variations.size() > 1) {
            m_legend->addItem(new QListWidgetItem(Swatch(series->color()), series->name()));
        }
        const QString name = series->name();
        // The pointer text shows the computed point nearest to the pointer
        // on the screen, never a value read between two of them.
        connect(series, &QLineSeries::hovered, this,
                [this, series, texts, xLabel, yLabel, name](const QPointF& at, bool state) {
                    if (!state || texts->empty() || series->count() != static_cast<int>(texts->size())) {
                        return;
                    }
                    // Nearest on the screen; by the first input's value
                    // while the chart has no plot area yet.
                    const bool drawn = !Chart()->plotArea().isEmpty();
                    const QPointF pointer = drawn ? Chart()->mapToPosition(at, series) : at;
                    int nearest = 0;
                    double best = 0;
                    for (int i = 0; i < series->count(); ++i) {
                        const QPointF d = drawn ? Chart()->mapToPosition(series->at(i), series) - pointer
                                                : QPointF(series->at(i).x() - pointer.x(), 0);
                        const double distance = QPointF::dotProduct(d, d);
                        if (i == 0 || distance < best) {
                            nearest = i;
                            best = distance;
                        }
                    }
                    const auto& [xText, yText] = (*texts)[static_cast<std::size_t>(nearest)];
                    m_pointer->setText(tr("%1 = %2 ; %3 = %4 (%5)").arg(xLabel, xText, yLabel, yText, name));
                });
    }
    if (any) {
        SetAxisRange(xAxis, xMin, xMax);
        SetAxisRange(yAxis, std::min(0.0, yMin), yMax);
    }
    m_legend->setVisible(m_legend->count() > 0);
}

int ScenarioChart::PaintLegend(QPainter* painter, int top, int width) const
{
    // Each entry a square of its colour and its name, left to right, in as
    // many rows as the width needs.
    const QList<QAbstractSeries*> series = Chart()->series();
    if (series.size() < 2) {
        return 0;
    }
    const QFontMetrics metrics(font());
    const int margin = 8;
    const int square = metrics.height() * 2 / 3;
    const int rowHeight = metrics.height() + 4;
    int x = margin;
    int y = top;
    for (QAbstractSeries* one : series) {
        const auto* line = qobject_cast<const QLineSeries*>(one);
        const int entryWidth = square + 4 + metrics.horizontalAdvance(one->name()) + 16;
        if (x > margin && x + entryWidth > width - margin) {
            x = margin;
            y += rowHeight;
        }
        if (painter != nullptr) {
            painter->fillRect(QRect(x, y + (rowHeight - square) / 2, square, square),
                              line != nullptr ? line->color() : QColor(Qt::black));
            painter->setPen(Qt::black);
            painter->drawText(QRect(x + square + 4, y, entryWidth, rowHeight), Qt::AlignVCenter | Qt::AlignLeft,
                              one->name());
        }
        x += entryWidth;
    }
    return y + rowHeight + margin - top;
}

int ScenarioChart::PaintTitle(QPainter* painter, int width) const
{
    // Each line wrapped to the width, the first (the calculation) in bold.
    if (m_exportTitle.isEmpty()) {
        return 0;
    }
    const int margin = 8;
    const int textWidth = std::max(1, width - 2 * margin);
    int y = margin;
    for (int i = 0; i < m_exportTitle.size(); ++i) {
        QFont lineFont = font();
        lineFont.setBold(i == 0);
        const QRect bounds = QFontMetrics(lineFont).boundingRect(QRect(0, 0, textWidth, 100000),
                                                                  Qt::TextWordWrap | Qt::AlignLeft, m_exportTitle[i]);
        if (painter != nullptr) {
            painter->setFont(lineFont);
            painter->setPen(Qt::black);
            painter->drawText(QRect(margin, y, textWidth, bounds.height()), Qt::TextWordWrap | Qt::AlignLeft,
                              m_exportTitle[i]);
        }
        y += bounds.height() + 2;
    }
    return y + margin;
}

QSize ScenarioChart::ImageSize() const
{
    const QSize chart = m_view->size();
    return QSize(chart.width(),
                 PaintTitle(nullptr, chart.width()) + chart.height() + PaintLegend(nullptr, 0, chart.width()));
}

void ScenarioChart::Paint(QPainter& painter) const
{
    const QSize chart = m_view->size();
    painter.fillRect(QRect(QPoint(0, 0), ImageSize()), Qt::white);
    const int top = PaintTitle(&painter, chart.width());
    m_view->render(&painter, QRectF(QPointF(0, top), chart), QRect(QPoint(0, 0), chart));
    painter.setFont(font());
    PaintLegend(&painter, top + chart.height(), chart.width());
}

bool ScenarioChart::WritePng(QIODevice& device) const
{
    // Drawn at the chart's size on the screen, scaled so that the image is
    // at least kMinimumPngWidth pixels wide: the chart's lines and texts are
    // drawn at that scale, not enlarged pixels.
    const QSize logical = ImageSize();
    if (logical.width() < 1 || logical.height() < 1) {
        return false;
    }
    const double scale = std::max(1.0, static_cast<double>(kMinimumPngWidth) / logical.width());
    if (logical.height() * scale > 100000) {
        return false; // no image that tall would be drawn
    }
    // Both sides are then within an int.
    const QSize pixels(static_cast<int>(std::ceil(logical.width() * scale)),
                       static_cast<int>(std::ceil(logical.height() * scale)));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) {
        return false;
    }
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.scale(scale, scale);
        Paint(painter);
    }
    return image.save(&device, "PNG");
}

bool ScenarioChart::WriteSvg(QIODevice& device) const
{
    QSvgGenerator svg;
    svg.setOutputDevice(&device);
    svg.setSize(ImageSize());
    svg.setViewBox(QRect(QPoint(0, 0), ImageSize()));
    svg.setTitle(m_exportTitle.isEmpty() ? Chart()->title() : m_exportTitle.join(QStringLiteral(" — ")));
    QPainter painter;
    if (!painter.begin(&svg)) {
        return false;
    }
    Paint(painter);
    return painter.end();
}

} // namespace dornavo::app
