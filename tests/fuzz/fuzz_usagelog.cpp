// Usage logs: any bytes as a log, and each record number read written as a
// record and read back.

#include "tests/fuzz/fuzzsupport.h"

#include "shared/core/errors.h"
#include "shared/core/usagelog.h"

using namespace suite;

SUITE_FUZZ_ENTRY
{
    const QString path = fuzz::scratchFile(QStringLiteral("Popul.ppl"), fuzz::input(data, size));
    QList<usagelog::Record> records;
    try {
        records = usagelog::readRecords(path);
        FUZZ_CHECK(usagelog::lastSessionNumber(path) == (records.isEmpty() ? 0 : records.last().session));
    } catch (const RuntimeError &) {
        return 0;
    }
    const QDateTime start(QDate(2026, 12, 20), QTime(9, 5, 3));
    for (const usagelog::Record &r : records) {
        if (r.session <= -1000000000000000LL || r.session >= 1000000000000000LL)
            continue;  // beyond the fifteen digits a file item keeps
        const QString again = fuzz::scratchFile(QStringLiteral("again.ppl"), QByteArray());
        usagelog::appendRecord(again, r.session, start, start.addSecs(60));
        const auto back = usagelog::readRecords(again);
        FUZZ_CHECK(back.size() == 1 && back.first().session == r.session);
    }
    return 0;
}
