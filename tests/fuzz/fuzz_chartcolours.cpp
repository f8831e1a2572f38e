// The chart settings "Settings.stt" from any bytes; colours read whole are
// written again and read back the same.

#include "tests/fuzz/fuzzsupport.h"

#include "caldrimont/billanalysis/chartcolours.h"

using namespace caldrimont;

SUITE_FUZZ_ENTRY
{
    const QString path = suite::fuzz::scratchFile(QString::fromLatin1(ChartSettingsFile), suite::fuzz::input(data, size));
    ChartColourRecord colours = DefaultChartColours;
    const ChartColoursRead read = readChartColours(path, colours);
    FUZZ_CHECK(read.itemsRead >= 0 && read.itemsRead <= int(colours.size()));
    if (read.result != ChartColoursRead::Read)
        return 0;
    for (qint32 c : colours)
        FUZZ_CHECK(c >= 0 && c <= 255);
    ChartColourRecord back{};
    const QString again = suite::fuzz::scratchFile(QStringLiteral("again.stt"), chartColoursFileBytes(colours));
    FUZZ_CHECK(readChartColours(again, back).result == ChartColoursRead::Read);
    FUZZ_CHECK(back == colours);
    return 0;
}
