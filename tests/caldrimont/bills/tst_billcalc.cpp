// Execute's checks and calculation of an HT bill, worked by hand: the
// example bill, the same paid late, Test Data, the edges of the checks, the
// load factor, the availability, the months late and the rounding.

#include "caldrimont/bills/billcalc.h"
#include "caldrimont/bills/billrecord.h"
#include "shared/core/errors.h"
#include "tests/caldrimont/bills/billcalcinput.h"

#include <QTest>
#include <cmath>

using namespace caldrimont;
using Kind = BillCalcOutcome::Kind;
using BoxMap = QMap<int, QString>;

namespace {

void expectBoxes(const BillCalcOutcome &o, const BoxMap &expected)
{
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QCOMPARE(o.boxes.value(it.key()), it.value());
}

}  // namespace

class TestBillCalc : public QObject {
    Q_OBJECT

private slots:
    // The worked totals, each worked by hand from the rates:
    // default bill: 26490 units, PF 214/350 = 0.61, LF 2649000 / (789.02 x 400 x 0.61) = 13.76 %;
    //   energy 3.0743 x 26490 = 81438.2 -> 81438; LF penalty
    //   0.2 x 400 x 6.2405 x 789.02 x 0.61 / 100 = 2402.8 -> 2403; rebate 0.1 x 26490 = 2649;
    //   net 81438 + 2403 - 2649 = 81192; interim 0.06 x 26490 = 1589.4 -> 1589;
    //   duty 7.5 x 26490 x (3.0743 - 0.1) / 100 = 5909.2 -> 5909; interim duty 7.5 x 1589 / 100 -> 119;
    //   total 81192 + 1589 + 119 + 5909 + 1200 = 90009.
    // paid 45 days late: penalty -2649, net 86490, duty 7.5 x 26490 x 3.0743 / 100 = 6107.9 -> 6108;
    //   95506 before the surcharge, 2 x 0.0125 x 95506 = 2387.65 -> 2388; total 97894.
    // Test Data: 271916 units, PF 576/613 = 0.94, LF 57.64 %; energy 835951.3 -> 835951, rebate 27191.6
    //   -> 27192, net 808759, interim 16314.96 -> 16315 (domestic 816.6 -> 817, industrial 15498);
    //   duties 57621.0 and 4048.0, interim duties 1162.35 -> 1162 and 81.7 -> 82;
    //   total 808759 + 16315 + 1162 + 82 + 57621 + 4048 + 1200 = 889187.
    void workedTotals_data()
    {
        QTest::addColumn<BillCalcInput>("input");
        QTest::addColumn<BoxMap>("boxes");
        QTest::addColumn<double>("total");

        BillCalcInput def = suite::test::defaultBillInput();
        QTest::newRow("default bill") << def
                                      << BoxMap{{25, "26490"}, {26, "0.61"}, {27, "13.76"}, {10, "81438.00"},
                                                {7, "2403.00"}, {2, "2649.00"}, {32, "81192.00"}, {28, "1589.00"},
                                                {44, "0.00"}, {36, "5909.00"}, {35, "0.00"}, {41, "0.00"},
                                                {37, "5909.00"}, {30, "119.00"}, {29, "119.00"}, {38, "82781.00"},
                                                {40, "0.00"}, {42, "0.00"}, {39, "0.00"}, {31, "90009.00"},
                                                {46, "22.1"}}
                                      << 90009.0;
        BillCalcInput late = def;
        late.payment = QLatin1String(AfterDueDate);
        late.today = QDate(2004, 3, 27).addDays(45);
        QTest::newRow("after the due date") << late
                                            << BoxMap{{2, "-2649.00"}, {32, "86490.00"}, {36, "6108.00"},
                                                      {39, "2388.00"}, {31, "97894.00"}}
                                            << 97894.0;
        BillCalcInput test = def;
        test.boxes = testDataBill(suite::test::defaultBillRates());
        QTest::newRow("test data") << test
                                   << BoxMap{{25, "271916"}, {26, "0.94"}, {27, "57.64"}, {10, "835951.00"},
                                             {7, "0.00"}, {2, "27192.00"}, {32, "808759.00"}, {28, "16315.00"},
                                             {44, "817.00"}, {36, "57621.00"}, {35, "4048.00"}, {30, "1162.00"},
                                             {33, "82.00"}, {29, "1244.00"}, {40, "0.00"}, {31, "889187.00"}}
                                   << 889187.0;
        // 490 units exempted from the default bill: the load factor (13.76 %) and its penalty
        //   (2403) are those of the 26490 metered units, the rest is charged on 26000:
        //   energy 3.0743 x 26000 = 79931.8 -> 79932; rebate 0.1 x 26000 = 2600;
        //   net 79932 + 2403 - 2600 = 79735; interim 0.06 x 26000 = 1560; the duties stay on
        //   the 26490 industrial units: 5909 and 7.5 x 1589 / 100 -> 119;
        //   total 79735 + 1560 + 119 + 5909 + 1200 = 88523.
        BillCalcInput exempted = def;
        exempted.boxes[18] = QStringLiteral("490");
        QTest::newRow("exempted units") << exempted
                                        << BoxMap{{25, "26490"}, {27, "13.76"}, {10, "79932.00"}, {7, "2403.00"},
                                                  {2, "2600.00"}, {32, "79735.00"}, {28, "1560.00"},
                                                  {36, "5909.00"}, {37, "5909.00"}, {30, "119.00"},
                                                  {38, "81295.00"}, {31, "88523.00"}, {46, "22.1"}}
                                        << 88523.0;
    }
    void workedTotals()
    {
        QFETCH(BillCalcInput, input);
        QFETCH(BoxMap, boxes);
        QFETCH(double, total);
        const BillCalcOutcome o = CheckData(input);
        QCOMPARE(o.kind, Kind::Calculated);
        expectBoxes(o, boxes);
        QCOMPARE(o.figures.BillTotal, total);
        QVERIFY(!o.figures.CDExceeded);
    }

    void defaultBillFigures()
    {
        const BillCalcOutcome o = CheckData(suite::test::defaultBillInput());
        QCOMPARE(o.figures.NetUnits, 26490.0);
        QCOMPARE(o.figures.BillPF, 0.61);
        QCOMPARE(o.figures.SpecificConsumption, 26490.0 / 1200);
        QCOMPARE(o.rates.RebateTimely, 0.1);
        QCOMPARE(o.rates.EnergyCharge, 3.0743);
        QCOMPARE(o.red.value(7), true);   // a load-factor penalty
        QCOMPARE(o.red.value(2), false);  // a rebate
        QCOMPARE(o.red.value(40), false);
        QCOMPARE(o.red.value(39), false);
    }

    // Every check in order: the box, a value it refuses or takes, the message.
    void checks_data()
    {
        suite::test::addCheckRows();
    }
    void checks()
    {
        QFETCH(int, box);
        QFETCH(QString, text);
        QFETCH(QString, message);
        QFETCH(QString, reset);
        BillCalcInput in = suite::test::defaultBillInput();
        in.boxes[size_t(box)] = text;
        in.figures.BillTotal = 90009;  // an earlier bill's figures
        in.figures.Production = 7;
        const BillCalcOutcome o = CheckData(in);
        if (message.isEmpty()) {
            QCOMPARE(o.kind, Kind::Calculated);
            QVERIFY(o.figures.BillTotal > 0);
            return;
        }
        QCOMPARE(o.kind, Kind::Refused);
        QCOMPARE(o.message, QStringList{message});
        QCOMPARE(o.boxes, (BoxMap{{box, reset}}));
        // Execute stopped: the reset figures are 0, the total is not worked.
        QCOMPARE(o.figures.BillTotal, 0.0);
        QVERIFY(o.red.isEmpty());
    }

    // The values read before the refused one stay as read, the rates among them.
    void refusalKeepsWhatWasRead()
    {
        BillCalcInput in = suite::test::defaultBillInput();
        in.boxes[21] = QStringLiteral("4.25");
        in.boxes[45] = QStringLiteral("-5");
        const BillCalcOutcome o = CheckData(in);
        QCOMPARE(o.kind, Kind::Refused);
        QCOMPARE(o.rates.EnergyCharge, 4.25);
        QCOMPARE(o.figures.OpeningReading, 10390.0);
        QCOMPARE(o.figures.TotalHours, 792.0);
        QCOMPARE(o.figures.Production, -5.0);
    }

    void equalReadingsGiveNoUnits()
    {
        BillCalcInput in = suite::test::defaultBillInput();
        in.boxes[9] = in.boxes[8];
        in.boxes[16] = QStringLiteral("0");
        const BillCalcOutcome o = CheckData(in);
        QCOMPARE(o.kind, Kind::Calculated);
        QCOMPARE(o.boxes.value(25), QStringLiteral("0"));
        QCOMPARE(o.figures.EnergyAmount, 0.0);
    }

    void monthsLate_data()
    {
        QTest::addColumn<int>("daysLate");
        QTest::addColumn<int>("months");
        QTest::addColumn<double>("surcharge");
        // Before the surcharge the late bill comes to 95506.
        QTest::newRow("15 days") << 15 << 1 << 1194.0;     // 0.0125 x 95506 = 1193.8
        QTest::newRow("30 days") << 30 << 2 << 2388.0;     // 1.5 rounds to 2
        QTest::newRow("45 days") << 45 << 2 << 2388.0;
        QTest::newRow("60 days") << 60 << 2 << 2388.0;     // 2.5 rounds to 2
        QTest::newRow("75 days") << 75 << 3 << 3581.0;     // 3 x 0.0125 x 95506 = 3581.475
        QTest::newRow("due ahead") << -10 << 0 << 0.0;
    }
    void monthsLate()
    {
        QFETCH(int, daysLate);
        QFETCH(int, months);
        QFETCH(double, surcharge);
        BillCalcInput in = suite::test::defaultBillInput();
        in.payment = QLatin1String(AfterDueDate);
        in.today = QDate(2004, 3, 27).addDays(daysLate);
        const BillCalcOutcome o = CheckData(in);
        QCOMPARE(o.kind, Kind::Calculated);
        QCOMPARE(int(o.figures.MonthsLate), months);
        QCOMPARE(o.figures.LateSurcharge, surcharge);
        QCOMPARE(o.figures.BillTotal, 95506 + surcharge);
        QCOMPARE(o.red.value(39), surcharge > 0);
        // The late-payment penalty stands whatever the months.
        QCOMPARE(o.boxes.value(2), QStringLiteral("-2649.00"));
        QCOMPARE(o.red.value(2), true);
        QCOMPARE(o.rates.RebateTimely, 0.0);
    }

    // A due date further than 16 bits of days from today is refused.
    void dueDateOutOfRange()
    {
        BillCalcInput in = suite::test::defaultBillInput();
        in.boxes[1] = QStringLiteral("01/01/2099");
        in.today = QDate(1985, 1, 1);
        const BillCalcOutcome o = CheckData(in);
        QCOMPARE(o.kind, Kind::Refused);
        QVERIFY(o.boxes.isEmpty());
    }

    // Load factor units / 100 % (PF 1, 100 kVA, 100 hours).
    void loadFactor_data()
    {
        QTest::addColumn<double>("units");
        QTest::addColumn<QString>("box7");
        QTest::addColumn<bool>("red");
        QTest::newRow("19 %") << 1900.0 << "20.00" << true;  // 0.2 x 100 x 1 x 100 x 1 / 100
        QTest::newRow("20 %") << 2000.0 << "0.00" << false;
        QTest::newRow("50 %") << 5000.0 << "0.00" << false;
        QTest::newRow("80 %") << 8000.0 << "0.00" << false;
        QTest::newRow("81 %") << 8100.0 << "-20.00" << false;
    }
    void loadFactor()
    {
        QFETCH(double, units);
        QFETCH(QString, box7);
        QFETCH(bool, red);
        const BillCalcOutcome o = CheckData(suite::test::simpleBillInput(units));
        QCOMPARE(o.kind, Kind::Calculated);
        QCOMPARE(o.figures.BillLF, units / 100);
        QCOMPARE(o.boxes.value(7), box7);
        QCOMPARE(o.red.value(7), red);
    }

    // Availability (100 - interruption) % of 100 hours, 5000 units.
    void availability_data()
    {
        QTest::addColumn<double>("interruption");
        QTest::addColumn<int>("percent");
        QTest::newRow("90 %") << 10.0 << 0;
        QTest::newRow("89.5 %") << 10.5 << 0;  // (90 - 89.5) / 2 + 0.5 = 0.75, cut to 0
        QTest::newRow("89 %") << 11.0 << 1;
        QTest::newRow("88 %") << 12.0 << 1;
        QTest::newRow("87 %") << 13.0 << 2;
        QTest::newRow("85 %") << 15.0 << 3;
    }
    void availability()
    {
        QFETCH(double, interruption);
        QFETCH(int, percent);
        const BillCalcOutcome o = CheckData(suite::test::simpleBillInput(5000, interruption));
        QCOMPARE(o.kind, Kind::Calculated);
        const double expected = std::nearbyint(percent * o.figures.NetEnergyCharge / 100);
        QCOMPARE(o.figures.AvailCompensation, expected);
        QCOMPARE(int(o.figures.CompensationPct), percent);
        QCOMPARE(o.boxes.value(42), QString::number(expected, 'f', 2));
    }

    // 85 % by hand: 5000 units, energy 15372 (3.0743 x 5000 = 15371.5, half to even),
    // rebate 500, LF 5000 x 100 / (85 x 100 x 1) = 58.8 %, net 14872; 3 % of it 446.16 -> 446.
    void compensationByHand()
    {
        const BillCalcOutcome o = CheckData(suite::test::simpleBillInput(5000, 15));
        QCOMPARE(o.figures.EnergyAmount, 15372.0);
        QCOMPARE(o.figures.NetEnergyCharge, 14872.0);
        QCOMPARE(o.figures.AvailCompensation, 446.0);
    }

    // 450 kVA against 400 kVA: the load factor bills 450 kVA, box 40 red and
    // the penalty in the total: PF 214/450 = 0.48, LF 2649000 / (789.02 x 450 x 0.48) = 15.54 %;
    // LF penalty 0.2 x 450 x 4.4568 x 789.02 x 0.48 / 100 = 1519.1 -> 1519; net 81438 + 1519 - 2649
    // = 80308; penalty 0.01 x 80308 = 803.08 -> 803; total 80308 + 1589 + 119 + 5909 + 1200 + 803 = 89928.
    void contractDemandExceeded()
    {
        BillCalcInput in = suite::test::defaultBillInput();
        in.boxes[12] = QStringLiteral("450");
        const BillCalcOutcome o = CheckData(in);
        QCOMPARE(o.kind, Kind::Calculated);
        QVERIFY(o.figures.CDExceeded);
        QCOMPARE(o.figures.BilledCD, 450.0);
        QCOMPARE(o.figures.DemandPenalty, 803.0);
        QCOMPARE(o.boxes.value(40), QStringLiteral("803.00"));
        QCOMPARE(o.red.value(40), true);
        QCOMPARE(o.figures.BillTotal, 89928.0);

        in.boxes[12] = QStringLiteral("400");  // equal: not exceeded
        const BillCalcOutcome equal = CheckData(in);
        QVERIFY(!equal.figures.CDExceeded);
        QCOMPARE(equal.figures.DemandPenalty, 0.0);
    }

    void splitQuestion()
    {
        BillCalcInput in = suite::test::defaultBillInput();
        in.boxes[15] = QStringLiteral("10");
        const BillCalcOutcome ask = CheckData(in);
        QCOMPARE(ask.kind, Kind::AskSplit);
        QCOMPARE(ask.message, (QStringList{"Sum of Domestic, Commercial & Industrial Units must",
                                           "be equal to Total Consumption. Your values are:", "Domestic units = 10",
                                           "Commercial units = 0", "Industrial units = 26490",
                                           "TOTAL = 26500\tSHOULD BE = 26490", "\tDIFFERENCE = 10", "",
                                           "WOULD YOU LIKE TO CONTINUE..?"}));
        QCOMPARE(ask.boxes, (BoxMap{{25, "26490"}}));

        in.split = BillCalcInput::Split::Declined;
        const BillCalcOutcome no = CheckData(in);
        QCOMPARE(no.kind, Kind::Declined);
        QCOMPARE(no.boxes, (BoxMap{{25, "26490"}}));

        in.split = BillCalcInput::Split::Accepted;
        const BillCalcOutcome yes = CheckData(in);
        QCOMPARE(yes.kind, Kind::Calculated);
        QCOMPARE(yes.figures.NetUnits, 26500.0);
        QCOMPARE(yes.boxes.value(25), QStringLiteral("26490"));  // the metered units stay shown
    }

    // A power factor that shows as 0.00 leaves no load factor: refused before dividing.
    void powerFactorShowingZero()
    {
        BillCalcInput in = suite::test::defaultBillInput();
        in.boxes[11] = QStringLiteral("1");
        in.boxes[12] = QStringLiteral("399");
        const BillCalcOutcome o = CheckData(in);
        QCOMPARE(o.kind, Kind::Refused);
        QVERIFY(o.boxes.isEmpty());
        QVERIFY(std::isfinite(o.figures.BillLF));
        QCOMPARE(o.figures.BillTotal, 0.0);
    }

    // Amounts halfway between two rupees go to the even one: 0.5 Rs./kWh
    // on 5 units is 2.5 -> 2, on 7 units 3.5 -> 4.
    void halfToEven_data()
    {
        QTest::addColumn<double>("units");
        QTest::addColumn<QString>("energy");
        QTest::newRow("2.5") << 5.0 << "2.00";
        QTest::newRow("3.5") << 7.0 << "4.00";
    }
    void halfToEven()
    {
        QFETCH(double, units);
        QFETCH(QString, energy);
        BillCalcInput in = suite::test::simpleBillInput(units);
        in.boxes[21] = QStringLiteral("0.5");
        const BillCalcOutcome o = CheckData(in);
        QCOMPARE(o.kind, Kind::Calculated);
        QCOMPARE(o.boxes.value(10), energy);
    }

    // An amount beyond the 32-bit whole numbers is an overflow, not a wrong total.
    void amountOutOfRange()
    {
        BillCalcInput in = suite::test::defaultBillInput();
        in.boxes[3] = QStringLiteral("1000000");
        in.boxes[16] = QStringLiteral("4415000000");
        const BillCalcOutcome o = CheckData(in);
        QCOMPARE(o.kind, Kind::Failed);
        QCOMPARE(o.errorNumber, 6);
        QVERIFY(o.boxes.isEmpty());
    }

    // The values derived at saving: 72000 units, 720 hours with 20 interrupted, PF 0.8 and a
    // 315 kVA transformer give 72000 x 100 / (700 x 0.8 x 315) = 40.816 -> 40.8; 400 kW and
    // 500 kVA give sqrt(500² - 400²) = 300, and at 0.96 400 x 0.28 / 0.96 = 116.67 -> 117.
    void derivedColumns()
    {
        BillBoxTexts boxes = exampleBill();
        boxes[25] = QStringLiteral("72500");
        boxes[18] = QStringLiteral("500");
        boxes[24] = QStringLiteral("720");
        boxes[13] = QStringLiteral("20");
        boxes[26] = QStringLiteral("0.80");
        boxes[11] = QStringLiteral("400");
        boxes[12] = QStringLiteral("500");
        const DerivedColumns d = deriveColumns(boxes, 315, 0.96);
        QCOMPARE(d.TransLoadingPct, 40.8);
        QCOMPARE(d.MeterTransKVA, 315.0);
        QCOMPARE(d.KVArPresent, 300.0);
        QCOMPARE(d.KVArIdeal, 117.0);

        const auto errorOf = [&](double kva, double idealPf) {
            try {
                deriveColumns(boxes, kva, idealPf);
            } catch (const suite::RuntimeError &e) {
                return e.number();
            }
            return 0;
        };
        QCOMPARE(errorOf(0, 0.96), 11);
        QCOMPARE(errorOf(315, 0), 5);
        QCOMPARE(errorOf(315, 1.01), 5);
        QCOMPARE(errorOf(315, 1), 0);

        // Unity power factor: kVA equal to kW saves with no reactive power;
        // a kVA below the kW is no demand a meter can show.
        boxes[12] = QStringLiteral("400");
        QCOMPARE(errorOf(315, 0.96), 0);
        QCOMPARE(deriveColumns(boxes, 315, 0.96).KVArPresent, 0.0);
        boxes[12] = QStringLiteral("399.99");
        QCOMPARE(errorOf(315, 0.96), 5);
    }

    void disputedBillNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("safe");
        QTest::newRow("a bill") << disputedBillName(QStringLiteral("March"), 2004, QStringLiteral("M1")) << true;
        QTest::newRow("../x") << "../x" << false;
        QTest::newRow(".x") << ".x" << false;
        QTest::newRow("a/b") << "a/b" << false;
        QTest::newRow("a\\b") << "a\\b" << false;
        QTest::newRow("empty") << "" << false;
    }
    void disputedBillNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, safe);
        QCOMPARE(isSafeDisputedBillName(name), safe);
        QCOMPARE(disputedBillName(QStringLiteral("March"), 2004, QStringLiteral("M1")), QStringLiteral("Mar_2004 M1"));
    }
};

QTEST_APPLESS_MAIN(TestBillCalc)
#include "tst_billcalc.moc"
