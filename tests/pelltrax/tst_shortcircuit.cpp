// The symmetrical short-circuit current: voltage bands, checks and currents.
#include "pelltrax/faultcurrent/shortcircuit.h"

#include <QTest>

using namespace pelltrax;

// Checks the short-circuit calculation without any window, in the order an input takes: the system
// voltage selects a band, the band gives the permitted fault levels, the five inputs are checked
// against their ranges and each other, and the currents follow from them. The data functions hold
// the ordinary and the boundary cases, and the function of the same name runs each row. The tables
// are built once and only read, and bandOf() links the band lookup to the later steps.
Q_DECLARE_METATYPE(pelltrax::ShortCircuitValues)

namespace {

const StandardTables Tables = standardTables();

// Braces fill the structure by position, so the arguments have to stay in this order; checks()
// reads the first one back as v[BoxSystemKV].
ShortCircuitValues values(double systemKV, double faultMVA, double windingKV, double kva, double pct)
{
    return {systemKV, faultMVA, windingKV, kva, pct};
}

// Keeps only the band and drops the verdict, so it is for voltages the lookup accepts, as in the
// rows that use it.
int bandOf(double kv) { return lookUpVoltageBand(kv, Tables.SystemVoltageKV).band; }

}  // namespace

class TestShortCircuit : public QObject {
    Q_OBJECT
private slots:
    void bands_data()
    {
        QTest::addColumn<double>("kv");
        QTest::addColumn<bool>("accepted");
        // Index, from 0, of the last table row not above the voltage: 13.3 kV is past 11 kV and
        // stays in band 4, 399.9 is in band 10 and 400 reaches 11. Voltages below the first row
        // share band 0 with it, and 420 itself is still accepted.
        QTest::addColumn<int>("band");
        QTest::newRow("0 passes") << 0.0 << true << 0;
        QTest::newRow("0.4, below the first row") << 0.4 << true << 0;
        QTest::newRow("0.415") << 0.415 << true << 0;
        QTest::newRow("0.55") << 0.55 << true << 1;
        QTest::newRow("11") << 11.0 << true << 4;
        QTest::newRow("13.3") << 13.3 << true << 4;
        QTest::newRow("33") << 33.0 << true << 6;
        QTest::newRow("399.9") << 399.9 << true << 10;
        QTest::newRow("400") << 400.0 << true << 11;
        QTest::newRow("420") << 420.0 << true << 11;
        QTest::newRow("420.1") << 420.1 << false << 0;
        QTest::newRow("500") << 500.0 << false << 0;
        QTest::newRow("-1") << -1.0 << false << 0;
    }
    void bands()
    {
        QFETCH(double, kv);
        QFETCH(bool, accepted);
        QFETCH(int, band);
        const BandLookup b = lookUpVoltageBand(kv, Tables.SystemVoltageKV);
        QCOMPARE(b.accepted, accepted);
        // The band of a refused voltage is not compared; the 0 in those rows only fills the
        // column.
        if (accepted) {
            QCOMPARE(b.band, band);
            QVERIFY(b.message.isEmpty());
        } else {
            QCOMPARE(b.message, QStringLiteral("System Voltage should be positive upto 420kV only."));
        }
    }

    void limits_data()
    {
        QTest::addColumn<double>("kv");
        QTest::addColumn<double>("lower");
        QTest::addColumn<double>("upper");
        // Band 0 has a level of 30 MVA and the next row 35, which gives 0.7 × 30 = 21 as the lower
        // limit and 35 as the upper. The last band has no next row, so 400 kV takes its own 40000
        // as the upper limit and 0.7 × 40000 = 28000 as the lower.
        QTest::newRow("0.4 kV: the first band") << 0.4 << 21.0 << 35.0;
        QTest::newRow("11 kV") << 11.0 << 350.0 << 500.0;
        QTest::newRow("33 kV") << 33.0 << 700.0 << 3000.0;
        QTest::newRow("220 kV") << 220.0 << 14000.0 << 40000.0;
        QTest::newRow("400 kV: its own level") << 400.0 << 28000.0 << 40000.0;
    }
    void limits()
    {
        QFETCH(double, kv);
        QFETCH(double, lower);
        QFETCH(double, upper);
        const FaultLevelLimits l = faultLevelLimits(bandOf(kv), Tables.SystemFaultMVA);
        QCOMPARE(l.lower, lower);
        QCOMPARE(l.upper, upper);
    }

    void checks_data()
    {
        QTest::addColumn<ShortCircuitValues>("v");
        // Index of the box that fails, or -1 when the inputs pass.
        QTest::addColumn<int>("box");
        QTest::addColumn<bool>("empties");
        QTest::addColumn<bool>("warning");
        QTest::addColumn<QString>("message");
        const QString range = QStringLiteral("Rated kVA of transformer should lie between 5 and 200000 only.");
        const QString pct =
            QStringLiteral("Percentage Voltage Impedance of transformer should lie between 3 and 15 only.");
        const QString match = QStringLiteral(
            "Difference between System Voltage And Rated Voltage of Transformer\r\nwinding is very high. Their "
            "difference should be limited to ±20% only.");
        QTest::newRow("defaults") << values(11, 500, 11, 100, 5) << -1 << true << false << QString();
        QTest::newRow("33 kV with 500 MVA")
            << values(33, 500, 33, 100, 5) << int(BoxFaultMVA) << true << true
            << QStringLiteral("Short Circuit MVA capacity at this System Voltage should\r\nbe between 700 and 3000 MVA.");
        // The lower limit is itself refused, while the upper one passes: 500 MVA at 11 kV is
        // accepted in the defaults row.
        QTest::newRow("350 MVA at 11 kV") << values(11, 350, 11, 100, 5) << int(BoxFaultMVA) << true << true
                                          << QStringLiteral("Short Circuit MVA capacity at this System Voltage "
                                                            "should\r\nbe between 350 and 500 MVA.");
        QTest::newRow("400 kV with 40000 MVA") << values(400, 40000, 400, 100000, 12.5) << -1 << true << false
                                               << QString();
        // A winding of 0 is also more than 20 % away from 11 kV, so this message shows that the
        // range is checked before the match.
        QTest::newRow("winding 0") << values(11, 500, 0, 100, 5) << int(BoxWindingKV) << true << false
                                   << QStringLiteral("Rated Voltage of Transformer should be positive upto 420kV only.");
        QTest::newRow("4.99 kVA") << values(11, 500, 11, 4.99, 5) << int(BoxRatedKVA) << true << false << range;
        QTest::newRow("200000 kVA") << values(11, 500, 11, 200000, 5) << -1 << true << false << QString();
        QTest::newRow("200001 kVA") << values(11, 500, 11, 200001, 5) << int(BoxRatedKVA) << true << false << range;
        QTest::newRow("15 %") << values(11, 500, 11, 100, 15) << -1 << true << false << QString();
        QTest::newRow("15.01 %") << values(11, 500, 11, 100, 15.01) << int(BoxImpedancePct) << true << false << pct;
        QTest::newRow("2.99 %") << values(11, 500, 11, 100, 2.99) << int(BoxImpedancePct) << true << false << pct;
        // The 20 % is taken of the system voltage: of 11 kV it is 2.2, so a winding of 13.2 just
        // passes and 13.3 fails. Taken of the winding, 13.3 would allow 2.66 and pass.
        QTest::newRow("13.2 kV winding") << values(11, 500, 13.2, 100, 5) << -1 << true << false << QString();
        QTest::newRow("13.3 kV winding") << values(11, 500, 13.3, 100, 5) << int(BoxWindingKV) << false << true
                                         << match;
        // 25 MVA lies within the 21 to 35 of band 0, so the fault level passes and the match is
        // what fails: 20 % of 0 kV allows no difference at all.
        QTest::newRow("system 0") << values(0, 25, 11, 100, 5) << int(BoxWindingKV) << false << true << match;
    }
    void checks()
    {
        QFETCH(ShortCircuitValues, v);
        QFETCH(int, box);
        QFETCH(bool, empties);
        QFETCH(bool, warning);
        QFETCH(QString, message);
        const ShortCircuitCheck c = checkShortCircuitInputs(v, bandOf(v[BoxSystemKV]), Tables.SystemFaultMVA);
        QCOMPARE(c.failedBox, box);
        QCOMPARE(c.message, message);
        if (box >= 0) {
            QCOMPARE(c.emptiesBox, empties);
            QCOMPARE(c.warning, warning);
        }
    }

    void currents_data()
    {
        QTest::addColumn<ShortCircuitValues>("v");
        QTest::addColumn<QString>("rated");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<double>("zt");
        QTest::addColumn<double>("zs");
        // Worked through: 100 kVA / (√3 × 11 kV) = 5.2 A. The transformer has 0.05 × 11² × 1000 /
        // 100 = 60.5 ohms and the system 11² / 500 = 0.242, so the fault current is 11 kV / (√3 ×
        // 60.742) = 0.1046 kA, written without the leading zero.
        QTest::newRow("defaults") << values(11, 500, 11, 100, 5) << "5.2"
                                  << ".10" << 60.5 << 0.242;
        QTest::newRow("test values") << values(11, 500, 11, 5000, 7.15) << "262.4"
                                     << "3.22" << 1.7303 << 0.242;
    }
    void currents()
    {
        QFETCH(ShortCircuitValues, v);
        QFETCH(QString, rated);
        QFETCH(QString, fault);
        QFETCH(double, zt);
        QFETCH(double, zs);
        const ShortCircuitResult r = computeShortCircuit(v);
        QCOMPARE(ratedCurrentText(r.ratedCurrentA), rated);
        QCOMPARE(faultCurrentText(r.faultCurrentKA), fault);
        QVERIFY(qAbs(r.transformerOhms - zt) < 5e-5);
        QVERIFY(qAbs(r.systemOhms - zs) < 5e-5);
    }

    void defaultCurrentInFull()
    {
        // The text ".10" hides what follows the second decimal, so the number itself is checked
        // here to four.
        QVERIFY(qAbs(computeShortCircuit(values(11, 500, 11, 100, 5)).faultCurrentKA - 0.1046) < 5e-5);
    }
};

QTEST_GUILESS_MAIN(TestShortCircuit)
#include "tst_shortcircuit.moc"
