// The shared bill database as the README sets it up: a PostgreSQL server,
// a role and a database of its own, Table1 made by the schema script, and a
// user data source on psqlODBC that carries the role and its password. The
// server is the test's own (see PostgresServer); each case runs in a child
// process with its own data sources, all on the one server of the parent.
#include "caldrimont/app/programwiring.h"
#include "caldrimont/bills/billdb.h"
#include "caldrimont/bills/electricbillwindow.h"
#include "caldrimont/mainwindow/mainwindow.h"
#include "caldrimont/state/program.h"
#include "shared/core/errors.h"
#include "tests/caldrimont/bills/billsidecase.h"
#include "tests/support/odbcfixture.h"

#include <QComboBox>
#include <QPushButton>
#include <QLabel>
#include <QRadioButton>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QTest>

using namespace caldrimont;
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

int errorOf(const std::function<void()> &f)
{
    try {
        f();
    } catch (const suite::RuntimeError &e) {
        return e.number();
    }
    return 0;
}

int serverPort() { return qEnvironmentVariableIntValue("SUITE_PG_PORT"); }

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
        for (const char *db : {EmptyDb, TwoBillsDb, SavedDb, ProgramDb})
            QVERIFY2(m_server->createBillDatabase(QLatin1String(db), QLatin1String(Role), QLatin1String(RolePassword)),
                     qPrintable(m_server->error()));
        QByteArray rows;
        for (const QString &row : suite::test::twoBillRows())
            rows += row.toUtf8() + ";\n";
        for (const char *db : {TwoBillsDb, ProgramDb})
            QVERIFY2(m_server->psql(QLatin1String(db), rows), qPrintable(m_server->error()));
        // The children find the server through the environment.
        qputenv("SUITE_PG_PORT", QByteArray::number(m_server->port()));
    }

    void cleanupTestCase() { m_server.reset(); }

    void init()
    {
        QSettings().clear();
        RecordCount = 0;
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
        OpenBillDatabase();
        CountRecord();
        Combo5_data();
        const BillWindowState &w = billWindowState();
        QCOMPARE(w.recordCounter, QStringLiteral("0"));
        QCOMPARE(RecordCount, 0);
        // The names in the schema's spelling, not as psqlODBC folds them.
        QCOMPARE(w.searchFields.size(), 54);
        QCOMPARE(w.searchFields, billColumnNames().mid(1));
        QCOMPARE(w.searchFields.first(), QStringLiteral("MeterNo"));
        QCOMPARE(w.searchFields.last(), QStringLiteral("kVAr_Ideal"));
        QCOMPARE(w.searchFields.value(w.searchFieldIndex), QStringLiteral("BillNumber"));
        QVERIFY(BillConnection && BillConnection->isOpen());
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
            QCOMPARE(RecordCount, 2);
        } else {
            QVERIFY(!BillConnection->isOpen());
        }
    }

    void savedBillIsFoundAfterARestart()
    {
        SUITE_ODBC_ISOLATED();
        OdbcFixture odbc;
        addBrindacore(odbc, SavedDb);
        OpenBillDatabase();
        {
            // The writer names the bill month "billcycle"; this engine wants
            // the first day of the month.
            QSqlQuery ins(billDatabase());
            QVERIFY(ins.prepare("INSERT INTO Table1 (MeterNo, billcycle, BillNumber, PymtDate, Tot_Bill, Trans_kVA) "
                                "VALUES (?, ?, ?, ?, ?, ?)"));
            ins.addBindValue(QStringLiteral("M-101"));
            ins.addBindValue(QDate(2004, 3, 1));
            ins.addBindValue(QStringLiteral("B/2004/031"));
            ins.addBindValue(QStringLiteral("Before due Date"));
            ins.addBindValue(QStringLiteral("125000"));
            ins.addBindValue(500.0);
            QVERIFY2(ins.exec(), qPrintable(ins.lastError().text()));
        }
        CloseBillConnection();

        // The program starts again.
        OpenBillDatabase();
        CountRecord();
        QCOMPARE(RecordCount, 1);
        QSqlQuery q(billDatabase());
        QVERIFY(q.prepare("Select * from Table1 where MeterNo = ? and BillCycle = ?"));
        q.addBindValue(QStringLiteral("M-101"));
        q.addBindValue(QDate(2004, 3, 1));
        QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
        QVERIFY(q.next());
        const QSqlRecord rec = q.record();
        QCOMPARE(rec.count(), BillColumnCount);
        for (int i = 0; i < rec.count(); ++i)
            QCOMPARE(billColumnName(rec.fieldName(i)), billColumnNames().at(i));
        // The row key comes from the database; values by position and by name.
        QVERIFY(q.value(0).toInt() > 0);
        QCOMPARE(q.value(2).toDate(), QDate(2004, 3, 1));
        QCOMPARE(q.value(3).toString(), QStringLiteral("B/2004/031"));
        QCOMPARE(q.value(rec.indexOf(QStringLiteral("Tot_Bill"))).toDouble(), 125000.0);
        QCOMPARE(q.value(52).toDouble(), 500.0);
        QVERIFY(q.value(36).isNull());  // Int_chg_Dom is never written
        QVERIFY(!q.next());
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
        QCOMPARE(RecordCount, 2);
        // The bill-entry option shows the bill window with the count.
        m->Option2->click();
        ElectricBill *bill = electricBillSlot().get();
        QVERIFY(bill && bill->isVisible());
        QVERIFY2(prompts.records().isEmpty(), qPrintable(prompts.records().value(0).text));
        const QImage picture = bill->grab().toImage();
        QVERIFY(suite::test::hasContent(picture));
        QVERIFY(suite::test::saveScreenshot(picture, QStringLiteral("billwindow_postgresql.png")));
        QCOMPARE(bill->Label9->text(), QStringLiteral("2"));
        QCOMPARE(bill->Combo5->count(), 54);
        QCOMPARE(bill->Combo5->currentText(), QStringLiteral("BillNumber"));
        QCOMPARE(bill->Combo5->itemText(1), QStringLiteral("BillCycle"));
        windows().unload(QStringLiteral("RatesInfo"));
        electricBillSlot().unload();
        m.reset();
    }
};

QTEST_MAIN(TestBillDbPostgresql)
#include "tst_billdb_postgresql.moc"
