#pragma once

// The five builders of the bill charts, as functions of the chosen bills:
// each lays the bills out in a plain chart table of rows (categories),
// columns (series), their labels and a footnote, or gives the message that
// tells why it could not. QtCore only; the chart window draws the table.

#include "caldrimont/billanalysis/billselection.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace caldrimont {

struct ChartTable {
    QStringList rowLabels;
    QStringList columnLabels;
    QList<QList<double>> values;  // [row][column]
    QString footnote;

    int rowCount() const { return int(rowLabels.size()); }
    int columnCount() const { return int(columnLabels.size()); }
    double value(int row, int col) const { return values.value(row).value(col); }
};

// What a builder gives the window: the table, an information note to show
// first, and a failure's message (the table is then what the window keeps).
struct ChartOutcome {
    enum class Message { None, Information, Warning, Plain };
    ChartTable chart;
    QString notice;  // information box before the chart
    Message kind = Message::None;
    QStringList message;  // the failure's lines, empty when the chart was built
    bool failed() const { return !message.isEmpty(); }
};

// The chart window's request: its choice (FromDate and ToDate as TestPeriod
// set them) and the period texts the lists show.
struct ChartRequest {
    BillChoice choice;
    QString fromMonth, fromYear, toMonth, toYear;  // "January", "2004"
    bool pieChart = false;
    QStringList monthAbbrevs;  // "Jan" to "Dec"
    QStringList fieldNames;    // billFieldNames(): position p is entry p - 1
};

inline constexpr const char *OneMeterOneFieldNotice =
    "Only ONE Meter & ONE Field will be displayed at a time in this mode";
inline constexpr const char *DateFormatWarning = "Check Date Format of the System. It must be 'dd/MM/yy'.";

// The layouts, from the bills a query gave (positions as in BillRows). An
// empty (NULL) value of a bill counts as 0 in every mode.
ChartTable twelveMonthTrend(const BillRows &bills, const ChartRequest &r);
ChartTable periodShares(const BillRows &bills, const ChartRequest &r);  // error 11
ChartTable oneMonthOfMeters(const BillRows &bills, const ChartRequest &r);  // error 9 (a meter twice)
ChartTable monthOfTwoYears(const BillRows &bills, const ChartRequest &r);  // error 9 (a third bill)
ChartTable twoYearTotals(const BillRows &first, const BillRows &second, const ChartRequest &r);

// The builders on the bill database: query, layout, and the message of a
// failure as each mode tells it.
ChartOutcome ChartTwelveMonthTrend(const QSqlDatabase &db, const ChartRequest &r);
ChartOutcome Trend_Area_Annual(const QSqlDatabase &db, const ChartRequest &r);
ChartOutcome ShowChartAllMeter(const QSqlDatabase &db, const ChartRequest &r);
ChartOutcome ChartMonthTwoYears(const QSqlDatabase &db, const ChartRequest &r);
ChartOutcome ChartYearTotals(const QSqlDatabase &db, const ChartRequest &r);

}  // namespace caldrimont
