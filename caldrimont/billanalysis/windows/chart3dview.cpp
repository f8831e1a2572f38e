/*
 * Wraps a graph built by a separately loaded module in an ordinary widget. create() looks up the
 * module's factory and passes it to the private constructor, which builds the graph, lays out its
 * widget without margins and turns its release callback into the released signal. Drawing, camera
 * and image calls then go straight to the graph; only the kind last drawn is remembered here.
 */
#include "caldrimont/billanalysis/windows/chart3dview.h"

#include "shared/ui/application.h"

#include <QBoxLayout>
#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>

namespace caldrimont {

bool openGLAvailable()
{
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))
        return false;
    QOpenGLContext context;
    if (!context.create())
        return false;
    QOffscreenSurface surface;
    // Takes the format the context really got, so that the two match when it is made current.
    surface.setFormat(context.format());
    surface.create();
    if (!surface.isValid() || !context.makeCurrent(&surface))
        return false;
    // The surface is destroyed before the context, being declared later, so it must no longer be
    // current by then.
    context.doneCurrent();
    return true;
}

Chart3dView *Chart3dView::create(QWidget *parent)
{
    // Looked up on the first call only; a failed lookup is kept too, so later calls return nullptr
    // without another try.
    static const auto createGraph =
        reinterpret_cast<CreateChart3dGraphFunction>(suite::moduleEntry(Chart3dModule, CreateChart3dGraphSymbol));
    return createGraph ? new Chart3dView(parent, createGraph) : nullptr;
}

Chart3dView::Chart3dView(QWidget *parent, CreateChart3dGraphFunction createGraph) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_graph = createGraph(this);
    layout->addWidget(m_graph->widget());
    m_graph->onRelease([this](Qt::MouseButton b, const QPoint &at) { emit released(b, at); });
}

Chart3dView::~Chart3dView() = default;  // the graph's widget is a child

void Chart3dView::draw(const ChartTable &table, Kind kind, const ChartLook &look)
{
    m_kind = kind;
    m_graph->draw(table, kind, look);
}

void Chart3dView::setViewAngle(std::optional<qint16> degrees) { m_graph->setViewAngle(degrees); }
QImage Chart3dView::image() const { return m_graph->image(); }
QWindow *Chart3dView::graphWindow() const { return m_graph->graphWindow(); }
float Chart3dView::cameraRotation() const { return m_graph->cameraRotation(); }
float Chart3dView::cameraElevation() const { return m_graph->cameraElevation(); }
int Chart3dView::lastFitRenders() const { return m_graph->lastFitRenders(); }
ValueLabels Chart3dView::valueLabels() const { return m_graph->valueLabels(); }

}  // namespace caldrimont
