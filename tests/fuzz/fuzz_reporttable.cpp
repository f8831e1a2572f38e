// Report tables "*.krf": any bytes opened as the report window opens them; a
// table read is saved again, when the file can carry its cells, and opens
// the same.

#include "tests/fuzz/fuzzsupport.h"

#include "caldrimont/billanalysis/billreport.h"
#include "shared/core/errors.h"

using namespace caldrimont;

SUITE_FUZZ_ENTRY
{
    const QString path = suite::fuzz::scratchFile(QStringLiteral("table.krf"), suite::fuzz::input(data, size));
    ReportTable table;
    try {
        table = readReportTableFile(path, OpenedTableRows, OpenedTableColumns);
    } catch (const suite::RuntimeError &) {
        return 0;
    }
    FUZZ_CHECK(table.rowCount() == OpenedTableRows && table.columnCount() == OpenedTableColumns);
    // What the file gave back can be refused only for a character the
    // reader takes in but the file cannot hold again (a byte of the
    // Windows-1252 gaps is never read).
    if (firstCellNotKept(table))
        return 0;
    const QString again = suite::fuzz::scratchFile(QStringLiteral("again.krf"), reportTableFileBytes(table));
    const ReportTable back = readReportTableFile(again, OpenedTableRows, OpenedTableColumns);
    for (int r = 0; r < OpenedTableRows; ++r)
        for (int c = 0; c < OpenedTableColumns; ++c)
            FUZZ_CHECK(back.text(r, c) == table.text(r, c));
    return 0;
}
