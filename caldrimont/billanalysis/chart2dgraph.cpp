// The 2-D graph module: bars, lines, areas and pies of the bill chart, drawn
// with Qt Charts. Only the chart window loads it, when it is built.

#include "caldrimont/billanalysis/chart2dgraph.h"

#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPieSeries>
#include <QValueAxis>

namespace caldrimont {

namespace {

Qt::Alignment legendAlignment(LegendPlace place)
{
    if (legendOnTop(place))
        return Qt::AlignTop;
    switch (place) {
    case LegendPlace::Left: return Qt::AlignLeft;
    case LegendPlace::Right: return Qt::AlignRight;
    default: return Qt::AlignBottom;
    }
}

// The category axis; twelve month labels fit when they stand upright.
QBarCategoryAxis *categoryAxis(const QStringList &labels)
{
    auto *x = new QBarCategoryAxis();
    x->append(labels);
    if (labels.size() > 6)
        x->setLabelsAngle(-90);
    return x;
}

// A corner place: the legend leaves the chart's own layout, which knows only
// the four sides, and stands as a column in that corner of a strip kept free
// beside the plot.
void placeLegendInCorner(QChart *chart, LegendPlace place)
{
    const bool top = place == LegendPlace::TopLeft || place == LegendPlace::TopRight;
    const bool left = place == LegendPlace::TopLeft || place == LegendPlace::BottomLeft;
    if (!top && !left && place != LegendPlace::BottomRight)
        return;
    QLegend *legend = chart->legend();
    legend->detachFromChart();
    const QList<QLegendMarker *> markers = legend->markers();
    const QFontMetricsF metrics(legend->font());
    qreal widest = 0;
    for (const QLegendMarker *m : markers)
        widest = std::max(widest, metrics.horizontalAdvance(m->label()));
    constexpr qreal Edge = 8, MarkerRoom = 36;
    const QSizeF size = QSizeF(widest + MarkerRoom, qreal(markers.size()) * (metrics.height() + 8) + Edge)
                            .boundedTo(chart->size() / 2);
    QMargins margins = chart->margins();
    if (left)
        margins.setLeft(margins.left() + int(size.width()));
    else
        margins.setRight(margins.right() + int(size.width()));
    chart->setMargins(margins);
    const qreal x = left ? Edge : chart->size().width() - size.width() - Edge;
    const qreal y = top ? Edge : chart->size().height() - size.height() - Edge;
    legend->setGeometry(QRectF(QPointF(x, y), size));
    legend->update();
}

// One pie per row, side by side, one slice per column; the legend names the
// columns once, the title the pies from left to right.
void addPies(QChart *chart, const ChartTable &table, const ChartLook &look)
{
    const int rows = table.rowCount(), cols = table.columnCount();
    if (rows > 1)
        chart->setTitle(QStringLiteral("Left to right: ") + table.rowLabels.join(QStringLiteral(", ")));
    for (int r = 0; r < rows; ++r) {
        auto *pie = new QPieSeries();
        pie->setName(table.rowLabels.value(r));
        pie->setHorizontalPosition((r + 0.5) / rows);
        pie->setPieSize(std::min(0.85, 0.95 / rows));
        for (int c = 0; c < cols; ++c) {
            QPieSlice *slice = pie->append(table.columnLabels[c], std::max(table.value(r, c), 0.0));
            slice->setBrush(seriesColour(look.seriesColours, c));
        }
        chart->addSeries(pie);
        if (r > 0)
            for (QLegendMarker *m : chart->legend()->markers(pie))
                m->setVisible(false);
    }
}

void addBars(QChart *chart, const ChartTable &table, const ChartLook &look)
{
    auto *bars = new QBarSeries();
    for (int c = 0; c < table.columnCount(); ++c) {
        auto *set = new QBarSet(table.columnLabels[c]);
        for (int r = 0; r < table.rowCount(); ++r)
            *set << table.value(r, c);
        set->setColor(seriesColour(look.seriesColours, c));
        bars->append(set);
    }
    chart->addSeries(bars);
    QBarCategoryAxis *x = categoryAxis(table.rowLabels);
    chart->addAxis(x, Qt::AlignBottom);
    bars->attachAxis(x);
    auto *y = new QValueAxis();
    chart->addAxis(y, Qt::AlignLeft);
    bars->attachAxis(y);
}

void addLines(QChart *chart, const ChartTable &table, bool areas, const ChartLook &look)
{
    const int rows = table.rowCount(), cols = table.columnCount();
    QBarCategoryAxis *x = categoryAxis(table.rowLabels);
    chart->addAxis(x, Qt::AlignBottom);
    auto *y = new QValueAxis();
    chart->addAxis(y, Qt::AlignLeft);
    double top = 0;
    for (int c = 0; c < cols; ++c) {
        auto *line = new QLineSeries();
        line->setName(table.columnLabels[c]);
        for (int r = 0; r < rows; ++r) {
            // A single category is drawn as a short level line, so that a
            // line or an area of one point still shows.
            if (rows == 1) {
                line->append(-0.3 + 0.6 * c / std::max(cols, 1), table.value(r, c));
                line->append(-0.3 + 0.6 * (c + 1) / std::max(cols, 1), table.value(r, c));
            } else {
                line->append(r, table.value(r, c));
            }
            top = std::max(top, table.value(r, c));
        }
        QAbstractSeries *series = line;
        if (areas) {
            auto *area = new QAreaSeries(line);
            // An area series does not own its boundary line.
            line->setParent(area);
            area->setName(line->name());
            area->setColor(seriesColour(look.seriesColours, c));
            series = area;
        } else {
            line->setPen(QPen(seriesColour(look.seriesColours, c), 2.5));
        }
        chart->addSeries(series);
        series->attachAxis(x);
        series->attachAxis(y);
    }
    y->setRange(0, top > 0 ? top * 1.1 : 1);
}

}  // namespace

class Graph2d : public QChartView, public Chart2dGraph {
public:
    explicit Graph2d(QWidget *parent) : QChartView(parent) {}

    QGraphicsView *widget() override { return this; }
    void draw(const ChartTable &table, Chart2dKind kind, const ChartLook &look) override;
};

void Graph2d::draw(const ChartTable &table, Chart2dKind kind, const ChartLook &look)
{
    auto *chart = new QChart();
    chart->legend()->setAlignment(legendAlignment(look.legendPlace));
    chart->legend()->setVisible(look.legendVisible);
    if (look.legendPointSize > 0) {
        QFont f = chart->legend()->font();
        f.setPointSize(int(look.legendPointSize));
        chart->legend()->setFont(f);
    }
    if (look.background)
        chart->setBackgroundBrush(*look.background);
    if (look.border)
        chart->setBackgroundPen(QPen(*look.border, 3));
    if (table.columnCount() > 0 && table.rowCount() > 0) {
        switch (kind) {
        case Chart2dKind::Pie: addPies(chart, table, look); break;
        case Chart2dKind::Bars: addBars(chart, table, look); break;
        case Chart2dKind::Lines: addLines(chart, table, false, look); break;
        case Chart2dKind::Areas: addLines(chart, table, true, look); break;
        }
    }
    QChart *old = this->chart();
    setChart(chart);
    delete old;
    placeLegendInCorner(chart, look.legendPlace);
}

}  // namespace caldrimont

extern "C" Q_DECL_EXPORT caldrimont::Chart2dGraph *caldrimont_createChart2dGraph(QWidget *parent)
{
    return new caldrimont::Graph2d(parent);
}
