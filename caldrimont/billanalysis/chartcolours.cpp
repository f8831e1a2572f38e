/*
 * Moves the six chart colour numbers between the settings file, memory and the packed form the
 * chart takes. Reading, writing and packing rely on one order: background before border, and red,
 * green, blue within each.
 */
#include "caldrimont/billanalysis/chartcolours.h"

#include "shared/core/errors.h"
#include "shared/core/numtext.h"
#include "shared/core/textfile.h"

#include <QFileInfo>

namespace caldrimont {

ChartColoursRead readChartColours(const QString &path, ChartColourRecord &colours)
{
    ChartColoursRead read;
    if (!QFileInfo::exists(path)) {
        colours = DefaultChartColours;
        read.result = ChartColoursRead::Missing;
        return read;
    }
    try {
        suite::ItemReader reader = suite::ItemReader::fromFile(path);
        for (qint32 &c : colours) {
            const qint32 v = reader.readInt32();
            // A colour component outside 0..255 is no colour; the chart
            // keeps its design rather than take it.
            if (v < 0 || v > 255)
                throw suite::RuntimeError(suite::err::InvalidPropertyValue);
            // Stored only after the check: if the file starts with 230 and 300, colours[0] becomes
            // 230, the other five stay as they were and itemsRead ends at 1.
            c = v;
            ++read.itemsRead;
        }
    } catch (const suite::RuntimeError &) {
        read.result = ChartColoursRead::Damaged;
    }
    return read;
}

QByteArray chartColoursFileBytes(const ChartColourRecord &colours)
{
    suite::TextFileWriter w;
    for (qint32 c : colours)
        w.line(suite::fileNumber(c));
    return w.bytes();
}

namespace {
quint32 bgr(qint32 red, qint32 green, qint32 blue)
{
    // The default background 230, 255, 230 packs to 0xE6FFE6 and the default border 0, 0, 213 to
    // 0xD50000.
    return quint32(red & 0xFF) | quint32(green & 0xFF) << 8 | quint32(blue & 0xFF) << 16;
}
}  // namespace

ChartColourValues chartColourValues(const ChartColourRecord &c)
{
    return {bgr(c[0], c[1], c[2]), bgr(c[3], c[4], c[5])};
}

}  // namespace caldrimont
