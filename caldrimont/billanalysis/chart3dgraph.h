#pragma once

// What the chart window and the 3-D graph module share. The module
// ("caldrimont_chart3d" in the program folder) carries everything that needs
// Qt Data Visualization, which pulls in Qt Quick and Qt Network: loaded only
// when a 3-D kind is first drawn, those libraries stay out of the program's
// start.

#include "caldrimont/billanalysis/billchart.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <array>
#include <functional>
#include <iterator>
#include <optional>

class QWidget;
class QWindow;

namespace caldrimont {

// The colour of series `index` that the user has not chosen.
inline QColor defaultSeriesColour(int index)
{
    // Strong colours that stand out on the pale backgrounds of the chart.
    static const QColor Palette[] = {QColor(0x20, 0x60, 0xC0), QColor(0x10, 0x80, 0x30), QColor(0xE0, 0x90, 0x10),
                                     QColor(0x80, 0x30, 0xA0), QColor(0x10, 0x90, 0x90), QColor(0xC0, 0x40, 0x80)};
    return Palette[index % int(std::size(Palette))];
}

// The colours the user chose for the first six series; unset: the palette's.
using SeriesColourChoices = std::array<std::optional<QColor>, 6>;

// The colour series `index` is drawn in: the user's choice, else the palette's.
inline QColor seriesColour(const SeriesColourChoices &chosen, int index)
{
    if (index >= 0 && index < int(chosen.size()) && chosen[size_t(index)])
        return *chosen[size_t(index)];
    return defaultSeriesColour(index);
}

struct ChartLook {
    SeriesColourChoices seriesColours;
    QColor background, border;
    bool legendVisible = true;
    bool legendOnTop = false;
    double legendPointSize = 0;  // 0: as designed
};

enum class Chart3dKind { Bars, Ribbons };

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
    // Called when a mouse button is released over the graph.
    virtual void onRelease(std::function<void(Qt::MouseButton, const QPoint &globalPos)> handler) = 0;
};

// The module's one entry: a new graph whose widget is a child of `parent`.
using CreateChart3dGraphFunction = Chart3dGraph *(*)(QWidget *parent);
inline constexpr const char *CreateChart3dGraphSymbol = "caldrimont_createChart3dGraph";
inline constexpr const char *Chart3dModule = "caldrimont_chart3d";

}  // namespace caldrimont
