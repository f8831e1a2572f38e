/*
 * Checks the MW-km calculation for overhead lines at three levels: the calculation itself, the
 * adapter that runs it on the program state, and the reading of the input texts. The calculation
 * cases start from designCase(), may change the fixture's copy of the conductor table, call
 * execute() and read figures and undefined marks from run. The calculation leaves the program
 * state alone; runMWkm() writes the results there and replaces the line voltage with the phase
 * voltage, so the line voltage must be supplied again before another run. init() and cleanup()
 * rebuild the state around each test function and data row.
 */
#include "caldrimont/analyses/mwkm.h"
#include "caldrimont/analyses/regulationinputs.h"
#include "caldrimont/conductors/conductordata.h"
#include "tests/support/caldrimontstate.h"

#include <QtTest>
#include <cmath>
#include <memory>

using namespace caldrimont;

namespace {

// The window's design texts: 33 kV, span 240 m, 5 %, pf 0.92, 55 °C.
MWkmInput designCase()
{
    MWkmInput in;
    in.SystemVoltage = 33;
    in.SpanLength = 240;
    in.PermissibleRegulation = 5;
    in.PowerFactor = 0.92;
    in.CondTemperature = 55;
    return in;
}

// The worked example's conductor in slot 0.
void exampleConductor(CondTableData &table, int slot = 0)
{
    // R20 and X50 feed the impedance and UTS the spacing. The expected figures in workedExample()
    // hold for this set together with designCase(), so a change here means working them out again.
    table.R20[slot] = 0.2;
    table.X50[slot] = 0.35;
    table.UTS[slot] = 3000;
    table.WeightPerKm[slot] = 500;
    table.Radius[slot] = 7;
}

// A difference equal to the tolerance passes. A NaN fails, because a comparison with it is false.
bool near(double actual, double expected, double tolerance) { return std::abs(actual - expected) <= tolerance; }

// Goes through the spare slots as well as the active ones. An undefined result is expected as 0
// with a mark in Undefined, so infinity or NaN in the table means a divisor was not caught.
bool allFinite(const MWkmResultsData &m)
{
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
    // Held by pointer so that init() can build a new state for each test and cleanup() can drop
    // it; a plain member would last as long as the test object.
    std::unique_ptr<suite::test::CaldrimontState> state;
    CondTableData table;  // the default ACSR set, changed by a case
    MWkmResult run;       // the last run, with its marks

    // Works on the members and not on LineCase or CondTable, so a case can alter table without
    // touching the program state.
    void execute(const MWkmInput &input) { run = executez_mwkm(input, table); }

private slots:
    void init()
    {
        // The state comes first, since the table copied next is the default set the cases count
        // on.
        state = std::make_unique<suite::test::CaldrimontState>();
        table = CondTable;
    }
    void cleanup() { state.reset(); }

    void workedExample()
    {
        exampleConductor(table);
        execute(designCase());
        QVERIFY(near(run.PhaseVoltage, 19.053, 0.0005));
        QCOMPARE(run.PhaseVoltage, 33 / std::sqrt(3.0));
        const auto &m = run.Table;
        QVERIFY(near(m.EffectiveWeight[0], 0.6875, 0.00005));
        // Columns 0 to 7 are for 10 to 80 °C in steps of 10, column 8 for the case's own
        // temperature. Each is 3 Vph² × pf × regulation / 100 over R cos φ + X sin φ. At 55 °C:
        // 1089 × 0.92 × 0.05 = 50.094, divided by 0.22677 × 0.92 + 0.35 × 0.39192 = 0.3458, gives
        // 144.86, between the 146.35 at 50 °C and the 143.41 at 60 °C.
        const double expected[9] = {159.47, 155.97, 152.63, 149.43, 146.35, 143.41, 140.57, 137.85, 144.86};
        for (int j = 0; j < 9; ++j)
            QVERIFY2(near(m.MWkmTable[0][j], expected[j], 0.005),
                     qPrintable(QStringLiteral("column %1: %2").arg(j).arg(m.MWkmTable[0][j])));
        // Agrees with the two limit values below. Without their common factor they stand as
        // 0.21112 to 0.35, where 0.21112 is 1.05 × 0.41704 - 0.22677, and 0.21112 / sqrt(0.21112²
        // + 0.35²) = 0.5165.
        QVERIFY(near(m.PFMaxLimit[0], 0.5165, 0.00005));
        // R_T 0.22677, Z 0.41704 and Vr = Vph / 1.05 behind the limit values.
        const double vph = 33 / std::sqrt(3.0), vr = vph / 1.05, rt = 0.22677, z = 0.41704;
        // R_T is R20 × (55 + 241.5) / 261.5 = 0.2 × 1.13384, and Z is sqrt(0.22677² + 0.35²). Both
        // are rounded to five places here, so the limits are compared to one part in ten thousand
        // only.
        QVERIFY(near(vr, 18.145, 0.0005));
        QVERIFY(near(m.MVArkmMaxLimit[0], 3 * vr * vr * 0.35 / (z * z), 1e-4 * m.MVArkmMaxLimit[0]));
        QVERIFY(near(m.MWkmMaxLimit[0], 3 * vr * vr * (vph * z / vr - rt) / (z * z), 1e-4 * m.MWkmMaxLimit[0]));
        // Spacing: (Vph / 150 + sqrt(S² w / 4U)) × 1260.
        QVERIFY(near(m.RecomSpacing[0], (vph / 150 + std::sqrt(240.0 * 240 * m.EffectiveWeight[0] / 12000)) * 1260,
                     1e-9));
        QVERIFY(!run.Undefined.any());
        QVERIFY(mwkmUndefinedNote(run).isEmpty());
        QVERIFY(allFinite(run.Table));
    }

    void sparesAreNotWritten()
    {
        // Slot 20 gets usable values on purpose: if it were left empty, a zero result would not
        // show that the slot was skipped.
        table.R20[20] = 1;
        table.X50[20] = 1;
        table.UTS[20] = 100;
        execute(designCase());
        QCOMPARE(run.Table.MWkmTable[20][0], 0.0);
        QCOMPARE(run.Table.EffectiveWeight[20], 0.0);
        for (int i = 0; i < ActiveConductors; ++i)
            QVERIFY(run.Table.MWkmTable[i][0] > 0);
    }

    void lowestTemperature()
    {
        MWkmInput in = designCase();
        // The resistance factor (t + 241.5) / 261.5 is 0 here, so the divisor is sin φ × X alone:
        // 0.39192 × 0.35 = 0.13717. That is small but not zero, so the figure is 50.094 / 0.13717,
        // about 365.2, and nothing is marked.
        in.CondTemperature = -241.5;
        exampleConductor(table);
        execute(in);
        const double vph = 33 / std::sqrt(3.0);
        const double sinPhi = std::sqrt(1 - 0.92 * 0.92);
        QCOMPARE(run.Table.MWkmTable[0][8], 3 * vph * vph * 0.92 * 0.01 * 5 / (sinPhi * 0.35));
        QVERIFY(!run.Undefined.any());
    }

    void zeroDivisorsAreMarked_data()
    {
        QTest::addColumn<double>("pf");
        QTest::addColumn<double>("temperature");
        QTest::addColumn<bool>("bareConductor");  // slot 3 without R20, X50 and UTS
        // At a power factor of 1 or -1 sin φ is 0, and at -241.5 °C R is 0, so both terms of the
        // divisor R cos φ + X sin φ vanish in column 8.
        QTest::newRow("unity pf at -241.5") << 1.0 << -241.5 << false;
        QTest::newRow("-1 at -241.5") << -1.0 << -241.5 << false;
        QTest::newRow("conductor without impedance") << 0.9 << 55.0 << true;
    }
    void zeroDivisorsAreMarked()
    {
        QFETCH(double, pf);
        QFETCH(double, temperature);
        QFETCH(bool, bareConductor);
        MWkmInput in = designCase();
        in.PowerFactor = pf;
        in.CondTemperature = temperature;
        if (bareConductor) {
            // Without R20 and X50 the impedance is 0, which takes away the divisors of the MW-km
            // and of the limit values. Without UTS the spacing divides by 4U = 0.
            table.R20[3] = 0;
            table.X50[3] = 0;
            table.UTS[3] = 0;
        }
        execute(in);
        QVERIFY(allFinite(run.Table));
        QVERIFY(run.Undefined.any());
        if (bareConductor) {
            for (int j = 0; j < 9; ++j)
                QVERIFY(run.Undefined.MWkmTable[3][j]);
            QVERIFY(run.Undefined.MWkmMaxLimit[3]);
            QVERIFY(run.Undefined.PFMaxLimit[3]);
            QVERIFY(run.Undefined.RecomSpacing[3]);
            // The next slot shows that a mark stays with the conductor it belongs to.
            QVERIFY(!run.Undefined.MWkmTable[4][0]);
            QCOMPARE(run.Table.MWkmTable[3][0], 0.0);
            // Slot 3 is named conductor 4, since the note counts from 1. The 55 °C entry is column
            // 8 and follows the case's temperature, and the marks of the limit values are gathered
            // in one entry.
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
            // Column 0 is at 10 °C, where the resistance is back, and the limits divide by Z,
            // which at -241.5 °C is still X and not 0. That leaves column 8 as the one to be
            // marked.
            for (int i = 0; i < ActiveConductors; ++i) {
                QVERIFY(run.Undefined.MWkmTable[i][8]);
                QVERIFY(!run.Undefined.MWkmTable[i][0]);
                QVERIFY(!run.Undefined.MWkmMaxLimit[i]);
                QCOMPARE(run.Table.MWkmTable[i][8], 0.0);
            }
            QCOMPARE(mwkmUndefinedNote(run).mid(2),
                     QStringList({QString(), QStringLiteral("MW-km at -241.5 °C: all conductors")}));
        }
        // A good run afterwards clears the marks.
        LoadDefaultACSR();
        // The fixture's copy may still have the zeros of slot 3, so it has to be taken again from
        // the reloaded table.
        table = CondTable;
        execute(designCase());
        QVERIFY(!run.Undefined.any());
    }

    // The adapter: the calculation on LineCase and CondTable writes nothing
    // of the program state; the run writes the table of slots 0..19 and the
    // phase voltage.
    void runWritesTheProgramState()
    {
        LineCase.SystemVoltage = 33;
        LineCase.SpanLength = 240;
        LineCase.PermissibleRegulation = 5;
        LineCase.PowerFactor = 0.92;
        LineCase.CondTemperature = 55;
        AnalysisResults.MWkmResults.RecomSpacing[20] = 7;  // the spare keeps what it holds
        // Run first without the adapter: the voltage has to be still 33 and the result block still
        // empty before runMWkm() writes to them.
        const MWkmResult r = executez_mwkm(currentMWkmInput(), CondTable);
        QCOMPARE(LineCase.SystemVoltage, 33.0);
        QCOMPARE(AnalysisResults.MWkmResults.MWkmTable[0][0], 0.0);
        QCOMPARE(r.PhaseVoltage, 33 / std::sqrt(3.0));
        run = runMWkm();
        // LineCase now has 19.053 in place of 33. Taking the input from it again at this point
        // would divide by √3 a second time.
        QCOMPARE(LineCase.SystemVoltage, r.PhaseVoltage);
        QCOMPARE(AnalysisResults.MWkmResults.MWkmTable[0][0], r.Table.MWkmTable[0][0]);
        QCOMPARE(AnalysisResults.MWkmResults.RecomSpacing[19], r.Table.RecomSpacing[19]);
        QCOMPARE(AnalysisResults.MWkmResults.RecomSpacing[20], 7.0);
        QCOMPARE(run.Table.MWkmTable[0][0], r.Table.MWkmTable[0][0]);
    }

    // The checks of Execute in their order, from the values of a case before:
    // the first failing box emptied with its message, the values read up to
    // it kept; a text that does not read keeps the value before.
    void inputChecks_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<int>("failedBox");  // -1: passed
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QList<double>>("after");  // voltage, span, regulation, pf, temperature
        using L = QList<double>;
        const QStringList design{"33", "240", "5", "0.92", "55"};
        // The index follows the order voltage, span, regulation, power factor, temperature, which
        // texts, boxes and after share.
        const auto with = [&design](int box, const QString &text) {
            QStringList t = design;
            t[box] = text;
            return t;
        };
        QTest::newRow("design texts") << design << -1 << QString() << design << L{33, 240, 5, 0.92, 55};
        QTest::newRow("voltage below 0.415")
            << with(0, "0.4") << int(MWkmBox::Voltage)
            << QStringLiteral("Transmission voltage must be between 0.415 & 400 kV.") << with(0, "")
            << L{0.4, 90, 9, 0.86, 40};
        // An unreadable text is no error in itself: the stored 11 is in range, so the check passes
        // and the text stays in the box. The last row differs in that the temperature box is
        // rewritten with the 40 that was used.
        QTest::newRow("voltage that does not read keeps 11")
            << with(0, "abc") << -1 << QString() << with(0, "abc") << L{11, 240, 5, 0.92, 55};
        QTest::newRow("span 1001") << with(1, "1001") << int(MWkmBox::Span)
                                   << QStringLiteral("Span should be between 10 and 1000 m.") << with(1, "")
                                   << L{33, 1001, 9, 0.86, 40};
        QTest::newRow("regulation 0")
            << with(2, "0") << int(MWkmBox::Regulation)
            << QStringLiteral("Percentage regulation of the line must be between -6 & 15 but not 0.") << with(2, "")
            << L{33, 240, 0, 0.86, 40};
        QTest::newRow("regulation -6") << with(2, "-6") << -1 << QString() << with(2, "-6") << L{33, 240, -6, 0.92, 55};
        QTest::newRow("power factor 0")
            << with(3, "0") << int(MWkmBox::PowerFactor)
            << QStringLiteral("Power factor should lie in the range from (-1) to (+1) excluding 0.") << with(3, "")
            << L{33, 240, 5, 0, 40};
        QTest::newRow("temperature -242")
            << with(4, "-242") << int(MWkmBox::Temperature)
            << QStringLiteral("Temperature must be in the range between -241.5°C & 120°C.") << with(4, "")
            << L{33, 240, 5, 0.92, -242};
        QTest::newRow("temperature that does not read shows the value before")
            << with(4, "x") << -1 << QString() << with(4, "40") << L{33, 240, 5, 0.92, 40};
    }
    void inputChecks()
    {
        QFETCH(QStringList, texts);
        QFETCH(int, failedBox);
        QFETCH(QString, message);
        QFETCH(QStringList, boxes);
        QFETCH(QList<double>, after);
        // These values differ from the design texts and lie inside the accepted ranges, so after
        // tells a kept value from a read one, and a refusal can come only from the text under
        // test.
        LineCaseData before;
        before.SystemVoltage = 11;
        before.SpanLength = 90;
        before.PermissibleRegulation = 9;
        before.PowerFactor = 0.86;
        before.CondTemperature = 40;
        MWkmTexts t;
        for (std::size_t i = 0; i < t.size(); ++i)
            t[i] = texts[int(i)];
        const MWkmCheck check = checkMWkmInputs(t, before);
        QCOMPARE(check.passed, failedBox < 0);
        if (failedBox >= 0)
            QCOMPARE(int(check.failedBox), failedBox);
        QCOMPARE(check.message, message);
        QCOMPARE(QStringList(check.boxes.begin(), check.boxes.end()), boxes);
        const LineCaseData &c = check.after;
        // The outer parentheses keep the commas of the list from being taken as separate macro
        // arguments.
        QCOMPARE((QList<double>{c.SystemVoltage, c.SpanLength, c.PermissibleRegulation, c.PowerFactor,
                                c.CondTemperature}),
                 after);
    }

    void negativeRegulation()
    {
        MWkmInput in = designCase();
        // The regulation is a factor of the MW-km, so -6 turns the sign: the example conductor
        // gives 1089 × 0.92 × -0.06 / 0.31413, about -191.4, at 10 °C. The limit power factor has
        // to stay positive all the same.
        in.PermissibleRegulation = -6;
        exampleConductor(table);
        execute(in);
        for (int i = 0; i < ActiveConductors; ++i) {
            QVERIFY(run.Table.PFMaxLimit[i] > 0);
            QVERIFY(run.Table.MWkmTable[i][0] < 0);
        }
        QVERIFY(allFinite(run.Table));
    }
};

// A core application object is enough, as no window is opened. The moc include after it is needed
// because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_GUILESS_MAIN(TestMWkm)
#include "tst_mwkm.moc"
