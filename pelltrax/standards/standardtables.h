#pragma once

// The two tables of the standard-sizes sheet as the grid shows them, made
// from the standard data: the standard capacities of transformers with their
// impedance voltage, and the fault levels of the standard system voltages;
// and the text file that saves the table on show.

#include "pelltrax/state/moduletrans.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace pelltrax {

inline constexpr int StdSizeGridRows = 60;
inline constexpr int StdSizeGridCols = 4;

struct ReferenceTable {
    QString format;           // the grid's format string: row 0's headings
    QStringList secondLine;   // row 1
    QStringList widthTexts;   // each column as wide as its text
    QList<QStringList> rows;  // one entry each, from grid row 2
    QString status;           // what the status bar says of it
};

ReferenceTable standardCapacityTable(const RatingTable &ratingKVA, const RatingTable &impedancePct);
ReferenceTable faultLevelTable(const VoltageTable &voltageKV, const VoltageTable &faultMVA);

// The saved file of a table on show: `cells` are the grid's rows as it holds
// them (row 0 the headings), `rowCount` the entries of the table; the last
// line names the day it was made, in the short date form.
QStringList savedTableLines(const QList<QStringList> &cells, int rowCount, const QDate &made);

}  // namespace pelltrax
