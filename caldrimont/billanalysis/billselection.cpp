/*
 * Turns the state of a selection panel into a BillChoice and reads the bills it describes. The
 * period, field and meter steps each fill their own part of that shared choice. The reader binds
 * its meter IDs and dates to the statement text built here and returns rows indexed by Table1
 * position. Text and reader pass the wanted positions through the same normalising helper, which
 * keeps the selected columns and the result values in step.
 */
#include "caldrimont/billanalysis/billselection.h"

#include "caldrimont/bills/billdb.h"
#include "shared/core/errors.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>

namespace caldrimont {

const std::array<BillFieldBox, BillFieldBoxCount> &billFieldBoxes()
{
    // The positions do not rise with the box index: boxes 7, 8 and 9 checked give FieldPositions
    // 29, 51, 32.
    static const std::array<BillFieldBox, BillFieldBoxCount> boxes = {{
        {"Cont. Demand", 12},
        {"MD", 14},
        {"Tot. Hours", 15},
        {"Units Dom.", 19},
        {"Units Indus.", 20},
        {"Units Cons.", 22},
        {"PF", 28},
        {"LF (%)", 29},
        {"% Tr. Loading", 51},
        {"Penalty_Dmd", 32},
        {"Trans_kVA", 52},
        {"Production", 49},
        {"Tot. Bill", 48},
        {"Sp.Cons.", 50},
    }};
    return boxes;
}

void testPeriod(BillChoice &choice, int fromMonth, int fromYear, int toMonth, int toYear)
{
    const QDate from(fromYear, fromMonth, 1);
    const QDate to(toYear, toMonth, 1);
    // Both dates are tested before either is stored, so a failure leaves the previous period in
    // the choice.
    if (!from.isValid() || !to.isValid())
        throw suite::RuntimeError(suite::err::TypeMismatch);
    choice.FromDate = from;
    choice.ToDate = to;
}

void checkFields(BillChoice &choice, bool allFields, const std::array<bool, BillFieldBoxCount> &checked)
{
    if (allFields) {
        choice.FieldCount = 1;
        return;
    }
    choice.FieldPositions.clear();
    for (int i = 0; i < BillFieldBoxCount; ++i)
        if (checked[size_t(i)])
            choice.FieldPositions.append(billFieldBoxes()[size_t(i)].position);
    choice.FieldCount = int(choice.FieldPositions.size());
}

void checkMeters(BillChoice &choice, const QStringList &meterList, const QList<bool> &checked)
{
    choice.MeterEntries.clear();
    QStringList ids;
    for (qsizetype i = 0; i < meterList.size() && i < checked.size(); ++i)
        if (checked[i]) {
            // Index and ID are appended together, so both lists describe the same meters in the
            // same order.
            choice.MeterEntries.append(int(i));
            ids.append(meterList[i]);
        }
    choice.MeterCount = int(choice.MeterEntries.size());
    // readChosenBills counts MeterCondition, so after a call with nothing checked only MeterCount
    // tells that no meter is chosen.
    if (choice.MeterCount > 0)
        choice.MeterCondition = ids;
}

namespace {

// The positions of Table1 a reading asks for, each once, in rising order;
// a position outside the table is left out (its value stays null, as it did
// when every column was read).
QList<int> readPositions(QList<int> positions)
{
    // Sorting comes first because unique drops only neighbouring duplicates: 29, 12, -1, 12
    // becomes 12, 29. If nothing remains, the callers select every column.
    std::sort(positions.begin(), positions.end());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    const int columns = int(billColumnNames().size());
    positions.removeIf([columns](int p) { return p < 0 || p >= columns; });
    return positions;
}

}  // namespace

// meterCount must be at least 1, or the parentheses stay empty and the SQL is invalid. They are
// needed because AND binds tighter than OR: without them the period would limit only the last
// meter.
QString chosenBillsQuery(int meterCount, const QList<int> &positions)
{
    QStringList alternatives;
    for (int i = 0; i < meterCount; ++i)
        alternatives.append(QStringLiteral("MeterNo = ?"));
    QStringList columns;
    for (int p : readPositions(positions))
        columns.append(billColumnNames()[p]);
    return QStringLiteral("SELECT %1 FROM %2 WHERE (%3) AND BillCycle BETWEEN ? AND ?")
        .arg(columns.isEmpty() ? QStringLiteral("*") : columns.join(QStringLiteral(", ")),
             QLatin1String(BillTableName), alternatives.join(QStringLiteral(" OR ")));
}

BillRows readChosenBills(const QSqlDatabase &db, const BillChoice &choice, const QList<int> &positions)
{
    if (!db.isValid())
        throw suite::RuntimeError(suite::err::ObjectNotSet);
    if (!db.isOpen())
        throw suite::RuntimeError(suite::err::ObjectClosed);
    // Charts ask for the same statement again and again: it is kept
    // prepared on the program's connection.
    const QList<int> chosen = readPositions(positions);
    BillStatement statement(db, chosenBillsQuery(int(choice.MeterCondition.size()), chosen));
    if (!statement.prepared())
        throw suite::RuntimeError(BillQueryFailed, statement->lastError().text());
    QSqlQuery &q = statement.query();
    // Binding follows the placeholders: with two meters the IDs take 0 and 1, FromDate 2 and
    // ToDate 3.
    int position = 0;
    for (const QString &id : choice.MeterCondition)
        q.bindValue(position++, id);
    q.bindValue(position++, choice.FromDate);
    q.bindValue(position, choice.ToDate);
    if (!statement.exec())
        throw suite::RuntimeError(BillQueryFailed, statement->lastError().text());
    BillRows out;
    // The headings are the bill layer's spelling of the column names, which
    // stays the same whatever the data source does with their case.
    out.names = billFieldNames();
    if (chosen.isEmpty()) {
        const QSqlRecord record = q.record();
        const int columns = record.count();
        out.names.prepend(record.fieldName(0));
        while (q.next()) {
            QList<QVariant> row;
            row.reserve(columns);
            for (int i = 0; i < columns; ++i)
                row.append(q.value(i));
            out.rows.append(std::move(row));
        }
    } else {
        out.names.prepend(billColumnNames().front());
        const qsizetype columns = billColumnNames().size();
        while (q.next()) {
            QList<QVariant> row(columns);
            // Result column i belongs to position chosen[i]: for 1, 2, 29 the third value lands in
            // row[29].
            for (qsizetype i = 0; i < chosen.size(); ++i)
                row[chosen[i]] = q.value(int(i));
            out.rows.append(std::move(row));
        }
    }
    // next() also returns false on a failure, so the error is checked after the loop. It is copied
    // first because finish() resets it.
    const QSqlError error = q.lastError();
    q.finish();
    if (error.isValid())
        throw suite::RuntimeError(BillQueryFailed, error.text());
    return out;
}

}  // namespace caldrimont
