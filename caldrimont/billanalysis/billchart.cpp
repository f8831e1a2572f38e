/*
 * Turns the chosen bills into a plain table for the chart window. Each builder settles the period
 * and meters, reads the bills, hands them to a layout function and returns a ChartOutcome. The
 * layouts work only on what they are given and report trouble by throwing suite::RuntimeError; the
 * builders catch it, four of them through run, and turn it into message lines. Bill rows are
 * indexed by field position, so the query must ask for each position a layout reads.
 */
#include "caldrimont/billanalysis/billchart.h"

#include "shared/core/errors.h"
#include "shared/core/numtext.h"

#include <QSqlDatabase>
#include <functional>

namespace caldrimont {

namespace {

constexpr int MeterPosition = 1, CyclePosition = 2;

// A position outside the list, such as the 0 that firstField gives for an empty choice, yields an
// empty name.
QString fieldName(const ChartRequest &r, int position) { return r.fieldNames.value(position - 1); }
int firstField(const ChartRequest &r) { return r.choice.FieldPositions.value(0); }
QString firstMeter(const ChartRequest &r) { return r.choice.MeterCondition.value(0); }

// The date may arrive as text, which is read as ISO, such as 2004-03-01; text in another form
// gives an invalid date.
QDate cycleOf(const QList<QVariant> &bill)
{
    const QVariant v = bill.value(CyclePosition);
    return v.typeId() == QMetaType::QString ? QDate::fromString(v.toString(), Qt::ISODate) : v.toDate();
}

// A charted value; an empty one counts as 0, as in the reports.
double chartedValue(const QList<QVariant> &bill, int position)
{
    const QVariant v = bill.value(position);
    return v.isNull() ? 0.0 : v.toDouble();
}

ChartTable oneRow(const QString &label, int columns)
{
    // The column labels are left to the caller, who must add one for each column, because
    // columnCount counts labels and not values.
    ChartTable t;
    t.rowLabels = {label};
    t.values = {QList<double>(columns, 0.0)};
    return t;
}

QStringList numberAndDescription(const suite::RuntimeError &e)
{
    return {QString::number(e.number()), e.description()};
}

QStringList duplicateWarning(const suite::RuntimeError &e)
{
    return {QStringLiteral("%1 - %2").arg(e.number()).arg(e.description()),
            QStringLiteral("Check number of entries of the selected month."),
            QStringLiteral("Entries may be in Duplicate or More.")};
}

// The chosen bills with what a chart reads of them: the meter, the month and
// the charted fields.
BillRows chartedBills(const QSqlDatabase &db, const BillChoice &c)
{
    // Meter and cycle are added whatever fields were chosen, as the layouts match bills by them.
    QList<int> positions = c.FieldPositions;
    positions << MeterPosition << CyclePosition;
    if (c.FieldPositions.isEmpty())
        positions << 0;  // a chart without a field reads position 0, as it always did
    return readChosenBills(db, c, positions);
}

BillChoice period(const ChartRequest &r, const QDate &from, const QDate &to, const QStringList &meters)
{
    BillChoice c = r.choice;
    c.FromDate = from;
    c.ToDate = to;
    c.MeterCondition = meters;
    return c;
}

// Runs a builder: error 9 (and, where `everyFailureIsADuplicate`, every failure) as
// the three-line warning with the chart emptied, other failures as their
// number and description with the chart as far as it was built.
ChartOutcome run(const std::function<ChartTable()> &build, bool everyFailureIsADuplicate)
{
    ChartOutcome out;
    try {
        // The table is assigned only when build returns, so a throw leaves the empty one.
        // Exceptions of other types pass through to the caller.
        out.chart = build();
    } catch (const suite::RuntimeError &e) {
        if (everyFailureIsADuplicate || e.number() == suite::err::SubscriptOutOfRange) {
            out.kind = ChartOutcome::Message::Warning;
            out.message = duplicateWarning(e);
            out.chart = ChartTable();
        } else {
            out.kind = ChartOutcome::Message::Plain;
            out.message = numberAndDescription(e);
        }
    }
    return out;
}

}  // namespace

// ---------------------------------------------------------------- layouts

ChartTable twelveMonthTrend(const BillRows &bills, const ChartRequest &r)
{
    // The twelve rows start at January, whatever month the period starts in. They are filled in
    // advance, so a month without a bill keeps 0 and a label without a year.
    ChartTable t;
    t.columnLabels = {fieldName(r, firstField(r))};
    for (int m = 0; m < 12; ++m) {
        t.rowLabels.append(r.monthAbbrevs.value(m));
        t.values.append(QList<double>{0.0});
    }
    for (const QList<QVariant> &bill : bills.rows) {
        const QDate cycle = cycleOf(bill);
        // An invalid date has month 0, which would index row -1 below.
        if (!cycle.isValid())
            continue;
        const int m = cycle.month() - 1;
        // A later bill of the same calendar month takes its place.
        t.values[m][0] = chartedValue(bill, firstField(r));
        // A bill of 1 March 2004 sets row 2, and its label becomes "Mar-04"; the padding keeps the
        // zero.
        t.rowLabels[m] = r.monthAbbrevs.value(m) + QLatin1Char('-') +
                         QStringLiteral("%1").arg(cycle.year() % 100, 2, 10, QLatin1Char('0'));
    }
    t.footnote = QStringLiteral("Trend for MeterID: ") + firstMeter(r) + QStringLiteral("  ");
    return t;
}

ChartTable periodShares(const BillRows &bills, const ChartRequest &r)
{
    const QStringList &meters = r.choice.MeterCondition;
    const int field = firstField(r);
    ChartTable t = oneRow(fieldName(r, field), int(meters.size()));
    // There is one whole-number total for each entry of MeterCondition, in that order, and a meter
    // without bills keeps 0.
    QList<qint64> totals(meters.size(), 0);
    for (const QList<QVariant> &bill : bills.rows) {
        const QString meter = bill.value(MeterPosition).toString();
        // The sum is rounded after each bill and not once at the end: 10.5 and 10.5 give 10, then
        // 20.5, which becomes 20.
        for (qsizetype k = 0; k < meters.size(); ++k)
            if (meters[k] == meter)
                totals[k] = suite::toInt64(suite::roundHalfEven(double(totals[k]) + chartedValue(bill, field)));
    }
    qint64 grand = 0;
    for (qint64 v : totals)
        grand += v;
    // Only the pie divides by the grand total, so the other kinds can still show a period whose
    // total is zero.
    if (r.pieChart && grand == 0)
        throw suite::RuntimeError(suite::err::DivisionByZero);
    for (qsizetype k = 0; k < meters.size(); ++k) {
        // The cell holds the total itself; only the label carries the share. For totals of 30 and
        // 90 a pie labels the meters 25.00 and 75.00.
        t.values[0][k] = double(totals[k]);
        // Shares in double precision, so that no total is too large for them.
        const QString x = r.pieChart ? suite::formatMask(double(totals[k]) * 100.0 / double(grand), QStringLiteral("#0.00"))
                                     : QString::number(totals[k]);
        t.columnLabels.append(meters[k] + QStringLiteral(" (") + x + QStringLiteral(")     "));
    }
    t.footnote = r.fromMonth + QLatin1Char(' ') + r.fromYear + QStringLiteral(" To ") + r.toMonth +
                 QLatin1Char(' ') + r.toYear;
    return t;
}

ChartTable oneMonthOfMeters(const BillRows &bills, const ChartRequest &r)
{
    // Fields become rows and meters become columns, in the order of the bills. Each bill adds one
    // label and one value to every field's row, which keeps the rows as long as the label list.
    ChartTable t;
    const QList<int> &fields = r.choice.FieldPositions;
    for (int f : fields) {
        t.rowLabels.append(fieldName(r, f));
        t.values.append(QList<double>());
    }
    QStringList seen;
    for (const QList<QVariant> &bill : bills.rows) {
        const QString meter = bill.value(MeterPosition).toString();
        // Error 9 is the number that run turns into the duplicate warning even when its flag is
        // false.
        if (seen.contains(meter))
            throw suite::RuntimeError(suite::err::SubscriptOutOfRange);
        seen.append(meter);
        t.columnLabels.append(meter + QStringLiteral("   "));
        for (qsizetype f = 0; f < fields.size(); ++f)
            t.values[f].append(chartedValue(bill, fields[f]));
    }
    t.footnote = r.fromMonth + QLatin1Char(' ') + r.fromYear;
    return t;
}

ChartTable monthOfTwoYears(const BillRows &bills, const ChartRequest &r)
{
    const int field = firstField(r);
    // The table starts without columns and each bill adds one, so a year without a bill for the
    // month leaves fewer columns instead of a zero.
    ChartTable t = oneRow(fieldName(r, field), 0);
    const QString a = r.fromMonth + QLatin1Char(' ') + r.fromYear;
    const QString b = r.fromMonth + QLatin1Char(' ') + r.toYear;
    for (const QList<QVariant> &bill : bills.rows) {
        // Checked before adding, so a third bill ends the layout rather than widening the table.
        if (t.columnCount() == 2)
            throw suite::RuntimeError(suite::err::SubscriptOutOfRange);
        const double v = chartedValue(bill, field);
        const QString text = suite::plainNumber(v);
        const QDate cycle = cycleOf(bill);
        QString label;
        // The date of the bill, not its place in the rows, decides which year's label it gets; a
        // date matching neither leaves the label empty.
        if (cycle == r.choice.FromDate)
            label = a + QStringLiteral(" (") + text + QStringLiteral(")  ");
        if (cycle == r.choice.ToDate)
            label = b + QStringLiteral(" (") + text + QStringLiteral(")  ");
        t.columnLabels.append(label);
        t.values[0].append(v);
    }
    t.footnote = QStringLiteral("Meter_ID: ") + firstMeter(r);
    return t;
}

ChartTable twoYearTotals(const BillRows &first, const BillRows &second, const ChartRequest &r)
{
    const int field = firstField(r);
    // A field outside this list totals 0 in both years and still gives two columns.
    static const QList<int> summed = {15, 19, 20, 22, 31, 32, 33, 48, 49};
    ChartTable t = oneRow(fieldName(r, field), 2);
    const BillRows *years[2] = {&first, &second};
    const QString names[2] = {r.fromYear, r.toYear};
    for (int y = 0; y < 2; ++y) {
        double total = 0;
        if (summed.contains(field))
            for (const QList<QVariant> &bill : years[y]->rows)
                total += bill.value(field).toDouble();  // an empty value adds nothing
        t.values[0][y] = total;
        // The label shows the total rounded half to even while the cell keeps the fraction: 1234.5
        // is charted but labelled 1234.
        t.columnLabels.append(names[y] + QStringLiteral(" (") +
                              QString::number(qint64(suite::roundHalfEven(total))) + QStringLiteral(")    "));
    }
    t.footnote = QStringLiteral("Meter_ID: ") + firstMeter(r);
    return t;
}

// ---------------------------------------------------------------- builders

ChartOutcome ChartTwelveMonthTrend(const QSqlDatabase &db, const ChartRequest &r)
{
    ChartOutcome out;
    // The notice is set before the try, so it reaches the window even when the chart fails. This
    // builder catches for itself because a type mismatch gets the date format text here.
    if (r.choice.MeterCount > 1 || r.choice.FieldCount > 1)
        out.notice = QLatin1String(OneMeterOneFieldNotice);
    try {
        const BillChoice c = period(r, r.choice.FromDate, r.choice.ToDate, {firstMeter(r)});
        if (!c.FromDate.isValid() || !c.ToDate.isValid())
            throw suite::RuntimeError(suite::err::TypeMismatch);
        out.chart = twelveMonthTrend(chartedBills(db, c), r);
    } catch (const suite::RuntimeError &e) {
        if (e.number() == suite::err::TypeMismatch) {
            out.kind = ChartOutcome::Message::Warning;
            out.message = {QLatin1String(DateFormatWarning)};
        } else {
            out.kind = ChartOutcome::Message::Plain;
            out.message = numberAndDescription(e);
        }
    }
    return out;
}

ChartOutcome Trend_Area_Annual(const QSqlDatabase &db, const ChartRequest &r)
{
    return run([&] { return periodShares(chartedBills(db, r.choice), r); }, false);
}

ChartOutcome ShowChartAllMeter(const QSqlDatabase &db, const ChartRequest &r)
{
    // One month: the TO month and year are the FROM ones.
    return run([&] {
        ChartRequest one = r;
        // Ending the period where it starts narrows the query to one date; the caller's request
        // stays as it was.
        one.choice.ToDate = r.choice.FromDate;
        one.toMonth = r.fromMonth;
        one.toYear = r.fromYear;
        return oneMonthOfMeters(chartedBills(db, one.choice), one);
    }, false);
}

ChartOutcome ChartMonthTwoYears(const QSqlDatabase &db, const ChartRequest &r)
{
    return run([&] {
        ChartRequest same = r;
        // The month comes from FROM and only the year from TO: FROM March 2003 with TO December
        // 2004 compares 1 March 2003 with 1 March 2004.
        same.choice.ToDate = QDate(r.choice.ToDate.year(), r.choice.FromDate.month(), 1);
        const QStringList &meters = r.choice.MeterCondition;
        // Each date has its own query, so the months between are not read and the FROM bills come
        // first.
        BillRows bills = chartedBills(db, period(same, same.choice.FromDate, same.choice.FromDate, meters));
        // Equal dates are queried once, or the same bills would be appended twice.
        if (same.choice.ToDate != same.choice.FromDate)
            bills.rows += chartedBills(db, period(same, same.choice.ToDate, same.choice.ToDate, meters)).rows;
        return monthOfTwoYears(bills, same);
    }, true);
}

ChartOutcome ChartYearTotals(const QSqlDatabase &db, const ChartRequest &r)
{
    return run([&] {
        // Years the lists cannot turn into dates give up with their reason.
        bool fromOk = false, toOk = false;
        // The years come from the list texts and not from the dates of the choice, so the months
        // picked in the panel have no effect on the totals.
        const int y1 = r.fromYear.toInt(&fromOk), y2 = r.toYear.toInt(&toOk);
        if (!fromOk || !toOk || !QDate(y1, 1, 1).isValid() || !QDate(y2, 1, 1).isValid())
            throw suite::RuntimeError(suite::err::TypeMismatch);
        const QStringList &meters = r.choice.MeterCondition;
        const BillRows first = chartedBills(db, period(r, QDate(y1, 1, 1), QDate(y1, 12, 1), meters));
        const BillRows second = chartedBills(db, period(r, QDate(y2, 1, 1), QDate(y2, 12, 1), meters));
        return twoYearTotals(first, second, r);
    }, false);
}

}  // namespace caldrimont
