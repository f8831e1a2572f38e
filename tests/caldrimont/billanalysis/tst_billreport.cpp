// The bill report as data: the panel's choice of fields, meters and period,
// the two report modes with their totals, averages and load factor, sorting,
// and the report table and report text files.

#include "caldrimont/billanalysis/billreport.h"
#include "caldrimont/billanalysis/billselection.h"
#include "shared/core/errors.h"
#include "shared/core/numtext.h"
#include "shared/core/textfile.h"
#include "tests/support/caldrimontstate.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace caldrimont;

namespace {

// A bill of Table1 as the query gives it: position 0 the ID, then 54 columns.
QList<QVariant> bill(const QString &meter, const QDate &cycle, const QString &number,
                     const QMap<int, QVariant> &values = {})
{
    // All 55 positions start as 0.0, so a test names just the columns it cares about and the
    // others still add up as numbers.
    QList<QVariant> row(55, QVariant(0.0));
    row[0] = 1;
    row[1] = meter;
    row[2] = cycle;
    row[3] = number;
    row[4] = QStringLiteral("15/04/2004");
    row[5] = QStringLiteral("Before due Date");
    // The given values go in last and may replace the fixed ones above. A key must lie within 0 to
    // 54, because the row isn't grown here.
    for (auto it = values.begin(); it != values.end(); ++it)
        row[it.key()] = it.value();
    return row;
}

// Wraps the rows with 55 column names, one for each position of a row. The positions not named
// below get "F" and their number, so a heading such as "F54" tells which position was read.
BillRows bills(QList<QList<QVariant>> rows)
{
    BillRows b;
    for (int i = 0; i < 55; ++i)
        b.names.append(i == 0 ? QStringLiteral("ID") : QStringLiteral("F%1").arg(i));
    b.names[1] = QStringLiteral("MeterNo");
    b.names[2] = QStringLiteral("BillCycle");
    b.names[3] = QStringLiteral("BillNumber");
    b.names[28] = QStringLiteral("PF");
    b.names[48] = QStringLiteral("Tot_Bill");
    b.rows = std::move(rows);
    return b;
}

// Turns a list of box indexes into the fixed array that checkFields takes. The empty braces set
// each box to false first; an index must be under BillFieldBoxCount, since the subscript doesn't
// check it.
std::array<bool, BillFieldBoxCount> boxes(std::initializer_list<int> checked)
{
    std::array<bool, BillFieldBoxCount> b{};
    for (int i : checked)
        b[size_t(i)] = true;
    return b;
}

// Runs f and gives the number of the suite::RuntimeError it throws, or 0 when it returns normally.
// An exception of another type passes through, so QTest reports it instead of it being taken for
// an error number.
int errorOf(const std::function<void()> &f)
{
    try {
        f();
    } catch (const suite::RuntimeError &e) {
        return e.number();
    }
    return 0;
}

}  // namespace

// QTest runs the private slots as tests, except that a slot ending in _data fills the table for
// the test of the same name, which then runs once per row and reads its values with QFETCH. The
// class has no fields: each test builds its own bills, choice or table, so the tests don't depend
// on their order.
class TestBillReport : public QObject {
    Q_OBJECT

private slots:
    void fields_data()
    {
        QTest::addColumn<bool>("all");
        QTest::addColumn<QList<int>>("checked");
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<int>>("positions");
        // Box order, not the order of clicking: "Tot. Bill" (12) then "Cont. Demand" (0).
        QTest::newRow("box order") << false << QList<int>{12, 0} << 2 << QList<int>{12, 48};
        // With no box checked the positions are emptied, so the {7} set before the call must not
        // survive.
        QTest::newRow("none") << false << QList<int>{} << 0 << QList<int>{};
        // In the all fields mode the earlier {7} stays as it was. Box 3 would have put 15 there.
        QTest::newRow("all fields ignore the boxes") << true << QList<int>{3} << 1 << QList<int>{7};
        // The place in the expected list is the box index and the value is the bill position: box
        // 0 gives 12, box 6 gives 28, box 12 gives 48. The positions don't rise steadily (box 8
        // gives 51, box 9 gives 32), so sorting by position would not give the same list.
        QTest::newRow("every box") << false << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13} << 14
                                   << QList<int>{12, 14, 15, 19, 20, 22, 28, 29, 51, 32, 52, 49, 48, 50};
    }
    void fields()
    {
        QFETCH(bool, all);
        QFETCH(QList<int>, checked);
        QFETCH(int, count);
        QFETCH(QList<int>, positions);
        BillChoice c;
        c.FieldPositions = {7};  // what the previous request left
        std::array<bool, BillFieldBoxCount> b{};
        for (int i : checked)
            b[size_t(i)] = true;
        checkFields(c, all, b);
        QCOMPARE(c.FieldCount, count);
        QCOMPARE(c.FieldPositions, positions);
    }

    void everyMeterOfAFullListIsChecked()
    {
        QStringList ids;
        // Padding to three digits gives M-000 to M-100, which are 101 different meters.
        for (int i = 0; i < 101; ++i)
            ids.append(QStringLiteral("M-%1").arg(i, 3, 10, QLatin1Char('0')));
        BillChoice c;
        checkMeters(c, ids, QList<bool>(101, true));
        QCOMPARE(c.MeterCount, 101);
        QCOMPARE(c.MeterEntries.size(), 101);
        // Entries are list indexes counted from 0, so the last of 101 is 100.
        QCOMPARE(c.MeterEntries.last(), 100);
        QCOMPARE(c.MeterCondition, ids);
        // The query text carries one parameter per meter and no ID.
        const QString sql = chosenBillsQuery(101);
        // 101 parameters for the meters and two more that don't depend on how many meters are
        // checked.
        QCOMPARE(sql.count(QLatin1Char('?')), 103);
        QVERIFY(!sql.contains(QStringLiteral("M-")));
    }

    // Checking no meter resets the count and the entries but leaves MeterCondition at the last
    // meters that were checked. Code that needs to know whether a meter is chosen now must
    // therefore look at MeterCount, not at the condition.
    void noMeterKeepsTheCondition()
    {
        BillChoice c;
        checkMeters(c, {"A", "B'C"}, {false, true});
        // The apostrophe is kept as typed, neither doubled nor removed; the query takes meters as
        // parameters, so the text needs no quoting.
        QCOMPARE(c.MeterCondition, QStringList{"B'C"});
        QCOMPARE(c.MeterEntries, QList<int>{1});
        checkMeters(c, {"A", "B'C"}, {false, false});
        QCOMPARE(c.MeterCount, 0);
        QVERIFY(c.MeterEntries.isEmpty());
        QCOMPARE(c.MeterCondition, QStringList{"B'C"});
    }

    void period()
    {
        BillChoice c;
        testPeriod(c, 1, 2004, 12, 2004);
        QCOMPARE(c.FromDate, QDate(2004, 1, 1));
        // Both ends are the first day of their month, so December 2004 gives 1 December and not
        // the 31st.
        QCOMPARE(c.ToDate, QDate(2004, 12, 1));
        // Month 13 makes no date and raises TypeMismatch. The check after it shows that the failed
        // call leaves the earlier FromDate in place.
        QCOMPARE(errorOf([&] { testPeriod(c, 13, 2004, 12, 2004); }), suite::err::TypeMismatch);
        QCOMPARE(c.FromDate, QDate(2004, 1, 1));
    }

    // "Tot. Bill" and "PF" for two meters over a year.
    void twentyFourBills()
    {
        // M-1 fills report rows 1 to 12 and M-2 rows 13 to 24. PF runs from 0.905 to 0.96 for each
        // meter, so its average is 0.9 + 0.005 x 6.5 = 0.9325; each M-2 bill is 1 higher than its
        // M-1 counterpart, which gives the extra 12 in the total.
        QList<QList<QVariant>> rows;
        for (int m = 0; m < 2; ++m)
            for (int month = 1; month <= 12; ++month)
                rows.append(bill(m ? "M-2" : "M-1", QDate(2004, month, 1), QStringLiteral("B%1").arg(month),
                                 {{28, 0.9 + 0.005 * month}, {48, 1000.0 * month + m}}));
        BillChoice c;
        // Boxes 12 and 6 become positions 28 and 48 in box order, so PF stands in column 4 and
        // Tot_Bill in column 5.
        checkFields(c, false, boxes({12, 6}));
        const BillReport r = selectedFieldsReport(bills(rows), c.FieldPositions, 2);
        QVERIFY(r.found);
        // Eight columns: the serial number, three that identify the bill, the two chosen fields,
        // and two at the end with empty heads.
        QCOMPARE(r.table.columnCount(), 8);
        // 28 rows: the heads in row 0, the bills in rows 1 to 24, an empty row 25, the grand total
        // in row 26 and an empty row 27.
        QCOMPARE(r.table.rowCount(), 28);
        QCOMPARE(r.colCount, 8);
        QCOMPARE(r.rowCount, 28);
        QCOMPARE(r.heading, QStringLiteral("Display of 2 Selected Field(s) Data of 2 Meter(s) - (24 Found)"));
        const QStringList heads = {"S.N.", "MeterNo", "BillCycle", "BillNumber", "PF", "Tot_Bill", "", ""};
        for (int col = 0; col < 8; ++col)
            QCOMPARE(r.table.text(0, col), heads[col]);
        QCOMPARE(r.table.text(1, 0), QStringLiteral("1"));
        QCOMPARE(r.table.text(24, 0), QStringLiteral("24"));
        QCOMPARE(r.table.text(1, 1), QStringLiteral("M-1"));
        QCOMPARE(r.table.text(1, 2), QStringLiteral("01/01/04"));
        QCOMPARE(r.table.text(1, 4), QStringLiteral("0.905"));
        QCOMPARE(r.table.text(25, 1), QString());
        QCOMPARE(r.table.text(26, 1), QStringLiteral("   G R A N D"));
        QCOMPARE(r.table.text(26, 2), QStringLiteral("T O T A L"));
        QCOMPARE(r.table.text(26, 4), QStringLiteral("0.93"));     // 0.9325 through "0.00"
        QCOMPARE(r.table.text(26, 5), QStringLiteral("156012"));  // 2 x 78000 + 12
        // The shade tells how a grand total cell was worked out: PF is averaged, while Tot_Bill is
        // summed.
        QCOMPARE(r.table.style(26, 4).shade, CellShade::Average);
        QCOMPARE(r.table.style(26, 5).shade, CellShade::Total);
        QVERIFY(r.table.style(26, 5).bold && r.table.style(26, 1).bold);
        // The two columns after the last field hold the words for the two kinds of result, in the
        // grand total row alone.
        QCOMPARE(r.table.text(26, 6), QStringLiteral("T O T A L"));
        QCOMPARE(r.table.text(26, 7), QStringLiteral("AVERAGE"));
        QCOMPARE(r.table.text(27, 1), QString());
    }

    // The report made of the columns its query reads is the report made of
    // whole bills.
    void selectedFieldsNeedOnlyTheirColumns()
    {
        QList<QList<QVariant>> rows;
        for (int month = 1; month <= 3; ++month)
            rows.append(bill("M-1", QDate(2004, month, 1), QStringLiteral("B%1").arg(month),
                             {{12, 400.0}, {28, 0.9}, {48, 1000.5 * month}, {51, 80.0 + month}}));
        const QList<int> fields = {48, 12, 28, 51};
        QList<QList<QVariant>> some = rows;
        // selectedFieldsColumns must list each position the report reads, the identifying ones as
        // well as the fields. If the report comes to read another column, it has to be added there
        // too, or the cell comes out empty.
        const QList<int> read = selectedFieldsColumns(fields);
        // Unlisted positions are blanked, not removed: the row keeps its 55 places, because the
        // report finds a column by its position.
        for (QList<QVariant> &row : some)
            for (int p = 0; p < row.size(); ++p)
                if (!read.contains(p))
                    row[p] = QVariant();
        const BillReport whole = selectedFieldsReport(bills(rows), fields, 1);
        const BillReport part = selectedFieldsReport(bills(some), fields, 1);
        // The sizes are compared first, so that the loop below can't pass on a table that is
        // merely shorter.
        QCOMPARE(part.table.rowCount(), whole.table.rowCount());
        QCOMPARE(part.table.columnCount(), whole.table.columnCount());
        for (int r = 0; r < whole.table.rowCount(); ++r)
            for (int c = 0; c < whole.table.columnCount(); ++c)
                QCOMPARE(part.table.text(r, c), whole.table.text(r, c));
        QCOMPARE(part.heading, whole.heading);
    }

    void totalsRoundAsTheyAreSummed_data()
    {
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<QString>("total");
        // The plain sum is 5. The 4 comes from rounding to a whole number on the way, with a half
        // going to the even neighbour: 2.5 becomes 2, then 2 + 2.5 = 4.5 becomes 4. Rounding
        // halves upwards would end at 6.
        QTest::newRow("2.5 + 2.5") << QList<double>{2.5, 2.5} << "4";
        // 3.5 goes to the even 4, which rules out simply cutting off the fraction.
        QTest::newRow("3.5 + 0") << QList<double>{3.5, 0} << "4";
        // Each value fits a signed 32-bit integer, but their sum of 6000000000 does not, so the
        // running total needs a wider type.
        QTest::newRow("beyond 32 bits") << QList<double>{2.0e9, 2.0e9, 2.0e9} << "6000000000";
    }
    void totalsRoundAsTheyAreSummed()
    {
        QFETCH(QList<double>, values);
        QFETCH(QString, total);
        QList<QList<QVariant>> rows;
        for (double v : values)
            rows.append(bill("M-1", QDate(2004, 1, 1), "B", {{48, v}}));
        const int n = int(values.size());
        const BillReport r = selectedFieldsReport(bills(rows), {48}, 1);
        // The grand total is at row n + 2, after the head row, n bills and an empty row. The
        // single chosen field is in column 4 here, whereas in the all fields report below the
        // column number equals the bill position, 48.
        QCOMPARE(r.table.text(n + 2, 4), total);
        const BillReport all = allFieldsReport(bills(rows), 1);
        QCOMPARE(all.table.text(n + 2, 48), total);
    }

    // An empty column shows empty and counts as 0, in both modes.
    void emptyColumn()
    {
        // The second bill holds null values of type double, as a database NULL is handed over by
        // Qt SQL. They are not the same as 0.0, which would be shown as a number.
        QList<QList<QVariant>> rows = {bill("M-1", QDate(2004, 1, 1), "B1", {{48, 100.0}, {28, 0.9}}),
                                       bill("M-1", QDate(2004, 2, 1), "B2",
                                            {{48, QVariant(QMetaType(QMetaType::Double))},
                                             {28, QVariant(QMetaType(QMetaType::Double))}})};
        const BillReport r = selectedFieldsReport(bills(rows), {28, 48}, 1);
        QCOMPARE(r.table.text(2, 4), QString());
        QCOMPARE(r.table.text(2, 5), QString());
        // The empty value still counts in the divisor: (0.9 + 0) / 2 = 0.45. Leaving that bill out
        // would give 0.90.
        QCOMPARE(r.table.text(4, 4), QStringLiteral("0.45"));
        QCOMPARE(r.table.text(4, 5), QStringLiteral("100"));
        const BillReport all = allFieldsReport(bills(rows), 1);
        QVERIFY(all.found);
        QCOMPARE(all.table.text(2, 48), QString());
        QCOMPARE(all.table.text(4, 48), QStringLiteral("100"));
        QCOMPARE(all.table.text(4, 28), QStringLiteral("0.45"));
        QVERIFY(!all.heading.isEmpty());
    }

    // Two bills with every column set, p in the first and 10 p + 0.4 in the
    // second: totals under 7, 15 to 17, 19 to 23, 30 to 49 and 52 to 54 read
    // 11 p; averages under 12, 13, 14, 28, 29, 50 and 51 read (11 p + 0.4) / 2
    // through "####0.00"; every other column stays empty.
    void allFieldsGrandTotal_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("shade");
        // Both bills have a value here, 6 and 60.4, yet the grand total cell stays empty and
        // unshaded.
        QTest::newRow("6 neither") << 6 << "" << int(CellShade::None);
        // 7 + 70.4 = 77.4, and the total keeps the whole number 77.
        QTest::newRow("7 total") << 7 << "77" << int(CellShade::Total);
        QTest::newRow("8 neither") << 8 << "" << int(CellShade::None);
        QTest::newRow("9 neither") << 9 << "" << int(CellShade::None);
        QTest::newRow("10 neither") << 10 << "" << int(CellShade::None);
        QTest::newRow("11 neither") << 11 << "" << int(CellShade::None);
        // (12 + 120.4) / 2 = 66.2, and the mask always writes two decimals.
        QTest::newRow("12 average") << 12 << "66.20" << int(CellShade::Average);
        QTest::newRow("13 average") << 13 << "71.70" << int(CellShade::Average);
        QTest::newRow("14 average") << 14 << "77.20" << int(CellShade::Average);
        QTest::newRow("15 total") << 15 << "165" << int(CellShade::Total);
        QTest::newRow("16 total") << 16 << "176" << int(CellShade::Total);
        QTest::newRow("17 total") << 17 << "187" << int(CellShade::Total);
        QTest::newRow("18 neither") << 18 << "" << int(CellShade::None);
        QTest::newRow("19 total") << 19 << "209" << int(CellShade::Total);
        QTest::newRow("20 total") << 20 << "220" << int(CellShade::Total);
        QTest::newRow("21 total") << 21 << "231" << int(CellShade::Total);
        QTest::newRow("22 total") << 22 << "242" << int(CellShade::Total);
        QTest::newRow("23 total") << 23 << "253" << int(CellShade::Total);
        QTest::newRow("24 neither") << 24 << "" << int(CellShade::None);
        QTest::newRow("25 neither") << 25 << "" << int(CellShade::None);
        QTest::newRow("26 neither") << 26 << "" << int(CellShade::None);
        QTest::newRow("27 neither") << 27 << "" << int(CellShade::None);
        QTest::newRow("28 average") << 28 << "154.20" << int(CellShade::Average);
        QTest::newRow("29 average") << 29 << "159.70" << int(CellShade::Average);
        QTest::newRow("30 total") << 30 << "330" << int(CellShade::Total);
        QTest::newRow("31 total") << 31 << "341" << int(CellShade::Total);
        QTest::newRow("32 total") << 32 << "352" << int(CellShade::Total);
        QTest::newRow("33 total") << 33 << "363" << int(CellShade::Total);
        QTest::newRow("34 total") << 34 << "374" << int(CellShade::Total);
        QTest::newRow("35 total") << 35 << "385" << int(CellShade::Total);
        QTest::newRow("36 total") << 36 << "396" << int(CellShade::Total);
        QTest::newRow("37 total") << 37 << "407" << int(CellShade::Total);
        QTest::newRow("38 total") << 38 << "418" << int(CellShade::Total);
        QTest::newRow("39 total") << 39 << "429" << int(CellShade::Total);
        QTest::newRow("40 total") << 40 << "440" << int(CellShade::Total);
        QTest::newRow("41 total") << 41 << "451" << int(CellShade::Total);
        QTest::newRow("42 total") << 42 << "462" << int(CellShade::Total);
        QTest::newRow("43 total") << 43 << "473" << int(CellShade::Total);
        QTest::newRow("44 total") << 44 << "484" << int(CellShade::Total);
        QTest::newRow("45 total") << 45 << "495" << int(CellShade::Total);
        QTest::newRow("46 total") << 46 << "506" << int(CellShade::Total);
        QTest::newRow("47 total") << 47 << "517" << int(CellShade::Total);
        QTest::newRow("48 total") << 48 << "528" << int(CellShade::Total);
        QTest::newRow("49 total") << 49 << "539" << int(CellShade::Total);
        QTest::newRow("50 average") << 50 << "275.20" << int(CellShade::Average);
        QTest::newRow("51 average") << 51 << "280.70" << int(CellShade::Average);
        QTest::newRow("52 total") << 52 << "572" << int(CellShade::Total);
        QTest::newRow("53 total") << 53 << "583" << int(CellShade::Total);
        QTest::newRow("54 total") << 54 << "594" << int(CellShade::Total);
    }
    void allFieldsGrandTotal()
    {
        QFETCH(int, position);
        QFETCH(QString, text);
        QFETCH(int, shade);
        QMap<int, QVariant> first, second;
        // Positions 1 to 5 identify the bill and keep what bill() puts there; the columns under
        // test begin at 6.
        for (int p = 6; p <= 54; ++p) {
            first[p] = double(p);
            second[p] = 10.0 * p + 0.4;
        }
        const BillReport r = allFieldsReport(
            bills({bill("M-1", QDate(2004, 1, 1), "B1", first), bill("M-1", QDate(2004, 2, 1), "B2", second)}), 1);
        // Row 4 is the grand total: heads, two bills and an empty row come before it. Text and
        // shade are checked together, since a right number with the wrong shade would be misread.
        QCOMPARE(r.table.text(4, position), text);
        QCOMPARE(int(r.table.style(4, position).shade), shade);
    }

    void allFieldsLoadFactor_data()
    {
        QTest::addColumn<double>("units");
        QTest::addColumn<double>("hours");
        QTest::addColumn<double>("interrupted");
        QTest::addColumn<double>("demand");
        QTest::addColumn<QString>("line");
        // The load factor is units / ((hours - interrupted) x demand), with the demand taken as a
        // whole number: 600 / ((720 - 20) x 12) = 0.0714, or 7.1%. With 12.4 unrounded it would be
        // 6.9%.
        QTest::newRow("one bill") << 600.0 << 720.0 << 20.0 << 12.4 << "Avg. Monthly LF= 7.1%";
        // No hours or no demand to divide by: a neutral value, and the report finishes.
        QTest::newRow("no hours") << 600.0 << 20.0 << 20.0 << 12.4 << "Avg. Monthly LF= 0.0%";
        // The hours are fine here, but the demand of 0 makes the divisor 0, so the result is 0.0%
        // instead of a division by zero.
        QTest::newRow("no demand") << 600.0 << 720.0 << 0.0 << 0.0 << "Avg. Monthly LF= 0.0%";
        QTest::newRow("nothing") << 0.0 << 0.0 << 0.0 << 0.0 << "Avg. Monthly LF= 0.0%";
    }
    void allFieldsLoadFactor()
    {
        QFETCH(double, units);
        QFETCH(double, hours);
        QFETCH(double, interrupted);
        QFETCH(double, demand);
        QFETCH(QString, line);
        // Units are at position 22, hours at 15, interrupted hours at 16 and demand at 13.
        const BillReport r = allFieldsReport(
            bills({bill("M-1", QDate(2004, 1, 1), "B1", {{22, units}, {15, hours}, {16, interrupted}, {13, demand}})}),
            1);
        // The table is two columns wider than the colCount the report gives, so the two numbers
        // can't stand in for each other in this mode.
        QCOMPARE(r.table.columnCount(), 63);
        QCOMPARE(r.colCount, 61);
        // Five rows for one bill: heads, the bill, an empty row, the grand total and the load
        // factor line in row 4.
        QCOMPARE(r.rowCount, 5);
        QCOMPARE(r.table.text(4, 1), line);
        QCOMPARE(r.table.text(3, 55), QStringLiteral("T O T A L"));
        QCOMPARE(r.table.text(3, 56), QStringLiteral("AVERAGE"));
        QCOMPARE(r.table.text(3, 22), QString::number(qint64(units)));
        // The demand column itself keeps its decimals, 12.40 in the first data row; the whole
        // number is used for the load factor alone.
        QCOMPARE(r.table.text(3, 13), suite::formatMask(demand, QStringLiteral("####0.00")));
        QCOMPARE(r.table.text(0, 54), QStringLiteral("F54"));
        QCOMPARE(r.table.text(1, 0), QStringLiteral("1"));
        QCOMPARE(r.table.text(1, 1), QStringLiteral("M-1"));
        QCOMPARE(r.heading, QStringLiteral("Display of ALL Field(s) Data of 1 Meter(s) - (1 Found)"));
    }

    // With no bills, found is false and the selected fields report still gives a laid out table: 4
    // + 2 + 2 columns, but three rows where n bills give n + 4. The all fields report leaves its
    // heading empty.
    void noBills()
    {
        const BillReport s = selectedFieldsReport(bills({}), {48, 28}, 1);
        QVERIFY(!s.found);
        QCOMPARE(s.table.columnCount(), 8);
        QCOMPARE(s.table.rowCount(), 3);
        QCOMPARE(s.colCount, 8);
        QVERIFY(allFieldsReport(bills({}), 2).heading.isEmpty());
    }

    void sortingComparesText()
    {
        ReportTable t;
        t.resize(5, 3);
        const QStringList numbers = {"9", "10", "b", "A"};
        for (int r = 0; r < 4; ++r) {
            t.setValue(r + 1, 1, numbers[r]);
            t.setValue(r + 1, 2, QString::number(r));
        }
        // The format goes on the row that holds "9", so that it can be followed through the sort.
        t.setStyle(1, 2, {true, CellShade::Total});
        // The range covers rows 1 to 4 by column 1, which keeps the heads in row 0 out of the
        // sort. False sorts upwards; as text "10" comes before "9" because "1" is less than "9",
        // while a sort by number would put 9 first.
        sortRows(t, {1, 1, 4, 1}, false);
        QCOMPARE((QStringList{t.text(1, 1), t.text(2, 1), t.text(3, 1), t.text(4, 1)}),
                 (QStringList{"10", "9", "A", "b"}));
        // Whole rows move, formats with them.
        QCOMPARE(t.text(2, 2), QStringLiteral("0"));
        QVERIFY(t.style(2, 2).bold);
        // True sorts downwards, giving b, A, 9, 10.
        sortRows(t, {1, 1, 4, 1}, true);
        QCOMPARE(t.text(1, 1), QStringLiteral("b"));
        QCOMPARE(t.text(4, 1), QStringLiteral("10"));
    }

    void reportTableFile()
    {
        ReportTable t;
        t.resize(3, 2);
        t.setValue(0, 0, "S.N.");
        t.setValue(0, 1, "MeterNo");
        t.setValue(1, 0, "1");
        t.setValue(1, 1, 12.5);
        // The whole table is one quoted field: TAB between cells, CR between rows and none after
        // the last, then the closing quote and CR LF. The empty third row still writes its TAB.
        QCOMPARE(reportTableFileBytes(t), QByteArray("\"S.N.\tMeterNo\r1\t12.5\r\t\"\r\n"));
        QTemporaryDir dir;
        const QString path = dir.filePath("t.krf");
        suite::saveWholeFile(path, reportTableFileBytes(t));
        const ReportTable back = readReportTableFile(path, OpenedTableRows, OpenedTableColumns);
        // Reading gives the size asked for and not the size saved: three rows and two columns come
        // back as 600 by 53, padded with empty cells.
        QCOMPARE(back.rowCount(), 600);
        QCOMPARE(back.columnCount(), 53);
        QCOMPARE(back.text(0, 1), QStringLiteral("MeterNo"));
        QCOMPARE(back.text(1, 1), QStringLiteral("12.5"));
        QCOMPARE(back.text(2, 0), QString());
    }

    // What a report table file gives back of a text cell: a text it keeps
    // reads back whole, every later cell in place; one it cannot keep is
    // the first cell found.
    void cellsTheFileKeeps_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("kept");
        QTest::newRow("plain") << "B-7 / 2004" << true;
        // The comma and the outer blanks survive because the field is quoted.
        QTest::newRow("comma and blanks") << " a, b " << true;
        QTest::newRow("single quote") << "B'7" << true;
        // The euro sign and the dash are outside Latin-1, so the file's character set has to be
        // wider than that.
        QTest::newRow("Western European") << QString::fromUtf8("\u20ac \u00e9 \u00b2 \u2013") << true;
        // A double quote would end the quoted field early. TAB and CR below are refused because
        // they would split the cell and shift those after it.
        QTest::newRow("double quote") << "B\"7" << false;
        QTest::newRow("TAB") << "a\tb" << false;
        QTest::newRow("CR") << "a\rb" << false;
        QTest::newRow("LF") << "a\nb" << false;
        QTest::newRow("outside the set") << QString::fromUtf8("\u03a9") << false;
        // A character number below 256 is not enough to be kept: U+0080 is refused although it
        // would fit in a byte.
        QTest::newRow("C1 control") << QString(QChar(0x80)) << false;
    }
    void cellsTheFileKeeps()
    {
        QFETCH(QString, text);
        QFETCH(bool, kept);
        ReportTable t;
        t.resize(4, 9);
        // Each cell gets its own text, row/column, so a cell that moves by one place shows up in
        // the comparison.
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 9; ++c)
                t.setValue(r, c, QStringLiteral("%1/%2").arg(r).arg(c));
        t.setValue(2, 0, 12.5);
        // The tested text sits in the middle of the table, with cells after it that would shift if
        // it broke the layout.
        t.setValue(1, 3, text);
        if (!kept) {
            QCOMPARE(firstCellNotKept(t), (std::optional<std::pair<int, int>>{{1, 3}}));
            // The message counts rows and columns from 1, so cell (1, 3) is row 2, column 4, and
            // the text in brackets, 0/3, is that column's head from row 0.
            QVERIFY(cellNotKeptMessage(t, 1, 3).startsWith(QStringLiteral("The cell in row 2, column 4 (0/3) holds")));
            return;
        }
        QCOMPARE(firstCellNotKept(t), std::nullopt);
        QTemporaryDir dir;
        const QString path = dir.filePath("t.krf");
        suite::saveWholeFile(path, reportTableFileBytes(t));
        const ReportTable back = readReportTableFile(path, OpenedTableRows, OpenedTableColumns);
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 9; ++c)
                QCOMPARE(back.text(r, c), t.text(r, c));
    }

    // A table larger than the opened grid keeps its first 600 rows and 53 columns.
    void openedTableIsCut()
    {
        ReportTable t;
        // 63 columns is the width of an all fields table, so such a report loses its last ten
        // columns when it is opened again.
        t.resize(700, 63);
        for (int r = 0; r < 700; ++r)
            for (int c = 0; c < 63; ++c)
                t.setValue(r, c, QStringLiteral("%1/%2").arg(r).arg(c));
        QTemporaryDir dir;
        const QString path = dir.filePath("big.krf");
        suite::saveWholeFile(path, reportTableFileBytes(t));
        const ReportTable back = readReportTableFile(path, OpenedTableRows, OpenedTableColumns);
        QCOMPARE(back.rowCount(), 600);
        QCOMPARE(back.columnCount(), 53);
        // The last kept cell still has its own text: the surplus cells of a row are dropped and
        // don't run on into the next row.
        QCOMPARE(back.text(599, 52), QStringLiteral("599/52"));
        QCOMPARE(back.text(0, 0), QStringLiteral("0/0"));
    }

    void openedFileOfAnotherKind_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("first");
        QTest::newRow("empty") << QByteArray() << int(suite::err::InputPastEnd) << QString();
        // Lines with nothing but blanks are passed over in search of a field, so this file ends as
        // the empty one does.
        QTest::newRow("blank lines") << QByteArray("\r\n  \r\n") << int(suite::err::InputPastEnd) << QString();
        // Without quotes the field ends at the comma. "abc", TAB, "def" is split into two cells,
        // while "ghi" and the second line are not read.
        QTest::newRow("unquoted") << QByteArray("abc\tdef,ghi\r\nmore\r\n") << 0 << "abc";
    }
    void openedFileOfAnotherKind()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, error);
        QFETCH(QString, first);
        QTemporaryDir dir;
        const QString path = dir.filePath("x.krf");
        suite::saveWholeFile(path, bytes);
        ReportTable back;
        // When the read throws, nothing is assigned and back remains the empty table it was.
        // text(0, 0) is still asked for below and must then give an empty string.
        QCOMPARE(errorOf([&] { back = readReportTableFile(path, 600, 53); }), error);
        QCOMPARE(back.text(0, 0), first);
        if (!error) {
            QCOMPARE(back.text(0, 1), QStringLiteral("def"));
            QCOMPARE(back.text(1, 0), QString());
        }
    }

    void reportTextFile()
    {
        ReportTable t;
        t.resize(4, 4);
        t.setValue(0, 0, "S.N.");
        t.setValue(1, 0, "1");
        t.setValue(1, 1, "M-1");
        t.setValue(1, 2, 5.0);
        t.setValue(3, 1, "x");  // beyond the counted rows
        // The heading and an empty line come first, then rows 1 and 2 of the three counted; the
        // head row is not written. Two blanks follow the first cell and a TAB each later one, so
        // an empty row still gives two blanks and two TABs. The 5.0 is written as 5.
        QCOMPARE(reportTextFileBytes(t, "Heading", 3, 3), QByteArray("Heading\r\n\r\n1  M-1\t5\t\r\n  \t\t\r\n"));
    }
};

// Makes a main without an application object, as nothing here needs an event loop or a window. The
// moc file must be included after it because the Q_OBJECT class is declared in a .cpp file.
QTEST_APPLESS_MAIN(TestBillReport)
#include "tst_billreport.moc"
