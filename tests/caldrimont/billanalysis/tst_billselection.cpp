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

    // The program's connection open on a new bill database filled by `insert`.
    static void openBills(OdbcFixture &odbc, const QString &insert)
    {
        odbc.addDataSource(QStringLiteral("Brindacore"), odbc.createDatabase(QStringLiteral("bills.db"), {insert}));
        OpenBillDatabase();
    }

private slots:
    // Each request reads with its own values, a failed one is told and the
    // next one reads again, and the connection still closes cleanly.
    void repeatedRequests()
    {
        SUITE_ODBC_ISOLATED();
        QTest::failOnWarning(QRegularExpression(QStringLiteral("still in use|Unable to (disconnect|free)")));
        OdbcFixture odbc;
        openBills(odbc, QStringLiteral("INSERT INTO Table1 (MeterNo, BillCycle, BillNumber) VALUES "
                                       "('M1', '2004-01-01', 'a'), ('M2', '2004-01-01', 'b'), "
                                       "('M1', '2004-02-01', 'c'), ('M2', '2004-03-01', 'd')"));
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

    // Reading some columns gives every value of those columns at its
    // position, as reading all of them does, and nothing else.
    void someColumns_data()
    {
        QTest::addColumn<QList<int>>("positions");
        QTest::addColumn<QList<int>>("read");
        QTest::newRow("a chart's") << QList<int>{48, 1, 2} << QList<int>{1, 2, 48};
        QTest::newRow("each once") << QList<int>{20, 19, 20, 1, 2, 1} << QList<int>{1, 2, 19, 20};
        QTest::newRow("outside the table") << QList<int>{-1, 2, 56, 999} << QList<int>{2};
        QTest::newRow("the ID alone") << QList<int>{0} << QList<int>{0};
    }
    void someColumns()
    {
        SUITE_ODBC_ISOLATED();
        QFETCH(QList<int>, positions);
        QFETCH(QList<int>, read);
        OdbcFixture odbc;
        openBills(odbc, QStringLiteral("INSERT INTO Table1 (MeterNo, BillCycle, BillNumber, Units_Dom, Units_Ind, "
                                       "Tot_Bill) VALUES ('M1', '2004-01-01', 'a', 10.5, NULL, 1234.25), "
                                       "('M2', '2004-01-01', 'b', 7, 8, 9)"));
        const BillChoice c = choice({"M1", "M2"}, QDate(2004, 1, 1), QDate(2004, 1, 1));
        const BillRows all = readChosenBills(billDatabase(), c);
        const BillRows some = readChosenBills(billDatabase(), c, positions);
        QCOMPARE(some.names, all.names);
        QCOMPARE(some.rows.size(), 2);
        for (qsizetype r = 0; r < some.rows.size(); ++r) {
            QCOMPARE(some.rows[r].size(), all.rows[r].size());
            for (int p = 0; p < some.rows[r].size(); ++p) {
                if (read.contains(p))
                    QCOMPARE(some.rows[r][p], all.rows[r][p]);
                else
                    QVERIFY2(some.rows[r][p].isNull(), qPrintable(QString::number(p)));
            }
        }
        // The statement names its columns; still no value in its text.
        const QString sql = chosenBillsQuery(2, positions);
        QVERIFY(!sql.contains(QLatin1Char('*')));
        QCOMPARE(sql.count(QLatin1Char('?')), 4);
        QVERIFY(sql.startsWith(QStringLiteral("SELECT ") + billColumnNames()[read.first()]));
        CloseBillConnection();
    }
};

QTEST_GUILESS_MAIN(TestBillSelection)
#include "tst_billselection.moc"
