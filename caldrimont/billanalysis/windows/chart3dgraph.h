#pragma once

// What the chart window and the 3-D graph module share. The module
// ("caldrimont_chart3d" in the program folder) carries everything that needs
// Qt Data Visualization, which pulls in Qt Quick and Qt Network: loaded only
// when a 3-D kind is first drawn, those libraries stay out of the program's
// start.

#include "caldrimont/billanalysis/billchart.h"
#include "caldrimont/billanalysis/windows/chartlook.h"

#include <QImage>
#include <QPoint>
#include <functional>
#include <optional>

class QWidget;
class QWindow;

namespace caldrimont {

enum class Chart3dKind { Bars, Ribbons };

// The numbers along the value axis as the view shows them: how many
// segments the axis is cut into (0: no numbers, the legend saying what the
// values are), and, as the camera sees them, the least distance in pixels
// between two neighbouring numbers along the axis and their height.
struct ValueLabels {
    int segments = 0;
    double spacing = 0;
    double height = 0;
};

// The graph the module makes: a widget with the 3-D bars and the ribbons.
class Chart3dGraph {
public:
    virtual ~Chart3dGraph() = default;
    virtual QWidget *widget() = 0;
    virtual void draw(const ChartTable &table, Chart3dKind kind, const ChartLook &look) = 0;
    virtual void setViewAngle(std::optional<qint16> degrees) = 0;
    virtual QImage image() const = 0;
    virtual QWindow *graphWindow() const = 0;
    virtual float cameraRotation() const = 0;
    virtual float cameraElevation() const = 0;
    // How many times the last fit of the view to its area drew the scene:
    // on a software renderer each costs about a frame's time.
    virtual int lastFitRenders() const = 0;
    virtual ValueLabels valueLabels() const = 0;
    // Called when a mouse button is released over the graph.
    virtual void onRelease(std::function<void(Qt::MouseButton, const QPoint &globalPos)> handler) = 0;
};

// The module's one entry: a new graph whose widget is a child of `parent`.
using CreateChart3dGraphFunction = Chart3dGraph *(*)(QWidget *parent);
inline constexpr const char *CreateChart3dGraphSymbol = "caldrimont_createChart3dGraph";
inline constexpr const char *Chart3dModule = "caldrimont_chart3d";

}  // namespace caldrimont
