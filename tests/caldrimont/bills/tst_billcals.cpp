// The calculation sheet of a bill: its rows by condition, the whole sheet of
// the example bill against its golden file, and excerpts of the edges.

#include "caldrimont/bills/billcals.h"
#include "tests/caldrimont/bills/billcalcinput.h"
#include "tests/support/testfolder.h"

#include <QTest>
#include <cmath>

using namespace caldrimont;

namespace {

// Execute, then the sheet of the window it leaves.
QStringList sheetFor(const BillCalcInput &bill)
{
    // The calculation runs on the bill as given. Its outcome supplies the rates, the figures and
    // the boxes it filled; payment and the remaining boxes come from the input.
    const BillCalcOutcome o = CheckData(bill);
    BillCalsInput in;
    in.boxes = bill.boxes;
    // Boxes written by the calculation replace the typed ones. Each key serves directly as an
    // index into in.boxes, so it has to lie within that array.
    for (auto it = o.boxes.cbegin(); it != o.boxes.cend(); ++it)
        in.boxes[size_t(it.key())] = it.value();
    in.month = QStringLiteral("March");
    in.year = QStringLiteral("2004");
    in.payment = bill.payment;
    in.meter = QStringLiteral("MTR1");
    in.supplyCoName = QStringLiteral("DPS");
    in.tariffSlots = {10, 10, 1.25, 20, 20, 1};
    in.rates = o.rates;
    in.figures = o.figures;
    // A fixed time instead of the clock, so that two runs compose the same sheet and the golden
    // files can be compared byte by byte.
    in.executedAt = QDateTime(QDate(2004, 3, 20), QTime(9, 5, 7));
    return composeBillCals(in);
}

// The example bill paid daysLate days after 27 March 2004: 45 gives 11 May 2004, 0 is the due date
// itself, which takes the late branch with no months of surcharge.
BillCalcInput lateBill(int daysLate)
{
    BillCalcInput in = suite::test::defaultBillInput();
    in.payment = QLatin1String(AfterDueDate);
    in.today = QDate(2004, 3, 27).addDays(daysLate);
    return in;
}

// Load factor above 80, availability below 90, the demand exceeded, paid
// 45 days late: every longer branch of the sheet.
BillCalcInput longestBill()
{
    // With 101 in box 12 the power factor is 0.99, so the load factor is 8100 / (101 × 0.99 × 87)
    // × 100, or 93.11. That is the value the excerpt "LF > 80" expects.
    BillCalcInput in = suite::test::simpleBillInput(8100, 13);
    in.boxes[12] = QStringLiteral("101");
    in.payment = QLatin1String(AfterDueDate);
    in.today = QDate(2004, 3, 27).addDays(45);
    return in;
}

}  // namespace

// The tests go from coarse to fine: row counts show which branches were taken, golden files fix
// the whole text, and excerpts pin single lines where a sign or a limit matters.
class TestBillCals : public QObject {
    Q_OBJECT

private slots:
    void lineCount_data()
    {
        QTest::addColumn<BillCalcInput>("bill");
        QTest::addColumn<int>("lines");
        // 122 rows always, then load factor 3 or 1, payment 5, availability 3 or 2,
        // demand 3, surcharge 4 or 1.
        QTest::newRow("default bill") << suite::test::defaultBillInput() << 136;
        // 45 days late swaps the one surcharge row for four, 136 + 3 = 139. On the due date itself
        // the count stays at 136.
        QTest::newRow("late, surcharged") << lateBill(45) << 139;
        QTest::newRow("late, 0 months") << lateBill(0) << 136;
        // Exactly 20 and exactly 80 still belong to the middle band with its single load factor
        // row: 122 + 1 + 5 + 2 + 3 + 1 = 134.
        QTest::newRow("load factor 20") << suite::test::simpleBillInput(2000) << 134;
        QTest::newRow("load factor 80") << suite::test::simpleBillInput(8000) << 134;
        QTest::newRow("availability 87") << suite::test::simpleBillInput(5000, 13) << 135;
        QTest::newRow("longest") << longestBill() << 140;
    }
    void lineCount()
    {
        QFETCH(BillCalcInput, bill);
        QFETCH(int, lines);
        QCOMPARE(sheetFor(bill).size(), lines);
    }

    // Every combination of the sheet's conditions: load factor 10, 50 or
    // 95 %, paid before the due date, 45 days late or on the due date
    // (late, no months), availability 100 or 87 %, demand within or above
    // the contract demand.
    void everyCombination_data()
    {
        QTest::addColumn<BillCalcInput>("bill");
        QTest::addColumn<int>("lines");
        QTest::addColumn<double>("loadFactor");
        const struct {
            const char *name;
            bool late;
            int days;
            bool surcharged;
        } payments[] = {{"before", false, 0, false}, {"45 days late", true, 45, true}, {"late, 0 months", true, 0, false}};
        for (double lf : {10.0, 50.0, 95.0})
            for (const auto &pay : payments)
                for (double interruption : {0.0, 13.0})
                    for (double kva : {100.0, 101.0}) {
                        // Works back from the wanted load factor to the units. For 50 %,
                        // interruption 13 and 101 kVA: the power factor rounds to 0.99, the demand
                        // taken is 101, and 50 × 87 × 101 × 0.99 / 100 = 4349.565 becomes 4350
                        // units.
                        const double pf = std::round(100 / kva * 100) / 100;
                        const double cd = std::max(100.0, kva);
                        const double units = std::round(lf * (100 - interruption) * cd * pf / 100);
                        BillCalcInput in = suite::test::simpleBillInput(units, interruption);
                        in.boxes[12] = QString::number(kva);
                        if (pay.late) {
                            in.payment = QLatin1String(AfterDueDate);
                            in.today = QDate(2004, 3, 27).addDays(pay.days);
                        }
                        // The sums run from 134 (50 %, paid before, no interruption) to 140 (10 or
                        // 95 %, 45 days late, interruption 13). Demand above the contract changes
                        // the text of its three rows but not their number.
                        const int lines = 122 + (lf == 50 ? 1 : 3) + 5 + (interruption > 0 ? 3 : 2) + 3
                                          + (pay.surcharged ? 4 : 1);
                        QTest::addRow("LF %g, %s, interruption %g, %g kVA", lf, pay.name, interruption, kva)
                            << in << lines << lf;
                    }
    }
    void everyCombination()
    {
        QFETCH(BillCalcInput, bill);
        QFETCH(int, lines);
        QFETCH(double, loadFactor);
        const BillCalcOutcome o = CheckData(bill);
        QCOMPARE(o.kind, BillCalcOutcome::Calculated);
        // Confirms that the bill really landed in the intended band, since a row count alone could
        // match by chance. The tolerance of 1 absorbs the rounding of units and power factor.
        QVERIFY(std::abs(o.figures.BillLF - loadFactor) < 1);
        QCOMPARE(sheetFor(bill).size(), lines);
    }

    void defaultSheetGolden()
    {
        const QByteArray bytes = billCalsBytes(sheetFor(suite::test::defaultBillInput()));
        // Handed over before the comparison, because a failing check ends the test function and
        // the produced bytes would otherwise be lost.
        QVERIFY(suite::test::keepForReview(QStringLiteral("billcals-default.txt"), bytes));
        SUITE_COMPARE_BYTES(bytes, suite::test::fixture(QStringLiteral("billcals/default.txt")));
    }

    void longestSheetGolden()
    {
        const QByteArray bytes = billCalsBytes(sheetFor(longestBill()));
        QVERIFY(suite::test::keepForReview(QStringLiteral("billcals-longest.txt"), bytes));
        SUITE_COMPARE_BYTES(bytes, suite::test::fixture(QStringLiteral("billcals/longest.txt")));
    }

    // Lines of the sheet, found after the first line that begins with `anchor`.
    void excerpts_data()
    {
        QTest::addColumn<BillCalcInput>("bill");
        QTest::addColumn<QString>("anchor");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QString>("text");
        const BillCalcInput lf20 = suite::test::simpleBillInput(2000);
        // The offset counts from the anchor line itself, so 1 is the line right below it.
        QTest::newRow("LF 20: no penalty rows") << lf20 << "Load Factor Penalty Charge for LF of 20.00" << 1
                                                << "\t= 0.00";
        QTest::newRow("LF 20: net") << lf20 << "Net Energy Charge = " << 1 << "\t= 6149.00 + 0.00 - 200.00";
        const BillCalcInput late = lateBill(45);
        QTest::newRow("late: penalty positive") << late << "Penalty for late payment" << 2 << "\t= 2649.00";
        // The late payment penalty is a negative rebate here: the line subtracts -2649.00, which
        // raises the net charge, while the penalty's own row above shows the amount as positive.
        QTest::newRow("late: two minus signs") << late << "Net Energy Charge = " << 1
                                               << "\t= 81438.00 + 2403.00 - -2649.00";
        QTest::newRow("late: duty without rebate") << late << "Duty on Ind. Consumption" << 2
                                                   << "\t= 7.5 × 26490 × (3.0743 - 0) / 100";
        // 45 days late count as 2 months, so a begun month is charged in full.
        QTest::newRow("late: surcharge") << late << "Surcharge = Rate" << 1 << "\t= 0.0125 × 2 × 95506.00";
        const BillCalcInput longest = longestBill();
        QTest::newRow("LF > 80: rebate rate negative")
            << longest << "Panalty =  Rate of penalty × CD × (LF-80)" << 1
            << "\t= -0.20 × 101 × (93.11-80) × (100.0 - 13.00) × 0.990/100";
        QTest::newRow("exceeded") << longest << "Penalty on Demand = Penalty Rate" << 1 << "Since MD > CD";
        QTest::newRow("not exceeded") << suite::test::defaultBillInput() << "Since MD < CD" << 2
                                      << "\t\t  =  0.00";
    }
    void excerpts()
    {
        QFETCH(BillCalcInput, bill);
        QFETCH(QString, anchor);
        QFETCH(int, offset);
        QFETCH(QString, text);
        const QStringList lines = sheetFor(bill);
        qsizetype at = 0;
        while (at < lines.size() && !lines.at(at).startsWith(anchor))
            ++at;
        // An anchor that is not found leaves at equal to the number of lines. This check then
        // fails and prints the anchor, before the list is read past its end.
        QVERIFY2(at + offset < lines.size(), qPrintable(anchor));
        QCOMPARE(lines.at(at + offset), text);
    }

    void paneIndentsEveryLineButTheFirst()
    {
        const QString text = billCalsDisplayText({QStringLiteral("a"), QStringLiteral("b")});
        // The indent follows each line break, including the one after the last line, so the text
        // ends in three blanks and the first line has none.
        QCOMPARE(text, QStringLiteral("a\r\n   b\r\n   "));
    }
};

QTEST_APPLESS_MAIN(TestBillCals)
#include "tst_billcals.moc"
