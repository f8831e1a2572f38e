#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

namespace suite {

// The usage log of an engineering program: one record line per ended session,
// items in print zones: session number, start, end, length in seconds.
namespace usagelog {

inline constexpr const char *CaldrimontLog = "Popul.ppl";
inline constexpr const char *PelltraxLog = "Vivizaz.ppl";
inline constexpr const char *WendriftLog = "DedIru.ppl";

QString recordLine(qint64 session, const QDateTime &start, const QDateTime &end);
// Appends one record (CR LF ended) to the log, creating it when missing.
void appendRecord(const QString &path, qint64 session, const QDateTime &start, const QDateTime &end);

struct Record {
    qint64 session = 0;  // the number item
    QString rest;        // the rest of the line from its first non-blank character
};
// Reads every record in file order; error 53 when the log does not exist, 6
// for a record number beyond 64 bits.
QList<Record> readRecords(const QString &path);
// The number of the last record (0 for an empty or missing log).
qint64 lastSessionNumber(const QString &path);

}  // namespace usagelog
}  // namespace suite
