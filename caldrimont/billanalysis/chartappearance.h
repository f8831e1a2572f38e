#pragma once

// The appearance of the bill chart as values: the eight legend places of
// "Change Legend Position", the answer to a font-size question, the step of
// the 3-D view on a click of the chart, and the parts of a dialog colour.
// QtCore only; the chart window applies them.

#include <QString>
#include <QtGlobal>
#include <optional>

namespace caldrimont {

// The legend places by their codes.
enum class LegendPlace : int { TopLeft = 0, Top = 1, TopRight = 2, Left = 3, Right = 4, BottomLeft = 5, Bottom = 6, BottomRight = 7 };
inline constexpr int LegendPlaceCount = 8;

struct LegendPlaceEntry {
    LegendPlace place;
    const char *name;
    const char *caption;
};
// In the order of the sub-menu.
inline constexpr LegendPlaceEntry LegendPlaces[LegendPlaceCount] = {
    {LegendPlace::Top, "ZTop", "Legend on Top"},
    {LegendPlace::Bottom, "Bottom", "Legend on Bottom"},
    {LegendPlace::Left, "ZLeft", "Legend on Left"},
    {LegendPlace::Right, "Right", "Legend on Right"},
    {LegendPlace::TopLeft, "TopLeft", "Legend on TopLeft"},
    {LegendPlace::TopRight, "TopRight", "Legend on TopRight"},
    {LegendPlace::BottomLeft, "BottomLeft", "Legend on BottomLeft"},
    {LegendPlace::BottomRight, "BottomRight", "Legend on BottomRight"},
};
// Where Show Chart puts the legend each time it draws.
inline constexpr LegendPlace ChartLegendPlace = LegendPlace::BottomLeft;

inline constexpr const char *InvalidFontSize = "Invalid Font Size";
inline constexpr int LargestFontSize = 72;
// The answer to a font-size question as whole points, rounded half to even
// (72.5 is 72, 72.6 is 73); nothing when it is no size a font can take:
// empty, not a number, 0 or less, or above 72 points.
std::optional<int> chartFontSize(const QString &answer);

// A click on the chart steps the 3-D view: from 0 in steps of 5 degrees up
// to 95; the click after 95 only starts the count again.
struct ViewStep {
    bool turns = false;      // whether this click turns the view
    qint16 degrees = 0;      // rotation and elevation it shows
    qint16 nextAngle = 0;    // the count after the click
};
ViewStep viewStep(qint16 angle);

// The parts of a colour value with red in the lowest byte.
qint16 RedFromRGB(qint32 colour);
qint16 GreenFromRGB(qint32 colour);
qint16 BlueFromRGB(qint32 colour);

// The caption of series entry `index` (0 to 5): "Change 1st Series Color" ...
QString seriesColourCaption(int index);
inline constexpr int SeriesColourEntries = 6;

}  // namespace caldrimont
