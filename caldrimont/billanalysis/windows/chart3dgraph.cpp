// The 3-D graph module: "3d-View" as 3-D bars (one row of bars per series)
// and "3d-Line" as one ribbon per series, drawn through OpenGL with Qt Data
// Visualization. Only the chart window loads it, once it knows that OpenGL
// works.

#include "caldrimont/billanalysis/windows/chart3dgraph.h"

#include <QBoxLayout>
#include <QtMath>
#include <QLabel>
#include <QMouseEvent>
#include <QWidget>
#include <QtDataVisualization/Q3DBars>
#include <QtDataVisualization/Q3DCamera>
#include <QtDataVisualization/Q3DScene>
#include <QtDataVisualization/Q3DSurface>
#include <QtDataVisualization/Q3DTheme>
#include <QtDataVisualization/QBar3DSeries>
#include <QtDataVisualization/QBarDataProxy>
#include <QtDataVisualization/QAbstract3DAxis>
#include <QtDataVisualization/QCategory3DAxis>
#include <QtDataVisualization/QSurface3DSeries>
#include <QtDataVisualization/QSurfaceDataProxy>
#include <QtDataVisualization/QValue3DAxis>
#include <QtDataVisualization/QValue3DAxisFormatter>
#include <array>

namespace caldrimont {

namespace {

// A value axis that carries the chart's labels at whole-number steps: the
// categories along a ribbon and the series across the ribbons.
class LabelledSteps : public QValue3DAxisFormatter {
public:
    explicit LabelledSteps(const QStringList &labels = {}) : m_labels(labels) {}

protected:
    QValue3DAxisFormatter *createNewInstance() const override { return new LabelledSteps(m_labels); }
    void populateCopy(QValue3DAxisFormatter &copy) const override
    {
        QValue3DAxisFormatter::populateCopy(copy);
        static_cast<LabelledSteps &>(copy).m_labels = m_labels;
    }
    void recalculate() override
    {
        gridPositions().clear();
        subGridPositions().clear();
        labelPositions().clear();
        labelStrings().clear();
        const float min = axis()->min(), span = axis()->max() - min;
        for (qsizetype i = 0; i < m_labels.size() && span > 0; ++i) {
            const float at = (float(i) - min) / span;
            gridPositions().append(at);
            labelPositions().append(at);
            labelStrings().append(m_labels[i].trimmed());
        }
    }

private:
    QStringList m_labels;
};

// The value axis without its numbers, where the view would heap them up;
// the label of a chosen bar or point still gives its value.
class UnnumberedValues : public QValue3DAxisFormatter {
protected:
    QValue3DAxisFormatter *createNewInstance() const override { return new UnnumberedValues(); }
    void recalculate() override
    {
        QValue3DAxisFormatter::recalculate();
        for (QString &label : labelStrings())
            label.clear();
    }
};

QValue3DAxis *stepAxis(const QStringList &labels, float margin)
{
    auto *axis = new QValue3DAxis();
    axis->setRange(-margin, float(std::max(int(labels.size()) - 1, 1)) + margin);
    axis->setFormatter(new LabelledSteps(labels));
    return axis;
}

constexpr int LabelPointSize = 24;

// The value axis's segments in the opening view, as the graph draws them.
constexpr int ValueSegments = 5;
// How tall a label stands beside the value axis seen level with it, as a
// part of the axis's length: about 1/12 at 24 points (the front view of a
// row of bars), larger with a larger font.
double labelShare(int pointSize) { return 0.08 * pointSize / LabelPointSize; }
// The camera's field of view from top to bottom, in degrees.
constexpr double FieldOfView = 45.0;

// How long a vertical piece of the scene is drawn, at the least, anywhere in
// `area` (given from the point the camera looks at, in pixels, up positive,
// for a window `height` pixels tall), as a part of its length seen level at
// the same distance, for a camera raised by `elevation` degrees. Seen from
// above, every vertical line runs to the point straight below the camera,
// and near it the value axis shrinks to a point: a piece at (a, b) of the
// view (in the tangents of its angles from the middle) is drawn
// sqrt((a sin e)^2 + (cos e + b sin e)^2) long, the least at the point of
// the area nearest to the one below the camera.
double leastVerticalStretch(float elevation, const QRectF &area, double height)
{
    const double rise = qDegreesToRadians(double(elevation));
    const double s = std::sin(rise), c = std::cos(rise);
    const double scale = std::tan(qDegreesToRadians(FieldOfView / 2)) / (height / 2);
    const double a0 = area.left() * scale, a1 = area.right() * scale;
    const double b0 = area.top() * scale, b1 = area.bottom() * scale;
    const double a = std::clamp(0.0, std::min(a0, a1), std::max(a0, a1));
    const double b = std::abs(s) < 1e-6 ? b0 : std::clamp(-c / s, std::min(b0, b1), std::max(b0, b1));
    return std::hypot(a * s, c + b * s);
}

// The largest turn, in degrees, that a view is fitted for from the last
// fitted one instead of being searched for.
constexpr float MaxStepDegrees = 5.0f;

void setUpTheme(QAbstract3DGraph *g, const ChartLook &look)
{
    Q3DTheme *theme = g->activeTheme();
    theme->setType(Q3DTheme::ThemeQt);
    const QColor background = look.background.value_or(QColor(Qt::white));
    theme->setWindowColor(background);
    theme->setBackgroundColor(background.darker(108));
    theme->setLabelBackgroundEnabled(false);
    // The labels are drawn at a size relative to the scene, from this font:
    // large enough to be sharp, small enough that the value labels beside
    // the plot leave the axis labels next to them free.
    QFont f = theme->font();
    f.setPointSize(LabelPointSize);
    theme->setFont(f);
    g->setShadowQuality(QAbstract3DGraph::ShadowQualityNone);
}

// Every label turns towards the camera, so that the category labels lying
// on the floor can be read from any step of the view.
void faceTheCamera(std::initializer_list<QAbstract3DAxis *> axes)
{
    for (QAbstract3DAxis *a : axes)
        a->setLabelAutoRotation(90.0f);
}

// The part of `picture` that is not the plain ground around the graph.
QRect drawnExtent(const QImage &picture, QRgb ground)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = line[x];
            if (std::abs(qRed(p) - qRed(ground)) + std::abs(qGreen(p) - qGreen(ground)) +
                    std::abs(qBlue(p) - qBlue(ground)) <= 24)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// Whether an edge of the area cuts the drawing `r`.
bool cutByEdge(const QRectF &r, const QRectF &whole)
{
    return r.left() < 1 || r.top() < 1 || r.right() > whole.right() - 1 || r.bottom() > whole.bottom() - 1;
}

// How much closer the camera may come for `r` to reach the nearest edge of
// the area from its middle, keeping 3 % of the area free at each edge.
double roomToEdges(const QRectF &r, const QRectF &whole)
{
    const QPointF centre = whole.center();
    return std::min({centre.x() / std::max(1.0, centre.x() - r.left()),
                     centre.x() / std::max(1.0, r.right() - centre.x()),
                     centre.y() / std::max(1.0, centre.y() - r.top()),
                     centre.y() / std::max(1.0, r.bottom() - centre.y())}) *
           0.94;
}

bool centredIn(const QRectF &r, const QRectF &whole)
{
    const QPointF left = r.center() - whole.center();
    return std::abs(left.x()) < whole.width() * 0.03 && std::abs(left.y()) < whole.height() * 0.03;
}

void zoomBy(Q3DCamera *camera, double scale)
{
    camera->setZoomLevel(std::clamp(float(camera->zoomLevel() * scale), 40.0f, 500.0f));
}

// The aim that brings the middle of a drawing standing `off` from the
// middle of the area to it, when moving the aim along `axes` moves the
// drawing by `moves` a unit. Seen straight from the front or from above,
// one of the aim's moves barely moves the drawing: the aim then moves only
// as far as the other can bring the drawing, instead of running to its
// limit along the one that cannot (a least-squares step, damped by a small
// part of the larger move).
QVector3D aimAtMiddle(const QVector3D &aim, const int (&axes)[2], const QPointF (&moves)[2], const QPointF &off)
{
    const auto dot = [](const QPointF &a, const QPointF &b) { return a.x() * b.x() + a.y() * b.y(); };
    const double a = dot(moves[0], moves[0]), b = dot(moves[0], moves[1]), d = dot(moves[1], moves[1]);
    const double damping = 0.01 * std::max(a, d);
    const double det = (a + damping) * (d + damping) - b * b;
    QVector3D next = aim;
    if (det > 1e-6) {
        const double r0 = dot(moves[0], off), r1 = dot(moves[1], off);
        const double step[2] = {((d + damping) * r0 - b * r1) / det, ((a + damping) * r1 - b * r0) / det};
        for (int i = 0; i < 2; ++i)
            next[axes[i]] = std::clamp(aim[axes[i]] - float(std::clamp(step[i], -0.4, 0.4)), -1.0f, 1.0f);
    }
    return next;
}

// Which way the drawing moves on the screen, and by how much of its reach
// along each axis, when the aim moves along the axes it is moved along, for
// a camera turned by `rotation` and raised by `elevation` degrees: the
// bars' aim moves along their floor, the ribbons' across and up.
std::array<QPointF, 2> aimDirections(Chart3dKind kind, float rotation, float elevation)
{
    const double turn = qDegreesToRadians(double(rotation)), rise = qDegreesToRadians(double(elevation));
    const QPointF across(-std::cos(turn), std::sin(turn) * std::sin(rise));
    if (kind == Chart3dKind::Bars)
        return {across, QPointF(std::sin(turn), std::cos(turn) * std::sin(rise))};
    return {across, QPointF(0, std::cos(rise))};
}

}  // namespace

// The widget of the 3-D kinds: the bars and the surface each in a window
// container, one shown at a time, with a legend line above or below them.
class Graph3d : public QWidget, public Chart3dGraph {
public:
    explicit Graph3d(QWidget *parent);
    ~Graph3d() override;

    QWidget *widget() override { return this; }
    void draw(const ChartTable &table, Chart3dKind kind, const ChartLook &look) override;
    void setViewAngle(std::optional<qint16> degrees) override;
    QImage image() const override;
    QWindow *graphWindow() const override;
    float cameraRotation() const override;
    float cameraElevation() const override;
    int lastFitRenders() const override { return m_fitRenders; }
    ValueLabels valueLabels() const override;
    void onRelease(std::function<void(Qt::MouseButton, const QPoint &)> handler) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QAbstract3DGraph *graph() const;
    void drawBars(const ChartTable &table, const ChartLook &look);
    void drawRibbons(const ChartTable &table, const ChartLook &look);
    void fitScene();
    void searchFit(QAbstract3DGraph *g, const QSize &area);
    void stepFit(QAbstract3DGraph *g, const QSize &area);
    QRect graphRect() const;
    QRectF drawnIn(QAbstract3DGraph *g);
    void shiftTo(double middle, double zoom);
    void placeGraphs();
    void learnReach(const QPointF (&moves)[2], const Q3DCamera *camera);
    void scheduleFit();
    void numberValueAxis(QAbstract3DGraph *g);
    void showEvent(QShowEvent *event) override;

    Q3DBars *m_bars = nullptr;
    Q3DSurface *m_surface = nullptr;
    // The area the graph is seen in. The graph's window may reach beyond it
    // above or below: see m_shift.
    QWidget *m_area = nullptr;
    QWidget *m_barsBox = nullptr, *m_surfaceBox = nullptr;
    QLabel *m_legend = nullptr;
    Chart3dKind m_kind = Chart3dKind::Bars;
    std::optional<qint16> m_angle;
    bool m_fitScheduled = false;
    int m_fitRenders = 0;
    // What the view was last fitted for: the chart drawn (counted by
    // draw()), the area and the camera's turn. Fitted again for the same,
    // it would not change.
    struct Fitted {
        int chart = 0;
        QSize area;
        float rotation = 0, elevation = 0;
        bool operator==(const Fitted &) const = default;
    };
    int m_chart = 0;
    std::optional<Fitted> m_fitted;
    // How far the drawing moves on the screen as the aim moves along each
    // of the two axes it is moved along, in pixels per unit of aim and per
    // unit of zoom, as measured for this chart (0: not yet). With
    // aimDirections() they tell how a turned view moves without drawing it.
    double m_reach[2] = {0, 0};
    // How far, in pixels, the middle of the graph's window stands below the
    // middle of its area (above it when negative). The camera looks at the
    // middle of the window, and the bars' camera at a point of their floor:
    // seen level with it, no aim raises the floor line from the middle, and
    // the bars above it reach further than their labels below. The window
    // is then made taller on one side, which moves the drawing up or down
    // in the area without changing its size.
    int m_shift = 0;
    // How many segments the value axis is numbered in (0: none; -1: not
    // yet for this chart), and the least stretch of the view's vertical
    // lines that they were counted for.
    int m_valueSegments = -1;
    double m_valueStretch = 1;
    std::function<void(Qt::MouseButton, const QPoint &)> m_released;
};

Graph3d::Graph3d(QWidget *parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(3, 3, 3, 3);
    layout->setSpacing(0);
    m_bars = new Q3DBars();
    m_surface = new Q3DSurface();
    m_area = new QWidget(this);
    m_area->setObjectName(QStringLiteral("Graph3dArea"));
    // Its own window, so that it clips the graph's window where it reaches
    // beyond it.
    m_area->setAttribute(Qt::WA_NativeWindow);
    m_area->installEventFilter(this);
    m_barsBox = QWidget::createWindowContainer(m_bars, m_area);
    m_surfaceBox = QWidget::createWindowContainer(m_surface, m_area);
    // Native too, so that the graph's windows are children of the area's.
    m_barsBox->winId();
    m_surfaceBox->winId();
    m_barsBox->setAccessibleName(QStringLiteral("3-D bar chart"));
    m_surfaceBox->setAccessibleName(QStringLiteral("3-D line chart"));
    m_legend = new QLabel(this);
    m_legend->setObjectName(QStringLiteral("Legend3d"));
    m_legend->setTextFormat(Qt::RichText);
    m_legend->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_legend->setAutoFillBackground(true);
    m_legend->setWordWrap(true);
    layout->addWidget(m_area, 1);
    layout->addWidget(m_legend);
    m_surfaceBox->hide();
    m_bars->installEventFilter(this);
    m_surface->installEventFilter(this);
}

bool Graph3d::eventFilter(QObject *watched, QEvent *event)
{
    // The scene is fitted again to each new size of the graph's window.
    if (watched == graph() && (event->type() == QEvent::Resize || event->type() == QEvent::Expose))
        scheduleFit();
    if (watched == m_area && event->type() == QEvent::Resize) {
        placeGraphs();
        scheduleFit();
    }
    if ((watched == m_bars || watched == m_surface) && event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (m_released)
            m_released(mouse->button(), mouse->globalPosition().toPoint());
    }
    return QWidget::eventFilter(watched, event);
}

Graph3d::~Graph3d() = default;  // the containers own the graphs

QAbstract3DGraph *Graph3d::graph() const
{
    if (m_kind == Chart3dKind::Bars)
        return m_bars;
    return m_surface;
}

QWindow *Graph3d::graphWindow() const { return graph(); }

void Graph3d::onRelease(std::function<void(Qt::MouseButton, const QPoint &)> handler)
{
    m_released = std::move(handler);
}

void Graph3d::draw(const ChartTable &table, Chart3dKind kind, const ChartLook &look)
{
    m_kind = kind;
    m_barsBox->setVisible(kind == Chart3dKind::Bars);
    m_surfaceBox->setVisible(kind == Chart3dKind::Ribbons);
    QPalette p = palette();
    p.setColor(QPalette::Window, look.border.value_or(QColor(Qt::black)));
    setPalette(p);
    QPalette lp = m_legend->palette();
    lp.setColor(QPalette::Window, look.background.value_or(QColor(Qt::white)));
    m_legend->setPalette(lp);
    QString legend;
    for (int c = 0; c < table.columnCount(); ++c)
        legend += QStringLiteral("<span style=\"color:%1\">&#9632;</span>&nbsp;%2&nbsp;&nbsp; ")
                      .arg(seriesColour(look.seriesColours, c).name(), table.columnLabels[c].trimmed().toHtmlEscaped());
    m_legend->setText(legend);
    QFont f = font();
    if (look.legendPointSize > 0)
        f.setPointSizeF(look.legendPointSize);
    m_legend->setFont(f);
    m_legend->setVisible(look.legendVisible && table.columnCount() > 0);
    auto *layout = static_cast<QVBoxLayout *>(this->layout());
    layout->removeWidget(m_legend);
    layout->insertWidget(legendOnTop(look.legendPlace) ? 0 : 1, m_legend);
    if (kind == Chart3dKind::Bars)
        drawBars(table, look);
    else
        drawRibbons(table, look);
    // A new chart's view is searched for.
    ++m_chart;
    m_reach[0] = m_reach[1] = 0;
    m_shift = 0;
    m_valueSegments = -1;
    placeGraphs();
    setViewAngle(m_angle);
}

void Graph3d::drawBars(const ChartTable &table, const ChartLook &look)
{
    for (QBar3DSeries *s : m_bars->seriesList()) {
        m_bars->removeSeries(s);
        delete s;
    }
    setUpTheme(m_bars, look);
    m_bars->rowAxis()->setLabels({});
    m_bars->columnAxis()->setLabels({});
    if (table.columnCount() == 0 || table.rowCount() == 0)
        return;
    // One series a column; each fills only its own row of the graph, so
    // that the series stand one behind the other with their own colours.
    // The rows stand close one behind the other, and seen from the front
    // their names would run into each other: while the legend names the
    // series, the rows carry no names.
    const int series = table.columnCount(), cols = table.rowCount();
    const int rows = series;
    QStringList rowLabels, colLabels;
    for (const QString &l : table.columnLabels)
        rowLabels.append(look.legendVisible ? QString() : l.trimmed());
    for (const QString &l : table.rowLabels)
        colLabels.append(l.trimmed());
    for (int s = 0; s < series; ++s) {
        const int at = s;
        auto *data = new QBarDataArray();
        for (int r = 0; r < rows; ++r) {
            auto *row = new QBarDataRow(r == at ? cols : 0);
            for (int c = 0; r == at && c < cols; ++c)
                (*row)[c].setValue(float(table.value(c, s)));
            data->append(row);
        }
        auto *series3d = new QBar3DSeries();
        series3d->dataProxy()->resetArray(data, rowLabels, colLabels);
        series3d->setName(table.columnLabels[s].trimmed());
        series3d->setBaseColor(seriesColour(look.seriesColours, s));
        series3d->setMesh(QAbstract3DSeries::MeshBevelBar);
        series3d->setItemLabelFormat(QStringLiteral("@seriesName, @colLabel: @valueLabel"));
        m_bars->addSeries(series3d);
    }
    m_bars->valueAxis()->setLabelFormat(QStringLiteral("%.0f"));
    faceTheCamera({m_bars->rowAxis(), m_bars->columnAxis(), m_bars->valueAxis()});
    m_bars->setMultiSeriesUniform(false);
    m_bars->setBarThickness(1.0f);
    m_bars->setBarSpacing(QSizeF(0.3, 0.3));
}

void Graph3d::drawRibbons(const ChartTable &table, const ChartLook &look)
{
    for (QSurface3DSeries *s : m_surface->seriesList()) {
        m_surface->removeSeries(s);
        delete s;
    }
    setUpTheme(m_surface, look);
    const int series = table.columnCount(), points = table.rowCount();
    m_surface->setAxisX(stepAxis(table.rowLabels, 0.0f));
    // The ribbons stand closer still than the rows of bars.
    m_surface->setAxisZ(stepAxis(look.legendVisible ? QStringList(table.columnCount(), QString()) : table.columnLabels, 0.5f));
    auto *y = new QValue3DAxis();
    y->setLabelFormat(QStringLiteral("%.0f"));
    m_surface->setAxisY(y);
    if (series == 0 || points == 0)
        return;
    double top = 0, bottom = 0;
    for (int s = 0; s < series; ++s) {
        // A ribbon: the line of the series drawn across a strip of depth.
        auto *data = new QSurfaceDataArray();
        for (float z : {float(s) - 0.4f, float(s) + 0.4f}) {
            auto *row = new QSurfaceDataRow(std::max(points, 2));
            for (int r = 0; r < row->size(); ++r) {
                const double v = table.value(std::min(r, points - 1), s);
                top = std::max(top, v);
                bottom = std::min(bottom, v);
                (*row)[r].setPosition(QVector3D(float(r), float(v), z));
            }
            data->append(row);
        }
        auto *ribbon = new QSurface3DSeries();
        ribbon->dataProxy()->resetArray(data);
        ribbon->setName(table.columnLabels[s].trimmed());
        ribbon->setDrawMode(QSurface3DSeries::DrawSurface);
        ribbon->setFlatShadingEnabled(true);
        ribbon->setBaseColor(seriesColour(look.seriesColours, s));
        ribbon->setItemLabelFormat(QStringLiteral("@seriesName: @yLabel"));
        m_surface->addSeries(ribbon);
    }
    y->setRange(float(bottom), float(top > bottom ? top * 1.1 : bottom + 1));
    faceTheCamera({m_surface->axisX(), m_surface->axisY(), m_surface->axisZ()});
    // Deep enough for the ribbons to show their width.
    m_surface->setHorizontalAspectRatio(2.5f);
}

void Graph3d::setViewAngle(std::optional<qint16> degrees)
{
    m_angle = degrees;
    // Until the view is stepped the graph is seen from the front, a little
    // from the right and from above. A step keeps the aim and the distance
    // of the last one, which the fit starts from.
    const float rotation = degrees ? float(*degrees) : -20.0f, elevation = degrees ? float(*degrees) : 20.0f;
    for (QAbstract3DGraph *g : {static_cast<QAbstract3DGraph *>(m_bars), static_cast<QAbstract3DGraph *>(m_surface)}) {
        g->scene()->activeCamera()->setXRotation(rotation);
        g->scene()->activeCamera()->setYRotation(elevation);
    }
    scheduleFit();
}

// The fit runs once the events in hand are handled: the chart window shows
// the graph only after drawing it, and the graph's window takes its size
// later still.
void Graph3d::scheduleFit()
{
    if (m_fitScheduled)
        return;
    m_fitScheduled = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_fitScheduled = false;
            fitScene();
        },
        Qt::QueuedConnection);
}

void Graph3d::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    scheduleFit();
}

// A view is fitted to its area when it is shown, when its area or the chart
// changes and after each step. The first view of a chart is searched for;
// each step then starts from where the last one left the camera and
// corrects it from one drawing, which costs two frames where the search
// costs up to forty.
void Graph3d::fitScene()
{
    QAbstract3DGraph *g = graph();
    const QSize area = m_area->size();
    if (area.width() < 50 || area.height() < 50 || !isVisible())
        return;
    Q3DCamera *camera = g->scene()->activeCamera();
    const Fitted now{m_chart, area, camera->xRotation(), camera->yRotation()};
    if (m_fitted == now)
        return;
    m_fitRenders = 0;
    // A step turns the view by a few degrees; the first click after the
    // opening view and the one that starts again turn it further.
    const bool step = m_fitted && m_fitted->chart == m_chart && m_fitted->area == area && m_reach[0] > 0 &&
                      std::abs(m_fitted->rotation - now.rotation) <= MaxStepDegrees &&
                      std::abs(m_fitted->elevation - now.elevation) <= MaxStepDegrees;
    if (step) {
        numberValueAxis(g);
        stepFit(g, area);
    } else {
        // Searched for from the middle, from the same place for every
        // chart and every view that is not a step.
        camera->setTarget(QVector3D());
        camera->setZoomLevel(95.0f);
        m_shift = 0;
        numberValueAxis(g);
        searchFit(g, area);
    }
    placeGraphs();
    m_fitted = now;
}

// The camera is aimed and brought closer until the drawing, its labels
// included, stands in the middle of the graph's area and reaches its edge
// on one side: a long row of bars seen from the front would otherwise stand
// in a strip of it. The bars' camera aims at a point of their floor, so it
// moves along the floor; the ribbons' moves across and up. Each pass sees
// how the drawing moves with the aim, aims at its middle, then comes closer
// by what the edges leave free; a drawing cut by an edge is first seen from
// further away.
void Graph3d::searchFit(QAbstract3DGraph *g, const QSize &area)
{
    Q3DCamera *camera = g->scene()->activeCamera();
    const auto drawn = [&] { return drawnIn(g); };
    const QRectF whole(QPointF(0, 0), QSizeF(area));
    const int axes[2] = {0, m_kind == Chart3dKind::Bars ? 2 : 1};
    for (int pass = 0; pass < 10; ++pass) {
        QRectF now = drawn();
        if (now.isEmpty())
            return;
        if (cutByEdge(now, whole)) {
            zoomBy(camera, 0.8);
            continue;
        }
        // How the drawing moves when the aim moves a little along each axis,
        // kept for the steps that follow.
        const QVector3D aim = camera->target();
        QPointF moves[2];
        for (int i = 0; i < 2; ++i) {
            QVector3D probe = aim;
            probe[axes[i]] += aim[axes[i]] > 0 ? -0.1f : 0.1f;
            camera->setTarget(probe);
            moves[i] = (drawn().center() - now.center()) / double(probe[axes[i]] - aim[axes[i]]);
        }
        learnReach(moves, camera);
        camera->setTarget(aimAtMiddle(aim, axes, moves, now.center() - whole.center()));
        now = drawn();
        if (now.isEmpty())
            return;
        if (cutByEdge(now, whole)) {
            zoomBy(camera, 0.8);
            continue;
        }
        // Closer by what the nearest edges leave free, the drawing moved to
        // the middle of the area's height.
        const bool centred = centredIn(now, whole);
        const double middle = now.center().y();
        now.translate(0, whole.center().y() - middle);
        const double room = roomToEdges(now, whole);
        if (std::abs(room - 1.0) < 0.02 && centred)
            break;
        // Coming closer, the near side of the drawing grows faster than
        // the far one: the camera comes most of the way, not beyond.
        const double closer = room > 1.0 ? 1.0 + (room - 1.0) * 0.8 : room;
        shiftTo(middle, closer);
        zoomBy(camera, closer);
    }
}

// Where the graph's window stands in its area: as wide, and taller by twice
// the shift on the side it moves the drawing to.
QRect Graph3d::graphRect() const
{
    const QSize area = m_area->size();
    return QRect(0, std::min(0, 2 * m_shift), area.width(), area.height() + 2 * std::abs(m_shift));
}

// The drawing as the graph draws it now, in the area's coordinates; it may
// reach beyond the area.
QRectF Graph3d::drawnIn(QAbstract3DGraph *g)
{
    ++m_fitRenders;
    const QRect window = graphRect();
    const QRgb ground = g->activeTheme()->windowColor().rgb();
    const QRect drawn = drawnExtent(g->renderToImage(0, window.size()), ground);
    return drawn.isEmpty() ? QRectF() : QRectF(drawn.translated(window.topLeft()));
}

// Moves the graph's window so that a drawing whose middle stands at height
// `middle` of the area comes to the middle of the area, and stays there when
// the camera then comes `zoom` times closer: the camera comes closer to the
// point it looks at, in the middle of the window, and the drawing grows
// away from that point.
void Graph3d::shiftTo(double middle, double zoom)
{
    const double lookedAt = m_area->height() / 2.0 + m_shift;
    const int limit = m_area->height();
    m_shift = std::clamp(int(std::lround((lookedAt - middle) * zoom)), -limit, limit);
}

void Graph3d::placeGraphs()
{
    const QRect window = graphRect();
    m_barsBox->setGeometry(window);
    m_surfaceBox->setGeometry(window);
}

// Keeps how far the drawing moved with the aim, per unit of zoom, along
// each axis that the view lets move it.
void Graph3d::learnReach(const QPointF (&moves)[2], const Q3DCamera *camera)
{
    const auto directions = aimDirections(m_kind, camera->xRotation(), camera->yRotation());
    for (int i = 0; i < 2; ++i) {
        const QPointF &d = directions[size_t(i)];
        const double length = d.x() * d.x() + d.y() * d.y();
        if (length < 0.04)
            continue;  // seen from where this axis barely moves the drawing
        const double reach = (moves[i].x() * d.x() + moves[i].y() * d.y()) / length / camera->zoomLevel();
        if (reach > 0)
            m_reach[i] = reach;
    }
    // Not seen yet: the floor's or the plot's depth from its length.
    if (m_reach[1] <= 0 && m_reach[0] > 0)
        m_reach[1] = m_reach[0] * 0.5;
}

// A step turns the camera by a few degrees from a fitted view. The drawing
// is seen once where the last view left the aim, from a little further away
// as a turned drawing may have grown; aim and distance are corrected from
// that drawing by how the turned view moves with the aim, the bars reshaped
// by it. The second drawing is corrected once more the same way.
void Graph3d::stepFit(QAbstract3DGraph *g, const QSize &area)
{
    Q3DCamera *camera = g->scene()->activeCamera();
    const QRectF whole(QPointF(0, 0), QSizeF(area));
    const QPointF centre = whole.center();
    const int axes[2] = {0, m_kind == Chart3dKind::Bars ? 2 : 1};
    zoomBy(camera, 0.9);
    for (int pass = 0; pass < 2; ++pass) {
        const QRectF now = drawnIn(g);
        if (now.isEmpty())
            return;
        if (cutByEdge(now, whole)) {
            zoomBy(camera, pass == 0 ? 0.8 : 0.9);
            continue;
        }
        const auto directions = aimDirections(m_kind, camera->xRotation(), camera->yRotation());
        const double zoom = camera->zoomLevel();
        const QPointF moves[2] = {directions[0] * (m_reach[0] * zoom), directions[1] * (m_reach[1] * zoom)};
        const QVector3D aim = camera->target();
        const QVector3D next = aimAtMiddle(aim, axes, moves, now.center() - centre);
        camera->setTarget(next);
        const QVector3D by = next - aim;
        QRectF aimed = now.translated(moves[0] * by[axes[0]] + moves[1] * by[axes[1]]);
        const double middle = aimed.center().y();
        aimed.translate(0, centre.y() - middle);
        // The first correction is seen again: it comes closer by most of
        // what the edges leave free, so that a drawing that turned out
        // larger than foreseen is not cut.
        const double room = roomToEdges(aimed, whole);
        const double closer = pass == 0 && room > 1.0 ? 1.0 + (room - 1.0) * 0.7 : room;
        shiftTo(middle, closer);
        zoomBy(camera, closer);
    }
}

// Seen from high above, the value axis is seen nearly end-on and its
// numbers heap up where it stands near the point below the camera. Before
// the view is drawn, the axis is cut into as many segments as leave its
// numbers a label's height apart wherever the drawing may stand in the
// area, none when even two would run into each other; the full count again
// as the camera comes down.
void Graph3d::numberValueAxis(QAbstract3DGraph *g)
{
    const QRect window = graphRect();
    const QSizeF area(m_area->size());
    // The area from the point the camera looks at, in the middle of the
    // graph's window, up positive.
    const double lookedAt = area.height() / 2 + m_shift;
    const QRectF seen(QPointF(-area.width() / 2, lookedAt), QPointF(area.width() / 2, lookedAt - area.height()));
    m_valueStretch = leastVerticalStretch(g->scene()->activeCamera()->yRotation(), seen, window.height());
    const int segments = std::min(ValueSegments, int(std::floor(m_valueStretch / labelShare(g->activeTheme()->font().pointSize()))));
    QValue3DAxis *axis = m_kind == Chart3dKind::Bars ? m_bars->valueAxis() : m_surface->axisY();
    const int now = std::max(segments, 0);
    if (now == m_valueSegments || !axis)
        return;
    m_valueSegments = now;
    const bool numbered = dynamic_cast<UnnumberedValues *>(axis->formatter()) == nullptr;
    if (now > 0 && !numbered)
        axis->setFormatter(new QValue3DAxisFormatter());
    else if (now == 0 && numbered)
        axis->setFormatter(new UnnumberedValues());
    axis->setSegmentCount(std::max(now, 1));
}

// The value axis seen level with it stands as long as half the longest
// side of the floor when the graph's height is half its floor's length (its
// aspect ratio of 2): the aim moves by half a side a unit.
ValueLabels Graph3d::valueLabels() const
{
    const QAbstract3DGraph *g = graph();
    const double axis = std::max(m_reach[0], m_reach[1]) * g->scene()->activeCamera()->zoomLevel() * 2.0 /
                        std::max(0.1, g->aspectRatio());
    const double height = axis * labelShare(g->activeTheme()->font().pointSize());
    const int segments = std::max(m_valueSegments, 0);
    return {segments, segments > 0 ? axis * m_valueStretch / segments : 0.0, height};
}

float Graph3d::cameraRotation() const { return graph()->scene()->activeCamera()->xRotation(); }
float Graph3d::cameraElevation() const { return graph()->scene()->activeCamera()->yRotation(); }

// The graph as it stands on the screen, at the size of its own window.
QImage Graph3d::image() const
{
    const QRect window = graphRect();
    return graph()->renderToImage(0, window.size()).copy(QRect(-window.topLeft(), m_area->size()));
}

}  // namespace caldrimont

extern "C" Q_DECL_EXPORT caldrimont::Chart3dGraph *caldrimont_createChart3dGraph(QWidget *parent)
{
    return new caldrimont::Graph3d(parent);
}
