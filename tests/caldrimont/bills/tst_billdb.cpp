/*
 * Checks how the program reaches its bill table over ODBC, and the scripts that set up the table
 * and its data source. A typical test builds a temporary SQLite database with OdbcFixture,
 * registers it as Brindacore, calls OpenBillDatabase, then counts, queries or lists columns, and
 * ends with CloseBillConnection. Results are read from BillState and billWindowState(), which are
 * shared by all tests and partly reset before each one. The schema scripts are checked as text or
 * run through the sqlite3 program, whose query plans show whether an index is used. The meter list
 * and month names are tested without a database.
 */
#include "caldrimont/bills/billbrowser.h"
#include "caldrimont/bills/billdb.h"
#include "tests/caldrimont/bills/billdbchecks.h"
#include "tests/caldrimont/bills/billsharedchecks.h"
#include "caldrimont/state/programevents.h"
#include "shared/core/errors.h"
#include "tests/support/odbcfixture.h"
#include "tests/support/testfolder.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QSettings>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTest>

using namespace caldrimont;
using suite::test::errorOf;
using suite::test::OdbcFixture;

namespace {

// The columns of Table1 in schema order without the leading ID, 54 in all. The order matters:
// tests compare whole lists, pick column types by position and expect BillNumber at index 2.
const QStringList ExpectedFields = {
    "MeterNo", "BillCycle", "BillNumber", "DueDate", "PymtDate", "SupplyVoltage", "Mtr_rent", "Open_read",
    "Close_read", "MF_kWh", "MF_MD", "ContractDemand", "MD_kW", "MD_kVA", "Hours_Tot", "Hours_intr",
    "Hours_Rbt", "Trfz", "Units_Dom", "Units_Ind", "Units_Com", "Units_cons", "Units_Exmp", "IndDuty_rate",
    "DomDuty_rate", "Int_rate", "Avail_rate", "PF", "LF", "Enr_chg", "LF_penalty", "Dmd_penalty",
    "Rbt_Pay_dt", "Net_Charge", "Int_chg", "Int_chg_Dom", "Tot_Enr_ch", "Duty_Dom_Interim",
    "Duty_Ind_Interim", "Duty_Com_Interim", "Duty_Net_Intr", "Duty_Ind", "Duty_Dom", "Duty_Com", "Duty_net",
    "Avail_comp", "delay_surch", "Tot_Bill", "Prod_Te", "SpEnCons", "Trans_Loading", "Trans_kVA",
    "kVAr_pres", "kVAr_Ideal"};

}  // namespace

class TestBillDb : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the first init(), so that standard paths already point to test locations
    // when the tests begin.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init()
    {
        // Emptying the settings also forgets the stored user name, so a name set by one test does
        // not enter the connection string of the next.
        QSettings().clear();
        BillState.RecordCount = 0;
        billWindowState() = BillWindowState();
        // A failed check leaves its test before the closing call, so a connection may be left
        // over. The guard avoids the ObjectNotSet error, and errorOf takes the ObjectClosed error
        // of a connection that never opened.
        if (billConnectionCreated())
            errorOf(CloseBillConnection);
    }

    void quoting_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("quoted");
        // An ordinary value reaches the driver as typed: psqlODBC would ask
        // the server for the role "{sa}".
        QTest::newRow("plain") << "sa" << "sa";
        QTest::newRow("inner blank and dot") << "J. Rao" << "J. Rao";
        // An empty value becomes an empty pair of braces, so the function itself never returns
        // nothing. Leaving the keyword out for an empty user is the decision of
        // billConnectionString.
        QTest::newRow("empty") << "" << "{}";
        QTest::newRow("semicolon stays inside") << "a;PWD=x" << "{a;PWD=x}";
        // The doubled closing brace is read as a character of the value, so the braces end at the
        // last one and the DSN= inside stays text.
        QTest::newRow("closing brace doubled") << "a};DSN={b" << "{a}};DSN={b}";
        // An opening brace causes quoting but is not doubled itself.
        QTest::newRow("opening brace") << "{a" << "{{a}";
        // Three closing braces: two stand for the one in the value, the third ends the quoting.
        QTest::newRow("closing brace") << "a}" << "{a}}}";
        QTest::newRow("equals sign") << "a=b" << "{a=b}";
        // Blanks at either end need braces, while an inner blank, as in "J. Rao" above, does not.
        QTest::newRow("leading blank") << " a" << "{ a}";
        QTest::newRow("trailing blank") << "a " << "{a }";
        QTest::newRow("trailing tab") << "a\t" << "{a\t}";
    }
    void quoting()
    {
        QFETCH(QString, value);
        QFETCH(QString, quoted);
        QCOMPARE(odbcQuoted(value), quoted);
    }

    void connectionString()
    {
        QCOMPARE(billConnectionString("sa"), QStringLiteral("DSN=Brindacore;UID=sa;"));
        // The password is quoted by the same rule as the user: p;w} becomes {p;w}}}, followed by
        // the separator.
        QCOMPARE(billConnectionString("kavro", "p;w}"), QStringLiteral("DSN=Brindacore;UID=kavro;PWD={p;w}}};"));
        // Without a user the UID keyword is left out altogether, not written with an empty value.
        QCOMPARE(billConnectionString(""), QStringLiteral("DSN=Brindacore;"));
    }

    void userDefaultsToTheDataSourcesOwn()
    {
        // Empty: the user name of the data source's entry applies.
        QVERIFY(DbUser().isEmpty());
        QCOMPARE(billConnectionString(DbUser()), QStringLiteral("DSN=Brindacore;"));
        setDbUser("engineer");
        QCOMPARE(DbUser(), QStringLiteral("engineer"));
        // The program stores no password of the data source anywhere.
        QSettings s;
        // Looks at the names of the settings after a user name has been stored, ignoring case, and
        // prints the name that fails.
        for (const QString &k : s.allKeys())
            QVERIFY2(!k.contains("Password", Qt::CaseInsensitive), qPrintable(k));
    }

    void closeWithoutConnection()
    {
        // ObjectNotSet means that no connection object exists; ObjectClosed, in the next test,
        // means that one exists but is not open. Callers can tell the two states apart.
        QCOMPARE(errorOf(CloseBillConnection), suite::err::ObjectNotSet);
        QCOMPARE(errorOf([] { countBillRecords(); }), suite::err::ObjectNotSet);
    }

    void missingDataSource()
    {
        SUITE_ODBC_ISOLATED();
        OdbcFixture odbc;
        // The fixture has no entry for Brindacore yet, so the opening fails in the search for the
        // data source, before any database file matters.
        QCOMPARE(errorOf(OpenBillDatabase), suite::err::DataSourceMissing);
        QVERIFY(billConnectionCreated());
        // The count fails on the closed connection, yet the window's counter still shows "0".
        QCOMPARE(errorOf(CountRecord), suite::err::ObjectClosed);
        QCOMPARE(billWindowState().recordCounter, QStringLiteral("0"));
        // A failed opening leaves a connection that was never open.
        QVERIFY(BillState.BillConnection && !BillState.BillConnection->isOpen());
        // Closing reports the error and drops the connection all the same, so a later opening
        // starts from nothing.
        QCOMPARE(errorOf(CloseBillConnection), suite::err::ObjectClosed);
        QVERIFY(!billConnectionCreated());
        QVERIFY(!BillState.BillConnection);
    }

    void missingDatabaseFileIsAFailedOpen()
    {
        // A data source whose driver is not registered fails like a missing one.
        SUITE_ODBC_ISOLATED();
        OdbcFixture odbc;
        QFile f(odbc.userIni());
        QVERIFY(f.open(QIODevice::Append));
        f.write("[Brindacore]\nDriver=NoSuchDriver\nDatabase=/nonexistent/x.db\n");
        // Closing the file flushes the entry. Without it the text could still sit in the buffer
        // when the driver manager reads the file.
        f.close();
        QCOMPARE(errorOf(OpenBillDatabase), suite::err::DataSourceMissing);
    }

    void userNameCannotAddKeywords()
    {
        // Only "Other" exists; a user name trying to switch the data source
        // must not reach it.
        SUITE_ODBC_ISOLATED();
        OdbcFixture odbc;
        odbc.addDataSource("Other", odbc.createDatabase("other.db"));
        // Quoted, this gives DSN=Brindacore;UID={x}};DSN={Other};. Brindacore is not registered
        // here, so DataSourceMissing proves that the opening did not end up at Other.
        setDbUser("x};DSN={Other");
        QCOMPARE(errorOf(OpenBillDatabase), suite::err::DataSourceMissing);
        // The failed opening leaves a connection object behind. It is dropped before the next
        // attempt, and errorOf takes the ObjectClosed error this raises.
        errorOf(CloseBillConnection);
        setDbUser("x;DSN=Other");
        QCOMPARE(errorOf(OpenBillDatabase), suite::err::DataSourceMissing);
        errorOf(CloseBillConnection);
        // Read as a keyword, DRIVER would connect without a data source. Inside the braces it
        // stays part of the user name.
        setDbUser("x;DRIVER=SQLite3;Database=other.db");
        QCOMPARE(errorOf(OpenBillDatabase), suite::err::DataSourceMissing);
    }

    void emptyTable()
    {
        SUITE_ODBC_ISOLATED();
        OdbcFixture odbc;
        odbc.addDataSource("Brindacore", odbc.createDatabase("bills.db"));
        OpenBillDatabase();
        QCOMPARE(countBillRecords(), 0);
        QCOMPARE(billFieldNames(), ExpectedFields);
        // Both calls need the open connection: one fills the record counter, the other the list of
        // search fields.
        CountRecord();
        Combo5_data();
        const BillWindowState &w = billWindowState();
        QCOMPARE(w.recordCounter, QStringLiteral("0"));
        QCOMPARE(BillState.RecordCount, 0);
        QCOMPARE(w.searchFields.size(), 54);
        QCOMPARE(w.searchFields, ExpectedFields);
        QCOMPARE(w.searchFields.at(w.searchFieldIndex), QStringLiteral("BillNumber"));
        // BillNumber, the third field, is preselected. comboIsNotClearedFirst shows that this is a
        // fixed position and not a search for the name.
        QCOMPARE(w.searchFieldIndex, 2);
        // The exit routine closes the connection through its handle.
        QVERIFY(BillState.BillConnection && BillState.BillConnection->isOpen());
        // Closing through the handle keeps the connection object, unlike CloseBillConnection,
        // which also drops it.
        BillState.BillConnection->close();
        QVERIFY(!BillState.BillConnection->isOpen());
    }

    void storedSaStillOpensSqlite()
    {
        // An earlier installation stored "sa"; the SQLite driver ignores it.
        SUITE_ODBC_ISOLATED();
        OdbcFixture odbc;
        odbc.addDataSource("Brindacore", odbc.createDatabase("bills.db", suite::test::twoBillRows()));
        setDbUser("sa");
        OpenBillDatabase();
        CountRecord();
        QCOMPARE(BillState.RecordCount, 2);
        CloseBillConnection();
    }

    void columnNamesInTheSchemasSpelling_data()
    {
        QTest::addColumn<QString>("reported");
        QTest::addColumn<QString>("name");
        QTest::newRow("as created") << "BillCycle" << "BillCycle";
        // The lookup ignores case and returns the schema's spelling, which matters for a database
        // that reports unquoted names in lower case, as PostgreSQL does.
        QTest::newRow("folded") << "billcycle" << "BillCycle";
        QTest::newRow("key") << "id" << "ID";
        QTest::newRow("upper") << "KVAR_IDEAL" << "kVAr_Ideal";
        // A name outside the table comes back unchanged, so the result column of a count can pass
        // through as well.
        QTest::newRow("not a column") << "count" << "count";
    }
    void columnNamesInTheSchemasSpelling()
    {
        QFETCH(QString, reported);
        QFETCH(QString, name);
        QCOMPARE(billColumnName(reported), name);
        QCOMPARE(billColumnNames().size(), BillColumnCount);
        // billColumnNames() begins with ID, which the list of expected fields leaves out.
        QCOMPARE(billColumnNames().mid(1), ExpectedFields);
    }

    void twoRows()
    {
        SUITE_ODBC_ISOLATED();
        OdbcFixture odbc;
        odbc.addDataSource("Brindacore", odbc.createDatabase("bills.db", suite::test::twoBillRows()));
        OpenBillDatabase();
        CountRecord();
        QCOMPARE(BillState.RecordCount, 2);
        QCOMPARE(billWindowState().recordCounter, QStringLiteral("2"));
        // The keys come from the database and the dates read back as dates.
        QSqlQuery q(billDatabase());
        // The order by ID is needed for the checks below, since SQL promises no row order without
        // it.
        QVERIFY(q.exec("Select ID, BillCycle, Int_chg_Dom from Table1 order by ID"));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 1);
        QCOMPARE(q.value(1).toDate(), QDate(2004, 3, 1));
        // A value not entered reads back as null and not as 0, so the two remain distinct for the
        // caller.
        QVERIFY(q.value(2).isNull());
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 2);
        CloseBillConnection();
    }

    void savedBillIsFoundAfterARestart()
    {
        SUITE_ODBC_ISOLATED();
        OdbcFixture odbc;
        odbc.addDataSource("Brindacore", odbc.createDatabase("bills.db"));
        suite::test::checkSavedBillFoundAfterRestart();
        // The shared check ends with its connection open. Were there none, this call would raise
        // ObjectNotSet and fail the test.
        CloseBillConnection();
    }

    void billCycleWrittenAsMonthText()
    {
        // Save Record writes the bill month as "March 2004" under the name
        // billcycle; a query on BillCycle equal to 1 March 2004 finds it.
        SUITE_ODBC_ISOLATED();
        OdbcFixture odbc;
        odbc.addDataSource("Brindacore", odbc.createDatabase("bills.db"));
        OpenBillDatabase();
        QSqlQuery ins(billDatabase());
        QVERIFY(ins.prepare("INSERT INTO Table1 (MeterNo, billcycle, BillNumber) VALUES (?, ?, ?)"));
        ins.addBindValue(QStringLiteral("M-101"));
        // The text is bound as it is, without conversion in the test. The date comparison below
        // succeeds only if the month is stored as the first day of March 2004.
        ins.addBindValue(QStringLiteral("March 2004"));
        ins.addBindValue(QStringLiteral("B/2004/031"));
        QVERIFY2(ins.exec(), qPrintable(ins.lastError().text()));
        QSqlQuery q(billDatabase());
        QVERIFY(q.prepare("Select ID, BillCycle, Int_chg_Dom from Table1 where MeterNo = ? and BillCycle = ?"));
        // Values are bound, not pasted into the statement, and the month is bound as a date while
        // the insert above used text.
        q.addBindValue(QStringLiteral("M-101"));
        q.addBindValue(QDate(2004, 3, 1));
        QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 1);
        QCOMPARE(q.value(1).toDate(), QDate(2004, 3, 1));
        QVERIFY(q.value(2).isNull());
        // Exactly one row: the insert produced a single bill and the condition matches nothing
        // else.
        QVERIFY(!q.next());
        CloseBillConnection();
    }

    void comboIsNotClearedFirst()
    {
        SUITE_ODBC_ISOLATED();
        OdbcFixture odbc;
        odbc.addDataSource("Brindacore", odbc.createDatabase("bills.db"));
        BillWindowState &w = billWindowState();
        // One entry is already in the list before it is filled, so the result holds 1 + 54 = 55
        // fields.
        w.searchFields = QStringList{"kept"};
        OpenBillDatabase();
        Combo5_data();
        QCOMPARE(w.searchFields.size(), 55);
        QCOMPARE(w.searchFields.at(0), QStringLiteral("kept"));
        // The preselection stays at index 2. With "kept" in front, the fields have moved by one
        // and that index now names BillCycle instead of BillNumber.
        QCOMPARE(w.searchFields.at(w.searchFieldIndex), QStringLiteral("BillCycle"));
        CloseBillConnection();
    }

    // The column names are read once per connection: a later change to the
    // table on that connection is not seen, a new connection reads them
    // again, and a reading that failed is tried again the next time.
    void fieldNamesAreReadOncePerConnection()
    {
        SUITE_ODBC_ISOLATED();
        OdbcFixture odbc;
        const QString file = odbc.createDatabase("bills.db");
        odbc.addDataSource("Brindacore", file);
        OpenBillDatabase();
        QCOMPARE(billFieldNames(), ExpectedFields);
        // Renaming takes away the table whose columns were just read. The same answer afterwards
        // can come only from the names held for this connection.
        QVERIFY(QSqlQuery(billDatabase()).exec(QStringLiteral("ALTER TABLE Table1 RENAME TO Table2")));
        QCOMPARE(billFieldNames(), ExpectedFields);
        BillState.BillConnection->close();
        // The held names are not handed out once the connection is closed, so the check for an
        // open connection comes first.
        QCOMPARE(errorOf([] { billFieldNames(); }), suite::err::ObjectClosed);
        errorOf(CloseBillConnection);

        OpenBillDatabase();
        // The new connection reads again and fails, because the file still has Table2 and no
        // Table1.
        QCOMPARE(errorOf([] { billFieldNames(); }), BillQueryFailed);
        // Created on the same connection after the failure. The names are then found, which shows
        // that the failed reading was not kept as an answer; ID is again left out, so MeterNo is
        // the only one.
        QVERIFY(QSqlQuery(billDatabase()).exec(QStringLiteral("CREATE TABLE Table1 (ID INTEGER, MeterNo TEXT)")));
        QCOMPARE(billFieldNames(), QStringList{QStringLiteral("MeterNo")});
        CloseBillConnection();
    }

    void missingTableIsAQueryError()
    {
        SUITE_ODBC_ISOLATED();
        OdbcFixture odbc;
        const QString db = odbc.path("notable.db");
        // The database itself is valid, so the opening succeeds and the error appears with the
        // first query on Table1.
        OdbcFixture::runSqlite(db, "CREATE TABLE Other (x INTEGER);\n");
        odbc.addDataSource("Brindacore", db);
        OpenBillDatabase();
        QCOMPARE(errorOf(CountRecord), BillQueryFailed);
        QCOMPARE(errorOf(Combo5_data), BillQueryFailed);
        CloseBillConnection();
    }

    void lookupByMeterAndMonthIsIndexed_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("SQLite") << "table1_sqlite.sql";
        QTest::newRow("PostgreSQL") << "table1_postgresql.sql";
    }
    void lookupByMeterAndMonthIsIndexed()
    {
        QFETCH(QString, file);
        QFile f(QStringLiteral(SUITE_SOURCE_DIR "/tools/db/") + file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The multiline option lets the anchors match at each line of the script, so the statement
        // has to stand on one line. The index name is free, but MeterNo must come before
        // BillCycle.
        const QRegularExpression index(QStringLiteral(
            "^CREATE INDEX IF NOT EXISTS \\w+ ON Table1 \\(MeterNo, BillCycle\\);$"),
                                       QRegularExpression::MultilineOption);
        QVERIFY(index.match(QString::fromUtf8(f.readAll())).hasMatch());
    }

    void duplicateCheckUsesTheIndex()
    {
        // The engine's own plan of the duplicate check on a database the
        // script built: a search by an index of meter and month (the key's
        // or the older one), not a scan of every bill.
        OdbcFixture odbc;
        const QString db = odbc.createDatabase("plan.db");
        QProcess p;
        p.start(QStringLiteral("sqlite3"), {db});
        p.write("EXPLAIN QUERY PLAN Select ID from Table1 where MeterNo = 'M-1' and BillCycle = '2004-03-01';\n");
        // Ends the input of sqlite3, which then runs to its end. Left open, the program would wait
        // for more statements until the time limit.
        p.closeWriteChannel();
        QVERIFY(p.waitForFinished(20000));
        const QString plan = QString::fromUtf8(p.readAllStandardOutput());
        // SQLite reports SEARCH when it jumps to matching entries and SCAN when it walks through
        // all of them. COVERING appears if the index alone answers the query, so both forms are
        // accepted.
        const QRegularExpression search(
            QStringLiteral("SEARCH Table1 USING (COVERING )?INDEX Table1_(MeterNo_BillCycle|OneBillPerMonth) "
                           "\\(MeterNo=\\? AND BillCycle=\\?\\)"));
        QVERIFY2(search.match(plan).hasMatch(), qPrintable(plan));
    }

    // The schema script run again, as the README says, on a table that holds
    // two bills of one meter and month: it names them, leaves the table and
    // its bills as they are and adds everything else; the program keeps
    // working there. Once one bill of each is left, the script adds the key.
    void schemaScriptOnATableWithTwoBillsOfAMonth()
    {
        SUITE_ODBC_ISOLATED();
        OdbcFixture odbc;
        // The key has to go first, or the repeated row could not be inserted. The rows get the IDs
        // 1, 2 and 3, where 3 is a copy of 1 and shares its meter and month. The list's index is
        // dropped too, so that its return shows the script went on after finding the pair.
        const QString db = odbc.createDatabase(
            "twice.db", QStringList{suite::test::withoutOneBillPerMonthKey(), "DROP INDEX Table1_BillNumberOrder"} +
                            suite::test::twoBillRows() + suite::test::twoBillRows().mid(0, 1));
        QFile f(QStringLiteral(SUITE_SOURCE_DIR "/tools/db/table1_sqlite.sql"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray script = f.readAll();
        // Feeds the whole script to sqlite3 and returns its standard output, which is where the
        // message about repeated bills is expected.
        const auto runScript = [&] {
            QProcess p;
            p.start(QStringLiteral("sqlite3"), {db});
            p.write(script);
            p.closeWriteChannel();
            p.waitForFinished(20000);
            return QString::fromUtf8(p.readAllStandardOutput());
        };
        const auto indexes = [&] {
            QProcess p;
            p.start(QStringLiteral("sqlite3"), {db, QStringLiteral(".indexes")});
            p.waitForFinished(20000);
            // The names are printed in columns. Folding each run of blanks and line breaks into
            // one blank makes them a plain list for an exact search by name.
            return QString::fromUtf8(p.readAllStandardOutput()).simplified().split(QLatin1Char(' '));
        };
        QCOMPARE(runScript(), QStringLiteral("Meter M-101, bill month 2004-03-01: bills 1, 3 stand more than once; "
                                             "the key of one bill per meter and month is not added.\n"));
        QVERIFY(indexes().contains(QStringLiteral("Table1_BillNumberOrder")));
        QVERIFY(!indexes().contains(QStringLiteral("Table1_OneBillPerMonth")));
        odbc.addDataSource("Brindacore", db);
        suite::test::checkStillWorksWithTwoBillsOfAMonth();
        // The program lets go of the file before the separate sqlite3 process changes it.
        CloseBillConnection();

        OdbcFixture::runSqlite(db, "DELETE FROM Table1 WHERE ID = 3;\n");
        // No output means that no pair is left, and the key could be added. The script can
        // therefore be run repeatedly on the same database.
        QCOMPARE(runScript(), QString());
        QVERIFY(indexes().contains(QStringLiteral("Table1_OneBillPerMonth")));
    }

    // Both scripts index the order of the all-bills list, with the same
    // expression as the list's ORDER BY.
    void billListOrderIsIndexed_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("postgresql");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("index");
        // The key is what the program sorts by, the index what the script creates. They differ
        // only in the case of COLLATE NOCASE, which SQL ignores. A change to one expression needs
        // the same change in the other, or the engine can no longer read the list along the index.
        QTest::newRow("SQLite") << "table1_sqlite.sql" << false << "coalesce(BillNumber, '') collate nocase"
                                << "(coalesce(BillNumber, '') COLLATE NOCASE, ID);";
        // On PostgreSQL the number itself is held too, for reads from the
        // index alone.
        QTest::newRow("PostgreSQL") << "table1_postgresql.sql" << true
                                    << "lower(coalesce(BillNumber, '') collate \"C\")"
                                    << "((lower(coalesce(BillNumber, '') COLLATE \"C\")), ID) INCLUDE (BillNumber);";
    }
    void billListOrderIsIndexed()
    {
        QFETCH(QString, file);
        QFETCH(bool, postgresql);
        QFETCH(QString, key);
        QFETCH(QString, index);
        QCOMPARE(billListOrder(postgresql), QStringLiteral("order by %1, ID").arg(key));
        QFile f(QStringLiteral(SUITE_SOURCE_DIR "/tools/db/") + file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Line breaks and indents are folded into single blanks, so the statement may span several
        // lines in the script.
        const QString script = QString::fromUtf8(f.readAll()).simplified();
        QVERIFY(script.contains(QStringLiteral("CREATE INDEX IF NOT EXISTS Table1_BillNumberOrder ON Table1 ") + index));
    }

    // The engine's own plan of a page of the list on a database the script
    // built: read along the index, nothing sorted.
    void billListPageUsesTheIndex_data()
    {
        QTest::addColumn<qint64>("offset");
        QTest::newRow("first page") << qint64(0);
        // The table is empty here. The plan can be asked for without 99744 rows, as the statement
        // is explained and not run.
        QTest::newRow("a page further on") << qint64(99744);
    }
    void billListPageUsesTheIndex()
    {
        QFETCH(qint64, offset);
        OdbcFixture odbc;
        const QString db = odbc.createDatabase("plan.db");
        QProcess p;
        p.start(QStringLiteral("sqlite3"), {db});
        p.write(QStringLiteral("EXPLAIN QUERY PLAN Select ID, BillNumber from Table1 %1 limit 256 offset %2;\n")
                    .arg(billListOrder(false))
                    .arg(offset)
                    .toUtf8());
        p.closeWriteChannel();
        QVERIFY(p.waitForFinished(20000));
        const QString plan = QString::fromUtf8(p.readAllStandardOutput());
        // A scan is right in this case: the list takes every bill, and walking the index delivers
        // them in order.
        QVERIFY2(plan.contains(QStringLiteral("SCAN Table1 USING INDEX Table1_BillNumberOrder")), qPrintable(plan));
        // SQLite names a temporary B-tree when it has to sort separately, which would mean
        // collecting the rows before the first page.
        QVERIFY2(!plan.contains(QStringLiteral("TEMP B-TREE")), qPrintable(plan));
    }

    void postgresSchemaMatchesSqlite()
    {
        // Both schema scripts list the same 55 columns in the same order.
        auto columns = [](const QString &file) {
            QFile f(QStringLiteral(SUITE_SOURCE_DIR "/tools/db/") + file);
            // An unreadable script gives an empty list, which then fails the comparison of size or
            // content.
            if (!f.open(QIODevice::ReadOnly))
                return QStringList();
            QStringList names;
            bool inTable = false;
            for (const QByteArray &raw : f.readAll().split('\n')) {
                const QString line = QString::fromUtf8(raw).trimmed();
                // The reader is line based: it expects CREATE TABLE at the start of a line, one
                // column on each line below, and the closing bracket at the start of its own line.
                if (line.startsWith("CREATE TABLE")) {
                    inTable = true;
                    continue;
                }
                // Taken outside the table and at its closing bracket. In either case inTable ends
                // up false, so statements after the table add no names.
                if (!inTable || line.startsWith(")"))
                    inTable = inTable && !line.startsWith(")");
                else if (!line.isEmpty() && !line.startsWith("--"))
                    names << line.section(' ', 0, 0);
            }
            return names;
        };
        const QStringList sqlite = columns("table1_sqlite.sql");
        QCOMPARE(sqlite.size(), BillColumnCount);
        // The types: a 64-bit whole-number key, texts at 1 and 3 to 5, the bill
        // month a date, numbers from 6 on.
        for (const QString &file : {QStringLiteral("table1_sqlite.sql"), QStringLiteral("table1_postgresql.sql")}) {
            QFile f(QStringLiteral(SUITE_SOURCE_DIR "/tools/db/") + file);
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QString text = QString::fromUtf8(f.readAll());
            for (int pos = 0; pos < BillColumnCount; ++pos) {
                // Position 0 is ID, which the expected fields lack, so the others are shifted by
                // one: position 2 is BillCycle, position 6 SupplyVoltage.
                const QString name = pos == 0 ? QStringLiteral("ID") : ExpectedFields.at(pos - 1);
                // Captures the single word after the name, so a type written as DOUBLE PRECISION
                // is compared as DOUBLE. A column that is not found yields an empty type and fails
                // below with its name.
                const QRegularExpression re(QStringLiteral("^\\s+%1\\s+(\\S+)").arg(name),
                                            QRegularExpression::MultilineOption);
                QString type = re.match(text).captured(1);
                // The captured word may carry the comma that ends the column's line.
                if (type.endsWith(QLatin1Char(',')))
                    type.chop(1);
                // The key is 64-bit in both (SQLite's INTEGER key is).
                const QString key = file.contains(QStringLiteral("postgresql")) ? "BIGINT" : "INTEGER";
                const QString expected = pos == 0 ? key : pos == 2 ? "DATE" : pos <= 5 ? "VARCHAR(50)" : "DOUBLE";
                QVERIFY2(type == expected, qPrintable(file + ": " + name + " " + type));
            }
        }
        QCOMPARE(sqlite.first(), QStringLiteral("ID"));
        QCOMPARE(sqlite.mid(1), ExpectedFields);
        // Compares names and order together, so a column added to one script must be added to the
        // other at the same place.
        QCOMPARE(columns("table1_postgresql.sql"), sqlite);
    }

    void datasourceScript()
    {
        SUITE_ODBC_ISOLATED();
        OdbcFixture odbc;
        QTemporaryDir data;
        // Runs the script as a user would, but with the data folder moved to a temporary
        // directory, so that the database is not created among the user's real data.
        auto run = [&] {
            QProcess p;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert("XDG_DATA_HOME", data.path());
            p.setProcessEnvironment(env);
            p.setProcessChannelMode(QProcess::MergedChannels);
            p.start("bash", {QStringLiteral(SUITE_SOURCE_DIR "/tools/datasource")});
            p.waitForFinished(30000);
            return p.exitCode();
        };
        QCOMPARE(run(), 0);
        const QString db = data.path() + "/Caldrimont/Brindacore.db";
        QVERIFY(QFileInfo::exists(db));
        // The driver manager's file must not be readable by group or others. The mask picks out
        // those two bits, and the result has to be empty.
        QCOMPARE(QFileInfo(odbc.userIni()).permissions() & (QFile::ReadOther | QFile::ReadGroup),
                 QFileDevice::Permissions());
        // A second run changes nothing; a database with rows is never replaced.
        OdbcFixture::runSqlite(db, suite::test::twoBillRows().join(";\n").toUtf8() + ";\n");
        // Rows are added between the two runs, so that a replaced database would show as a count
        // other than 2 at the end.
        QFile ini(odbc.userIni());
        QVERIFY(ini.open(QIODevice::ReadOnly));
        const QByteArray before = ini.readAll();
        ini.close();
        QVERIFY(before.contains("[Brindacore]"));
        QVERIFY(before.contains("Driver=SQLite3"));
        QVERIFY(!before.contains("Password"));
        QCOMPARE(run(), 0);
        QVERIFY(ini.open(QIODevice::ReadOnly));
        // Compared byte for byte, so a second entry of the same name or a rewritten file would
        // fail.
        QCOMPARE(ini.readAll(), before);
        OpenBillDatabase();
        CountRecord();
        QCOMPARE(BillState.RecordCount, 2);
        CloseBillConnection();
    }

    void datasourceScriptKeepsAnExistingEntry()
    {
        SUITE_ODBC_ISOLATED();
        OdbcFixture odbc;
        // The entry made beforehand points to a database outside the script's data folder, which
        // makes it possible to tell the two apart.
        const QString mine = odbc.createDatabase("mine.db", suite::test::twoBillRows());
        odbc.addDataSource("Brindacore", mine);
        QTemporaryDir data;
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_DATA_HOME", data.path());
        p.setProcessEnvironment(env);
        p.start("bash", {QStringLiteral(SUITE_SOURCE_DIR "/tools/datasource")});
        p.waitForFinished(30000);
        QCOMPARE(p.exitCode(), 0);
        // With an entry present the script creates no database of its own.
        QVERIFY(!QFileInfo::exists(data.path() + "/Caldrimont/Brindacore.db"));
        OpenBillDatabase();
        CountRecord();
        // Two records prove that the entry still leads to the earlier database.
        QCOMPARE(BillState.RecordCount, 2);
        CloseBillConnection();
    }

    void meterList_data()
    {
        QTest::addColumn<QString>("fixture");  // empty: no file
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QList<int>>("kva");
        QTest::addColumn<int>("selected");
        QTest::newRow("missing") << QString() << QStringList() << QList<int>() << -1;
        QTest::newRow("two meters") << "billdb/mtr_two.txt" << QStringList{"M-101", "M-102"} << QList<int>{500, 250}
                                    << 0;
        // The complete pair before the broken one is kept, but no meter is selected. Selection
        // therefore depends on reading the list to a proper end.
        QTest::newRow("last pair incomplete") << "billdb/mtr_incomplete.txt" << QStringList{"M-101"} << QList<int>{500}
                                              << -1;
    }
    void meterList()
    {
        QFETCH(QString, fixture);
        QFETCH(QStringList, ids);
        QFETCH(QList<int>, kva);
        QFETCH(int, selected);
        suite::test::ProgramFolderFixture folder;
        if (!fixture.isEmpty())
            folder.copyFixture(fixture, "Mtr_Ids.txt");
        int notified = 0;
        {
            // The listener lives in an inner block, so its connection is cut there.
            // programEvents() is shared by later tests, and the lambda refers to the local
            // counter.
            QObject listener;
            QObject::connect(&programEvents(), &ProgramEvents::meterListLoaded, &listener, [&] { ++notified; });
            LoadMeterList();
        }
        // One notice for each loading, also when the file is missing or ends early.
        QCOMPARE(notified, 1);
        QCOMPARE(BillState.MeterIds, ids);
        for (int i = 0; i < kva.size(); ++i)
            QCOMPARE(BillState.MeterKVA[size_t(i)], kva.at(i));
        QCOMPARE(billWindowState().meterIndex, selected);
        // The transformer rating follows the selection: "500" for the first of the two meters,
        // empty when none is selected.
        QCOMPARE(billWindowState().transformerKva, selected == 0 ? QString::number(kva.first()) : QString());
        // A missing list is left behind empty.
        QVERIFY(QFileInfo::exists(folder.file("Mtr_Ids.txt")));
        if (fixture.isEmpty())
            QCOMPARE(QFileInfo(folder.file("Mtr_Ids.txt")).size(), 0);
    }

    void meterListKeepsTheFirst101()
    {
        suite::test::ProgramFolderFixture folder;
        QByteArray text;
        // 102 pairs, one more than is kept. The rating is the meter number plus 100, so a shift
        // between the two lists would be noticed.
        for (int i = 1; i <= 102; ++i)
            text += "M" + QByteArray::number(i) + "\r\n" + QByteArray::number(100 + i) + "\r\n";
        folder.write("Mtr_Ids.txt", text);
        LoadMeterList();
        QCOMPARE(BillState.MeterIds.size(), 101);
        QCOMPARE(BillState.MeterIds.last(), QStringLiteral("M101"));
        // Index 100 is the last one kept and belongs to M101, hence 100 + 101 = 201.
        QCOMPARE(BillState.MeterKVA[100], 201);
        // A list that is too long counts like an incomplete one: its meters are loaded but none is
        // selected.
        QCOMPARE(billWindowState().meterIndex, -1);
    }

    void monthNames()
    {
        FillMonthNames();
        // An exact count, so names appended to an earlier filling would be noticed.
        QCOMPARE(BillState.MonthNames.size(), 12);
        QCOMPARE(BillState.MonthNames.first(), QStringLiteral("January"));
        QCOMPARE(BillState.MonthNames.last(), QStringLiteral("December"));
    }
};

// Creates a core application without a window, which Qt's SQL drivers need in order to load.
QTEST_GUILESS_MAIN(TestBillDb)
#include "tst_billdb.moc"
