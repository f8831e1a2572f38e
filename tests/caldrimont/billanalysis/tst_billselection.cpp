// The chosen bills read on the program's connection, where their statement
// is kept prepared from one request to the next.

#include "caldrimont/billanalysis/billselection.h"
#include "caldrimont/bills/billdb.h"
#include "shared/core/errors.h"
#include "tests/caldrimont/bills/billdbchecks.h"
#include "tests/support/odbcfixture.h"

#include <QSqlQuery>
#include <QTest>

using namespace caldrimont;
using suite::test::OdbcFixture;
using suite::test::errorOf;

namespace {

BillChoice choice(const QStringList &meters, const QDate &from, const QDate &to)
{
    BillChoice c;
    c.FromDate = from;
    c.ToDate = to;
    c.MeterCondition = meters;
    c.MeterCount = int(meters.size());
    return c;
}

// The bill numbers of the rows read, in their order.
QStringList numbers(const BillRows &bills)
{
    QStringList out;
    for (const QList<QVariant> &row : bills.rows)
        out << row.value(3).toString();
    return out;
}

}  // namespace

class TestBillSelection : public QObject {
    Q_OBJECT

private slots:
    // Each request reads with its own values, a failed one is told and the
    // next one reads again, and the connection still closes cleanly.
    void repeatedRequests()
    {
        SUITE_ODBC_ISOLATED();
        QTest::failOnWarning(QRegularExpression(QStringLiteral("still in use|Unable to (disconnect|free)")));
        OdbcFixture odbc;
        odbc.addDataSource(QStringLiteral("Brindacore"),
                           odbc.createDatabase(QStringLiteral("bills.db"),
                                               {QStringLiteral("INSERT INTO Table1 (MeterNo, BillCycle, BillNumber) VALUES "
                                                               "('M1', '2004-01-01', 'a'), ('M2', '2004-01-01', 'b'), "
                                                               "('M1', '2004-02-01', 'c'), ('M2', '2004-03-01', 'd')")}));
        OpenBillDatabase();
        const QDate jan(2004, 1, 1), feb(2004, 2, 1), mar(2004, 3, 1);
        QCOMPARE(numbers(readChosenBills(billDatabase(), choice({"M1"}, jan, mar))), (QStringList{"a", "c"}));
        QCOMPARE(numbers(readChosenBills(billDatabase(), choice({"M2"}, jan, mar))), (QStringList{"b", "d"}));
        QCOMPARE(numbers(readChosenBills(billDatabase(), choice({"M2"}, feb, mar))), (QStringList{"d"}));
        QCOMPARE(numbers(readChosenBills(billDatabase(), choice({"M1", "M2"}, jan, jan))), (QStringList{"a", "b"}));
        const BillRows rows = readChosenBills(billDatabase(), choice({"M1"}, jan, jan));
        QCOMPARE(rows.names.size(), BillColumnCount);
        QCOMPARE(rows.names.at(3), QStringLiteral("BillNumber"));

        QVERIFY(QSqlQuery(billDatabase()).exec(QStringLiteral("ALTER TABLE Table1 RENAME TO Table2")));
        QCOMPARE(errorOf([&] { readChosenBills(billDatabase(), choice({"M1"}, jan, mar)); }), BillQueryFailed);
        QVERIFY(QSqlQuery(billDatabase()).exec(QStringLiteral("ALTER TABLE Table2 RENAME TO Table1")));
        QCOMPARE(numbers(readChosenBills(billDatabase(), choice({"M1"}, jan, mar))), (QStringList{"a", "c"}));
        CloseBillConnection();
    }
};

QTEST_GUILESS_MAIN(TestBillSelection)
#include "tst_billselection.moc"
