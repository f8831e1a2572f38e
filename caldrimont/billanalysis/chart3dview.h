#pragma once

// The 3-D kinds of the bill chart: "3d-View" as 3-D bars (one row of bars
// per series) and "3d-Line" as one ribbon per series, drawn through OpenGL.
// The chart window asks openGLAvailable() before it makes one; without a
// working context it draws the 2-D kind instead.

#include "caldrimont/billanalysis/billchart.h"

#include <QColor>
#include <QImage>
#include <QWidget>
#include <array>
#include <optional>

class QLabel;
class QWindow;

class Q3DBars;
class Q3DSurface;
class QAbstract3DGraph;

namespace caldrimont {

// Whether this session can draw 3-D graphs: never under a platform without
// a display (the offscreen one is not even tried), otherwise whether an
// OpenGL context can be created and made current.
bool openGLAvailable();

// The colour of series `index` that the user has not chosen.
QColor defaultSeriesColour(int index);

struct ChartLook {
    std::array<std::optional<QColor>, 6> seriesColours;  // unset: the theme's
    QColor background, border;
    bool legendVisible = true;
    bool legendOnTop = false;
    double legendPointSize = 0;  // 0: as designed
};

class Chart3dView : public QWidget {
    Q_OBJECT
public:
    enum class Kind { Bars, Ribbons };
    explicit Chart3dView(QWidget *parent = nullptr);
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

signals:
    // A mouse button released over the graph.
    void released(Qt::MouseButton button, const QPoint &globalPos);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QAbstract3DGraph *graph() const;
    void drawBars(const ChartTable &table, const ChartLook &look);
    void drawRibbons(const ChartTable &table, const ChartLook &look);

    Q3DBars *m_bars = nullptr;
    Q3DSurface *m_surface = nullptr;
    QWidget *m_barsBox = nullptr, *m_surfaceBox = nullptr;
    QLabel *m_legend = nullptr;
    Kind m_kind = Kind::Bars;
    std::optional<qint16> m_angle;
};

}  // namespace caldrimont
