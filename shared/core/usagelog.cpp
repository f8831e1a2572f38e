#include "shared/core/usagelog.h"

#include "shared/core/dates.h"
#include "shared/core/errors.h"
#include "shared/core/numtext.h"
#include "shared/core/textfile.h"

#include <QFileInfo>

namespace suite {
namespace usagelog {

QString recordLine(qint64 session, const QDateTime &start, const QDateTime &end)
{
    return PrintLine()
        .zone(double(session))
        .zone(dates::generalDate(start))
        .zone(dates::generalDate(end))
        .zone(double(dates::secondsBetween(start, end)))
        .text();
}

void appendRecord(const QString &path, qint64 session, const QDateTime &start, const QDateTime &end)
{
    TextFileWriter().line(recordLine(session, start, end)).append(path);
}

QList<Record> readRecords(const QString &path)
{
    ItemReader reader = ItemReader::fromFile(path);
    QList<Record> records;
    while (!reader.atEnd()) {
        reader.skipEmptyLines();
        Record r;
        r.session = toInt64(reader.readNumber());
        r.rest = reader.readLine().trimmed();
        records.append(r);
    }
    return records;
}

qint64 lastSessionNumber(const QString &path)
{
    if (!QFileInfo::exists(path))
        return 0;
    const auto records = readRecords(path);
    return records.isEmpty() ? 0 : records.last().session;
}

}  // namespace usagelog
}  // namespace suite
