// The shared bill database as the README sets it up: a PostgreSQL server,
// a role and a database of its own, Table1 made by the schema script, and a
// user data source on psqlODBC that carries the role and its password. The
// server is the test's own (see PostgresServer); each case runs in a child
// process with its own data sources, all on the one server of the parent.
#include "caldrimont/app/programwiring.h"
#include "caldrimont/bills/billbrowser.h"
#include "caldrimont/bills/billdb.h"
#include "caldrimont/bills/billrecord.h"
#include "caldrimont/bills/electricbill.h"
#include "caldrimont/bills/windows/electricbillwindow.h"
#include "caldrimont/mainwindow/mainwindow.h"
#include "caldrimont/registry/program.h"
#include "shared/core/errors.h"
#include "tests/caldrimont/billanalysis/billchartchecks.h"
#include "tests/caldrimont/bills/billcalcinput.h"
#include "tests/caldrimont/bills/billdbchecks.h"
#include "tests/caldrimont/bills/billorderchecks.h"
#include "tests/caldrimont/bills/billsharedchecks.h"
#include "tests/caldrimont/bills/billsidecase.h"
#include "tests/support/odbcfixture.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTest>

using namespace caldrimont;
using suite::test::errorOf;
using suite::test::OdbcFixture;
using suite::test::PostgresServer;

namespace {

const char *const Role = "kavro";
const char *const RolePassword = "Brindacore-7";
// One database per case, all made before the cases run.
const char *const EmptyDb = "bills_empty";
const char *const TwoBillsDb = "bills_two";
const char *const SavedDb = "bills_saved";
const char *const ProgramDb = "bills_program";
const char *const IdsDb = "bills_ids";
const char *const OrderDb = "bills_order";
const char *const ManyDb = "bills_many";
const char *const FindDb = "bills_find";
const char *const LongDb = "bills_long";
const char *const RaceDb = "bills_race";
const char *const TwiceDb = "bills_twice";
const char *const RemovalDb = "bills_removal";
const char *const LoadDb = "bills_load";
const char *const ChartDb = "bills_chart";

int serverPort() { return qEnvironmentVariableIntValue("SUITE_PG_PORT"); }

QByteArray schemaScript()
{
    QFile schema(QStringLiteral(SUITE_SOURCE_DIR "/tools/db/table1_postgresql.sql"));
    return schema.open(QIODevice::ReadOnly) ? schema.readAll() : QByteArray();
}

// The README's data-source entry for one of the databases, under the name
// the program opens.
void addBrindacore(OdbcFixture &odbc, const char *database)
{
    odbc.addPostgresDataSource(QLatin1String(BillDataSourceName), serverPort(), QLatin1String(database),
                               QLatin1String(Role), QLatin1String(RolePassword));
}

}  // namespace

class TestBillDbPostgresql : public QObject {
    Q_OBJECT

    std::unique_ptr<PostgresServer> m_server;

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        if (suite::test::inOdbcChild())
            return;
        const QString missing = PostgresServer::missing();
        if (!missing.isEmpty()) {
            const QByteArray why = "PostgreSQL 15 or psqlODBC is not installed (tools/setup installs them): " +
                                   missing.toLocal8Bit();
            // A CI run must exercise the shared database, never skip it.
            if (qgetenv("CI") == "true")
                QFAIL(why.constData());
            QSKIP(why.constData());
        }
        m_server = std::make_unique<PostgresServer>();
        QVERIFY2(m_server->running(), qPrintable(m_server->error()));
        for (const char *db : {EmptyDb, TwoBillsDb, SavedDb, ProgramDb, IdsDb, ManyDb, FindDb, LongDb, RaceDb, TwiceDb,
                               RemovalDb, LoadDb, ChartDb})
            QVERIFY2(m_server->createBillDatabase(QLatin1String(db), QLatin1String(Role), QLatin1String(RolePassword)),
                     qPrintable(m_server->error()));
        QByteArray rows;
        for (const QString &row : suite::test::twoBillRows())
            rows += row.toUtf8() + ";\n";
        for (const char *db : {TwoBillsDb, ProgramDb, IdsDb, RemovalDb})
            QVERIFY2(m_server->psql(QLatin1String(db), rows), qPrintable(m_server->error()));
        // The role's own statements, as another user of the server might run them.
        const auto asRole = [this](const char *db, const QStringList &statements) {
            return m_server->psql(QLatin1String(db), statements.join(QStringLiteral(";\n")).toUtf8() + ";\n",
                                  QLatin1String(Role), QLatin1String(RolePassword));
        };
        // A second bill of a month is stored here, as in a table of an earlier version.
        QVERIFY2(asRole(IdsDb, {suite::test::withoutOneBillPerMonthKey()}), qPrintable(m_server->error()));
        QVERIFY2(asRole(FindDb, suite::test::findBillRows() + suite::test::addedColumnRows()),
                 qPrintable(m_server->error()));
        QVERIFY2(asRole(LongDb, suite::test::longTextRow(true)), qPrintable(m_server->error()));
        QVERIFY2(asRole(ChartDb, suite::test::chart::emptyValueRows()), qPrintable(m_server->error()));
        // The list's order is the same in a locale whose lower case is every
        // letter's (where the server has one).
        QFile schema(QStringLiteral(SUITE_SOURCE_DIR "/tools/db/table1_postgresql.sql"));
        QVERIFY(schema.open(QIODevice::ReadOnly));
        if (m_server->psql(QStringLiteral("postgres"), QByteArray("CREATE DATABASE ") + OrderDb + " OWNER " + Role +
                                                           " LC_COLLATE 'C.UTF-8' LC_CTYPE 'C.UTF-8' TEMPLATE template0;\n"))
            QVERIFY2(m_server->psql(QLatin1String(OrderDb), schema.readAll(), QLatin1String(Role), QLatin1String(RolePassword)),
                     qPrintable(m_server->error()));
        else
            QVERIFY2(m_server->createBillDatabase(QLatin1String(OrderDb), QLatin1String(Role), QLatin1String(RolePassword)),
                     qPrintable(m_server->error()));
        QVERIFY2(m_server->psql(QLatin1String(OrderDb), suite::test::awkwardBillRows().first().toUtf8() + ";\n"),
                 qPrintable(m_server->error()));
        QVERIFY2(m_server->psql(QLatin1String(ManyDb),
                                "INSERT INTO Table1 (MeterNo, BillNumber) SELECT 'M-1', 'B/' || i "
                                "FROM generate_series(1, 20000) AS n(i);\nANALYZE Table1;\n"),
                 qPrintable(m_server->error()));
        // The children find the server through the environment.
        qputenv("SUITE_PG_PORT", QByteArray::number(m_server->port()));
    }

    void cleanupTestCase() { m_server.reset(); }

    void init()
    {
        QSettings().clear();
        BillState.RecordCount = 0;
        billWindowState() = BillWindowState();
    }

    void cleanup()
    {
        if (billConnectionCreated())
            errorOf(CloseBillConnection);
    }

    void startUpOnTheDataSourcesOwnUser()
    {
        SUITE_ODBC_ISOLATED();
        OdbcFixture odbc;
        addBrindacore(odbc, EmptyDb);
        // No user name in the program: the data source's own applies.
        QVERIFY(DbUser().isEmpty());
        suite::test::checkBillStartUp(0);
    }

    void userNameOfTheProgram_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<int>("error");
        QTest::newRow("none: the data source's") << "" << 0;
        // Passed as typed: a braced value would be taken literally.
        QTest::newRow("the role itself") << "kavro" << 0;
        QTest::newRow("the same role in capitals") << "KAVRO" << int(suite::err::DataSourceMissing);
        // The old default names a role this server does not have.
        QTest::newRow("sa") << "sa" << int(suite::err::DataSourceMissing);
    }
    void userNameOfTheProgram()
    {
        SUITE_ODBC_ISOLATED();
        QFETCH(QString, user);
        QFETCH(int, error);
        OdbcFixture odbc;
        addBrindacore(odbc, TwoBillsDb);
        setDbUser(user);
        QCOMPARE(errorOf(OpenBillDatabase), error);
        if (error == 0) {
            CountRecord();
            QCOMPARE(BillState.RecordCount, 2);
            // Nothing meant for SQLite alone is sent to this server.
            QVERIFY(!isSqliteSource(billDatabase()));
        } else {
            QVERIFY(!BillState.BillConnection->isOpen());
        }
    }

    // A save gives back the ID of the row it wrote, also where a bill of
    // that meter and month already stands (M-101, March 2004 here, on a
    // table of an earlier version without the key).
    void saveGivesTheNewRowsId()
    {
        SUITE_ODBC_ISOLATED();
        OdbcFixture odbc;
        addBrindacore(odbc, IdsDb);
        OpenBillDatabase();
        const BillRecordInput bill = suite::test::exampleMarchBill(QStringLiteral("M-101"), QStringLiteral("Before due Date"));
        for (int round = 0; round < 2; ++round) {
            const qint64 id = insertBill(billDatabase(), bill, DerivedColumns{0, 250, 0, 0});
            QSqlQuery q(billDatabase());
            QVERIFY(q.exec(QStringLiteral("Select max(ID) from Table1")));
            QVERIFY(q.next());
            QCOMPARE(id, q.value(0).toLongLong());
            QVERIFY(id > 2);
        }
    }

    void savedBillIsFoundAfterARestart()
    {
        SUITE_ODBC_ISOLATED();
        OdbcFixture odbc;
        addBrindacore(odbc, SavedDb);
        suite::test::checkSavedBillFoundAfterRestart();
    }

    // The server reads the all-bills list in the program's order, as
    // SQLite does: whole, by page and the place of one bill.
    void billListOrderIsTheProgramsOrder()
    {
        SUITE_ODBC_ISOLATED();
        OdbcFixture odbc;
        addBrindacore(odbc, OrderDb);
        OpenBillDatabase();
        QVERIFY(isPostgresql(billDatabase()));
        suite::test::checkBillListOrder(billDatabase());
    }

    // The server's plan of a page of the list: along the index of the
    // schema script, nothing sorted, no table row read for its values.
    void billListPageUsesTheIndex_data()
    {
        QTest::addColumn<qint64>("offset");
        QTest::newRow("first page") << qint64(0);
        QTest::newRow("a page further on") << qint64(1024);
    }
    void billListPageUsesTheIndex()
    {
        SUITE_ODBC_ISOLATED();
        QFETCH(qint64, offset);
        OdbcFixture odbc;
        addBrindacore(odbc, ManyDb);
        OpenBillDatabase();
        QSqlQuery q(billDatabase());
        QVERIFY(q.exec(QStringLiteral("EXPLAIN Select ID, BillNumber from Table1 %1 limit 256 offset %2")
                           .arg(billListOrder(billDatabase()))
                           .arg(offset)));
        QStringList plan;
        while (q.next())
            plan << q.value(0).toString();
        const QString text = plan.join(QLatin1Char('\n'));
        // Read from the index alone, the sort key taken from it.
        QVERIFY2(text.contains(QStringLiteral("Index Only Scan using table1_billnumberorder")), qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("Sort")), qPrintable(text));
    }

    void find_data() { suite::test::findCases(); }
    void find()
    {
        SUITE_ODBC_ISOLATED();
        OdbcFixture odbc;
        addBrindacore(odbc, FindDb);
        OpenBillDatabase();
        suite::test::checkFind(billDatabase());
    }

    void findRefusesAnAddedColumn()
    {
        SUITE_ODBC_ISOLATED();
        OdbcFixture odbc;
        addBrindacore(odbc, FindDb);
        OpenBillDatabase();
        suite::test::checkFindRefusesAnAddedColumn(billDatabase());
    }

    void overlongTextIsRefused()
    {
        SUITE_ODBC_ISOLATED();
        OdbcFixture odbc;
        addBrindacore(odbc, EmptyDb);
        OpenBillDatabase();
        suite::test::checkOverlongTextRefused(billDatabase());
    }

    // A table whose text columns were widened holds a far longer text: it
    // is listed and shown at once.
    void longTextIsReadBounded()
    {
        SUITE_ODBC_ISOLATED();
        OdbcFixture odbc;
        addBrindacore(odbc, LongDb);
        OpenBillDatabase();
        suite::test::checkLongTextReadBounded(billDatabase(), 1);
    }

    void emptyChartValueCountsAsZero_data() { suite::test::chart::emptyValueCases(); }
    void emptyChartValueCountsAsZero()
    {
        SUITE_ODBC_ISOLATED();
        OdbcFixture odbc;
        addBrindacore(odbc, ChartDb);
        OpenBillDatabase();
        suite::test::chart::checkEmptyValueCountsAsZero(billDatabase());
    }

    void twoUsersSavingOneBillStoreOne()
    {
        SUITE_ODBC_ISOLATED();
        OdbcFixture odbc;
        addBrindacore(odbc, RaceDb);
        suite::test::checkRaceStoresOneBill();
    }

    // The schema script run again on a table that holds two bills of one
    // meter and month: it names them, leaves the table and its bills as
    // they are and adds everything else; the program keeps working there.
    void schemaScriptOnATableWithTwoBillsOfAMonth()
    {
        if (!suite::test::inOdbcChild()) {
            QByteArray rows = suite::test::withoutOneBillPerMonthKey().toUtf8() + ";\nDROP INDEX Table1_BillNumberOrder;\n";
            for (const QString &row : suite::test::twoBillRows() + suite::test::twoBillRows().mid(0, 1))
                rows += row.toUtf8() + ";\n";
            QVERIFY2(m_server->psql(QLatin1String(TwiceDb), rows, QLatin1String(Role), QLatin1String(RolePassword)),
                     qPrintable(m_server->error()));
            QVERIFY2(m_server->psql(QLatin1String(TwiceDb), schemaScript(), QLatin1String(Role), QLatin1String(RolePassword)),
                     qPrintable(m_server->error()));
            const QString said = m_server->output();
            QVERIFY2(said.contains(QStringLiteral("WARNING:  Meter M-101, bill month 2004-03-01: bills 1, 3 stand more "
                                                  "than once; the key of one bill per meter and month is not added.")),
                     qPrintable(said));
            QCOMPARE(said.count(QStringLiteral("WARNING")), 1);
            QVERIFY2(m_server->psql(QLatin1String(TwiceDb),
                                    "SELECT indexname FROM pg_indexes WHERE tablename = 'table1' ORDER BY 1;\n"
                                    "SELECT count(*) FROM Table1;\n"),
                     qPrintable(m_server->error()));
            const QString indexes = m_server->output();
            QVERIFY2(indexes.contains(QStringLiteral("table1_billnumberorder")), qPrintable(indexes));
            QVERIFY2(!indexes.contains(QStringLiteral("table1_onebillpermonth")), qPrintable(indexes));
            QVERIFY2(indexes.contains(QStringLiteral("     3\n")), qPrintable(indexes));
        }
        SUITE_ODBC_ISOLATED();
        OdbcFixture odbc;
        addBrindacore(odbc, TwiceDb);
        suite::test::checkStillWorksWithTwoBillsOfAMonth();
    }

    // Once only one bill of each meter and month is left, the script adds
    // the key, and says nothing.
    void schemaScriptAddsTheKeyOnceOneBillIsLeft()
    {
        QVERIFY2(m_server->psql(QLatin1String(TwiceDb), "DELETE FROM Table1 WHERE ID = 3;\n"), qPrintable(m_server->error()));
        QVERIFY2(m_server->psql(QLatin1String(TwiceDb), schemaScript(), QLatin1String(Role), QLatin1String(RolePassword)),
                 qPrintable(m_server->error()));
        QVERIFY2(!m_server->output().contains(QStringLiteral("WARNING")), qPrintable(m_server->output()));
        QVERIFY(m_server->psql(QLatin1String(TwiceDb), "SELECT indexname FROM pg_indexes WHERE tablename = 'table1';\n"));
        QVERIFY2(m_server->output().contains(QStringLiteral("table1_onebillpermonth")), qPrintable(m_server->output()));
        QVERIFY(!m_server->psql(QLatin1String(TwiceDb), suite::test::twoBillRows().first().toUtf8() + ";\n"));
    }

    // A bill that another user has just removed: the removal finds no row,
    // says so and changes nothing.
    void removalOfABillAnotherUserRemoved()
    {
        SUITE_ODBC_ISOLATED();
        OdbcFixture odbc;
        addBrindacore(odbc, RemovalDb);
        suite::test::checkRemovalOfARemovedBill();
    }

    // Many users at once on the server: each saves, finds and lists bills,
    // among them the same bills as others. Every bill is stored once, every
    // second save of one is refused, and nothing else fails.
    void manyUsersAtOnce()
    {
        if (!suite::test::inOdbcChild()) {
            // As SUITE_ODBC_ISOLATED, and the child's figures shown here.
            QByteArray out;
            const bool ok = suite::test::runOdbcChild("manyUsersAtOnce", &out);
            for (const QByteArray &line : out.split('\n'))
                if (line.contains("clients at once"))
                    qInfo("%s", line.mid(line.indexOf("() ") + 3).trimmed().constData());
            QVERIFY2(ok, out.constData());
            return;
        }
        OdbcFixture odbc;
        addBrindacore(odbc, LoadDb);
        suite::test::checkManyUsersAtOnce(10, 40);
    }

    void programStartsWithEveryOption()
    {
        // The whole program on the shared database: the start button opens
        // it, every option stays enabled and the bill window shows the count.
        SUITE_ODBC_ISOLATED();
        OdbcFixture odbc;
        addBrindacore(odbc, ProgramDb);
        auto programCase = suite::test::billSideWindowCase();
        auto m = std::make_unique<Main>();
        wireProgram(m.get());
        m->startUp();
        suite::prompt::ScriptedResponder &prompts = programCase->responder();
        prompts.clear();
        QTest::mouseClick(m->KavroIn, Qt::LeftButton);
        QVERIFY2(prompts.records().isEmpty(), qPrintable(prompts.records().value(0).text));
        QCOMPARE(m->optionButtons().size(), 13);
        for (QRadioButton *o : m->optionButtons())
            QVERIFY2(o->isEnabled(), qPrintable(o->objectName()));
        QCOMPARE(BillState.RecordCount, 2);
        // The bill-entry option shows the bill window with the count.
        m->Option2->click();
        ElectricBill *bill = electricBillSlot().get();
        QVERIFY(bill && bill->isVisible());
        QVERIFY2(prompts.records().isEmpty(), qPrintable(prompts.records().value(0).text));
        const QImage picture = bill->grab().toImage();
        QVERIFY(suite::test::painted(picture));
        QVERIFY(suite::test::saveScreenshot(picture, QStringLiteral("billwindow_postgresql.png")));
        QCOMPARE(bill->Label9->text(), QStringLiteral("2"));
        QCOMPARE(bill->Combo5->count(), 54);
        QCOMPARE(bill->Combo5->currentText(), QStringLiteral("BillNumber"));
        QCOMPARE(bill->Combo5->itemText(1), QStringLiteral("BillCycle"));
        windows().unload(windowname::RatesInfo);
        electricBillSlot().unload();
        m.reset();
    }
};

QTEST_MAIN(TestBillDbPostgresql)
#include "tst_billdb_postgresql.moc"
