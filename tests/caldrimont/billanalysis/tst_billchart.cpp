// The five bill chart builders on bills of an ODBC data source: the twelve
// month trend, the meters' shares of a period, one month of several meters,
// one month of two years and the totals of two years; and the appearance
// values of the chart: font sizes, the 3-D view step, colour parts.

#include "caldrimont/billanalysis/billchart.h"
#include "caldrimont/billanalysis/chartappearance.h"
#include "caldrimont/bills/billdb.h"
#include "shared/core/errors.h"
#include "tests/caldrimont/billanalysis/billchartchecks.h"
#include "tests/support/caldrimontstate.h"
#include "tests/support/odbcfixture.h"

#include <QTest>

using namespace caldrimont;
using namespace suite::test::chart;
using suite::test::OdbcFixture;

// Tests that need bills call openBills() with their own rows and pass billDatabase() to a builder.
// The builder returns a ChartOutcome holding the chart table, a notice or an error message, so
// results are checked without a window.
class TestBillChart : public QObject {
    Q_OBJECT

    std::unique_ptr<OdbcFixture> m_odbc;

    // The order matters: the database file is made first, then registered under the data source
    // name, and only then opened. OpenBillDatabase() takes no arguments, so the data source must
    // already be in place.
    void openBills(const QStringList &rows)
    {
        m_odbc = std::make_unique<OdbcFixture>();
        m_odbc->addDataSource("Brindacore", m_odbc->createDatabase("bills.db", rows));
        OpenBillDatabase();
    }

private slots:
    // The connection is closed before the fixture behind it is destroyed. The check is needed
    // because tests such as fontSizes never open one, and cleanup() also runs after a test that
    // failed early.
    void cleanup()
    {
        if (billConnectionCreated())
            CloseBillConnection();
        m_odbc.reset();
    }

    void twelveMonthTrend()
    {
        SUITE_ODBC_ISOLATED();
        QStringList rows;
        // Units of 100 times the month give every month its own value, so a bill charted in the
        // wrong row shows. March is left out to test a month without a bill.
        for (int m = 1; m <= 12; ++m)
            if (m != 3)
                rows.append(bill("M-1", 2004, m, 100 * m, 1000));
        rows.append(bill("M-1", 2005, 1, 7, 1000));  // a later January takes the place
        // M-2 has the only March 2004 bill, so the request for two meters below would show 5 in
        // row 2 if the second meter were charted too.
        rows.append(bill("M-2", 2004, 3, 5, 1000));
        rows.append(bill("M-3", 2013, 6, 9, 1000));
        openBills(rows);
        const ChartOutcome one = ChartTwelveMonthTrend(billDatabase(), request(1, 2004, 12, 2005, {UnitsBox}, {"M-1"}));
        QVERIFY(!one.failed());
        QVERIFY(one.notice.isEmpty());
        const ChartTable &t = one.chart;
        // The period covers 24 months but the chart keeps twelve rows, one per calendar month with
        // January as row 0. January 2005 therefore replaces January 2004: 7 instead of 100.
        QCOMPARE(t.rowCount(), 12);
        QCOMPARE(t.columnLabels, QStringList{"Units_cons"});
        QCOMPARE(t.rowLabels.value(0), QStringLiteral("Jan-05"));
        QCOMPARE(t.value(0, 0), 7.0);
        QCOMPARE(t.rowLabels.value(1), QStringLiteral("Feb-04"));
        QCOMPARE(t.value(1, 0), 200.0);
        QCOMPARE(t.rowLabels.value(2), QStringLiteral("Mar"));  // no bill: the label and 0
        QCOMPARE(t.value(2, 0), 0.0);
        QCOMPARE(t.rowLabels.value(11), QStringLiteral("Dec-04"));
        QCOMPARE(t.footnote, QStringLiteral("Trend for MeterID: M-1  "));

        // Two meters: the note first, then the first meter only.
        const ChartOutcome two =
            ChartTwelveMonthTrend(billDatabase(), request(1, 2004, 12, 2004, {UnitsBox}, {"M-1", "M-2"}));
        // The notice is separate from a failure, as the chart is still filled and checked in the
        // next lines.
        QCOMPARE(two.notice, QString::fromLatin1(OneMeterOneFieldNotice));
        QCOMPARE(two.chart.value(2, 0), 0.0);
        // With the period ending in December 2004, the January 2005 bill falls outside and the
        // label goes back to 2004.
        QCOMPARE(two.chart.rowLabels.value(0), QStringLiteral("Jan-04"));

        // The year's last two digits, of another decade too.
        const ChartOutcome later = ChartTwelveMonthTrend(billDatabase(), request(1, 2013, 12, 2013, {UnitsBox}, {"M-3"}));
        QCOMPARE(later.chart.rowLabels.value(5), QStringLiteral("Jun-13"));
        QCOMPARE(later.chart.value(5, 0), 9.0);
    }

    void periodShares_data()
    {
        QTest::addColumn<bool>("pie");
        QTest::addColumn<QStringList>("labels");
        // M-1 has 100 + 200 = 300 and M-2 has 100. M-3 is billed only in 2005, outside the period,
        // yet keeps its column with 0. The trailing spaces belong to the labels and are compared
        // too.
        QTest::newRow("bars") << false << QStringList{"M-1 (300)     ", "M-2 (100)     ", "M-3 (0)     "};
        // The same totals as shares of 300 + 100 = 400: 300 / 400 is 75.00 and 100 / 400 is 25.00.
        QTest::newRow("pie") << true << QStringList{"M-1 (75.00)     ", "M-2 (25.00)     ", "M-3 (0.00)     "};
    }
    void periodShares()
    {
        SUITE_ODBC_ISOLATED();
        QFETCH(bool, pie);
        QFETCH(QStringList, labels);
        openBills({bill("M-1", 2004, 1, 100, 1), bill("M-1", 2004, 2, 200, 1), bill("M-2", 2004, 6, 100, 1),
                   bill("M-3", 2005, 1, 900, 1)});
        const ChartOutcome o =
            Trend_Area_Annual(billDatabase(), request(1, 2004, 12, 2004, {UnitsBox}, {"M-1", "M-2", "M-3"}, pie));
        QVERIFY(!o.failed());
        QCOMPARE(o.chart.columnLabels, labels);
        QCOMPARE(o.chart.rowLabels, QStringList{"Units_cons"});
        // The charted value is the total of 300 in both modes. The pie setting changes the label
        // text only.
        QCOMPARE(o.chart.value(0, 0), 300.0);
        QCOMPARE(o.chart.value(0, 2), 0.0);
        QCOMPARE(o.chart.footnote, QStringLiteral("January 2004 To December 2004"));
    }

    // Shares are worked out in double precision: totals of tens of millions.
    void largeShares()
    {
        SUITE_ODBC_ISOLATED();
        // Both the larger total and the sum of 40,000,000 lie above 16,777,216, beyond which
        // single precision no longer holds every whole number.
        openBills({bill("M-1", 2004, 1, 1, 30000000), bill("M-2", 2004, 1, 1, 10000000)});
        const ChartOutcome o =
            Trend_Area_Annual(billDatabase(), request(1, 2004, 12, 2004, {BillBox}, {"M-1", "M-2"}, true));
        QVERIFY(!o.failed());
        QCOMPARE(o.chart.columnLabels, (QStringList{"M-1 (75.00)     ", "M-2 (25.00)     "}));
        // No bill at all: a share of nothing is a division by zero.
        const ChartOutcome none =
            Trend_Area_Annual(billDatabase(), request(1, 2010, 12, 2010, {BillBox}, {"M-1", "M-2"}, true));
        // The builder returns the error as an outcome instead of throwing it: the kind is Plain
        // and the first message entry is the error number as text.
        QCOMPARE(none.kind, ChartOutcome::Message::Plain);
        QCOMPARE(none.message.value(0), QStringLiteral("11"));
    }

    // Meters are the columns and fields the rows, so value(1, 1) is Tot_Bill of M-2, which is 5.
    // Only the From month is charted: M-2's April bill changes nothing although the request runs
    // to December.
    void oneMonthOfMeters()
    {
        SUITE_ODBC_ISOLATED();
        openBills({bill("M-1", 2004, 3, 100, 10), bill("M-2", 2004, 3, 50, 5), bill("M-2", 2004, 4, 1, 1)});
        const ChartOutcome o =
            ShowChartAllMeter(billDatabase(), request(3, 2004, 12, 2004, {UnitsBox, BillBox}, {"M-1", "M-2"}));
        QVERIFY(!o.failed());
        QCOMPARE(o.chart.columnLabels, (QStringList{"M-1   ", "M-2   "}));
        QCOMPARE(o.chart.rowLabels, (QStringList{"Units_cons", "Tot_Bill"}));
        QCOMPARE(o.chart.value(1, 1), 5.0);
        QCOMPARE(o.chart.footnote, QStringLiteral("March 2004"));
        // A meter billed twice in the month: the warning and an empty chart.
        const ChartOutcome twice =
            ShowChartAllMeter(billDatabase(), request(4, 2004, 12, 2004, {UnitsBox}, {"M-2"}));
        // M-2 still has a single April bill here, so the request succeeds. The same request is
        // repeated after the second bill is added, which leaves the duplicate as the only
        // difference.
        QVERIFY(!twice.failed());
        // The statement from withoutOneBillPerMonthKey() has to come first in the script, ahead of
        // the second bill for the same meter and month. The script changes the file while the bill
        // connection stays open.
        m_odbc->runSqlite(m_odbc->path("bills.db"), (suite::test::withoutOneBillPerMonthKey() + ";\n" + bill("M-2", 2004, 4, 2, 2) + ";\n").toUtf8());
        const ChartOutcome dup = ShowChartAllMeter(billDatabase(), request(4, 2004, 12, 2004, {UnitsBox}, {"M-2"}));
        QCOMPARE(dup.kind, ChartOutcome::Message::Warning);
        QCOMPARE(dup.message.size(), 3);
        QCOMPARE(dup.message.value(1), QStringLiteral("Check number of entries of the selected month."));
        QCOMPARE(dup.chart.columnCount(), 0);
    }

    // The From month is compared in the From year and the To year, and the To month plays no part:
    // December is asked for, yet both labels say March. The label carries the value without
    // padding zeros, 100 beside 150.5.
    void monthOfTwoYears()
    {
        SUITE_ODBC_ISOLATED();
        openBills({bill("M-1", 2004, 3, 100, 10), bill("M-1", 2004, 4, 1, 1), bill("M-1", 2005, 3, 150.5, 10)});
        const ChartOutcome o = ChartMonthTwoYears(billDatabase(), request(3, 2004, 12, 2005, {UnitsBox}, {"M-1"}));
        QVERIFY(!o.failed());
        QCOMPARE(o.chart.columnLabels, (QStringList{"March 2004 (100)  ", "March 2005 (150.5)  "}));
        QCOMPARE(o.chart.footnote, QStringLiteral("Meter_ID: M-1"));
        // The same year twice: one column.
        const ChartOutcome same = ChartMonthTwoYears(billDatabase(), request(3, 2004, 12, 2004, {UnitsBox}, {"M-1"}));
        QCOMPARE(same.chart.columnCount(), 1);
        // A duplicate bill of the month: the three-line warning, the chart emptied.
        m_odbc->runSqlite(m_odbc->path("bills.db"), (suite::test::withoutOneBillPerMonthKey() + ";\n" + bill("M-1", 2005, 3, 1, 1) + ";\n").toUtf8());
        const ChartOutcome dup = ChartMonthTwoYears(billDatabase(), request(3, 2004, 12, 2005, {UnitsBox}, {"M-1"}));
        QCOMPARE(dup.kind, ChartOutcome::Message::Warning);
        // A warning puts number and description into one entry, "9 - ...", and adds two fixed
        // lines. Plain messages keep the number and the description as separate entries.
        QCOMPARE(dup.message, (QStringList{"9 - " + suite::RuntimeError(9).description(),
                                           "Check number of entries of the selected month.",
                                           "Entries may be in Duplicate or More."}));
        QCOMPARE(dup.chart.columnCount(), 0);
        // The footnote must go as well, or the emptied chart would still name a meter.
        QVERIFY(dup.chart.footnote.isEmpty());
    }

    void twoYearTotals_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QStringList>("labels");
        // 2004 sums 1000.5 + 1.5 = 1002. 2005 is 20, without the 99 of M-2, and the 2006 bill
        // belongs to neither year.
        QTest::newRow("Tot. Bill") << BillBox << QStringList{"2004 (1002)    ", "2005 (20)    "};
        // A field outside the summed ones charts two zeros.
        QTest::newRow("PF") << PfBox << QStringList{"2004 (0)    ", "2005 (0)    "};
    }
    void twoYearTotals()
    {
        SUITE_ODBC_ISOLATED();
        QFETCH(int, box);
        QFETCH(QStringList, labels);
        openBills({bill("M-1", 2004, 1, 1, 1000.5), bill("M-1", 2004, 12, 1, 1.5), bill("M-1", 2005, 6, 1, 20),
                   bill("M-2", 2005, 6, 1, 99), bill("M-1", 2006, 1, 1, 5)});
        // Both months are January, yet the bills of December 2004 and June 2005 are counted: whole
        // years are summed and the months of the request are ignored.
        const ChartOutcome o = ChartYearTotals(billDatabase(), request(1, 2004, 1, 2005, {box}, {"M-1"}));
        QVERIFY(!o.failed());
        QCOMPARE(o.chart.columnLabels, labels);
        QCOMPARE(o.chart.value(0, 0), box == BillBox ? 1002.0 : 0.0);
        QCOMPARE(o.chart.footnote, QStringLiteral("Meter_ID: M-1"));
    }

    void emptyValueCountsAsZero_data() { emptyValueCases(); }
    void emptyValueCountsAsZero()
    {
        SUITE_ODBC_ISOLATED();
        openBills(emptyValueRows());
        // The helper fetches the current data row itself. A failed check inside it returns from
        // the helper only, so statements added after this call would still run.
        checkEmptyValueCountsAsZero(billDatabase());
    }

    // A year the lists cannot turn into dates, and a lost table: the
    // two-year totals say why they gave up instead of charting nothing.
    void twoYearTotalsGiveUp()
    {
        SUITE_ODBC_ISOLATED();
        openBills({bill("M-1", 2004, 1, 1, 10)});
        ChartRequest r = request(1, 2004, 1, 2005, {BillBox}, {"M-1"});
        // Replaces the year after request() has built the rest, because request() takes years as
        // numbers and could not produce this text.
        r.toYear = QStringLiteral("20x5");
        const ChartOutcome badYear = ChartYearTotals(billDatabase(), r);
        QCOMPARE(badYear.kind, ChartOutcome::Message::Plain);
        QCOMPARE(badYear.message, (QStringList{"13", suite::RuntimeError(13).description()}));
        QCOMPARE(badYear.chart.columnCount(), 0);
        r.toYear = QStringLiteral("2005");
        // Dropping the table under an open connection makes the query itself fail, whereas the bad
        // year above fails while the request is being read.
        m_odbc->runSqlite(m_odbc->path("bills.db"), "DROP TABLE Table1;\n");
        const ChartOutcome lost = ChartYearTotals(billDatabase(), r);
        QVERIFY(lost.failed());
        QCOMPARE(lost.kind, ChartOutcome::Message::Plain);
        // Only the presence of a description is checked, so the test does not depend on the
        // wording of the database error.
        QVERIFY(!lost.message.value(1).isEmpty());
    }

    void fontSizes_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("points");  // 0: "Invalid Font Size"
        // The answer is rounded to a whole number first, with halves going to the even neighbour,
        // and must then lie between 1 and 72. So 72.5 becomes 72 and passes, while 72.6 becomes 73
        // and is refused.
        QTest::newRow("72") << "72" << 72;
        QTest::newRow("73") << "73" << 0;
        QTest::newRow("72.5 to even") << "72.5" << 72;
        QTest::newRow("72.6 rounds up") << "72.6" << 0;
        QTest::newRow("11.5 to even") << "11.5" << 12;
        QTest::newRow("blanks") << " 9 " << 9;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("words") << "big" << 0;
        QTest::newRow("zero") << "0" << 0;
        QTest::newRow("0.4 rounds to 0") << "0.4" << 0;
        QTest::newRow("negative") << "-8" << 0;
        // This reads as a valid number but does not fit a 16-bit integer, and has to be refused
        // like the other bad answers instead of wrapping round or raising an error.
        QTest::newRow("beyond 16 bits") << "1e9" << 0;
    }
    void fontSizes()
    {
        QFETCH(QString, answer);
        QFETCH(int, points);
        // The result is an optional, and value_or(0) turns "no size" into the 0 used by the
        // refused rows.
        QCOMPARE(chartFontSize(answer).value_or(0), points);
    }

    // Twenty steps of five degrees, then one click that only starts again.
    void viewSteps()
    {
        qint16 angle = 0;
        QList<int> shown;
        // Clicks 1 to 20 show 0, 5, up to 95 degrees. Click 21 shows nothing and sets the angle
        // back to 0, and click 22 shows 0 again and leaves 5 for the next. That gives 21 shown
        // angles in 22 clicks.
        for (int click = 1; click <= 22; ++click) {
            const ViewStep s = viewStep(angle);
            QCOMPARE(s.turns, click != 21);
            if (s.turns)
                shown.append(s.degrees);
            // viewStep() keeps no state of its own: the caller has to store nextAngle and pass it
            // in at the next click, also after the click that does not turn.
            angle = s.nextAngle;
        }
        QCOMPARE(shown.size(), 21);
        QCOMPARE(shown.value(0), 0);
        QCOMPARE(shown.value(19), 95);
        QCOMPARE(shown.value(20), 0);  // the 22nd click
        QCOMPARE(angle, qint16(5));
    }

    void colourParts()
    {
        const qint32 c = 0x1E140A;  // red 10, green 20, blue 30
        QCOMPARE(RedFromRGB(c), qint16(10));
        QCOMPARE(GreenFromRGB(c), qint16(20));
        QCOMPARE(BlueFromRGB(c), qint16(30));
        // The series index counts from 0 while the caption counts from 1, so index 2 is the 3rd
        // series.
        QCOMPARE(seriesColourCaption(2), QStringLiteral("Change 3rd Series Color"));
    }
};

// A QCoreApplication is enough, since the builders return tables and texts and draw nothing.
QTEST_GUILESS_MAIN(TestBillChart)
#include "tst_billchart.moc"
