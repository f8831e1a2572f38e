// The usage-log viewers: any bytes as a log, read with the slices of the
// viewer of each program and by the transformer program's count of its
// sessions; each record shown written again as EndProgram writes it and
// read back the same.

#include "tests/fuzz/fuzzsupport.h"

#include "pelltrax/state/moduletrans.h"
#include "shared/core/dates.h"
#include "shared/core/errors.h"
#include "shared/core/usagelog.h"
#include "shared/dialogs/sessionlog.h"

using namespace suite;

SUITE_FUZZ_ENTRY
{
    const QString path = fuzz::scratchFile(QString::fromLatin1(usagelog::PelltraxLog), fuzz::input(data, size));
    // The slices of the Caldrimont and Pelltrax viewer, then of Wendrift's.
    const dialogs::SessionSlices viewers[] = {{1, 25, 27, 25}, {1, 20, 25, 23}};
    const QDateTime start(QDate(2026, 12, 20), QTime(9, 5, 3));
    const QDateTime end = start.addSecs(60);
    for (const dialogs::SessionSlices &slices : viewers) {
        dialogs::SessionLogContents log;
        try {
            log = dialogs::readSessionLog(path, slices);
        } catch (const RuntimeError &) {
            continue;
        }
        FUZZ_CHECK(log.rows.size() <= dialogs::MaxSessionRecords);
        qint64 total = 0;
        for (const dialogs::SessionRow &row : log.rows)
            total += row.length;
        FUZZ_CHECK(total == log.totalSeconds);
        // A log the viewer reads whole gives the program its last session.
        FUZZ_CHECK(pelltrax::lastLoggedSession(path) == (log.rows.isEmpty() ? 0 : log.rows.last().number));

        // A handful of records is enough to cover every number form.
        for (qsizetype i = 0; i < log.rows.size() && i < 16; ++i) {
            const QString again = fuzz::scratchFile(QStringLiteral("again.ppl"), QByteArray());
            usagelog::appendRecord(again, log.rows[i].number, start, end);
            const dialogs::SessionLogContents back = dialogs::readSessionLog(again, slices);
            FUZZ_CHECK(back.rows.size() == 1);
            FUZZ_CHECK(back.rows.first().number == log.rows[i].number);
            FUZZ_CHECK(back.rows.first().start.trimmed() == dates::generalDate(start));
            FUZZ_CHECK(back.rows.first().end.trimmed() == dates::generalDate(end));
            FUZZ_CHECK(back.rows.first().length == 60);
        }
    }
    return 0;
}
