#pragma once

// The 3-D kinds of the bill chart in the chart window: "3d-View" as 3-D bars
// and "3d-Line" as one ribbon per series, drawn through OpenGL by the 3-D
// graph module. The chart window asks create() only after openGLAvailable();
// when either says no it draws the 2-D kind instead.

#include "caldrimont/billanalysis/windows/chart3dgraph.h"

#include <QWidget>
#include <memory>

namespace caldrimont {

// Whether this session can draw 3-D graphs: never under a platform without
// a display (the offscreen one is not even tried), otherwise whether an
// OpenGL context can be created and made current.
bool openGLAvailable();

class Chart3dView : public QWidget {
    Q_OBJECT
public:
    using Kind = Chart3dKind;
    // A view on a new graph of the module, or nothing when the module cannot
    // be loaded.
    static Chart3dView *create(QWidget *parent);
    ~Chart3dView() override;

    void draw(const ChartTable &table, Kind kind, const ChartLook &look);
    // Rotation and elevation of the camera, in degrees; nothing: the view
    // the graph opens with.
    void setViewAngle(std::optional<qint16> degrees);
    QImage image() const;
    // The window of the graph on view, whose mouse events the chart window
    // watches.
    QWindow *graphWindow() const;
    Kind kind() const { return m_kind; }
    float cameraRotation() const;
    float cameraElevation() const;
    int lastFitRenders() const;
    ValueLabels valueLabels() const;

signals:
    // A mouse button released over the graph.
    void released(Qt::MouseButton button, const QPoint &globalPos);

private:
    Chart3dView(QWidget *parent, CreateChart3dGraphFunction createGraph);

    Chart3dGraph *m_graph = nullptr;  // its widget is a child of this view
    Kind m_kind = Kind::Bars;
};

}  // namespace caldrimont
