// The 2-D graph module: bars, lines, areas and pies of the bill chart, drawn
// with Qt Charts. Only the chart window loads it, when it is built.

#include "caldrimont/billanalysis/windows/chart2dgraph.h"

#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QFontMetricsF>
#include <QGraphicsSimpleTextItem>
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
    // The room of a name beside its marker: the marker, the spaces about it
    // and the legend's own margins. The legend's column asks for it too, and
    // the larger of the two keeps every name whole.
    constexpr qreal Edge = 8;
    const qreal markerRoom = 2 * metrics.height() + 24;
    const QSizeF size = QSizeF(widest + markerRoom, qreal(markers.size()) * (metrics.height() + 8) + Edge)
                            .expandedTo(legend->effectiveSizeHint(Qt::PreferredSize))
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

// The caption over the pies: what a pie is and what its slices are. Each
// pie's own name stands under it; a long run of pies is named by its first
// and last.
QString pieCaption(const ChartTable &table)
{
    const auto names = [](const QStringList &labels) {
        QStringList trimmed;
        for (const QString &l : labels)
            trimmed.append(l.trimmed());
        if (trimmed.size() > 4)
            return QStringLiteral("%1 to %2, %3 in all").arg(trimmed.first(), trimmed.last()).arg(trimmed.size());
        return trimmed.join(QStringLiteral(", "));
    };
    if (table.rowCount() < 2)
        return {};
    return QStringLiteral("One pie for each of %1; slices: %2").arg(names(table.rowLabels), names(table.columnLabels));
}

// The pies stand in a grid over the plot area, each with its name under it:
// of all the grids that hold them, the one that gives the largest pies.
void placePies(QChart *chart, const QList<QPieSeries *> &pies, const QList<QGraphicsSimpleTextItem *> &names)
{
    const QRectF plot = chart->plotArea();
    const int count = int(pies.size());
    if (count == 0 || plot.width() < 10 || plot.height() < 10)
        return;
    constexpr qreal Gap = 4, Fill = 0.9;
    const qreal nameHeight = names.first()->boundingRect().height();
    int columns = 1;
    qreal across = 0;
    for (int c = 1; c <= count; ++c) {
        const int r = (count + c - 1) / c;
        const qreal d = std::min(plot.width() / c, plot.height() / r - nameHeight - Gap) * Fill;
        if (d > across) {
            across = d;
            columns = c;
        }
    }
    if (across <= 0)
        return;
    const int rows = (count + columns - 1) / columns;
    const qreal cellWidth = plot.width() / columns, cellHeight = plot.height() / rows;
    const QFontMetricsF metrics(names.first()->font());
    for (int i = 0; i < count; ++i) {
        const int row = i / columns, column = i % columns;
        // A last row that is not full stands in the middle.
        const int inRow = row == rows - 1 ? count - row * columns : columns;
        const qreal x = plot.left() + (plot.width() - inRow * cellWidth) / 2 + (column + 0.5) * cellWidth;
        const qreal top = plot.top() + row * cellHeight + (cellHeight - across - Gap - nameHeight) / 2;
        pies[i]->setHorizontalPosition((x - plot.left()) / plot.width());
        pies[i]->setVerticalPosition((top + across / 2 - plot.top()) / plot.height());
        pies[i]->setPieSize(across / std::min(plot.width(), plot.height()));
        QGraphicsSimpleTextItem *name = names[i];
        name->setText(metrics.elidedText(pies[i]->name(), Qt::ElideRight, cellWidth - Gap));
        name->setPos(x - name->boundingRect().width() / 2, top + across + Gap);
    }
}

// One pie per row, one slice per column; the legend names the columns once,
// the name under each pie its row, the caption what pies and slices are.
void addPies(QChart *chart, const ChartTable &table, const ChartLook &look)
{
    const int rows = table.rowCount(), cols = table.columnCount();
    chart->setTitle(pieCaption(table));
    QList<QPieSeries *> pies;
    QList<QGraphicsSimpleTextItem *> names;
    QFont font = chart->legend()->font();
    font.setPointSizeF(std::max(font.pointSizeF(), 9.0));
    for (int r = 0; r < rows; ++r) {
        auto *pie = new QPieSeries();
        pie->setName(table.rowLabels.value(r).trimmed());
        for (int c = 0; c < cols; ++c) {
            QPieSlice *slice = pie->append(table.columnLabels[c], std::max(table.value(r, c), 0.0));
            slice->setBrush(seriesColour(look.seriesColours, c));
        }
        chart->addSeries(pie);
        if (r > 0)
            for (QLegendMarker *m : chart->legend()->markers(pie))
                m->setVisible(false);
        auto *name = new QGraphicsSimpleTextItem(pie->name(), chart);
        name->setFont(font);
        name->setBrush(chart->titleBrush());
        pies.append(pie);
        names.append(name);
    }
    QObject::connect(chart, &QChart::plotAreaChanged, chart, [chart, pies, names] { placePies(chart, pies, names); });
    placePies(chart, pies, names);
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
