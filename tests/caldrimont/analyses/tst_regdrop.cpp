#include "caldrimont/analyses/regdrop.h"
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
void defaultCase(int paths)
{
    LineCase.SystemVoltage = 11;
    LineCase.LoadKW = 5000;
    LineCase.PowerFactor = 0.86;
    LineCase.LoadFactor = 0.6;
    LineCase.LineLength = 6;
    LineCase.CondTemperature = 40;
    MeanSpacing = 700;
    LineCase.PathCount = qint16(paths);
    for (int i = 0; i < PathSlots; ++i)
        LineCase.PathCondCodes[i] = 13;
}

// Every field either solver writes, slots 0..n.
QList<const PathDoubles *> pathFields()
{
    const auto &p = PathResults;
    return {&p.PathLoadShare,          &p.PathReceivingVoltage, &p.PathRegulation,      &p.PathSendingPF,
            &p.PathLossesMax,          &p.PathLossesRms,        &p.PathEnergyLoss,      &p.PathCapacitance,
            &p.PathReactance,          &p.PathResistance,       &p.PathEfficiency,      &p.PathSurgeImpedance,
            &p.PathVoltageDrop,        &p.PathDisruptiveVoltage, &p.PathSendingVoltage, &p.PathSendingCurrent,
            &p.PathReceivingCapCurrent, &p.PathMidCapCurrent,   &p.PathSendingCapCurrent, &p.PathCurrent,
            &p.PathCapReactance};
}

bool allFinite()
{
    for (const PathDoubles *f : pathFields())
        for (double v : *f)
            if (!std::isfinite(v))
                return false;
    const double scalars[] = {PathResults.EquivalentImpedance, PathResults.EquivalentCurrent, PathResults.TotalLosses,
                              EconomicResult.LossesRms,          EconomicResult.ResistancePerPhase,
                              EconomicResult.ReactancePerPhase,  EconomicResult.ReceivingVoltage,
                              LineCase.SystemVoltage,            LineCase.LoadFormFactor};
    for (double v : scalars)
        if (!std::isfinite(v))
            return false;
    return true;
}

QByteArray bytesOf(const PathResultsData &p) { return QByteArray(reinterpret_cast<const char *>(&p), sizeof p); }

// The line constants of the case as the program state holds it.
LineConstants constants() { return Find_RXZP(currentRegulationInput(), CondTable); }

}  // namespace

class TestRegDrop : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<suite::test::CaldrimontState> state;

private slots:
    void init() { state = std::make_unique<suite::test::CaldrimontState>(); }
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
        defaultCase(paths);
        const LineConstants k = constants();
        for (int i = 0; i < paths; ++i)
            QCOMPARE(k.PathLoadShare[i], 5000.0 / paths);
        QCOMPARE(k.EquivalentImpedance, k.PathImpedance[0] / paths);
        QCOMPARE(k.PathCapacitance[paths], k.PathCapacitance[0] * paths);
    }

    void loadDividesInverseToImpedance()
    {
        defaultCase(2);
        LineCase.PathCondCodes[0] = 5;   // RABBIT, the higher impedance
        LineCase.PathCondCodes[1] = 20;  // ELK
        const LineConstants k = constants();
        const auto &z = k.PathImpedance;
        QVERIFY(k.PathLoadShare[1] > k.PathLoadShare[0]);
        QCOMPARE(k.PathLoadShare[0] * z[0], k.PathLoadShare[1] * z[1]);
        QCOMPARE(k.PathLoadShare[0] + k.PathLoadShare[1], 5000.0);
        QCOMPARE(k.EquivalentImpedance, 1.0 / (1.0 / z[0] + 1.0 / z[1]));
    }

    void resistanceAtTemperature_data()
    {
        QTest::addColumn<double>("temperature");
        QTest::addColumn<double>("factor");  // of LineLength × R20
        QTest::newRow("-241.5 gives none") << -241.5 << 0.0;
        QTest::newRow("20 gives R20") << 20.0 << 1.0;
        QTest::newRow("281.5 doubles") << 281.5 << 2.0;
    }
    void resistanceAtTemperature()
    {
        QFETCH(double, temperature);
        QFETCH(double, factor);
        defaultCase(1);
        LineCase.CondTemperature = temperature;
        const LineConstants k = constants();
        QCOMPARE(k.PathRT[0], factor * 6 * CondTable.R20[12]);
        QCOMPARE(k.PathXL[0], 6 * CondTable.X50[12]);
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
        QTest::newRow("leading sign") << 1 << -0.8;
    }
    void sendingEndSolvesThePhasorRelation()
    {
        QFETCH(int, paths);
        QFETCH(double, pf);
        defaultCase(paths);
        LineCase.PowerFactor = pf;
        QVERIFY(!runRegulation(RegulationCase::SendingEndKnown));
        QVERIFY(allFinite());
        QCOMPARE(LineCase.SystemVoltage, 11000.0);  // left in volts
        const double vs = 11000.0 / std::sqrt(3.0);
        for (int c = 0; c <= paths; ++c) {
            const double vr = PathResults.PathReceivingVoltage[c] / std::sqrt(3.0);
            const double p = PathResults.PathLoadShare[c] / 3 * 1000;
            const double q = std::sqrt(1 - pf * pf) / pf * p;
            const std::complex<double> z(PathResults.PathResistance[c], PathResults.PathReactance[c]);
            const std::complex<double> sending = vr + std::complex<double>(p, -q) / vr * z;
            QVERIFY2(std::abs(std::abs(sending) - vs) < 1e-6 * vs, qPrintable(QString::number(c)));
            QCOMPARE(vr < vs, pf > 0);  // a leading load raises the receiving end
            QCOMPARE(PathResults.PathRegulation[c], (vs - vr) * 100 / vs);
            QCOMPARE(PathResults.PathLossesMax[c],
                     3 * PathResults.PathCurrent[c] * PathResults.PathCurrent[c] * z.real() / 1000);
        }
        QCOMPARE(LineCase.PathCondCodes[paths], qint16(10));
        QCOMPARE(PathResults.PathLoadShare[paths], 5000.0);
    }

    // One path: the combined row is the same line with its resistance worked
    // back from the losses through EquivalentCurrent (1.732, the typed
    // voltage), so it differs from the path's own figures.
    void singlePathCombinedRow()
    {
        defaultCase(1);
        const double z = constants().PathImpedance[0];
        QVERIFY(!runRegulation(RegulationCase::SendingEndKnown));
        const auto &p = PathResults;
        QCOMPARE(p.EquivalentImpedance, z);
        QCOMPARE(p.TotalLosses, p.PathLossesMax[0]);
        const double current = 5000.0 * 1000 / (11000 * 1.732 * 0.86);
        QCOMPARE(p.EquivalentCurrent, current);
        QCOMPARE(p.PathResistance[1], p.PathLossesMax[0] * 1000 / (3 * current * current));
        QCOMPARE(p.PathReactance[1], std::sqrt(z * z - p.PathResistance[1] * p.PathResistance[1]));
        // The path's own current is above the equivalent one (the receiving
        // end is below the typed voltage), so the worked-back resistance is higher.
        QVERIFY(p.PathCurrent[0] > current);
        QVERIFY(p.PathResistance[1] > p.PathResistance[0]);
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
        QTest::newRow("sm share") << sm << "share" << L{3164.57822015, 1835.42177985, 5000};
        QTest::newRow("sm receiving") << sm << "receiving" << L{10408.3525304, 10343.521036, 10358.3383874};
        QTest::newRow("sm regulation") << sm << "regulation" << L{5.37861336008, 5.96799058157, 5.83328738768};
        QTest::newRow("sm sending pf") << sm << "spf" << L{0.846002982695, 0.855997656551, 0.852363960398};
        QTest::newRow("sm losses") << sm << "losses" << L{125.45262448, 107.405927698, 262.586197863};
        QTest::newRow("sm rms losses") << sm << "rms" << L{61.8235551541, 52.9300707935, 129.403528652};
        QTest::newRow("sm efficiency") << sm << "efficiency" << L{96.1868860687, 94.4716699643, 95.0103202496};
        QTest::newRow("sm current") << sm << "current" << L{204.114925516, 119.126504968, 324.056570276};
        QTest::newRow("sm drop") << sm << "drop" << L{657.597955834, 661.719672029, 660.773098119};
        QTest::newRow("sm surge") << sm << "surge" << L{252.746629253, 300.031639433, 133.699172294};
        QTest::newRow("sm disruptive") << sm << "disruptive" << L{72210.1271166, 49342.4035762, 56242.1903997};
        QTest::newRow("sm resistance") << sm << "resistance" << L{1.00371166348, 2.52284282983, 0.833506474409};
        QTest::newRow("sm reactance") << sm << "reactance" << L{1.566, 1.98, 0.831383505447};
        QTest::newRow("rm sending") << rm << "sending" << L{11.5592395014, 11.6170233403, 11.5854583014};
        QTest::newRow("rm sending current") << rm << "sendingCurrent" << L{193.053267368, 111.943391816, 304.996311821};
        QTest::newRow("rm sending pf") << rm << "spf" << L{0.84779263611, 0.856993015134, 0.850793820057};
        QTest::newRow("rm regulation") << rm << "regulation" << L{4.83803022956, 5.31137213265, 5.05338922423};
        QTest::newRow("rm losses") << rm << "losses" << L{112.272716462, 94.9067662276, 207.062135206};
        QTest::newRow("rm efficiency") << rm << "efficiency" << L{96.5737618636, 95.0833879331, 96.023436444};
        QTest::newRow("rm current") << rm << "current" << L{193.136372862, 112.017046371, 305.153419233};
        QTest::newRow("rm drop") << rm << "drop" << L{359.167515388, 359.126821218, 359.152441473};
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
        defaultCase(2);
        LineCase.PathCondCodes[1] = 7;
        QVERIFY(!runRegulation(RegulationCase(which)));
        const auto &p = PathResults;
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
        const PathDoubles &actual = *fields.value(field);
        for (int i = 0; i < 3; ++i)
            QVERIFY2(std::abs(actual[i] - expected[i]) <= 1e-10 * std::abs(expected[i]),
                     qPrintable(QStringLiteral("slot %1: %2").arg(i).arg(actual[i], 0, 'g', 15)));
        QVERIFY(std::abs(p.EquivalentImpedance - 1.17725595178) < 1e-10);
    }

    void combinedRowTakesRadiusOfCode10()
    {
        defaultCase(2);
        LineCase.PathCondCodes[0] = 3;
        LineCase.PathCondCodes[1] = 18;
        QVERIFY(!runRegulation(RegulationCase::SendingEndKnown));
        const double r10 = CondTable.Radius[9];
        QCOMPARE(PathResults.PathDisruptiveVoltage[2], r10 * 17.302 * std::log(700 / r10) * 100);
        const double r3 = CondTable.Radius[2];
        QCOMPARE(PathResults.PathDisruptiveVoltage[0], r3 * 17.302 * std::log(700 / r3) * 100);
    }

    void equivalentValuesSumThePaths()
    {
        defaultCase(3);
        LineCase.PathCondCodes[1] = 16;
        QVERIFY(!runRegulation(RegulationCase::SendingEndKnown));
        const auto &p = PathResults;
        QCOMPARE(p.TotalLosses, p.PathLossesMax[0] + p.PathLossesMax[1] + p.PathLossesMax[2]);
        QCOMPARE(EconomicResult.LossesRms, p.PathLossesRms[0] + p.PathLossesRms[1] + p.PathLossesRms[2]);
        QCOMPARE(p.EquivalentCurrent, 5000.0 * 1000 / (11000 * 1.732 * 0.86));
        QCOMPARE(p.PathResistance[3], EconomicResult.ResistancePerPhase);
        QCOMPARE(p.PathReactance[3], EconomicResult.ReactancePerPhase);
        // Running it again repeats the same sums.
        EquivalentInput again;
        again.PathCount = 3;
        again.PathLossesMax = p.PathLossesMax;
        again.PathLossesRms = p.PathLossesRms;
        again.SystemVoltage = LineCase.SystemVoltage;
        again.LoadKW = LineCase.LoadKW;
        again.PowerFactor = LineCase.PowerFactor;
        again.EquivalentImpedance = p.EquivalentImpedance;
        const EquivalentResult e = EquivalentValues(again);
        QCOMPARE(e.TotalLosses, p.TotalLosses);
        QCOMPARE(e.LossesRms, EconomicResult.LossesRms);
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
        QTest::newRow("-250 degrees") << 2 << -250.0 << 0.86;
        QTest::newRow("leading") << 1 << 40.0 << -0.9;
        QTest::newRow("unity") << 3 << 120.0 << 1.0;
    }
    void receivingEndKeepsTheTypedVoltage()
    {
        QFETCH(int, paths);
        QFETCH(double, temperature);
        QFETCH(double, pf);
        defaultCase(paths);
        LineCase.CondTemperature = temperature;
        LineCase.PowerFactor = pf;
        QVERIFY(!runRegulation(RegulationCase::ReceivingEndKnown));
        QVERIFY(allFinite());
        QCOMPARE(LineCase.SystemVoltage, 11000.0);
        QCOMPARE(EconomicResult.ReceivingVoltage, 11.0);
        for (int f = 0; f <= paths; ++f) {
            const double sending = PathResults.PathSendingVoltage[f];
            QCOMPARE(PathResults.PathRegulation[f] > 0, sending > 11.0);
            QCOMPARE(PathResults.PathRegulation[f], (sending - 11.0) * 100 / sending);
            QCOMPARE(PathResults.PathEnergyLoss[f], PathResults.PathLossesRms[f] * 8760);
        }
        QCOMPARE(LineCase.PathCondCodes[paths], qint16(10));
        QCOMPARE(LineCase.LoadFormFactor, 1.17);
    }

    // A lagging load on a plain line: the sending end is higher, the line
    // efficiency below 100 %, and the sending current differs from the load
    // current by the charging current of the capacitors.
    void receivingEndPhysicalSense()
    {
        defaultCase(1);
        QVERIFY(!runRegulation(RegulationCase::ReceivingEndKnown));
        const auto &p = PathResults;
        QVERIFY(p.PathSendingVoltage[0] > 11.0);
        QVERIFY(p.PathEfficiency[0] > 90 && p.PathEfficiency[0] < 100);
        QVERIFY(p.PathLossesMax[0] > 0);
        QCOMPARE(p.PathCurrent[0], 5000.0 / (std::sqrt(3.0) * 11000 * 0.86 / 1000));
        const double vph = 11000 / std::sqrt(3.0);
        const double xe = 6e6 / (Pi * 100 * p.PathCapacitance[0]);
        QCOMPARE(p.PathReceivingCapCurrent[0], vph / xe);
        QVERIFY(std::abs(p.PathSendingCurrent[0] - p.PathCurrent[0]) < 0.05 * p.PathCurrent[0]);
        QCOMPARE(p.PathLossesRms[0], std::pow(0.6 * 1.17, 2) * p.PathLossesMax[0]);
    }

    // Each failing case: the message, and nothing of the case left behind.
    void failuresLeaveTheStateAlone_data()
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
        QTest::newRow("sending end overload") << sm << 2000.0 << 0.86 << 700.0 << 5 << seriousCalculationLines() << true << false;
        QTest::newRow("sending end pf 0") << sm << 6.0 << 0.0 << 700.0 << 11 << seriousErrorLines() << false << false;
        QTest::newRow("receiving end pf 0") << rm << 6.0 << 0.0 << 700.0 << 11 << seriousErrorLines() << false << false;
        QTest::newRow("receiving end spacing inside radius")
            << rm << 6.0 << 0.86 << 9.0 << 5 << seriousCalculationLines() << true << false;
        QTest::newRow("sending end spacing equal radius")
            << sm << 6.0 << 0.86 << 9.77 << 5 << seriousCalculationLines() << true << false;
        QTest::newRow("receiving end conductor without impedance")
            << rm << 6.0 << 0.86 << 700.0 << 11 << seriousErrorLines() << false << true;
    }
    void failuresLeaveTheStateAlone()
    {
        QFETCH(int, which);
        QFETCH(double, length);
        QFETCH(double, pf);
        QFETCH(double, spacing);
        QFETCH(int, number);
        QFETCH(QStringList, lines);
        QFETCH(bool, critical);
        QFETCH(bool, bareConductor);
        // An earlier good case stays in the result blocks.
        defaultCase(2);
        QVERIFY(!runRegulation(RegulationCase::SendingEndKnown));
        const PathResultsData good = PathResults;
        const double goodLosses = EconomicResult.LossesRms;

        defaultCase(1);
        LineCase.LineLength = length;
        LineCase.PowerFactor = pf;
        MeanSpacing = spacing;
        if (bareConductor) {
            CondTable.R20[12] = 0;
            CondTable.X50[12] = 0;
        }
        const auto failure = runRegulation(RegulationCase(which));
        QVERIFY(failure);
        QCOMPARE(failure->number, number);
        QCOMPARE(failure->lines, lines);
        QCOMPARE(failure->critical, critical);
        QCOMPARE(failure->followUpLines, number == 5 ? seriousErrorLines() : QStringList());
        QCOMPARE(bytesOf(PathResults), bytesOf(good));
        QCOMPARE(EconomicResult.LossesRms, goodLosses);
        QCOMPARE(LineCase.SystemVoltage, 11.0);
        QCOMPARE(LineCase.PathCount, qint16(1));
    }

    void inadequateCapacityFromEquivalentValues()
    {
        // A path that passes the biquadratic but whose losses, worked back
        // at the typed voltage, give a resistance above the equivalent impedance.
        defaultCase(1);
        LineCase.LineLength = 60;
        LineCase.LoadKW = 10000;
        EquivalentInput in;
        in.PathCount = 1;
        in.EquivalentImpedance = constants().EquivalentImpedance;
        in.SystemVoltage = 11000;
        in.LoadKW = LineCase.LoadKW;
        in.PowerFactor = LineCase.PowerFactor;
        in.PathLossesMax[0] = 1.0e6;  // far more than the line could lose
        in.PathLossesRms[0] = 1.0;
        QVERIFY_THROWS_EXCEPTION(EquivalentValuesError, EquivalentValues(in));
        try {
            EquivalentValues(in);
        } catch (const EquivalentValuesError &e) {
            const RegulationFailure f = regulationFailure(e, true);
            QCOMPARE(f.number, 5);
            QCOMPARE(f.lines, inadequateCapacityLines());
            QVERIFY(f.critical);
            QVERIFY(f.followUpLines.isEmpty());
        }
    }

    void messagesAsWritten()
    {
        QCOMPARE(seriousCalculationLines().first(), QStringLiteral("Serious calculation error noted. You may reset all"));
        QCOMPARE(seriousCalculationLines().size(), 3);
        QCOMPARE(inadequateCapacityLines().size(), 4);
        QCOMPARE(inadequateCapacityLines().last(), QStringLiteral("Voltage is known. QUITTING."));
    }

    // The calculation itself writes nothing of the program state; the run
    // writes what it worked out.
    void calculationLeavesTheStateAlone_data()
    {
        QTest::addColumn<int>("which");
        QTest::newRow("sending end") << int(RegulationCase::SendingEndKnown);
        QTest::newRow("receiving end") << int(RegulationCase::ReceivingEndKnown);
    }
    void calculationLeavesTheStateAlone()
    {
        QFETCH(int, which);
        defaultCase(2);
        const QByteArray before = bytesOf(PathResults);
        const RegulationOutcome outcome =
            calculateRegulation(RegulationCase(which), currentRegulationInput(), CondTable, PathResults);
        QVERIFY(!outcome.failure);
        QCOMPARE(bytesOf(PathResults), before);
        QCOMPARE(LineCase.SystemVoltage, 11.0);
        QCOMPARE(LineCase.PathCondCodes[2], qint16(13));
        QCOMPARE(outcome.result.SystemVoltage, 11000.0);
        QVERIFY(!runRegulation(RegulationCase(which)));
        QCOMPARE(bytesOf(PathResults), bytesOf(outcome.result.Paths));
        QCOMPARE(LineCase.PathCondCodes[2], qint16(10));
    }

    void fewerPathsLeaveHigherSlots()
    {
        defaultCase(4);
        QVERIFY(!runRegulation(RegulationCase::SendingEndKnown));
        const double slot3 = PathResults.PathCurrent[3];
        defaultCase(2);
        QVERIFY(!runRegulation(RegulationCase::SendingEndKnown));
        QCOMPARE(PathResults.PathCurrent[3], slot3);
        QCOMPARE(PathResults.PathLoadShare[2], 5000.0);
    }
};

QTEST_GUILESS_MAIN(TestRegDrop)
#include "tst_regdrop.moc"
