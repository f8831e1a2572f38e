/*
 * Checks voltage regulation and losses of an overhead line of up to ten parallel paths, solved
 * from a known sending end or a known receiving end. Find_RXZP gives the line constants and shares
 * the load; a solver then fills one slot for each path and a combined row in slot PathCount, whose
 * resistance and reactance EquivalentValues works back from the summed losses. calculateRegulation
 * takes input, conductor table and earlier result blocks and reports a result or a failure, and
 * runRegulation applies it to the program state, writing only on success. checkRegulationInputs is
 * tested by itself, from box texts to values.
 */
#include "caldrimont/analyses/formfactor.h"
#include "caldrimont/analyses/inputscheck.h"
#include "caldrimont/analyses/regdrop.h"
#include "caldrimont/analyses/regulationinputs.h"
#include "caldrimont/conductors/conductordata.h"
#include "tests/support/caldrimontstate.h"

#include <QtTest>
#include <cmath>
#include <complex>
#include <memory>

using namespace caldrimont;

namespace {

// The window's Default Values case: 11 kV, 5000 kW at 0.86, load factor 0.6,
// 6 km at 700 mm and 40 °C, conductor code 13 on every path.
RegulationInput defaultCase(int paths)
{
    RegulationInput in;
    // In kV on the way in. The solvers hand the voltage back in volts, 11000, so a result must not
    // be fed in again as it stands.
    in.SystemVoltage = 11;
    in.LoadKW = 5000;
    in.PowerFactor = 0.86;
    in.LoadFactor = 0.6;
    // Comes to 1.17 for the load factor of 0.6.
    in.LoadFormFactor = FormFactor(in.LoadFactor);
    in.LineLength = 6;
    in.CondTemperature = 40;
    in.MeanSpacing = 700;
    in.Pi = CommonTables.Pi;
    in.PathCount = qint16(paths);
    // Fills the slots beyond the path count too, so a test can see the 13 of the slot after the
    // last path give way to the code of the combined row.
    for (int i = 0; i < PathSlots; ++i)
        in.PathCondCodes[i] = 13;
    return in;
}

// Every field either solver writes, slots 0..n.
QList<const PathDoubles *> pathFields(const PathResultsData &p)
{
    // allFinite() looks at the fields listed here, so a field a solver begins to write has to be
    // added to be covered.
    return {&p.PathLoadShare,          &p.PathReceivingVoltage, &p.PathRegulation,      &p.PathSendingPF,
            &p.PathLossesMax,          &p.PathLossesRms,        &p.PathEnergyLoss,      &p.PathCapacitance,
            &p.PathReactance,          &p.PathResistance,       &p.PathEfficiency,      &p.PathSurgeImpedance,
            &p.PathVoltageDrop,        &p.PathDisruptiveVoltage, &p.PathSendingVoltage, &p.PathSendingCurrent,
            &p.PathReceivingCapCurrent, &p.PathMidCapCurrent,   &p.PathSendingCapCurrent, &p.PathCurrent,
            &p.PathCapReactance};
}

bool allFinite(const RegulationResult &r)
{
    // Goes through whole arrays and not just the slots of the case. Slots a run does not write
    // come from the earlier blocks, which are empty in the tests that call this, so they count as
    // finite zeros.
    for (const PathDoubles *f : pathFields(r.Paths))
        for (double v : *f)
            if (!std::isfinite(v))
                return false;
    const double scalars[] = {r.Paths.EquivalentImpedance,    r.Paths.EquivalentCurrent,
                              r.Paths.TotalLosses,            r.Equivalent.LossesRms,
                              r.Equivalent.ResistancePerPhase, r.Equivalent.ReactancePerPhase,
                              r.ReceivingVoltage,             r.SystemVoltage,
                              r.LoadFormFactor};
    for (double v : scalars)
        if (!std::isfinite(v))
            return false;
    return true;
}

// Serves to show that a block is exactly as it was: the bytes cover each field and slot at once,
// and no tolerance applies as it would with QCOMPARE on doubles.
QByteArray bytesOf(const PathResultsData &p) { return QByteArray(reinterpret_cast<const char *>(&p), sizeof p); }

// The result-block fields by the names of the reference table.
const PathDoubles &pathField(const PathResultsData &p, const QString &field)
{
    // The pointers lead into p, so the returned reference is good only as long as p is. The field
    // must be one of these names, because value() gives a null pointer for a key it does not hold.
    const QHash<QString, const PathDoubles *> fields = {
        {QStringLiteral("share"), &p.PathLoadShare},        {QStringLiteral("receiving"), &p.PathReceivingVoltage},
        {QStringLiteral("regulation"), &p.PathRegulation},  {QStringLiteral("spf"), &p.PathSendingPF},
        {QStringLiteral("losses"), &p.PathLossesMax},       {QStringLiteral("rms"), &p.PathLossesRms},
        {QStringLiteral("efficiency"), &p.PathEfficiency},  {QStringLiteral("current"), &p.PathCurrent},
        {QStringLiteral("drop"), &p.PathVoltageDrop},       {QStringLiteral("surge"), &p.PathSurgeImpedance},
        {QStringLiteral("disruptive"), &p.PathDisruptiveVoltage},
        {QStringLiteral("resistance"), &p.PathResistance},  {QStringLiteral("reactance"), &p.PathReactance},
        {QStringLiteral("sending"), &p.PathSendingVoltage}, {QStringLiteral("sendingCurrent"), &p.PathSendingCurrent},
        {QStringLiteral("icr"), &p.PathReceivingCapCurrent}, {QStringLiteral("icm"), &p.PathMidCapCurrent},
        {QStringLiteral("ics"), &p.PathSendingCapCurrent}};
    return *fields.value(field);
}

}  // namespace

class TestRegDrop : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<suite::test::CaldrimontState> state;
    CondTableData table;  // the default ACSR set, changed by a case

    // A run that must succeed, from result blocks as they stood (empty unless given).
    RegulationResult solved(RegulationCase which, const RegulationInput &in, const PathResultsData &before = {})
    {
        const RegulationOutcome outcome = calculateRegulation(which, in, table, before);
        // qFail records the failure but does not leave the test, so the caller goes on with
        // whatever result is returned.
        if (outcome.failure)
            QTest::qFail(qPrintable(outcome.failure->lines.join(QLatin1Char(' '))), __FILE__, __LINE__);
        return outcome.result;
    }

private slots:
    void init()
    {
        state = std::make_unique<suite::test::CaldrimontState>();
        table = CondTable;
    }
    void cleanup() { state.reset(); }

    void equalPathsShareEqually_data()
    {
        QTest::addColumn<int>("paths");
        QTest::newRow("two") << 2;
        QTest::newRow("five") << 5;
        QTest::newRow("ten") << 10;
    }
    void equalPathsShareEqually()
    {
        QFETCH(int, paths);
        const LineConstants k = Find_RXZP(defaultCase(paths), table);
        for (int i = 0; i < paths; ++i)
            QCOMPARE(k.PathLoadShare[i], 5000.0 / paths);
        // Ten equal paths carry 500 kW each and have a tenth of one path's impedance, while their
        // capacitances add up. The total stands in slot paths, just after the last path.
        QCOMPARE(k.EquivalentImpedance, k.PathImpedance[0] / paths);
        QCOMPARE(k.PathCapacitance[paths], k.PathCapacitance[0] * paths);
    }

    void loadDividesInverseToImpedance()
    {
        RegulationInput in = defaultCase(2);
        in.PathCondCodes[0] = 5;   // RABBIT, the higher impedance
        in.PathCondCodes[1] = 20;  // ELK
        const LineConstants k = Find_RXZP(in, table);
        const auto &z = k.PathImpedance;
        QVERIFY(k.PathLoadShare[1] > k.PathLoadShare[0]);
        // Load times impedance is the same for both paths, so the path with the smaller impedance
        // takes the larger share.
        QCOMPARE(k.PathLoadShare[0] * z[0], k.PathLoadShare[1] * z[1]);
        QCOMPARE(k.PathLoadShare[0] + k.PathLoadShare[1], 5000.0);
        // The magnitudes are combined as plain numbers; the different angles of the two impedances
        // do not enter.
        QCOMPARE(k.EquivalentImpedance, 1.0 / (1.0 / z[0] + 1.0 / z[1]));
    }

    void resistanceAtTemperature_data()
    {
        QTest::addColumn<double>("temperature");
        QTest::addColumn<double>("factor");  // of LineLength × R20
        // The factor is (t + 241.5) / 261.5: 0 at -241.5, 1 at 20 and 523 / 261.5 = 2 at 281.5.
        QTest::newRow("-241.5 gives none") << -241.5 << 0.0;
        QTest::newRow("20 gives R20") << 20.0 << 1.0;
        QTest::newRow("281.5 doubles") << 281.5 << 2.0;
    }
    void resistanceAtTemperature()
    {
        QFETCH(double, temperature);
        QFETCH(double, factor);
        RegulationInput in = defaultCase(1);
        in.CondTemperature = temperature;
        const LineConstants k = Find_RXZP(in, table);
        // Code 13 is slot 12, since codes count from 1. For the factor 0 the resistance has to be
        // exactly 0, because the fuzzy comparison of QCOMPARE has no room around zero. The
        // reactance below does not depend on the temperature.
        QCOMPARE(k.PathRT[0], factor * 6 * table.R20[12]);
        QCOMPARE(k.PathXL[0], 6 * table.X50[12]);
    }

    // The receiving voltage of the sending-end solver satisfies the phasor
    // relation Vs = Vr + I Z with I = (P - jQ) / Vr for every row.
    void sendingEndSolvesThePhasorRelation_data()
    {
        QTest::addColumn<int>("paths");
        QTest::addColumn<double>("pf");
        QTest::newRow("one path lagging") << 1 << 0.86;
        QTest::newRow("three paths") << 3 << 0.86;
        QTest::newRow("unity") << 2 << 1.0;
        // The sign of the power factor goes over to the reactive power: Q = 0.6 / -0.8 × P = -0.75
        // P, a leading load.
        QTest::newRow("leading sign") << 1 << -0.8;
    }
    void sendingEndSolvesThePhasorRelation()
    {
        QFETCH(int, paths);
        QFETCH(double, pf);
        RegulationInput in = defaultCase(paths);
        in.PowerFactor = pf;
        const RegulationResult r = solved(RegulationCase::SendingEndKnown, in);
        QVERIFY(allFinite(r));
        QCOMPARE(r.SystemVoltage, 11000.0);  // left in volts
        const PathResultsData &paths_ = r.Paths;
        const double vs = 11000.0 / std::sqrt(3.0);
        // Runs up to and including c = paths, the combined row, which has to satisfy the relation
        // with its own worked-back resistance and reactance.
        for (int c = 0; c <= paths; ++c) {
            // The relation is per phase: line voltage over √3, and a third of the load, in watts.
            // Q is P tan φ, which is 0.5934 P at a power factor of 0.86.
            const double vr = paths_.PathReceivingVoltage[c] / std::sqrt(3.0);
            const double p = paths_.PathLoadShare[c] / 3 * 1000;
            const double q = std::sqrt(1 - pf * pf) / pf * p;
            const std::complex<double> z(paths_.PathResistance[c], paths_.PathReactance[c]);
            const std::complex<double> sending = vr + std::complex<double>(p, -q) / vr * z;
            QVERIFY2(std::abs(std::abs(sending) - vs) < 1e-6 * vs, qPrintable(QString::number(c)));
            QCOMPARE(vr < vs, pf > 0);  // a leading load raises the receiving end
            // The regulation is taken on the sending voltage and not on the receiving one. In the
            // reference case below the first path has (11000 - 10408.35) × 100 / 11000 = 5.379.
            QCOMPARE(paths_.PathRegulation[c], (vs - vr) * 100 / vs);
            QCOMPARE(paths_.PathLossesMax[c], 3 * paths_.PathCurrent[c] * paths_.PathCurrent[c] * z.real() / 1000);
        }
        // The slot after the last path gets conductor code 10 for the combined row, whatever codes
        // the paths have.
        QCOMPARE(r.PathCondCodes[paths], qint16(10));
        QCOMPARE(paths_.PathLoadShare[paths], 5000.0);
    }

    // One path: the combined row is the same line with its resistance worked
    // back from the losses through EquivalentCurrent (1.732, the typed
    // voltage), so it differs from the path's own figures.
    void singlePathCombinedRow()
    {
        const RegulationInput in = defaultCase(1);
        const double z = Find_RXZP(in, table).PathImpedance[0];
        const RegulationResult r = solved(RegulationCase::SendingEndKnown, in);
        const auto &p = r.Paths;
        QCOMPARE(p.EquivalentImpedance, z);
        QCOMPARE(p.TotalLosses, p.PathLossesMax[0]);
        // This gives 305.162 A. With √3 in place of 1.732 it would be 305.153 A, a difference
        // QCOMPARE does not accept, so the rounded constant has to be kept.
        const double current = 5000.0 * 1000 / (11000 * 1.732 * 0.86);
        QCOMPARE(p.EquivalentCurrent, current);
        QCOMPARE(p.PathResistance[1], p.PathLossesMax[0] * 1000 / (3 * current * current));
        // The reactance is what remains of the impedance after the worked-back resistance, X² = Z²
        // - R². A higher resistance therefore means a lower reactance in the combined row.
        QCOMPARE(p.PathReactance[1], std::sqrt(z * z - p.PathResistance[1] * p.PathResistance[1]));
        // The path's own current is above the equivalent one (the receiving
        // end is below the typed voltage), so the worked-back resistance is higher.
        QVERIFY(p.PathCurrent[0] > current);
        QVERIFY(p.PathResistance[1] > p.PathResistance[0]);
        // The losses are 3 I² R in both rows, so the two resistances stand in the ratio of the
        // squared currents.
        QVERIFY(std::abs(p.PathResistance[1] - p.PathResistance[0] * std::pow(p.PathCurrent[0] / current, 2)) <
                1e-9 * p.PathResistance[1]);
        QCOMPARE(p.PathLoadShare[1], 5000.0);
        QVERIFY(p.PathReceivingVoltage[1] != p.PathReceivingVoltage[0]);
    }

    // Two paths of codes 13 and 7 with the Default Values case, both solvers,
    // against figures worked out separately from the same formulas.
    void referenceFigures_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QList<double>>("expected");  // slots 0, 1 and the combined row
        const int sm = int(RegulationCase::SendingEndKnown), rm = int(RegulationCase::ReceivingEndKnown);
        using L = QList<double>;
        // The path impedances are 1.860 and 3.207 ohm, so the first path takes 5000 × 3.207 /
        // 5.067 = 3164.6 kW and the second the remaining 1835.4.
        QTest::newRow("sm share") << sm << "share" << L{3164.57822015, 1835.42177985, 5000};
        QTest::newRow("sm receiving") << sm << "receiving" << L{10408.3525304, 10343.521036, 10358.3383874};
        QTest::newRow("sm regulation") << sm << "regulation" << L{5.37861336008, 5.96799058157, 5.83328738768};
        QTest::newRow("sm sending pf") << sm << "spf" << L{0.846002982695, 0.855997656551, 0.852363960398};
        // The combined figure is not the sum of the paths, which is 232.86. It is worked out again
        // from the current and resistance of its own row: 3 × 324.057² × 0.8335 / 1000 = 262.59.
        // The sum is kept in TotalLosses.
        QTest::newRow("sm losses") << sm << "losses" << L{125.45262448, 107.405927698, 262.586197863};
        QTest::newRow("sm rms losses") << sm << "rms" << L{61.8235551541, 52.9300707935, 129.403528652};
        // Load over load plus losses, so the combined row follows from its own losses: 5000 /
        // 5262.59 = 95.01 %.
        QTest::newRow("sm efficiency") << sm << "efficiency" << L{96.1868860687, 94.4716699643, 95.0103202496};
        QTest::newRow("sm current") << sm << "current" << L{204.114925516, 119.126504968, 324.056570276};
        QTest::newRow("sm drop") << sm << "drop" << L{657.597955834, 661.719672029, 660.773098119};
        QTest::newRow("sm surge") << sm << "surge" << L{252.746629253, 300.031639433, 133.699172294};
        QTest::newRow("sm disruptive") << sm << "disruptive" << L{72210.1271166, 49342.4035762, 56242.1903997};
        // The combined value comes from the summed path losses and EquivalentCurrent: 232858.6 /
        // (3 × 305.162²) = 0.8335. The reactance below follows as sqrt(1.17726² - 0.8335²) =
        // 0.8314.
        QTest::newRow("sm resistance") << sm << "resistance" << L{1.00371166348, 2.52284282983, 0.833506474409};
        QTest::newRow("sm reactance") << sm << "reactance" << L{1.566, 1.98, 0.831383505447};
        // These voltages are in kV, while the receiving voltages of the other solver above are in
        // volts.
        QTest::newRow("rm sending") << rm << "sending" << L{11.5592395014, 11.6170233403, 11.5854583014};
        QTest::newRow("rm sending current") << rm << "sendingCurrent" << L{193.053267368, 111.943391816, 304.996311821};
        QTest::newRow("rm sending pf") << rm << "spf" << L{0.84779263611, 0.856993015134, 0.850793820057};
        // Again on the sending voltage: (11.5592 - 11) × 100 / 11.5592 = 4.838.
        QTest::newRow("rm regulation") << rm << "regulation" << L{4.83803022956, 5.31137213265, 5.05338922423};
        QTest::newRow("rm losses") << rm << "losses" << L{112.272716462, 94.9067662276, 207.062135206};
        QTest::newRow("rm efficiency") << rm << "efficiency" << L{96.5737618636, 95.0833879331, 96.023436444};
        QTest::newRow("rm current") << rm << "current" << L{193.136372862, 112.017046371, 305.153419233};
        QTest::newRow("rm drop") << rm << "drop" << L{359.167515388, 359.126821218, 359.152441473};
        // The paths have the same voltage at the receiving end, so the combined current is the
        // plain sum, 0.02595 + 0.02328 = 0.04923. Further along the line the voltages differ from
        // path to path, and the next two rows miss the sum slightly.
        QTest::newRow("rm receiving capacitor") << rm << "icr" << L{0.0259478983144, 0.0232815694995, 0.0492294678139};
        QTest::newRow("rm mid capacitor") << rm << "icm" << L{0.106422889382, 0.0957382604532, 0.202150870776};
        QTest::newRow("rm sending capacitor") << rm << "ics" << L{0.0272670882885, 0.0245875032978, 0.0518496315052};
        QTest::newRow("rm resistance") << rm << "resistance" << L{1.00371166348, 2.52284282983, 0.741589426591};
        QTest::newRow("rm reactance") << rm << "reactance" << L{1.566, 1.98, 0.914317613513};
    }
    void referenceFigures()
    {
        QFETCH(int, which);
        QFETCH(QString, field);
        QFETCH(QList<double>, expected);
        RegulationInput in = defaultCase(2);
        // The first path keeps code 13 of defaultCase(). The figures in slots 0 and 1 depend on
        // this order.
        in.PathCondCodes[1] = 7;
        const RegulationResult r = solved(RegulationCase(which), in);
        const auto &p = r.Paths;
        const PathDoubles &actual = pathField(p, field);
        // The bound is relative, because the fields run from about 0.02 to 72210. The message
        // prints 15 digits, since a miss may show only after the tenth.
        for (int i = 0; i < 3; ++i)
            QVERIFY2(std::abs(actual[i] - expected[i]) <= 1e-10 * std::abs(expected[i]),
                     qPrintable(QStringLiteral("slot %1: %2").arg(i).arg(actual[i], 0, 'g', 15)));
        // 1 / (1 / 1.86005 + 1 / 3.20705) = 1.17726. It belongs to the line and not to the known
        // end, so both solvers have to give it.
        QVERIFY(std::abs(p.EquivalentImpedance - 1.17725595178) < 1e-10);
    }

    void combinedRowTakesRadiusOfCode10()
    {
        RegulationInput in = defaultCase(2);
        in.PathCondCodes[0] = 3;
        in.PathCondCodes[1] = 18;
        const RegulationResult r = solved(RegulationCase::SendingEndKnown, in);
        // Code 10 is slot 9. Neither path has it, so the combined figure cannot come out right by
        // taking the radius of a path.
        const double r10 = table.Radius[9];
        QCOMPARE(r.Paths.PathDisruptiveVoltage[2], r10 * 17.302 * std::log(700 / r10) * 100);
        const double r3 = table.Radius[2];
        // A path uses the same formula with its own radius. Code 13 with 9.77 gives 9.77 × 17.302
        // × ln(700 / 9.77) × 100 = 72210, the first disruptive voltage of the reference figures.
        QCOMPARE(r.Paths.PathDisruptiveVoltage[0], r3 * 17.302 * std::log(700 / r3) * 100);
    }

    void equivalentValuesSumThePaths()
    {
        RegulationInput in = defaultCase(3);
        // A different conductor on the second path makes the losses unequal, so three times one
        // path would not pass for the sum.
        in.PathCondCodes[1] = 16;
        const RegulationResult r = solved(RegulationCase::SendingEndKnown, in);
        const auto &p = r.Paths;
        QCOMPARE(p.TotalLosses, p.PathLossesMax[0] + p.PathLossesMax[1] + p.PathLossesMax[2]);
        QCOMPARE(r.Equivalent.LossesRms, p.PathLossesRms[0] + p.PathLossesRms[1] + p.PathLossesRms[2]);
        QCOMPARE(p.EquivalentCurrent, 5000.0 * 1000 / (11000 * 1.732 * 0.86));
        QCOMPARE(p.PathResistance[3], r.Equivalent.ResistancePerPhase);
        QCOMPARE(p.PathReactance[3], r.Equivalent.ReactancePerPhase);
        // Running it again repeats the same sums.
        EquivalentInput again;
        again.PathCount = 3;
        again.PathLossesMax = p.PathLossesMax;
        again.PathLossesRms = p.PathLossesRms;
        // Already in volts, as the solver left it, while the load below stays in kW. With the
        // typed 11 the current would come out a thousand times too large.
        again.SystemVoltage = r.SystemVoltage;
        again.LoadKW = in.LoadKW;
        again.PowerFactor = in.PowerFactor;
        again.EquivalentImpedance = p.EquivalentImpedance;
        const EquivalentResult e = EquivalentValues(again);
        QCOMPARE(e.TotalLosses, p.TotalLosses);
        QCOMPARE(e.LossesRms, r.Equivalent.LossesRms);
        QCOMPARE(e.EquivalentCurrent, p.EquivalentCurrent);
        QCOMPARE(e.ResistancePerPhase, p.PathResistance[3]);
        QCOMPARE(e.ReactancePerPhase, p.PathReactance[3]);
    }

    void receivingEndKeepsTheTypedVoltage_data()
    {
        QTest::addColumn<int>("paths");
        QTest::addColumn<double>("temperature");
        QTest::addColumn<double>("pf");
        QTest::newRow("one path") << 1 << 40.0 << 0.86;
        QTest::newRow("four paths") << 4 << 40.0 << 0.86;
        // Below -241.5 °C the resistance factor turns negative: (-250 + 241.5) / 261.5 = -0.0325.
        // The solver still has to give finite results that agree with each other.
        QTest::newRow("-250 degrees") << 2 << -250.0 << 0.86;
        QTest::newRow("leading") << 1 << 40.0 << -0.9;
        QTest::newRow("unity") << 3 << 120.0 << 1.0;
    }
    void receivingEndKeepsTheTypedVoltage()
    {
        QFETCH(int, paths);
        QFETCH(double, temperature);
        QFETCH(double, pf);
        RegulationInput in = defaultCase(paths);
        in.CondTemperature = temperature;
        in.PowerFactor = pf;
        const RegulationResult r = solved(RegulationCase::ReceivingEndKnown, in);
        QVERIFY(allFinite(r));
        QCOMPARE(r.SystemVoltage, 11000.0);
        // The typed voltage comes back in two units: in volts in SystemVoltage, as from the other
        // solver, and in kV in ReceivingVoltage.
        QCOMPARE(r.ReceivingVoltage, 11.0);
        for (int f = 0; f <= paths; ++f) {
            const double sending = r.Paths.PathSendingVoltage[f];
            // The sign has to follow the voltages: with a leading load the sending end can lie
            // below 11 kV, and the regulation is then not positive.
            QCOMPARE(r.Paths.PathRegulation[f] > 0, sending > 11.0);
            QCOMPARE(r.Paths.PathRegulation[f], (sending - 11.0) * 100 / sending);
            // 8760 is the number of hours in a year, which turns the rms losses in kW into kWh.
            QCOMPARE(r.Paths.PathEnergyLoss[f], r.Paths.PathLossesRms[f] * 8760);
        }
        QCOMPARE(r.PathCondCodes[paths], qint16(10));
        QCOMPARE(r.LoadFormFactor, 1.17);
    }

    // A lagging load on a plain line: the sending end is higher, the line
    // efficiency below 100 %, and the sending current differs from the load
    // current by the charging current of the capacitors.
    void receivingEndPhysicalSense()
    {
        const RegulationResult r = solved(RegulationCase::ReceivingEndKnown, defaultCase(1));
        const auto &p = r.Paths;
        QVERIFY(p.PathSendingVoltage[0] > 11.0);
        QVERIFY(p.PathEfficiency[0] > 90 && p.PathEfficiency[0] < 100);
        QVERIFY(p.PathLossesMax[0] > 0);
        // The path current uses the full √3 and gives 305.153 A, unlike EquivalentCurrent with its
        // 1.732 and 305.162 A.
        QCOMPARE(p.PathCurrent[0], 5000.0 / (std::sqrt(3.0) * 11000 * 0.86 / 1000));
        const double vph = 11000 / std::sqrt(3.0);
        const double xe = 6e6 / (CommonTables.Pi * 100 * p.PathCapacitance[0]);
        QCOMPARE(p.PathReceivingCapCurrent[0], vph / xe);
        // The charging current is small beside the load. In the reference figures the first path
        // has 193.05 A at the sending end against a load current of 193.14 A.
        QVERIFY(std::abs(p.PathSendingCurrent[0] - p.PathCurrent[0]) < 0.05 * p.PathCurrent[0]);
        // Load factor times form factor, squared: 0.702² = 0.4928. The first path of the sending
        // end reference figures has 125.45 × 0.4928 = 61.82 kW.
        QCOMPARE(p.PathLossesRms[0], std::pow(0.6 * 1.17, 2) * p.PathLossesMax[0]);
    }

    // Each failing case: the message, and no result.
    void failuresAreReported_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<double>("length");
        QTest::addColumn<double>("pf");
        QTest::addColumn<double>("spacing");
        QTest::addColumn<int>("number");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<bool>("critical");
        QTest::addColumn<bool>("bareConductor");  // code 13 without resistance and reactance
        const int sm = int(RegulationCase::SendingEndKnown), rm = int(RegulationCase::ReceivingEndKnown);
        // Code 13 at 40 °C has about 335 ohm over 2000 km. From 6351 V a phase such a line can
        // deliver at most V² / 4R, about 30 kW, while the load asks for 1667 kW a phase, so no
        // receiving voltage satisfies the relation.
        QTest::newRow("sending end overload") << sm << 2000.0 << 0.86 << 700.0 << 5 << seriousCalculationLines() << true << false;
        // The load current divides by the power factor, so 0 leaves it without a value.
        QTest::newRow("sending end pf 0") << sm << 6.0 << 0.0 << 700.0 << 11 << seriousErrorLines() << false << false;
        QTest::newRow("receiving end pf 0") << rm << 6.0 << 0.0 << 700.0 << 11 << seriousErrorLines() << false << false;
        // Code 13 has a radius of 9.77. A spacing of 9 makes the logarithm of spacing over radius
        // negative, and the equal spacing of the next row makes it 0. Both have to end as a
        // failure and not as a figure.
        QTest::newRow("receiving end spacing inside radius")
            << rm << 6.0 << 0.86 << 9.0 << 5 << seriousCalculationLines() << true << false;
        QTest::newRow("sending end spacing equal radius")
            << sm << 6.0 << 0.86 << 9.77 << 5 << seriousCalculationLines() << true << false;
        // Resistance and reactance are both 0, so the path has no impedance whose inverse could
        // share the load.
        QTest::newRow("receiving end conductor without impedance")
            << rm << 6.0 << 0.86 << 700.0 << 11 << seriousErrorLines() << false << true;
    }
    void failuresAreReported()
    {
        QFETCH(int, which);
        QFETCH(double, length);
        QFETCH(double, pf);
        QFETCH(double, spacing);
        QFETCH(int, number);
        QFETCH(QStringList, lines);
        QFETCH(bool, critical);
        QFETCH(bool, bareConductor);
        // An earlier good case in the result blocks.
        const RegulationResult good = solved(RegulationCase::SendingEndKnown, defaultCase(2));

        RegulationInput in = defaultCase(1);
        in.LineLength = length;
        in.PowerFactor = pf;
        in.MeanSpacing = spacing;
        if (bareConductor) {
            // Slot 12 is code 13, the one conductor of this case. The change has to come after the
            // good run above, which needs the conductor as it was.
            table.R20[12] = 0;
            table.X50[12] = 0;
        }
        const RegulationOutcome outcome = calculateRegulation(RegulationCase(which), in, table, good.Paths);
        const auto &failure = outcome.failure;
        // QVERIFY leaves the test if there is no failure, so the lines below can read through it.
        QVERIFY(failure);
        QCOMPARE(failure->number, number);
        QCOMPARE(failure->lines, lines);
        QCOMPARE(failure->critical, critical);
        // A failure numbered 5 brings the serious error lines as a second message. One numbered 11
        // shows those lines at once and has nothing to follow.
        QCOMPARE(failure->followUpLines, number == 5 ? seriousErrorLines() : QStringList());
    }

    void inadequateCapacityFromEquivalentValues()
    {
        // A path that passes the biquadratic but whose losses, worked back
        // at the typed voltage, give a resistance above the equivalent impedance.
        RegulationInput line = defaultCase(1);
        line.LineLength = 60;
        line.LoadKW = 10000;
        EquivalentInput in;
        in.PathCount = 1;
        // 18.6 ohm, ten times the impedance of the 6 km line.
        in.EquivalentImpedance = Find_RXZP(line, table).EquivalentImpedance;
        in.SystemVoltage = 11000;
        in.LoadKW = line.LoadKW;
        in.PowerFactor = line.PowerFactor;
        // With 10000 kW the equivalent current is 610.3 A, and losses of 1.0e6 kW give 1e9 / (3 ×
        // 610.3²), about 895 ohm. Against an impedance of 18.6 ohm the reactance would be the root
        // of a negative number.
        in.PathLossesMax[0] = 1.0e6;  // far more than the line could lose
        in.PathLossesRms[0] = 1.0;
        QVERIFY_THROWS_EXCEPTION(EquivalentValuesError, EquivalentValues(in));
        // The macro above checks just the type of the exception. The second call gets hold of the
        // object, to see what is reported from it.
        try {
            EquivalentValues(in);
        } catch (const EquivalentValuesError &e) {
            const RegulationFailure f = regulationFailure(e, true);
            // Has the number of a serious calculation error, but its own lines and no second
            // message.
            QCOMPARE(f.number, 5);
            QCOMPARE(f.lines, inadequateCapacityLines());
            QVERIFY(f.critical);
            QVERIFY(f.followUpLines.isEmpty());
        }
    }

    void messagesAsWritten()
    {
        QCOMPARE(seriousCalculationLines().first(), QStringLiteral("Serious calculation error noted. You may reset all"));
        // The line count is checked beside a single line, so an added or dropped line is noticed
        // even where the wording is not compared.
        QCOMPARE(seriousCalculationLines().size(), 3);
        QCOMPARE(inadequateCapacityLines().size(), 4);
        QCOMPARE(inadequateCapacityLines().last(), QStringLiteral("Voltage is known. QUITTING."));
    }

    void fewerPathsLeaveHigherSlots()
    {
        const RegulationResult four = solved(RegulationCase::SendingEndKnown, defaultCase(4));
        const double slot3 = four.Paths.PathCurrent[3];
        // The blocks of the four-path run go in as the earlier ones. A run writes the slots up to
        // its path count and hands the higher ones on as they were.
        const RegulationResult two = solved(RegulationCase::SendingEndKnown, defaultCase(2), four.Paths);
        QCOMPARE(two.Paths.PathCurrent[3], slot3);
        // Slot 2 was a path with 1250 kW in the first run and is the combined row in the second.
        QCOMPARE(two.Paths.PathLoadShare[2], 5000.0);
    }

    // The checks of Execute in their order, from the values of a case before:
    // the first failing box with its message, the values read up to it kept.
    void inputChecks_data()
    {
        QTest::addColumn<QStringList>("texts");  // count, voltage, load, pf, lf, length, spacing, temperature
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<bool>("sending");
        QTest::addColumn<int>("failedBox");   // -1: passed
        QTest::addColumn<int>("failedPath");
        QTest::addColumn<bool>("emptiesBox");
        QTest::addColumn<QString>("firstLine");
        QTest::addColumn<QList<double>>("after");  // count, voltage, load, pf, lf, length, spacing, temperature
        using L = QList<double>;
        const QStringList defaults{"2", "11", "5000", "0.86", "0.6", "6.0", "700", "40"};
        const QStringList codes{"13", "13"};
        // The index is the position in texts. The codes are not among them; they have a list of
        // their own.
        const auto with = [&defaults](int box, const QString &text) {
            QStringList t = defaults;
            t[box] = text;
            return t;
        };
        QTest::newRow("default values") << defaults << codes << true << -1 << -1 << false << QString()
                                        << L{2, 11, 5000, 0.86, 0.6, 6, 700, 40};
        // The count box is not emptied on a refusal, unlike the boxes further down, and the 11 is
        // kept as read.
        QTest::newRow("eleven paths") << with(0, "11") << codes << true << int(RegDropBox::PathCount) << -1 << false
                                      << QStringLiteral("No. of parallel paths must be a positive integer upto 10.")
                                      << L{11, 1, 1, 1, 1, 1, 1, 1};
        // 99999 is more than a 16-bit count can hold, 32767, so it is treated like a text that
        // does not read and the earlier 3 stands. Three codes are given because three paths are
        // then checked.
        QTest::newRow("count that does not fit keeps 3")
            << with(0, "99999") << QStringList{"13", "13", "13"} << true << -1 << -1 << false << QString()
            << L{3, 11, 5000, 0.86, 0.6, 6, 700, 40};
        QTest::newRow("voltage 100") << with(1, "100") << codes << true << int(RegDropBox::Voltage) << -1 << true
                                     << QStringLiteral("Voltage should be positive upto 99.")
                                     << L{2, 100, 1, 1, 1, 1, 1, 1};
        QTest::newRow("load 0") << with(2, "0") << codes << true << int(RegDropBox::Load) << -1 << true
                                << QStringLiteral("KiloWatt must be a positive value greater than 0.")
                                << L{2, 11, 0, 1, 1, 1, 1, 1};
        QTest::newRow("power factor 1.1") << with(3, "1.1") << codes << true << int(RegDropBox::PowerFactor) << -1
                                          << true << QStringLiteral("Power factor should lie between -1 and +1.")
                                          << L{2, 11, 5000, 1.1, 1, 1, 1, 1};
        QTest::newRow("load factor 1") << with(4, "1") << codes << true << int(RegDropBox::LoadFactor) << -1 << true
                                       << QStringLiteral("Load factor of the cable system should be")
                                       << L{2, 11, 5000, 0.86, 1, 1, 1, 1};
        // The codes come after the load factor and before the length, so length, spacing and
        // temperature still have the earlier 1. Paths are numbered from 0, which makes the second
        // code path 1.
        QTest::newRow("second code 21 sending") << defaults << QStringList{"13", "21"} << true
                                                << int(RegDropBox::Code) << 1 << true
                                                << QStringLiteral("Conductor codes from the list below be given")
                                                << L{2, 11, 5000, 0.86, 0.6, 1, 1, 1};
        // The opening line of the message differs by one letter between the solvers: codes for the
        // sending end, code for the receiving end.
        QTest::newRow("first code 0 receiving") << defaults << QStringList{"0", "13"} << false
                                                << int(RegDropBox::Code) << 0 << true
                                                << QStringLiteral("Conductor code from the list below be given")
                                                << L{2, 11, 5000, 0.86, 0.6, 1, 1, 1};
        QTest::newRow("length 2001") << with(5, "2001") << codes << true << int(RegDropBox::Length) << -1 << true
                                     << QStringLiteral("Length of overhead line must be positive upto 2000 km.")
                                     << L{2, 11, 5000, 0.86, 0.6, 2001, 1, 1};
        QTest::newRow("spacing 99") << with(6, "99") << codes << true << int(RegDropBox::Spacing) << -1 << true
                                    << QStringLiteral("Spacing between conductors must be between 100 and 12000 mm.")
                                    << L{2, 11, 5000, 0.86, 0.6, 6, 99, 1};
        QTest::newRow("temperature -242 sending")
            << with(7, "-242") << codes << true << int(RegDropBox::Temperature) << -1 << true
            << QStringLiteral("Temperature value should not be more than 120°C") << L{2, 11, 5000, 0.86, 0.6, 6, 700, -242};
        // Refused above for the sending end and accepted here: the lower limit is not applied to
        // the receiving end, while 121 is refused there in the next row.
        QTest::newRow("temperature -242 receiving") << with(7, "-242") << codes << false << -1 << -1 << false
                                                    << QString() << L{2, 11, 5000, 0.86, 0.6, 6, 700, -242};
        QTest::newRow("temperature 121 receiving")
            << with(7, "121") << codes << false << int(RegDropBox::Temperature) << -1 << true
            << QStringLiteral("Temperature value should not be more than 120°C") << L{2, 11, 5000, 0.86, 0.6, 6, 700, 121};
    }
    void inputChecks()
    {
        QFETCH(QStringList, texts);
        QFETCH(QStringList, codes);
        QFETCH(bool, sending);
        QFETCH(int, failedBox);
        QFETCH(int, failedPath);
        QFETCH(bool, emptiesBox);
        QFETCH(QString, firstLine);
        QFETCH(QList<double>, after);
        LineCaseData before;  // every value 1 and a count of 3
        // The earlier 3 and the ones below differ from the texts of the rows, so after shows which
        // fields were read and where the check stopped.
        before.PathCount = 3;
        before.SystemVoltage = before.LoadKW = before.PowerFactor = before.LoadFactor = 1;
        before.LineLength = before.MeanSpacing = before.CondTemperature = 1;
        RegulationTexts t;
        t.PathCount = texts[0];
        t.Voltage = texts[1];
        t.Load = texts[2];
        t.PowerFactor = texts[3];
        t.LoadFactor = texts[4];
        // Entries beyond the given codes stay as they were built, so a row has to bring a code for
        // each path that is to pass.
        for (int i = 0; i < codes.size(); ++i)
            t.Codes[std::size_t(i)] = codes[i];
        t.Length = texts[5];
        t.Spacing = texts[6];
        t.Temperature = texts[7];
        const RegulationCheck check = checkRegulationInputs(t, before, sending, table);
        QCOMPARE(check.passed, failedBox < 0);
        if (failedBox >= 0) {
            QCOMPARE(int(check.failedBox), failedBox);
            QCOMPARE(check.failedPath, failedPath);
            QCOMPARE(check.emptiesBox, emptiesBox);
            QCOMPARE(check.message.value(0), firstLine);
        }
        // The opening line was compared above, as it depends on the solver. The lines after it
        // come from the conductor table and are the same for both.
        if (failedBox == int(RegDropBox::Code))
            QCOMPARE(check.message.mid(1), conductorCodeMessage(table).mid(1));
        const LineCaseData &c = check.after;
        // The count is converted because a braced list of doubles does not take an integer
        // variable without a cast. The outer parentheses keep the commas together for the macro.
        QCOMPARE((QList<double>{double(c.PathCount), c.SystemVoltage, c.LoadKW, c.PowerFactor, c.LoadFactor,
                                c.LineLength, c.MeanSpacing, c.CondTemperature}),
                 after);
    }

    // The adapter: the calculation on the program state writes nothing of
    // it; a run writes what it worked out, and a failing run after it
    // leaves that as it stands.
    void runWritesTheProgramStateOnlyOnSuccess_data()
    {
        QTest::addColumn<int>("which");
        QTest::newRow("sending end") << int(RegulationCase::SendingEndKnown);
        QTest::newRow("receiving end") << int(RegulationCase::ReceivingEndKnown);
    }
    void runWritesTheProgramStateOnlyOnSuccess()
    {
        QFETCH(int, which);
        const RegulationInput in = defaultCase(2);
        // LoadFormFactor is not set with the others: it has to come out of the load factor and is
        // checked as 1.17 after the run.
        LineCase.SystemVoltage = in.SystemVoltage;
        LineCase.LoadKW = in.LoadKW;
        LineCase.PowerFactor = in.PowerFactor;
        LineCase.LoadFactor = in.LoadFactor;
        LineCase.LineLength = in.LineLength;
        LineCase.CondTemperature = in.CondTemperature;
        LineCase.MeanSpacing = in.MeanSpacing;
        LineCase.PathCount = in.PathCount;
        // Copies the whole array, so slot 2 holds 13 until the run puts the code of the combined
        // row there.
        LineCase.PathCondCodes = in.PathCondCodes;
        const QByteArray before = bytesOf(AnalysisResults.PathResults);
        const RegulationOutcome outcome =
            calculateRegulation(RegulationCase(which), currentRegulationInput(), CondTable, AnalysisResults.PathResults);
        QVERIFY(!outcome.failure);
        QCOMPARE(bytesOf(AnalysisResults.PathResults), before);
        QCOMPARE(LineCase.SystemVoltage, 11.0);
        QCOMPARE(LineCase.PathCondCodes[2], qint16(13));
        QCOMPARE(outcome.result.SystemVoltage, 11000.0);
        // An empty return means success; a failure is handed back and not thrown.
        QVERIFY(!runRegulation(RegulationCase(which)));
        // The adapter has to store exactly what the calculation returned for the same input, to
        // the last bit.
        QCOMPARE(bytesOf(AnalysisResults.PathResults), bytesOf(outcome.result.Paths));
        QCOMPARE(LineCase.PathCondCodes[2], qint16(10));
        QCOMPARE(LineCase.SystemVoltage, 11000.0);
        QCOMPARE(LineCase.LoadFormFactor, 1.17);
        QCOMPARE(AnalysisResults.EconomicResult.LossesRms, outcome.result.Equivalent.LossesRms);

        // A failing run (power factor 0) writes nothing.
        const PathResultsData good = AnalysisResults.PathResults;
        const double goodLosses = AnalysisResults.EconomicResult.LossesRms;
        // The good run left 11000 V here, so the voltage is set again in kV. That it is still 11
        // at the end shows that the failing run did not convert it.
        LineCase.SystemVoltage = 11;
        LineCase.PathCount = 1;
        LineCase.PowerFactor = 0;
        const auto failure = runRegulation(RegulationCase(which));
        QVERIFY(failure);
        QCOMPARE(failure->number, 11);
        QCOMPARE(bytesOf(AnalysisResults.PathResults), bytesOf(good));
        QCOMPARE(AnalysisResults.EconomicResult.LossesRms, goodLosses);
        QCOMPARE(LineCase.SystemVoltage, 11.0);
        QCOMPARE(LineCase.PathCount, qint16(1));
    }
};

// The solvers, the checks and the adapter run without a window, so a core application object is
// enough.
QTEST_GUILESS_MAIN(TestRegDrop)
#include "tst_regdrop.moc"
