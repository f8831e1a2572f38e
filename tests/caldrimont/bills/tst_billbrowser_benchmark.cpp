// Show Bills and a broad Find on 100,000 bills: the lists are checked whole.
// How long they take against the same SQL in the sqlite3 shell is measured
// by tools/bench, not here.

#include "caldrimont/bills/billdb.h"
#include "caldrimont/bills/windows/billlistmodel.h"
#include "caldrimont/bills/windows/electricbillwindow.h"
#include "shared/ui/application.h"
#include "tests/caldrimont/bills/billsidecase.h"
#include "tests/support/odbcfixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>

using namespace caldrimont;

namespace {

// Both row counts and the "(100000)" in the two list titles depend on this; the titles are
// literals and must be changed with it.
constexpr int Bills = 100000;

// 100,000 bills of 100 meters, one a month from January 1980 for each.
QByteArray billsScript()
{
    // Both %1 become 99999, so i runs from 0 to 99999. The meter is i % 100 and the month is i /
    // 100: i = 99999 gives M-099 and 2063-04-01. Bill numbers fall as i rises, from B/099999 down
    // to B/000000, so list order is the reverse of insertion order.
    return QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1)\n"
                          "INSERT INTO Table1 (MeterNo, BillCycle, BillNumber, PymtDate, Tot_Bill, Trans_kVA) "
                          "SELECT printf('M-%03d', i % 100), "
                          "printf('%04d-%02d-01', 1980 + (i / 100) / 12 % 100, (i / 100) % 12 + 1), "
                          "printf('B/%06d', %1 - i), 'Before due Date', 1000.5 + i % 7, 315 FROM n;\n")
        .arg(Bills - 1)
        .toUtf8();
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
        // The window state is shared, so it is reset before the database is opened and the window
        // built.
        billWindowState() = BillWindowState();
        OpenBillDatabase();
        CountRecord();
        Combo5_data();
        FillMonthNames();
        ElectricBill w;
        w.show();

        w.ShowAll->click();
        QCOMPARE(w.DataList1Entries->rowCount(), Bills);
        QCOMPARE(w.DataList1Entries->textAt(0), QStringLiteral("B/000000"));
        // The first bill listed was inserted last, so its record ID equals the number of bills.
        QCOMPARE(w.Text5->text(), QString::number(Bills));
        QCOMPARE(w.Label5->text(), QStringLiteral("All Bills (100000):"));

        // Every generated number starts with "B/", so Find has to match the whole table.
        w.Text3->setText(QStringLiteral("B/"));
        w.Find->click();
        QCOMPARE(w.List1Entries->rowCount(), Bills);
        QCOMPARE(w.Label5->text(), QStringLiteral("Matched List (100000):"));
        QCOMPARE(c->responder().messageTexts(), QStringList());
        // Closed while the data source fixture still exists; the window and then the fixture go at
        // the end of the scope.
        CloseBillConnection();
    }
};

QTEST_MAIN(TestBillBrowserBenchmark)
#include "tst_billbrowser_benchmark.moc"
