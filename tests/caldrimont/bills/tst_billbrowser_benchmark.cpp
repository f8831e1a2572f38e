// Show Bills and a broad Find on 100,000 bills, each beside the same SELECT
// through the program's connection and in the sqlite3 shell; the times are
// printed beside each other, and the lists are checked whole.

#include "caldrimont/bills/billdb.h"
#include "caldrimont/bills/billlistmodel.h"
#include "caldrimont/bills/electricbillwindow.h"
#include "shared/ui/application.h"
#include "tests/caldrimont/bills/billsidecase.h"
#include "tests/support/odbcfixture.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QProcess>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>

using namespace caldrimont;

namespace {

constexpr int Bills = 100000;

// 100,000 bills of 100 meters, one a month from January 1980 for each.
QByteArray billsScript()
{
    return QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1)\n"
                          "INSERT INTO Table1 (MeterNo, BillCycle, BillNumber, PymtDate, Tot_Bill, Trans_kVA) "
                          "SELECT printf('M-%03d', i % 100), "
                          "printf('%04d-%02d-01', 1980 + (i / 100) / 12 % 100, (i / 100) % 12 + 1), "
                          "printf('B/%06d', %1 - i), 'Before due Date', 1000.5 + i % 7, 315 FROM n;\n")
        .arg(Bills - 1)
        .toUtf8();
}

qint64 shellMilliseconds(const QString &db, const QString &select)
{
    QElapsedTimer t;
    t.start();
    QProcess p;
    p.start(QStringLiteral("sqlite3"), {db});
    p.write(".output /dev/null\n" + select.toUtf8() + ";\n");
    p.closeWriteChannel();
    p.waitForFinished(60000);
    return t.elapsed();
}

// The same SELECT through the program's connection, every value read and
// dropped: what the data source and its driver take by themselves.
qint64 fetchMilliseconds(const QString &select)
{
    QElapsedTimer t;
    t.start();
    QSqlQuery q(billDatabase());
    q.setForwardOnly(true);
    q.exec(select);
    while (q.next()) {
        (void)q.value(0);
        (void)q.value(1);
    }
    return t.elapsed();
}

}  // namespace

class TestBillBrowserBenchmark : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { suite::installFontSubstitutions(); }

    void showBillsAndBroadFind()
    {
        SUITE_ODBC_ISOLATED();
        auto c = suite::test::billSideWindowCase(true);
        suite::test::OdbcFixture odbc;
        const QString db = odbc.createDatabase(QStringLiteral("bills.db"));
        suite::test::OdbcFixture::runSqlite(db, billsScript());
        odbc.addDataSource(QStringLiteral("Brindacore"), db);
        billWindowState() = BillWindowState();
        OpenBillDatabase();
        CountRecord();
        Combo5_data();
        FillMonthNames();
        ElectricBill w;
        w.show();

        const qint64 shellAll = shellMilliseconds(db, QStringLiteral("SELECT ID, BillNumber FROM Table1"));
        const qint64 fetchAll = fetchMilliseconds(QStringLiteral("Select ID, BillNumber from Table1"));
        QElapsedTimer t;
        t.start();
        w.ShowAll->click();
        const qint64 showBills = t.elapsed();
        QCOMPARE(w.DataList1Entries->rowCount(), Bills);
        QCOMPARE(w.DataList1Entries->textAt(0), QStringLiteral("B/000000"));
        QCOMPARE(w.Text5->text(), QString::number(Bills));
        QCOMPARE(w.Label5->text(), QStringLiteral("All Bills (100000):"));

        const qint64 shellFind = shellMilliseconds(
            db, QStringLiteral("SELECT ID, BillNumber FROM Table1 WHERE CAST(BillNumber AS VARCHAR(255)) LIKE '%B/%'"));
        const qint64 fetchFind = fetchMilliseconds(
            QStringLiteral("Select ID, BillNumber from Table1 where CAST(BillNumber AS VARCHAR(255)) like '%B/%'"));
        w.Text3->setText(QStringLiteral("B/"));
        t.restart();
        w.Find->click();
        const qint64 find = t.elapsed();
        QCOMPARE(w.List1Entries->rowCount(), Bills);
        QCOMPARE(w.Label5->text(), QStringLiteral("Matched List (100000):"));
        QCOMPARE(c->responder().messageTexts(), QStringList());
        qInfo("Show Bills %lld ms (the rows through ODBC %lld ms, sqlite3 shell %lld ms); "
              "broad Find %lld ms (through ODBC %lld ms, sqlite3 shell %lld ms)",
              showBills, fetchAll, shellAll, find, fetchFind, shellFind);
        // The times are printed, not judged: a shared machine's timings would
        // make a timed verdict come and go.
        CloseBillConnection();
    }
};

QTEST_MAIN(TestBillBrowserBenchmark)
#include "tst_billbrowser_benchmark.moc"
