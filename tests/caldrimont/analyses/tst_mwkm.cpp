#include "caldrimont/analyses/mwkm.h"
#include "caldrimont/conductors/conductordata.h"
#include "tests/support/caldrimontstate.h"

#include <QtTest>
#include <cmath>
#include <memory>

using namespace caldrimont;

namespace {

// The window's design texts: 33 kV, span 240 m, 5 %, pf 0.92, 55 °C.
void designCase()
{
    LineCase.SystemVoltage = 33;
    LineCase.SpanLength = 240;
    LineCase.PermissibleRegulation = 5;
    LineCase.PowerFactor = 0.92;
    LineCase.CondTemperature = 55;
}

// The worked example's conductor in slot 0.
void exampleConductor(int slot = 0)
{
    CondTable.R20[slot] = 0.2;
    CondTable.X50[slot] = 0.35;
    CondTable.UTS[slot] = 3000;
    CondTable.WeightPerKm[slot] = 500;
    CondTable.Radius[slot] = 7;
}

bool near(double actual, double expected, double tolerance) { return std::abs(actual - expected) <= tolerance; }

bool allFinite()
{
    const auto &m = MWkmResults;
    for (int i = 0; i < CondSlots; ++i) {
        for (double v : m.MWkmTable[i])
            if (!std::isfinite(v))
                return false;
        for (double v : {m.MWkmMaxLimit[i], m.MVArkmMaxLimit[i], m.PFMaxLimit[i], m.EffectiveWeight[i],
                         m.RecomSpacing[i]})
            if (!std::isfinite(v))
                return false;
    }
    return true;
}

}  // namespace

class TestMWkm : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<suite::test::CaldrimontState> state;
    MWkmResult run;  // the last run, with its marks

    void execute() { run = runMWkm(); }

private slots:
    void init() { state = std::make_unique<suite::test::CaldrimontState>(); }
    void cleanup() { state.reset(); }

    void workedExample()
    {
        designCase();
        exampleConductor();
        execute();
        QVERIFY(near(LineCase.SystemVoltage, 19.053, 0.0005));
        QCOMPARE(LineCase.SystemVoltage, 33 / std::sqrt(3.0));
        const auto &m = MWkmResults;
        QVERIFY(near(m.EffectiveWeight[0], 0.6875, 0.00005));
        const double expected[9] = {159.47, 155.97, 152.63, 149.43, 146.35, 143.41, 140.57, 137.85, 144.86};
        for (int j = 0; j < 9; ++j)
            QVERIFY2(near(m.MWkmTable[0][j], expected[j], 0.005),
                     qPrintable(QStringLiteral("column %1: %2").arg(j).arg(m.MWkmTable[0][j])));
        QVERIFY(near(m.PFMaxLimit[0], 0.5165, 0.00005));
        // R_T 0.22677, Z 0.41704 and Vr = Vph / 1.05 behind the limit values.
        const double vph = 33 / std::sqrt(3.0), vr = vph / 1.05, rt = 0.22677, z = 0.41704;
        QVERIFY(near(vr, 18.145, 0.0005));
        QVERIFY(near(m.MVArkmMaxLimit[0], 3 * vr * vr * 0.35 / (z * z), 1e-4 * m.MVArkmMaxLimit[0]));
        QVERIFY(near(m.MWkmMaxLimit[0], 3 * vr * vr * (vph * z / vr - rt) / (z * z), 1e-4 * m.MWkmMaxLimit[0]));
        // Spacing: (Vph / 150 + sqrt(S² w / 4U)) × 1260.
        QVERIFY(near(m.RecomSpacing[0], (vph / 150 + std::sqrt(240.0 * 240 * m.EffectiveWeight[0] / 12000)) * 1260,
                     1e-9));
        QVERIFY(!run.Undefined.any());
        QVERIFY(mwkmUndefinedNote(run).isEmpty());
        QVERIFY(allFinite());
    }

    void sparesAreNotWritten()
    {
        designCase();
        CondTable.R20[20] = 1;
        CondTable.X50[20] = 1;
        CondTable.UTS[20] = 100;
        execute();
        QCOMPARE(MWkmResults.MWkmTable[20][0], 0.0);
        QCOMPARE(MWkmResults.EffectiveWeight[20], 0.0);
        for (int i = 0; i < ActiveConductors; ++i)
            QVERIFY(MWkmResults.MWkmTable[i][0] > 0);
    }

    void lowestTemperature()
    {
        designCase();
        LineCase.CondTemperature = -241.5;
        exampleConductor();
        execute();
        const double vph = 33 / std::sqrt(3.0);
        const double sinPhi = std::sqrt(1 - 0.92 * 0.92);
        QCOMPARE(MWkmResults.MWkmTable[0][8], 3 * vph * vph * 0.92 * 0.01 * 5 / (sinPhi * 0.35));
        QVERIFY(!run.Undefined.any());
    }

    void zeroDivisorsAreMarked_data()
    {
        QTest::addColumn<double>("pf");
        QTest::addColumn<double>("temperature");
        QTest::addColumn<bool>("bareConductor");  // slot 3 without R20, X50 and UTS
        QTest::newRow("unity pf at -241.5") << 1.0 << -241.5 << false;
        QTest::newRow("-1 at -241.5") << -1.0 << -241.5 << false;
        QTest::newRow("conductor without impedance") << 0.9 << 55.0 << true;
    }
    void zeroDivisorsAreMarked()
    {
        QFETCH(double, pf);
        QFETCH(double, temperature);
        QFETCH(bool, bareConductor);
        designCase();
        LineCase.PowerFactor = pf;
        LineCase.CondTemperature = temperature;
        if (bareConductor) {
            CondTable.R20[3] = 0;
            CondTable.X50[3] = 0;
            CondTable.UTS[3] = 0;
        }
        execute();
        QVERIFY(allFinite());
        QVERIFY(run.Undefined.any());
        if (bareConductor) {
            for (int j = 0; j < 9; ++j)
                QVERIFY(run.Undefined.MWkmTable[3][j]);
            QVERIFY(run.Undefined.MWkmMaxLimit[3]);
            QVERIFY(run.Undefined.PFMaxLimit[3]);
            QVERIFY(run.Undefined.RecomSpacing[3]);
            QVERIFY(!run.Undefined.MWkmTable[4][0]);
            QCOMPARE(MWkmResults.MWkmTable[3][0], 0.0);
            const QStringList note = mwkmUndefinedNote(run);
            QCOMPARE(note.mid(3), QStringList({QStringLiteral("MW-km at 10 °C: conductor 4"),
                                               QStringLiteral("MW-km at 20 °C: conductor 4"),
                                               QStringLiteral("MW-km at 30 °C: conductor 4"),
                                               QStringLiteral("MW-km at 40 °C: conductor 4"),
                                               QStringLiteral("MW-km at 50 °C: conductor 4"),
                                               QStringLiteral("MW-km at 60 °C: conductor 4"),
                                               QStringLiteral("MW-km at 70 °C: conductor 4"),
                                               QStringLiteral("MW-km at 80 °C: conductor 4"),
                                               QStringLiteral("MW-km at 55 °C: conductor 4"),
                                               QStringLiteral("Values at the maximum limit: conductor 4"),
                                               QStringLiteral("Recommended spacing: conductor 4")}));
        } else {
            for (int i = 0; i < ActiveConductors; ++i) {
                QVERIFY(run.Undefined.MWkmTable[i][8]);
                QVERIFY(!run.Undefined.MWkmTable[i][0]);
                QVERIFY(!run.Undefined.MWkmMaxLimit[i]);
                QCOMPARE(MWkmResults.MWkmTable[i][8], 0.0);
            }
            QCOMPARE(mwkmUndefinedNote(run).mid(2),
                     QStringList({QString(), QStringLiteral("MW-km at -241.5 °C: all conductors")}));
        }
        // A good run afterwards clears the marks.
        designCase();
        LoadDefaultACSR();
        execute();
        QVERIFY(!run.Undefined.any());
    }

    // The calculation writes nothing of the program state; the run writes
    // the table of slots 0..19 and the phase voltage.
    void calculationLeavesTheStateAlone()
    {
        designCase();
        MWkmResults.RecomSpacing[20] = 7;  // the spare keeps what it holds
        const MWkmResult r = executez_mwkm(currentMWkmInput(), CondTable);
        QCOMPARE(LineCase.SystemVoltage, 33.0);
        QCOMPARE(MWkmResults.MWkmTable[0][0], 0.0);
        QCOMPARE(r.PhaseVoltage, 33 / std::sqrt(3.0));
        execute();
        QCOMPARE(LineCase.SystemVoltage, r.PhaseVoltage);
        QCOMPARE(MWkmResults.MWkmTable[0][0], r.Table.MWkmTable[0][0]);
        QCOMPARE(MWkmResults.RecomSpacing[19], r.Table.RecomSpacing[19]);
        QCOMPARE(MWkmResults.RecomSpacing[20], 7.0);
    }

    void negativeRegulation()
    {
        designCase();
        LineCase.PermissibleRegulation = -6;
        exampleConductor();
        execute();
        for (int i = 0; i < ActiveConductors; ++i) {
            QVERIFY(MWkmResults.PFMaxLimit[i] > 0);
            QVERIFY(MWkmResults.MWkmTable[i][0] < 0);
        }
        QVERIFY(allFinite());
    }
};

QTEST_GUILESS_MAIN(TestMWkm)
#include "tst_mwkm.moc"
