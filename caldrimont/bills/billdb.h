#pragma once

#include "caldrimont/state/billstate.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QList>
#include <QStringList>
#include <functional>
#include <optional>

// The bill database: one ODBC connection, BillConnection, on the user data
// source "Brindacore", opened once per session by the main window's start
// button and closed by EndProgram. Every bill window runs its SQL on it.
namespace caldrimont {

inline constexpr const char *BillDataSourceName = "Brindacore";
inline constexpr const char *BillConnectionName = "BillConnection";
// The table of bills and how many columns it has (ID and 54 fields).
inline constexpr const char *BillTableName = "Table1";
inline constexpr int BillColumnCount = 55;
// The error number of a failed query on the connection (errors in the
// command text, a missing table); distinct from a missing data source.
inline constexpr int BillQueryFailed = -2147217900;

// The bill part's settings of the data source. DbUser is passed as UID
// when it is not empty; it is empty until the user gives one, so that the
// user name of the data source's own entry applies (a "sa" stored by an
// earlier installation is passed on as it stands: the SQLite driver ignores
// it). No password is ever stored by the program: when the data source needs
// one, its own odbc.ini entry carries it (that file is kept at mode 0600).
QString DbUser();
void setDbUser(const QString &user);

// A value for an ODBC connection string. An ordinary value goes as it is
// typed, because some drivers (psqlODBC) take a braced value literally. A
// value that could end its entry early or be read otherwise (it holds ';',
// '{', '}' or '=', or begins or ends with a blank) is braced, with '}'
// doubled, so that it can add no keyword of its own.
QString odbcQuoted(const QString &value);
// "DSN=Brindacore;UID=engineer;" (UID only for a user name, PWD only when a
// password is given, so that the data source's entry supplies what is left
// out).
QString billConnectionString(const QString &user, const QString &password = QString());

// The columns of Table1 in their physical order, in the schema's own
// spelling: "ID", "MeterNo", "BillCycle", ... "kVAr_Ideal".
const QStringList &billColumnNames();
// A column name as a driver reports it, in the schema's spelling: psqlODBC
// returns the names folded to lower case ("meterno"). A name that is not a
// column of Table1 is returned as it stands.
QString billColumnName(const QString &reported);

// Creates BillConnection (the handle of billstate.h, which EndProgram
// closes) and opens it on "Brindacore". Any failure (no such data source,
// driver missing, login refused) raises RuntimeError with
// err::DataSourceMissing; the driver's own text goes into the description,
// never the connection string.
void OpenBillDatabase();

// The Qt connection behind BillConnection, for the bill windows' queries; an
// invalid QSqlDatabase until OpenBillDatabase has run.
QSqlDatabase billDatabase();
// True once OpenBillDatabase created the connection (opened or not).
bool billConnectionCreated();
// Closes BillConnection: error 91 when it was never created, 3704 when its
// opening failed; afterwards no connection object exists.
void CloseBillConnection();

// The engine behind `db`, of the two the bill database runs on: QODBC names
// PostgreSQL, and reports no engine it knows for the SQLite3 driver.
bool isPostgresql(const QSqlDatabase &db);
bool isSqliteSource(const QSqlDatabase &db);

// The open connection for a query on Table1: error 91 when it was never
// created, 3704 when it is closed.
QSqlDatabase openBillConnection();
// A failed query as RuntimeError(BillQueryFailed, the driver's text).
[[noreturn]] void raiseBillQueryError(const QSqlQuery &query);

// A statement on `db`, made forward-only. Statements run often on
// BillConnection (the duplicate check before every save, the chart
// queries) are prepared once and kept there: preparing costs the data
// source more than running it, a round trip to a server. On any other
// connection, or when the preparing fails, the statement is the object's
// own. Bind values by position, so that a kept statement takes new ones,
// and finish() it after reading, so that it holds nothing of the table.
// The kept statements go whenever the connection closes or is made anew,
// and with releasePreparedBillQueries (after a failed run, say).
class BillStatement {
public:
    BillStatement(const QSqlDatabase &db, const QString &sql);
    BillStatement(const BillStatement &) = delete;
    BillStatement &operator=(const BillStatement &) = delete;
    bool prepared() const { return m_prepared; }
    QSqlQuery *operator->() const { return m_query; }
    QSqlQuery &query() const { return *m_query; }
    // Runs the prepared statement; false when it failed (its error stays on
    // query()), and a kept one is then prepared anew the next time.
    bool exec();
    // prepared() and exec(), a failure raised as RuntimeError(BillQueryFailed,
    // the driver's text).
    void run();
    // After run(): the first column of the first row as a whole number,
    // nothing when no row came; the statement is finished then.
    std::optional<qint64> firstNumber();

private:
    QSqlQuery *m_query = nullptr;
    QSqlQuery m_own;
    bool m_prepared = false;
    bool m_kept = false;
};
void releasePreparedBillQueries();

// "Select count(*) from Table1" on BillConnection; a failed query raises
// RuntimeError(BillQueryFailed), no connection 91, a closed one 3704.
qint64 countBillRecords();
// The names of the columns of Table1 from position 1 to the last, in order,
// in the schema's spelling whatever the engine.
QStringList billFieldNames();

// The bill window's two start-up operations, on the program's state: the
// data layer keeps what the window shows as plain data in billWindowState(),
// which the bill window reads when it exists. CountRecord stores the count in
// RecordCount and its text in the record counter; Combo5_data appends the
// field names to the search-field list (without clearing it) and selects its
// third entry. Errors reach the caller.
void CountRecord();
void Combo5_data();
// A count in RecordCount and its text in the record counter, as CountRecord
// stores the one it reads (and a save or a removal the one it leaves).
void storeRecordCount(qint64 count);

// What the bill window shows of its start-up operations while it is not
// there yet.
struct BillWindowState {
    QString recordCounter = QStringLiteral("0");  // Label9
    QStringList searchFields;                     // Combo5
    int searchFieldIndex = -1;                    // Combo5's selection, -1 none
    int meterIndex = -1;          // the selected meter, -1 none
    QString transformerKva;       // Label18 ("" until a meter is selected)
};
BillWindowState &billWindowState();

// The meter list "Mtr_Ids.txt" of the program folder: pairs of lines, the
// meter ID then the transformer total kVA as a whole number; at most
// MaxMeters pairs are taken.
inline constexpr const char *MeterListFile = "Mtr_Ids.txt";

struct MeterListContents {
    QStringList ids;
    QList<qint32> kva;
    // False when the reading stopped early: an incomplete last pair, more
    // than MaxMeters pairs, or a line that does not read.
    bool complete = true;
};
// Reads the list; error 53 when the file does not exist.
MeterListContents readMeterList(const QString &path);

// LoadMeterList as start-up runs it: fills MeterIds and MeterKVA, selects
// the first meter when the whole file was read (billWindowState's
// meterIndex and transformerKva), then lets the bill windows fill their
// lists (programEvents().meterListLoaded). A missing file is created empty; no
// failure gives a message.
void LoadMeterList();

// MonthNames: "January" to "December".
void FillMonthNames();

}  // namespace caldrimont
