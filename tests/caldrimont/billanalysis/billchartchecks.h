#pragma once

// Checks of the bill chart builders that must hold on every engine, with
// the bill rows and the chart window's request they are written with. Each
// engine's test sets up the data source "Brindacore" with the rows named
// here, then runs them.

#include "caldrimont/billanalysis/billchart.h"
#include "caldrimont/billanalysis/billselection.h"
#include "caldrimont/bills/billdb.h"

#include <QLatin1Char>
#include <QSqlDatabase>
#include <QStringList>
#include <QTest>

#include <array>
#include <initializer_list>

namespace suite::test::chart {

inline const QStringList Abbrevs = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
inline const QStringList Months = {"January", "February", "March", "April", "May", "June", "July", "August",
                                   "September", "October", "November", "December"};

// The field boxes of the chart window: Units_cons, Tot_Bill and PF.
constexpr int UnitsBox = 5, BillBox = 12, PfBox = 6;

// A bill of a meter for the first day of a month.
inline QString bill(const QString &meter, int year, int month, double units, double total, double pf = 0.9)
{
    return QStringLiteral("INSERT INTO Table1 (MeterNo, BillCycle, BillNumber, Units_cons, Tot_Bill, PF) "
                          "VALUES ('%1', '%2-%3-01', 'B', %4, %5, %6)")
        .arg(meter)
        .arg(year)
        .arg(month, 2, 10, QLatin1Char('0'))
        .arg(units)
        .arg(total)
        .arg(pf);
}

// The request of the chart window: period lists, field boxes and meters.
inline caldrimont::ChartRequest request(int fromMonth, int fromYear, int toMonth, int toYear,
                                        std::initializer_list<int> boxes, const QStringList &meters, bool pie = false)
{
    using namespace caldrimont;
    ChartRequest r;
    testPeriod(r.choice, fromMonth, fromYear, toMonth, toYear);
    std::array<bool, BillFieldBoxCount> checked{};
    for (int b : boxes)
        checked[size_t(b)] = true;
    checkFields(r.choice, false, checked);
    checkMeters(r.choice, meters, QList<bool>(meters.size(), true));
    r.fromMonth = Months[fromMonth - 1];
    r.fromYear = QString::number(fromYear);
    r.toMonth = Months[toMonth - 1];
    r.toYear = QString::number(toYear);
    r.pieChart = pie;
    r.monthAbbrevs = Abbrevs;
    r.fieldNames = billFieldNames();
    return r;
}

// The bills of the empty-value cases: M-1's March 2004 has no Units_cons.
inline QStringList emptyValueRows()
{
    return {QStringLiteral("INSERT INTO Table1 (MeterNo, BillCycle, BillNumber, Units_cons, Tot_Bill, PF) "
                           "VALUES ('M-1', '2004-03-01', 'B', NULL, 10, 0.9)"),
            bill("M-2", 2004, 3, 50, 5), bill("M-1", 2005, 3, 150, 20)};
}

// A bill whose charted field is empty (NULL) charts it as 0 in every
// mode, as the reports count it.
inline void emptyValueCases()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<int>("row");     // where the empty value is charted
    QTest::addColumn<int>("column");
    QTest::newRow("12 months") << 0 << QStringList{"Units_cons"} << 2 << 0;
    QTest::newRow("period shares") << 1 << QStringList{"M-1 (0)     ", "M-2 (50)     "} << 0 << 0;
    QTest::newRow("one month of meters") << 2 << QStringList{"M-1   ", "M-2   "} << 0 << 0;
    QTest::newRow("month of two years") << 3 << QStringList{"March 2004 (0)  ", "March 2005 (150)  "} << 0 << 0;
    QTest::newRow("two years") << 4 << QStringList{"2004 (0)    ", "2005 (150)    "} << 0 << 0;
}

inline void checkEmptyValueCountsAsZero(const QSqlDatabase &db)
{
    using namespace caldrimont;
    QFETCH(int, mode);
    QFETCH(QStringList, labels);
    QFETCH(int, row);
    QFETCH(int, column);
    const QStringList both = {"M-1", "M-2"}, first = {"M-1"};
    ChartOutcome o;
    switch (mode) {
    case 0: o = ChartTwelveMonthTrend(db, request(1, 2004, 12, 2004, {UnitsBox}, first)); break;
    case 1: o = Trend_Area_Annual(db, request(1, 2004, 12, 2004, {UnitsBox}, both)); break;
    case 2: o = ShowChartAllMeter(db, request(3, 2004, 12, 2004, {UnitsBox}, both)); break;
    case 3: o = ChartMonthTwoYears(db, request(3, 2004, 12, 2005, {UnitsBox}, first)); break;
    default: o = ChartYearTotals(db, request(1, 2004, 1, 2005, {UnitsBox}, first)); break;
    }
    QVERIFY2(!o.failed(), qPrintable(o.message.join(QLatin1Char(' '))));
    QCOMPARE(o.chart.columnLabels, labels);
    QCOMPARE(o.chart.value(row, column), 0.0);
    QVERIFY(o.chart.values.value(row).size() > column);
}

}  // namespace suite::test::chart
