#pragma once

#include "shared/ui/windowlayer.h"

// Reading a program's usage log for the usage-log viewer: each record line is
// taken as a 16-bit session number and the rest of the line, from which the
// start, end and length are cut as fixed slices (they are shown as written,
// not parsed).

#include <QList>
#include <QString>

namespace suite::dialogs {

// Where the slices of the rest of a record lie; 1-based starts as the
// programs count them.
struct SessionSlices {
    int startFrom = 1, startLength = 25;
    int endFrom = 27, endLength = 25;
};

struct SessionRow {
    qint16 number = 0;
    QString start, end;
    qint32 length = 0;  // seconds
};

struct SessionLogContents {
    QList<SessionRow> rows;     // in file order
    qint32 totalSeconds = 0;    // the sum of the lengths
};

// The most records the viewer holds; one more is error 9.
inline constexpr int MaxSessionRecords = 5000;

// Reads the whole log. Errors: 53 when it does not exist, 9 past
// MaxSessionRecords, 6 for a number beyond 16 bits or a total beyond 32.
SessionLogContents readSessionLog(const QString &path, const SessionSlices &slices);

// "Total duration: 1day(s):01h:01m:01s (90061 seconds)"; `dayWord` is the
// program's ("day(s):" or "days:").
QString totalTimeText(qint32 totalSeconds, const QString &dayWord = QStringLiteral("day(s):"));

}  // namespace suite::dialogs
