#pragma once

// The selection panel of the bill report and bill chart windows as data: the
// fourteen field boxes and the Table1 position each stands for, and BillChoice,
// the period, fields and meters a window turns its panel into at each request
// for output. Reading the chosen bills runs on the bill database with the
// meter IDs and both period bounds as bound parameters.

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>

class QSqlDatabase;

namespace caldrimont {

// One field box of the panel (Check1(0) to Check1(13)).
struct BillFieldBox {
    const char *caption;
    int position;  // the Table1 position it shows
};
inline constexpr int BillFieldBoxCount = 14;
const std::array<BillFieldBox, BillFieldBoxCount> &billFieldBoxes();

struct BillChoice {
    QDate FromDate;              // first day of the FROM month
    QDate ToDate;                // first day of the TO month
    QList<int> FieldPositions;   // in box-index order
    int FieldCount = 0;          // 1 whenever "ALL FIELDS" is checked
    QList<int> MeterEntries;     // 0-based list positions of the checked meters
    int MeterCount = 0;
    QStringList MeterCondition;  // the IDs MeterNo may equal, one parameter each
};

// TestPeriod: the first days of the FROM and TO months (month 1 to 12).
// A month or year that gives no date is error 13.
void testPeriod(BillChoice &choice, int fromMonth, int fromYear, int toMonth, int toYear);
// CheckFields: "ALL FIELDS" makes FieldCount 1 and leaves FieldPositions as
// they were; otherwise the positions of the checked boxes in box order.
void checkFields(BillChoice &choice, bool allFields, const std::array<bool, BillFieldBoxCount> &checked);
// CheckMeters: the checked entries of the meter list in list order; with no
// meter checked MeterCondition keeps its previous value.
void checkMeters(BillChoice &choice, const QStringList &meterList, const QList<bool> &checked);

// The chosen bills: every column of Table1 (position 0 the ID, 1 MeterNo,
// 2 BillCycle, ...) for the chosen meters with BillCycle from FromDate to
// ToDate, both included, in the order the data source gives them. A failed
// query raises its error with the driver's text. With `positions`, only those
// columns are read (every value of a bill still stands at its position; the
// others are null): a chart needs three or four of the 56 columns, and each
// column read costs the driver a conversion per bill.
struct BillRows {
    QStringList names;           // the column names (billFieldNames, after the ID)
    QList<QList<QVariant>> rows; // one list of values per bill; a NULL is a null QVariant
};
BillRows readChosenBills(const QSqlDatabase &db, const BillChoice &choice, const QList<int> &positions = {});

// The SQL text of that query (the parameters in the order: the meter IDs,
// FromDate, ToDate); no value is ever part of it. The columns are all of them,
// or those at `positions` (each a Table1 position, in rising order), named
// from the bill layer's own list.
QString chosenBillsQuery(int meterCount, const QList<int> &positions = {});

}  // namespace caldrimont
