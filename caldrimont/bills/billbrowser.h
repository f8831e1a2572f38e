#pragma once

// The record browser and the removal of bills as far as they are data: the
// lists of stored bills and meters, the search in one column, the row of one
// ID and the removal of one row, each on a given connection with bound
// values. A failed query raises RuntimeError(BillQueryFailed, the driver's
// text); nothing here asks the user anything.

#include "caldrimont/bills/billwindowstartup.h"
#include "caldrimont/bills/electricbill.h"

#include <QList>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <optional>

namespace caldrimont {

// One entry of a bill list: the bill number shown and the row's ID. The
// lists, the meters and the row of one ID read at most BillTextWidth
// characters of a text column.
struct BillListEntry {
    qint64 id = 0;
    QString billNumber;
    bool operator==(const BillListEntry &) const = default;
};

// "Select ID, BillNumber from Table1": every stored bill in query order.
QList<BillListEntry> allBills(const QSqlDatabase &db);

// The order of the all-bills list, one on every engine: the bill number with
// the ASCII letters A-Z folded to lower case (nothing else folded), compared
// as the bytes of its UTF-8, a missing number as the empty text, bills of one
// number by ID. The database sorts the list so with the ORDER BY clause of
// billListOrder (which the index of tools/db serves).
// "order by ..." for the engine of `db` (PostgreSQL, or else SQLite).
QString billListOrder(const QSqlDatabase &db);
QString billListOrder(bool postgresql);
// The all-bills list, read in that order: `count` entries from entry
// `offset` (0 the first), the whole list, and the entry of one ID (its place
// in the list; nothing when no row has that ID).
// The window reads it BillListPageSize entries at a time.
inline constexpr int BillListPageSize = 64;
QList<BillListEntry> billListPage(const QSqlDatabase &db, qint64 offset, qint64 count);
QList<BillListEntry> billList(const QSqlDatabase &db);
std::optional<qint64> billListPosition(const QSqlDatabase &db, qint64 id);
// The meters that have stored bills, one each.
QStringList registeredMeters(const QSqlDatabase &db);

// Find: the bills whose column `column`, as text, contains `text` as it is
// typed (a "%" or "_" in it matches only itself). The column must be one of
// `fields` (the names the table reports) and one of the program's own
// columns of Table1 (billColumnNames); any other name, such as a column
// someone added to the table, is refused with RuntimeError(BillQueryFailed)
// before any SQL is built.
QList<BillListEntry> findBills(const QSqlDatabase &db, const QStringList &fields,
                               const QString &column, const QString &text);

// The whole row of one ID, by position; nothing when no row has it.
std::optional<QSqlRecord> billRow(const QSqlDatabase &db, qint64 id);

// The year combo runs from FirstBillYear, 1980 (entry 0), to 2079 (entry
// 99); the month combo from January (entry 0).
int billYearIndex(int year);
int billMonthIndex(int month);

// A stored row as the bill window shows it: every box Save Record reads,
// filled from the column it writes (and Int_chg_Dom, which Save Record
// leaves empty); boxes without a column keep their current text.
struct ShownBill {
    BillBoxTexts boxes;
    QString recordId;      // Text5
    QString meter;         // Combo4's text
    int monthIndex = 0;    // Combo1
    int yearIndex = 0;     // Combo2
    int paymentIndex = 0;  // Combo3: 0 "Before due Date", else 1
    QString transKva;      // Label18
};
ShownBill shownBill(const QSqlRecord &row, const BillBoxTexts &current);

// The boxes of the lock sets (Text1 indexes; the four combos go with each):
// LockPart locks the typed inputs and the tariff boxes, UnLockAllExec opens
// the typed inputs only; LockAll and UnLockAll take every box.
const QList<int> &lockPartBoxes();
const QList<int> &unLockAllExecBoxes();

// The titles of the list on view.
QString allBillsTitle(qint64 count);     // "All Bills (n):"
QString metersTitle(qsizetype count);    // "Regd. Meters (n):"
QString matchedTitle(qsizetype count);   // "Matched List (n):"
inline constexpr const char *NoMatchTitle = "Search Disp. Window";

// Save List's file: the title, an empty line, then one line per entry, each
// ended by CR LF.
QByteArray savedListBytes(const QString &title, const QStringList &entries);
inline constexpr const char *SavedListFilter = "Text Files only (*.txt)|*.txt";

// The Record ID box as the removal reads it: the leading whole number of the
// text, 0 for an empty box or "New".
qint64 recordIdFromText(const QString &text);
// Removes the row of that ID; true when a row went.
bool removeBill(const QSqlDatabase &db, qint64 id);

// Delete's OK: the row of the Record ID box goes only when the typed
// password was accepted (checkBillPassword); the window then lowers
// RecordCount for Removed and shows the outcome's message.
enum class RemovalOutcome { WrongPassword, Removed, NoSuchRecord };
RemovalOutcome removeBillRecord(const QSqlDatabase &db, bool passwordAccepted, const QString &recordIdText);
QString removalMessage(RemovalOutcome outcome);

// The two stages of the password change: the current password first, then
// the new one. The window holds the flag and stores the new text with
// setBillPassword when the step says Changed.
enum class PasswordStep { WrongCurrent, AskNew, Changed };
PasswordStep passwordChangeStep(bool &currentPasswordVerified, bool typedIsCurrent);

}  // namespace caldrimont
