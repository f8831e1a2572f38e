// Conductor data files: one record and twenty records from any bytes, then
// the order checks of the table read. The program writes no such files.

#include "tests/fuzz/fuzzsupport.h"

#include "caldrimont/conductors/conductorfile.h"
#include "shared/core/errors.h"

using namespace caldrimont;

SUITE_FUZZ_ENTRY
{
    const QByteArray bytes = suite::fuzz::input(data, size);
    try {
        const OneConductorRecord one = readOneConductorRecord(bytes);
        recordViewerText(one.code, one.values);
    } catch (const suite::RuntimeError &) {
    }
    FileTableData table;
    QString viewer;
    try {
        readTwentyConductorRecords(bytes, table, &viewer);
    } catch (const suite::RuntimeError &) {
        return 0;
    }
    checkFileTable(table, QStringLiteral("/data/OWNACSR.TXT"));
    return 0;
}
