#pragma once

// The two chart colours that outlive a run of the program, kept in
// "Settings.stt" in the program folder: the background (red, green, blue)
// and the frame around it, one number a line in the file form of the system
// (" 230 " and CR LF).

#include <QByteArray>
#include <QString>
#include <array>

namespace caldrimont {

inline constexpr const char *ChartSettingsFile = "Settings.stt";

// BackdropRed, BackdropGreen, BackdropBlue, BorderRed, BorderGreen, BorderBlue.
using ChartColourRecord = std::array<qint32, 6>;
// A pale green background and a blue frame, when no file is kept.
inline constexpr ChartColourRecord DefaultChartColours = {230, 255, 230, 0, 0, 213};

struct ChartColoursRead {
    enum Result { Read, Missing, Damaged } result = Read;
    // Items taken from the file before the reading stopped.
    int itemsRead = 0;
};
// Reads six whole numbers into `colours`. A missing file gives the defaults.
// A file that does not hold six numbers from 0 to 255 leaves the numbers
// read before the first bad item in `colours` and the others as they were,
// and is reported as Damaged: nothing of it is to be applied to the chart.
ChartColoursRead readChartColours(const QString &path, ChartColourRecord &colours);
QByteArray chartColoursFileBytes(const ChartColourRecord &colours);

// The colours as the chart takes them, in the &HBBGGRR form (red in the low
// byte); the window turns them into its own colour type.
struct ChartColourValues {
    quint32 backdrop = 0;
    quint32 border = 0;
};
ChartColourValues chartColourValues(const ChartColourRecord &colours);

}  // namespace caldrimont
