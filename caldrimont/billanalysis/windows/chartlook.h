#pragma once

// How the chart window wants its chart to look, for both graph modules: the
// series colours, the background and border, and the legend.

#include "caldrimont/billanalysis/chartappearance.h"

#include <QColor>
#include <array>
#include <iterator>
#include <optional>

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

// Whether the legend stands above the chart at `place`.
inline bool legendOnTop(LegendPlace place)
{
    return place == LegendPlace::TopLeft || place == LegendPlace::Top || place == LegendPlace::TopRight;
}

struct ChartLook {
    SeriesColourChoices seriesColours;
    std::optional<QColor> background, border;  // unset: the chart's design
    LegendPlace legendPlace = ChartLegendPlace;
    bool legendVisible = true;
    double legendPointSize = 0;  // 0: as designed
};

}  // namespace caldrimont
