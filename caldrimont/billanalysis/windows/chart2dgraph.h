#pragma once

// What the chart window and the 2-D graph module share. The module
// ("caldrimont_chart2d" in the program folder) carries everything that needs
// Qt Charts, which pulls in the OpenGL libraries: loaded only when the chart
// window is built, those libraries stay out of the program's start.

#include "caldrimont/billanalysis/billchart.h"
#include "caldrimont/billanalysis/windows/chartlook.h"

class QGraphicsView;
class QWidget;

namespace caldrimont {

enum class Chart2dKind { Bars, Lines, Areas, Pie };

// The graph the module makes: a chart view that shows one chart at a time.
class Chart2dGraph {
public:
    virtual ~Chart2dGraph() = default;
    virtual QGraphicsView *widget() = 0;
    // Replaces the chart on view by one of `table` drawn as `kind`.
    virtual void draw(const ChartTable &table, Chart2dKind kind, const ChartLook &look) = 0;
};

// The module's one entry: a new graph whose widget is a child of `parent`.
using CreateChart2dGraphFunction = Chart2dGraph *(*)(QWidget *parent);
inline constexpr const char *CreateChart2dGraphSymbol = "caldrimont_createChart2dGraph";
inline constexpr const char *Chart2dModule = "caldrimont_chart2d";

}  // namespace caldrimont
