// The cable cost estimate and its rates as functions of their inputs.

#include "wendrift/costing/cablecosting.h"
#include "wendrift/costing/costrates.h"

#include <QTest>
#include <cmath>

using namespace wendrift;

namespace {
// Checks the costing and rates functions without a window: each test passes a choice, rates, a
// date and these tables, and looks at the result returned. The flow under test is base cost from
// the choice, a copper-aluminium difference where the rule needs one, a core factor, then
// inflation by months from June 2003. The rates tests follow texts into numbers, numbers into file
// bytes, and bytes back into numbers. The tables are built once and only read, so the tests share
// no changing state and can run in any order.
const CableTables Tables = standardCableTables();
}

// A default choice stands for 3-core, 1100 V, aluminium, PVC, armoured cable at 70 mm², so the
// tests set only the fields in which they differ from it.
class TestCableCosting : public QObject {
    Q_OBJECT
private slots:
    void costs_data()
    {
        QTest::addColumn<bool>("copper");
        QTest::addColumn<QString>("date");
        QTest::addColumn<int>("months");
        QTest::addColumn<QString>("cost");
        QTest::addColumn<QString>("inflation");
        QTest::addColumn<QString>("net");
        QTest::newRow("start") << false << "01/06/03" << 0 << "136.50" << "0.00" << "136.50";
        // Inflation is simple, 0.11 per cent of the cost for each month: 136.5 x 0.11 / 100 x 12 =
        // 1.8018. Compounding would give 1.81 and fail this row.
        QTest::newRow("a year on") << false << "01/06/04" << 12 << "136.50" << "1.80" << "138.30";
        // Months before the start are negative and take money off. 15 May is only 17 days before 1
        // June but counts as a full month: -0.15015, shown as -0.15.
        QTest::newRow("a month before") << false << "15/05/03" << -1 << "136.50" << "-0.15" << "136.35";
        // Both year forms must land in the same century: 04 and 2004 give the same 12 months.
        QTest::newRow("four-digit year") << false << "01/06/2004" << 12 << "136.50" << "1.80" << "138.30";
        // Copper adds its metal difference to the aluminium price: 136.50 + 306.9444 = 443.4444.
        QTest::newRow("copper") << true << "01/06/03" << 0 << "443.44" << "0.00" << "443.44";
    }
    void costs()
    {
        QFETCH(bool, copper);
        QFETCH(QString, date);
        QFETCH(int, months);
        QFETCH(QString, cost);
        QFETCH(QString, inflation);
        QFETCH(QString, net);
        CostChoice c;
        c.copper = copper;
        const CostRun run = findCableCost(c, defaultRates(), date, Tables);
        QVERIFY(run.ok);
        QCOMPARE(run.months, months);
        // Compared as the two-decimal text a user would see; the result itself is not rounded, so
        // net cost 138.3018 passes as 138.30.
        QCOMPARE(QString::number(run.cost, 'f', 2), cost);
        QCOMPARE(QString::number(run.inflation, 'f', 2), inflation);
        QCOMPARE(QString::number(run.netCost, 'f', 2), net);
    }

    // Every grade, insulation, metal and core count priced at 70 mm² from the
    // cost rules, d = (200 x 8.93 - 120 x 2.703) x cores x 70 / 1000 =
    // 102.3148 a core (306.9444 for three, 358.1018 for 3½, 409.2592 for four):
    // for example 3300 V PILC Cu 4-core (4.32 x 70 + 315 + 409.2592) x 1.2 = 1231.9910,
    // 6600 V PVC Al 3.5-core (7.36 x 70 + 320 - 358.1018) x 1.1 = 524.8080.
    void everyCostRule_data()
    {
        // The three numbers are positions, not quantities: voltage 0 to 4 is 1100, 3300, 6600,
        // 11000 and 33000 V, core 0 to 2 is 3, 3½ and 4 cores, insulation 0 to 2 is PVC, XLPE and
        // PILC.
        QTest::addColumn<int>("voltage");
        QTest::addColumn<int>("core");
        QTest::addColumn<bool>("copper");
        QTest::addColumn<bool>("armoured");
        QTest::addColumn<int>("insulation");
        QTest::addColumn<double>("cost");
        // The core factor is 1, 1.1 and 1.2 for 3, 3½ and 4 cores, so the next two rows are 136.5
        // x 1.1 = 150.15 and 136.5 x 1.2 = 163.8.
        QTest::newRow("1100 V armoured PVC Al 3-core") << 0 << 0 << false << true << 0 << 136.5000;
        QTest::newRow("1100 V armoured PVC Al 3.5-core") << 0 << 1 << false << true << 0 << 150.1500;
        QTest::newRow("1100 V armoured PVC Al 4-core") << 0 << 2 << false << true << 0 << 163.8000;
        QTest::newRow("1100 V armoured PVC Cu 3-core") << 0 << 0 << true << true << 0 << 443.4444;
        // The copper difference is added before the core factor, and itself grows with the cores:
        // (136.5 + 358.1018) x 1.1 = 544.0620.
        QTest::newRow("1100 V armoured PVC Cu 3.5-core") << 0 << 1 << true << true << 0 << 544.0620;
        QTest::newRow("1100 V armoured PVC Cu 4-core") << 0 << 2 << true << true << 0 << 654.9110;
        // At this grade XLPE is the PVC cost times 1.37, copper difference included: 136.5 x 1.37
        // = 187.005 here and 443.4444 x 1.37 = 607.5188 for copper.
        QTest::newRow("1100 V armoured XLPE Al 3-core") << 0 << 0 << false << true << 1 << 187.0050;
        QTest::newRow("1100 V armoured XLPE Al 3.5-core") << 0 << 1 << false << true << 1 << 205.7055;
        QTest::newRow("1100 V armoured XLPE Al 4-core") << 0 << 2 << false << true << 1 << 224.4060;
        QTest::newRow("1100 V armoured XLPE Cu 3-core") << 0 << 0 << true << true << 1 << 607.5188;
        QTest::newRow("1100 V armoured XLPE Cu 3.5-core") << 0 << 1 << true << true << 1 << 745.3649;
        QTest::newRow("1100 V armoured XLPE Cu 4-core") << 0 << 2 << true << true << 1 << 897.2281;
        // PILC has the same 1.37 factor as XLPE at 1100 V, so these six costs repeat the six
        // above; from 3300 V up the two part.
        QTest::newRow("1100 V armoured PILC Al 3-core") << 0 << 0 << false << true << 2 << 187.0050;
        QTest::newRow("1100 V armoured PILC Al 3.5-core") << 0 << 1 << false << true << 2 << 205.7055;
        QTest::newRow("1100 V armoured PILC Al 4-core") << 0 << 2 << false << true << 2 << 224.4060;
        QTest::newRow("1100 V armoured PILC Cu 3-core") << 0 << 0 << true << true << 2 << 607.5188;
        QTest::newRow("1100 V armoured PILC Cu 3.5-core") << 0 << 1 << true << true << 2 << 745.3649;
        QTest::newRow("1100 V armoured PILC Cu 4-core") << 0 << 2 << true << true << 2 << 897.2281;
        // Leaving off the armour changes the base price from 136.5 to 121.4; the copper, core and
        // insulation steps then work as before, as in 121.4 x 1.37 = 166.318.
        QTest::newRow("1100 V un-armoured PVC Al 3-core") << 0 << 0 << false << false << 0 << 121.4000;
        QTest::newRow("1100 V un-armoured PVC Al 3.5-core") << 0 << 1 << false << false << 0 << 133.5400;
        QTest::newRow("1100 V un-armoured PVC Al 4-core") << 0 << 2 << false << false << 0 << 145.6800;
        QTest::newRow("1100 V un-armoured PVC Cu 3-core") << 0 << 0 << true << false << 0 << 428.3444;
        QTest::newRow("1100 V un-armoured PVC Cu 3.5-core") << 0 << 1 << true << false << 0 << 527.4520;
        QTest::newRow("1100 V un-armoured PVC Cu 4-core") << 0 << 2 << true << false << 0 << 636.7910;
        QTest::newRow("1100 V un-armoured XLPE Al 3-core") << 0 << 0 << false << false << 1 << 166.3180;
        QTest::newRow("1100 V un-armoured XLPE Al 3.5-core") << 0 << 1 << false << false << 1 << 182.9498;
        QTest::newRow("1100 V un-armoured XLPE Al 4-core") << 0 << 2 << false << false << 1 << 199.5816;
        QTest::newRow("1100 V un-armoured XLPE Cu 3-core") << 0 << 0 << true << false << 1 << 586.8318;
        QTest::newRow("1100 V un-armoured XLPE Cu 3.5-core") << 0 << 1 << true << false << 1 << 722.6092;
        QTest::newRow("1100 V un-armoured XLPE Cu 4-core") << 0 << 2 << true << false << 1 << 872.4037;
        QTest::newRow("1100 V un-armoured PILC Al 3-core") << 0 << 0 << false << false << 2 << 166.3180;
        QTest::newRow("1100 V un-armoured PILC Al 3.5-core") << 0 << 1 << false << false << 2 << 182.9498;
        QTest::newRow("1100 V un-armoured PILC Al 4-core") << 0 << 2 << false << false << 2 << 199.5816;
        QTest::newRow("1100 V un-armoured PILC Cu 3-core") << 0 << 0 << true << false << 2 << 586.8318;
        QTest::newRow("1100 V un-armoured PILC Cu 3.5-core") << 0 << 1 << true << false << 2 << 722.6092;
        QTest::newRow("1100 V un-armoured PILC Cu 4-core") << 0 << 2 << true << false << 2 << 872.4037;
        QTest::newRow("3300 V PVC Al 3-core") << 1 << 0 << false << true << 0 << 281.5000;
        QTest::newRow("3300 V PVC Al 3.5-core") << 1 << 1 << false << true << 0 << 309.6500;
        QTest::newRow("3300 V PVC Al 4-core") << 1 << 2 << false << true << 0 << 337.8000;
        // PVC copper at 3300 V has a base price of its own. It lies 186.3 above aluminium, not
        // 306.9444, so the metal rates play no part in these three rows.
        QTest::newRow("3300 V PVC Cu 3-core") << 1 << 0 << true << true << 0 << 467.8000;
        QTest::newRow("3300 V PVC Cu 3.5-core") << 1 << 1 << true << true << 0 << 514.5800;
        QTest::newRow("3300 V PVC Cu 4-core") << 1 << 2 << true << true << 0 << 561.3600;
        // Here insulation is a price difference and no longer a factor: XLPE is 4.32 x 70 + 280 =
        // 582.4, which is 35 below PILC before the core factor.
        QTest::newRow("3300 V XLPE Al 3-core") << 1 << 0 << false << true << 1 << 582.4000;
        QTest::newRow("3300 V XLPE Al 3.5-core") << 1 << 1 << false << true << 1 << 640.6400;
        QTest::newRow("3300 V XLPE Al 4-core") << 1 << 2 << false << true << 1 << 698.8800;
        QTest::newRow("3300 V XLPE Cu 3-core") << 1 << 0 << true << true << 1 << 889.3444;
        QTest::newRow("3300 V XLPE Cu 3.5-core") << 1 << 1 << true << true << 1 << 1034.5520;
        QTest::newRow("3300 V XLPE Cu 4-core") << 1 << 2 << true << true << 1 << 1189.9910;
        QTest::newRow("3300 V PILC Al 3-core") << 1 << 0 << false << true << 2 << 617.4000;
        QTest::newRow("3300 V PILC Al 3.5-core") << 1 << 1 << false << true << 2 << 679.1400;
        QTest::newRow("3300 V PILC Al 4-core") << 1 << 2 << false << true << 2 << 740.8800;
        QTest::newRow("3300 V PILC Cu 3-core") << 1 << 0 << true << true << 2 << 924.3444;
        QTest::newRow("3300 V PILC Cu 3.5-core") << 1 << 1 << true << true << 2 << 1073.0520;
        QTest::newRow("3300 V PILC Cu 4-core") << 1 << 2 << true << true << 2 << 1231.9910;
        // For PVC at 6600 V the base price is the copper one and aluminium is found by taking the
        // difference off: 835.2 - 306.9444 = 528.2556.
        QTest::newRow("6600 V PVC Al 3-core") << 2 << 0 << false << true << 0 << 528.2556;
        QTest::newRow("6600 V PVC Al 3.5-core") << 2 << 1 << false << true << 0 << 524.8080;
        // The difference taken off grows faster than the core factor, so aluminium gets cheaper
        // with more cores: 528.26, 524.81, then (835.2 - 409.2592) x 1.2 = 511.13.
        QTest::newRow("6600 V PVC Al 4-core") << 2 << 2 << false << true << 0 << 511.1290;
        // Copper is the plain base price here, so only the core factor acts: 835.2 x 1.1 = 918.72.
        QTest::newRow("6600 V PVC Cu 3-core") << 2 << 0 << true << true << 0 << 835.2000;
        QTest::newRow("6600 V PVC Cu 3.5-core") << 2 << 1 << true << true << 0 << 918.7200;
        QTest::newRow("6600 V PVC Cu 4-core") << 2 << 2 << true << true << 0 << 1002.2400;
        // XLPE and PILC at this grade go back to an aluminium base with copper added: 627.8 +
        // 306.9444 = 934.7444 three rows below.
        QTest::newRow("6600 V XLPE Al 3-core") << 2 << 0 << false << true << 1 << 627.8000;
        QTest::newRow("6600 V XLPE Al 3.5-core") << 2 << 1 << false << true << 1 << 690.5800;
        QTest::newRow("6600 V XLPE Al 4-core") << 2 << 2 << false << true << 1 << 753.3600;
        QTest::newRow("6600 V XLPE Cu 3-core") << 2 << 0 << true << true << 1 << 934.7444;
        QTest::newRow("6600 V XLPE Cu 3.5-core") << 2 << 1 << true << true << 1 << 1084.4920;
        QTest::newRow("6600 V XLPE Cu 4-core") << 2 << 2 << true << true << 1 << 1244.4710;
        QTest::newRow("6600 V PILC Al 3-core") << 2 << 0 << false << true << 2 << 662.8000;
        QTest::newRow("6600 V PILC Al 3.5-core") << 2 << 1 << false << true << 2 << 729.0800;
        QTest::newRow("6600 V PILC Al 4-core") << 2 << 2 << false << true << 2 << 795.3600;
        QTest::newRow("6600 V PILC Cu 3-core") << 2 << 0 << true << true << 2 << 969.7444;
        QTest::newRow("6600 V PILC Cu 3.5-core") << 2 << 1 << true << true << 2 << 1122.9920;
        QTest::newRow("6600 V PILC Cu 4-core") << 2 << 2 << true << true << 2 << 1286.4710;
        // At 11000 V all three insulations start from an aluminium base, and copper is added
        // before the core factor: (826.4 + 358.1018) x 1.1 = 1302.9520.
        QTest::newRow("11000 V PVC Al 3-core") << 3 << 0 << false << true << 0 << 826.4000;
        QTest::newRow("11000 V PVC Al 3.5-core") << 3 << 1 << false << true << 0 << 909.0400;
        QTest::newRow("11000 V PVC Al 4-core") << 3 << 2 << false << true << 0 << 991.6800;
        QTest::newRow("11000 V PVC Cu 3-core") << 3 << 0 << true << true << 0 << 1133.3444;
        QTest::newRow("11000 V PVC Cu 3.5-core") << 3 << 1 << true << true << 0 << 1302.9520;
        QTest::newRow("11000 V PVC Cu 4-core") << 3 << 2 << true << true << 0 << 1482.7910;
        QTest::newRow("11000 V XLPE Al 3-core") << 3 << 0 << false << true << 1 << 937.7000;
        QTest::newRow("11000 V XLPE Al 3.5-core") << 3 << 1 << false << true << 1 << 1031.4700;
        QTest::newRow("11000 V XLPE Al 4-core") << 3 << 2 << false << true << 1 << 1125.2400;
        QTest::newRow("11000 V XLPE Cu 3-core") << 3 << 0 << true << true << 1 << 1244.6444;
        QTest::newRow("11000 V XLPE Cu 3.5-core") << 3 << 1 << true << true << 1 << 1425.3820;
        QTest::newRow("11000 V XLPE Cu 4-core") << 3 << 2 << true << true << 1 << 1616.3510;
        QTest::newRow("11000 V PILC Al 3-core") << 3 << 0 << false << true << 2 << 1148.4000;
        QTest::newRow("11000 V PILC Al 3.5-core") << 3 << 1 << false << true << 2 << 1263.2400;
        QTest::newRow("11000 V PILC Al 4-core") << 3 << 2 << false << true << 2 << 1378.0800;
        QTest::newRow("11000 V PILC Cu 3-core") << 3 << 0 << true << true << 2 << 1455.3444;
        QTest::newRow("11000 V PILC Cu 3.5-core") << 3 << 1 << true << true << 2 << 1657.1520;
        QTest::newRow("11000 V PILC Cu 4-core") << 3 << 2 << true << true << 2 << 1869.1910;
        // The top grade is listed with XLPE alone, which is also the one insulation the window
        // leaves open at that voltage.
        QTest::newRow("33000 V XLPE Al 3-core") << 4 << 0 << false << true << 1 << 1417.1250;
        QTest::newRow("33000 V XLPE Al 3.5-core") << 4 << 1 << false << true << 1 << 1558.8375;
        QTest::newRow("33000 V XLPE Al 4-core") << 4 << 2 << false << true << 1 << 1700.5500;
        QTest::newRow("33000 V XLPE Cu 3-core") << 4 << 0 << true << true << 1 << 1724.0694;
        // Here the copper difference comes after the core factor: 1417.125 x 1.1 + 358.1018 =
        // 1916.9393. Adding it first, as the other grades do, would give 1952.7495.
        QTest::newRow("33000 V XLPE Cu 3.5-core") << 4 << 1 << true << true << 1 << 1916.9393;
        QTest::newRow("33000 V XLPE Cu 4-core") << 4 << 2 << true << true << 1 << 2109.8092;
    }
    void everyCostRule()
    {
        QFETCH(int, voltage);
        QFETCH(int, core);
        QFETCH(bool, copper);
        QFETCH(bool, armoured);
        QFETCH(int, insulation);
        QFETCH(double, cost);
        CostChoice c;
        c.voltage = voltage;
        c.core = core;
        c.copper = copper;
        c.armoured = armoured;
        c.insulation = insulation;
        // The cost field leaves inflation out, so any valid date would do; this one also gives
        // zero months.
        const CostRun run = findCableCost(c, defaultRates(), QStringLiteral("01/06/03"), Tables);
        QVERIFY(run.ok);
        // Expected costs carry four decimals and so may be off by 0.00005; the limit allows for
        // that and still catches a wrong rule. A failure prints six decimals.
        QVERIFY2(std::fabs(run.cost - cost) < 1e-4, qPrintable(QString::number(run.cost, 'f', 6)));
    }

    void badDateIsRefused()
    {
        // The day is valid and the month is not, so a check of the day alone would let this date
        // through.
        const CostRun run = findCableCost({}, defaultRates(), QStringLiteral("31/13/03"), Tables);
        QVERIFY(!run.ok);
        QVERIFY(run.message.contains(QStringLiteral("dd/MM/yy")));
        // A refused run hands back no file bytes, so a caller has nothing to write over the last
        // good run.
        QVERIFY(run.recentRunBytes.isEmpty());
    }

    void monthsInThirtyTwoBits()
    {
        const CostRun run = findCableCost({}, defaultRates(), QStringLiteral("01/06/9999"), Tables);
        QVERIFY(run.ok);
        // 7996 years x 12 = 95952 months, beyond the 32767 a 16-bit integer can hold.
        QCOMPARE(run.months, (9999 - 2003) * 12);
    }

    void recentRunFile()
    {
        const CostRun run = findCableCost({}, defaultRates(), QStringLiteral("01/06/03"), Tables);
        const QList<QByteArray> lines = run.recentRunBytes.split('\n');
        // The bytes are split at line feeds only, so the carriage return stays on each line and
        // the comparisons below prove the CR LF endings too.
        QCOMPARE(lines.size(), 24);
        // File numbers drop trailing zeros: 136.5 here, against the 136.50 shown in the window.
        QCOMPARE(lines.at(9), QByteArray("136.5\r"));
        QCOMPARE(lines.at(4), QByteArray("49.5\r"));
        // A whole number keeps its decimal point in this line, with no digit after it.
        QCOMPARE(lines.at(16), QByteArray("470.\r"));
        QCOMPARE(lines.at(20), QByteArray("\r"));
        QCOMPARE(lines.at(21), QByteArray("3-Core, 1100V, Al Conductor, PVC Insulated, Armoured Cable\r"));
        QCOMPARE(lines.at(22), QByteArray("Generated by Kavro Version-7\r"));
        CostChoice c;
        c.core = 1;
        c.voltage = 3;
        c.copper = true;
        c.insulation = 1;
        // Core position 1 must read as 3.5 and voltage position 3 as 11000V; the armoured flag was
        // left at its default.
        QCOMPARE(costDescription(c), QStringLiteral("3.5-Core, 11000V, Cu Conductor, XLPE Insulated, Armoured Cable"));
    }

    void copperExtra()
    {
        // (200 x 8.93 - 120 x 2.703) x 3 x 70 / 1000 = 1461.64 x 0.21 = 306.9444. The size is
        // passed in mm², not as a position in the table.
        QCOMPARE(QString::number(copperExtraCost(defaultRates(), 3, 70), 'f', 4), QStringLiteral("306.9444"));
        const QStringList lines = copperCostTable(defaultRates(), 3, Tables).split(QStringLiteral("\r\n"));
        QCOMPARE(lines.first(), QStringLiteral("CSA mm²\tCu Cost\tAl Cost\tCost Diff."));
        QCOMPARE(lines.size(), 21);
        // Each column is rounded by itself from 375.06, 68.1156 and 306.9444, so the last one is
        // not the difference of the two printed values, which would be 307.0.
        QCOMPARE(lines.at(10), QStringLiteral("70\t375.1\t68.1\t306.9"));
    }

    void armourCountsOnlyAtTheLowestGrade()
    {
        CostChoice a, u;
        u.armoured = false;
        // With no metal difference passed in, the two prices are 136.5 and 121.4.
        QVERIFY(baseCost(a, 70, 0) != baseCost(u, 70, 0));
        a.voltage = u.voltage = 3;
        // From the same 70 mm² and the same difference of 10 the costs must agree, because armour
        // is not looked at for 11000 V.
        QCOMPARE(baseCost(a, 70, 10), baseCost(u, 70, 10));
    }

    void missingRatesFile()
    {
        // In the file each number has a space on both sides and a fraction has no zero before its
        // point; the dialog texts below do have that zero.
        QCOMPARE(ratesFileBytes(defaultRates()), QByteArray(" 2.703 \r\n 8.93 \r\n 120 \r\n 200 \r\n .11 \r\n"));
        QCOMPARE(missingRatesMessage().size(), 10);
        QCOMPARE(ratesTexts(defaultRates()), (QStringList{"2.703", "8.93", "120", "200", "0.11"}));
    }

    void ratesFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("read");
        QTest::addColumn<QStringList>("rates");
        // The order is fixed and carries the meaning: aluminium density, copper density, aluminium
        // price, copper price, inflation.
        QTest::newRow("five lines") << QByteArray("2.7\r\n8.9\r\n150\r\n250\r\n0.2\r\n") << 5
                                    << QStringList{"2.7", "8.9", "150", "250", "0.2"};
        // Commas separate values just as line ends do, so one line may hold all five.
        QTest::newRow("commas") << QByteArray("2.7, 8.9, 150, 250, 0.2\r\n") << 5
                                << QStringList{"2.7", "8.9", "150", "250", "0.2"};
        // A short file keeps what it gave and fills the rest from the defaults; it still counts as
        // damaged, since fewer than five values were read.
        QTest::newRow("ends early") << QByteArray("2.7\r\n8.9\r\n") << 2
                                    << QStringList{"2.7", "8.9", "120", "200", "0.11"};
        // Reading stops at the first bad value. The 150 behind it is good in itself but is not
        // used, as it can no longer be trusted to be in its place.
        QTest::newRow("text") << QByteArray("2.7\r\nabc\r\n150\r\n") << 1
                              << QStringList{"2.7", "8.93", "120", "200", "0.11"};
        // A value the dialog would refuse is damage too, from there on.
        QTest::newRow("density -5") << QByteArray("-5\r\n8.9\r\n150\r\n250\r\n0.2\r\n") << 0
                                    << QStringList{"2.703", "8.93", "120", "200", "0.11"};
        QTest::newRow("price 1e300") << QByteArray("2.7\r\n8.9\r\n1e300\r\n250\r\n0.2\r\n") << 2
                                     << QStringList{"2.7", "8.9", "120", "200", "0.11"};
        // Just past the upper limit of 10 is refused. This row also has no line end after its last
        // value, which the reader accepts.
        QTest::newRow("copper 10.01") << QByteArray("2.7, 10.01, 150, 250, 0.2") << 1
                                      << QStringList{"2.7", "8.93", "120", "200", "0.11"};
        QTest::newRow("inflation 1.5") << QByteArray("2.7, 8.9, 150, 250, 1.5") << 4
                                       << QStringList{"2.7", "8.9", "150", "250", "0.11"};
        // This row and the next take the limits in turn, low and high, so that between them both
        // ends of each range are shown to be allowed.
        QTest::newRow("bounds") << QByteArray("2, 10, 60, 800, 0") << 5
                                << QStringList{"2", "10", "60", "800", "0"};
        QTest::newRow("bounds above") << QByteArray("3, 8, 400, 100, 1") << 5
                                      << QStringList{"3", "8", "400", "100", "1"};
        // One below the lowest copper price of 100: three values are kept, and price and inflation
        // return to 200 and 0.11.
        QTest::newRow("copper price 99") << QByteArray("2.7, 8.9, 150, 99, 0.2") << 3
                                         << QStringList{"2.7", "8.9", "150", "200", "0.11"};
    }
    void ratesFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, read);
        QFETCH(QStringList, rates);
        const RatesRead r = readRatesBytes(bytes);
        QCOMPARE(r.valuesRead, read);
        // Damage is nothing more than a count below five, whatever the cause.
        QCOMPARE(r.damaged(), read < 5);
        QCOMPARE(ratesTexts(r.rates), rates);
    }

    void dialogChecks_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("message");
        const QStringList good{"2.703", "8.93", "120", "200", "0.11"};
        QTest::newRow("defaults") << good << "";
        QTest::newRow("copper 10") << QStringList{"2.703", "10", "120", "200", "0.11"} << "";
        QTest::newRow("copper 10.01") << QStringList{"2.703", "10.01", "120", "200", "0.11"}
                                      << "Check density of Copper. Must be between 8 & 10.";
        QTest::newRow("inflation 0") << QStringList{"2.703", "8.93", "120", "200", "0"} << "";
        QTest::newRow("inflation 1") << QStringList{"2.703", "8.93", "120", "200", "1"} << "";
        // Both densities are out of range, yet only the first is named: checking goes in the order
        // of the boxes and stops at the first fault.
        QTest::newRow("both densities") << QStringList{"1", "11", "120", "200", "0.11"}
                                        << "Check density of Aluminum. Must be between 2 & 3.";
        // A unit typed after the number does no harm; the leading number is what gets checked.
        QTest::newRow("2.8 kg") << QStringList{"2.8 kg", "8.93", "120", "200", "0.11"} << "";
    }
    void dialogChecks()
    {
        QFETCH(QStringList, texts);
        QFETCH(QString, message);
        const RatesCheck c = checkRates(texts);
        // An empty expected message stands for acceptance, so the flag and the text must agree in
        // each row.
        QCOMPARE(c.ok, message.isEmpty());
        QCOMPARE(c.message, message);
    }

    void takenRatesReadBack()
    {
        // "2.8 kg" is taken as 2.8 and written so that the reader reads it.
        const RatesCheck c = checkRates({"2.8 kg", "8.93", "120", "200", "0.11"});
        // The file is written from the numbers taken, not from the typed texts; a stray "kg" in it
        // would make the next read stop at the first value.
        const RatesRead back = readRatesBytes(ratesFileBytes(c.rates));
        QVERIFY(!back.damaged());
        QCOMPARE(back.rates.density[0], 2.8);
    }
};

// Runs without a GUI application object, so the functions tested here must stay free of widgets.
QTEST_GUILESS_MAIN(TestCableCosting)
#include "tst_cablecosting.moc"
