#pragma once

// The user's conductor data files: one record of ten items per conductor
// (code, CuArea, AlArea, CurrentRating, R20, X50, UTS, WeightPerKm, Radius,
// name), read item by item regardless of lines. A file holds one conductor,
// which replaces one of the table, or 20 conductors in table order, which
// after the checks of checkFileTable become the whole table. The program
// never writes these files.

#include "caldrimont/conductors/editorstate.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace caldrimont {

// The name rule: the last eight characters of the path, in upper case, are
// "ACSR.TXT" (or "AAAC.TXT" for an AAAC set). Only the comparison ignores
// case; the file is opened by its real name.
bool dataFileNameFits(const QString &path, bool aaac);
// The exclamation message of a wrong ending.
QString dataFileNameMessage(const QString &path, bool aaac);

// One record of a one-conductor file. Throws suite::RuntimeError (62 a short
// file, 13 an item that is no number, 6 a code too large for 16 bits).
struct OneConductorRecord {
    qint16 code = 0;
    CondRow values;
};
OneConductorRecord readOneConductorRecord(const QByteArray &bytes);
// The viewer line of a record: each item but the name followed by a tab.
QString recordViewerText(qint16 code, const CondRow &c);

// The one-conductor messages.
QString smallAreaMessage(const QString &path);
QString noNameMessage();
QString openErrorMessage();

// Reads 20 records. The table receives them only when all 20 were read;
// `viewer` receives one line (CR LF) per record read, also on failure.
// Throws suite::RuntimeError as readOneConductorRecord does.
void readTwentyConductorRecords(const QByteArray &bytes, FileTableData &table, QString *viewer);
// The messages of a failed 20-conductor read.
QString insufficientDataMessage();
QString loadErrorMessage(int errorNumber);

// The outcome of the order checks of a 20-conductor file.
struct FileTableCheck {
    QString refusal;            // empty: the order checks passed
    bool recorded = false;      // the refusal's answer clears FileConductorPending
    QList<int> equalNamePairs;  // n for each pair of records n and n + 1 (from 1) with equal names
};
// Blank top rows, then CuArea, AlArea, CurrentRating rising, R20, X50 falling
// to a last value above 0, UTS, WeightPerKm, Radius rising; a rising column
// whose last value is below 0 is refused as the pair 20 and 21. Reads slots
// 0..19 only.
FileTableCheck checkFileTable(const FileTableData &table, const QString &path);
QString equalNamesQuestion(int n, const QString &path);
QString ownDataQuestion();
// The two-button question of "Include Data File".
QString includeChoiceQuestion();

// Records 1..20 (names and the eight numbers) into slots 0..19.
void copyFileTable(const FileTableData &from, CondTableData &to);

}  // namespace caldrimont
