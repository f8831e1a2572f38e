/*
 * Turns a usage log into rows with a running total, and a total into its display line. An error
 * while reading leaves by exception, so callers get the whole log or nothing.
 */
#include "shared/dialogs/sessionlog.h"

#include "shared/core/errors.h"
#include "shared/core/numtext.h"
#include "shared/core/textfile.h"

namespace suite::dialogs {

SessionLogContents readSessionLog(const QString &path, const SessionSlices &slices)
{
    ItemReader reader = ItemReader::fromFile(path);
    SessionLogContents log;
    while (!reader.atEnd()) {
        // Tested before each record is read: 5000 records fit, and anything left after them raises
        // the error.
        if (log.rows.size() >= MaxSessionRecords)
            raise(err::SubscriptOutOfRange);
        reader.skipEmptyLines();
        SessionRow row;
        row.number = reader.readInt16();
        // The reader has passed the blanks after the number, so the rest
        // starts at its first non-blank character.
        const QString rest = reader.readLine();
        // The slices count from 1 and mid() from 0, so a start of 27 becomes index 26. A line too
        // short gives a shorter or empty text, not an error.
        row.start = rest.mid(slices.startFrom - 1, slices.startLength);
        row.end = rest.mid(slices.endFrom - 1, slices.endLength);
        row.length = toInt32(leadingNumber(rest.right(8)));
        log.totalSeconds = addInt32(log.totalSeconds, row.length);
        log.rows.append(row);
    }
    return log;
}

QString totalTimeText(qint32 totalSeconds, const QString &dayWord)
{
    const qint32 t = totalSeconds;
    const qint32 days = t / 86400;
    // The remainder drops whole days: 200000 seconds are 55 hours, shown as 2 days and 07h, then
    // 33m and 20s.
    const qint32 hours = (t / 3600) % 24;
    const qint32 minutes = (t / 60) % 60;
    const qint32 seconds = t % 60;
    auto two = [](qint32 v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
    return QStringLiteral("Total duration: ") + QString::number(days) + dayWord + two(hours) + QStringLiteral("h:") +
           two(minutes) + QStringLiteral("m:") + two(seconds) + QStringLiteral("s (") + QString::number(t) +
           QStringLiteral(" seconds)");
}

}  // namespace suite::dialogs
