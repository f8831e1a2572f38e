#pragma once

// Save Record of the bill window as far as it is data: the four values
// derived at saving, the duplicate check and the one INSERT of the bill's
// row into Table1 on the bill connection, and the disputed-bill text with
// its name. Nothing here asks the user anything; a failed query raises
// RuntimeError(BillQueryFailed, the driver's text).

#include "caldrimont/bills/electricbill.h"
#include "shared/core/errors.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QList>
#include <QStringList>
#include <utility>
#include <optional>

namespace caldrimont {

// The bill on view as Save Record writes it.
struct BillRecordInput {
    BillBoxTexts boxes;
    QString monthName;   // Combo1 ("March")
    int month = 0;       // 1 to 12
    int year = 0;        // Combo2
    QString payment;     // Combo3
    QString meter;       // Combo4
};
// The first day of the bill month, bound as a date.
QDate billMonth(const BillRecordInput &bill);

// The values worked out at saving.
struct DerivedColumns {
    double TransLoadingPct = 0;
    double MeterTransKVA = 0;
    double KVArPresent = 0;
    double KVArIdeal = 0;
};
// From the bill's own boxes (units less the exempted units, hours, power
// factor, demands), the meter's transformer kVA and the ideal power factor.
// A value that cannot be worked out raises its run-time error before
// anything is written: a transformer kVA or available hours x PF of 0 (11),
// a demand in kVA below the one in kW or an ideal PF outside (0, 1] (5).
DerivedColumns deriveColumns(const BillBoxTexts &boxes, double meterTransKva, double idealPf);

// "Fatal Error (n), Record not saved, check Transformer kVA" and the
// description, the two lines of a save that failed.
QStringList fatalSaveMessage(int number, const QString &description);

// The transformer kVA of a listed meter; nothing for an unknown one.
std::optional<double> meterKva(const QString &meter);

// The ID of the meter's row for the month; nothing when there is none.
std::optional<qint64> storedBillId(const QSqlDatabase &db, const QString &meter, const QDate &month);
// Check_Duplicate: whether Table1 holds a row of the meter for the month.
bool billExists(const QSqlDatabase &db, const QString &meter, const QDate &month);
// The critical message of a refused duplicate.
QStringList duplicateMessage(const QDate &month, const QString &meter);

// The width of the text columns of Table1 (MeterNo, BillNumber, DueDate,
// PymtDate: VARCHAR(50)). PostgreSQL refuses a longer text; SQLite would
// keep it, and its driver then takes minutes to read it back. So the boxes
// hold no more, a save refuses a longer text, and the list and row reads
// fetch no more of a column than this.
inline constexpr int BillTextWidth = 50;
// Whether a column of Table1 is one of those text columns.
bool isBillTextColumn(const QString &column);
// The boxes that fill a text column (Text1 indexes), each held to the width.
const QList<int> &billTextBoxes();
// A save's refusal of a text longer than its column, naming the box: the
// lines of the message, nothing when every text of the bill fits.
QStringList overlongTextMessage(const BillRecordInput &bill);

// The database refused the row as a second bill of its meter and month (the
// table's key): another user saved that bill after this save's check.
class DuplicateBillError : public suite::RuntimeError {
public:
    using suite::RuntimeError::RuntimeError;
};

// The 53 columns of the row, in the order they are written.
const QStringList &billRecordColumns();
// The columns that a box of the bill fills, with its box (Text1 index).
QList<std::pair<QString, int>> billRecordBoxColumns();
// Appends the row; its ID comes from the database and is returned (from the
// driver, or else read back by meter and month; 0 when neither finds it).
// A text longer than its column raises RuntimeError(BillQueryFailed) with
// the lines of overlongTextMessage before anything is sent; a second bill of
// the meter and month that the database refuses raises DuplicateBillError
// and stores nothing.
// A numeric column takes its box's number: a box that holds no number
// (13) or one beyond a double (6) stops the row before it is written, the
// error's description naming the box.
qint64 insertBill(const QSqlDatabase &db, const BillRecordInput &bill, const DerivedColumns &derived);

// --- Disputed bills ---------------------------------------------------------
inline constexpr const char *DisputedBillsFolder = "Disputed Bills";
// "Mar_2004 M1": the month's first three letters, "_", the year, a blank, the meter.
QString disputedBillName(const QString &monthName, int year, const QString &meter);
// A name that stays inside the folder: not empty, no "/" or "\", no "..",
// no leading dot.
bool isSafeDisputedBillName(const QString &name);
// The 48 lines of the disputed-bill text.
QStringList disputedBillText(const BillRecordInput &bill, const DerivedColumns &derived, double idealPf);

}  // namespace caldrimont
