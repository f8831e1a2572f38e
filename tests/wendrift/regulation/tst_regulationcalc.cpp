// The regulation of parallel cables as functions of their inputs: the count
// rule, the checks, the path constants, both solvers, the equivalent path,
// the results table, the regulation file and the report.

#include "shared/core/numtext.h"
#include "wendrift/regulation/regulationcalc.h"
#include "wendrift/regulation/regulationfiles.h"
#include "wendrift/sizing/cablechoice.h"

#include <QTest>

using namespace wendrift;
using namespace wendrift::vdrop;

namespace {

// Shared by the whole suite and const, so no test can alter what another one reads. Rows count
// from zero while cable codes count from one: the figures of code 10 are at index 9.
const CableTables Tables = standardCableTables();

// Starts from a full set of load values and overwrites the named boxes, so a test states just what
// differs. If a box is named twice, the later text stays.
RegulationBoxes boxesWith(std::initializer_list<std::pair<int, const char *>> changes)
{
    RegulationBoxes b = loadValues();
    for (const auto &[box, text] : changes)
        b[box] = QString::fromUtf8(text);
    return b;
}

// A case as the window's checks leave it.
CableCase checkedCase(const RegulationBoxes &boxes, Mode mode = Mode::ReceivingEnd)
{
    // The count is settled by its own rule before the checks and handed to them in the previous
    // case. With "2" in box 0 the checks start from a count of 2, and so look at two code boxes.
    CableCase previous;
    previous.CableCount = cableCountRule(boxes[0], 1).count;
    // A case that fails here is a mistake in the test's own setup. qFatal ends the whole program,
    // so no solver is run on a half-taken case.
    const RegulationCheck check = checkRegulationInputs(boxes, previous, mode);
    if (!check.valid)
        qFatal("the case does not pass its checks");
    return check.taken;
}

// Case, results and outcome travel together because solving changes the first two in place: the
// case gains its form factor and has its voltage turned into volts, and the results gain the
// solved figures.
struct Run {
    CableCase c;
    CableResults r;
    SolveOutcome outcome;
};

// Check, path constants, solve: the order matters, as the solver works on the resistances and
// reactances that Find_RXZP puts in the results. Starting from empty results keeps figures of an
// earlier run out.
Run solved(const RegulationBoxes &boxes, Mode mode)
{
    Run run;
    run.c = checkedCase(boxes, mode);
    run.r = Find_RXZP(run.c, Tables, CableResults());
    run.outcome = solveRegulation(mode, run.c, run.r, Tables);
    return run;
}

// The tolerance is absolute and inclusive, so a tolerance of 0 asks for the exact value. QFAIL
// returns from this helper and not from the test that called it: the test is marked failed but
// goes on to its next line.
void near(double actual, double expected, double tolerance)
{
    if (std::fabs(actual - expected) > tolerance)
        QFAIL(qPrintable(QStringLiteral("%1 is not %2 (within %3)").arg(actual, 0, 'g', 10).arg(expected).arg(tolerance)));
}

}  // namespace

// Qt Test runs each private slot as a test, and a slot with the suffix _data first fills the rows
// that its partner fetches one at a time. Each test builds its own boxes, case and results, so the
// tests can run singly or in another order.
class TestRegulationCalc : public QObject {
    Q_OBJECT
private slots:
    // Here "current" is the count held before the box is read, and "count" is what the rule gives
    // back. A number outside 1 to 5 is refused and gives 1; text that is no number leaves a usable
    // current count as it was.
    void countRule_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("refused");
        QTest::newRow("six") << "6" << 1 << 1 << true;
        QTest::newRow("zero") << "0" << 2 << 1 << true;
        QTest::newRow("minus two") << "-2" << 3 << 1 << true;
        QTest::newRow("three") << "3" << 1 << 3 << false;
        QTest::newRow("five, the most") << "5" << 2 << 5 << false;
        QTest::newRow("one, the fewest") << "1" << 3 << 1 << false;
        // Halves go to the even neighbour, so 2.5 gives 2 while 3.5 gives 4. Ordinary rounding up
        // would turn the first into 3.
        QTest::newRow("half to even down") << "2.5" << 1 << 2 << false;
        QTest::newRow("half to even up") << "3.5" << 1 << 4 << false;
        QTest::newRow("not a number keeps") << "abc" << 4 << 4 << false;
        QTest::newRow("empty keeps") << "" << 2 << 2 << false;
        // 1e10 does not fit a 32-bit int, so the range has to be judged without relying on a plain
        // conversion. It ends like other counts that are too large: refused, with 1.
        QTest::newRow("too large") << "1e10" << 2 << 1 << true;
        // With no number in the box the current count is used, but 0 is itself outside 1 to 5, so
        // this row is refused where "abc" with a current count of 4 is not.
        QTest::newRow("never taken") << "x" << 0 << 1 << true;
    }
    void countRule()
    {
        QFETCH(QString, text);
        QFETCH(int, current);
        QFETCH(int, count);
        QFETCH(bool, refused);
        const CountRule rule = cableCountRule(text, current);
        QCOMPARE(rule.count, count);
        QCOMPARE(rule.refused, refused);
    }

    // The rows sit on both sides of each limit, so moving a limit or changing "less than" to "at
    // most" breaks one of them. Mode 0 is the receiving end and mode 1 the sending end.
    void checks_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("reset");
        // A null string marks a row that passes, while the empty but non-null string below is a
        // real expected reset text. The test tells them apart with isNull, so one must not be
        // swapped for the other.
        const QString ok;
        const QString empty = QStringLiteral("");
        const QString volts = QStringLiteral("Receiving voltage of cable must NOT be more than 40kV.");
        QTest::newRow("load values") << 0 << "1" << 0 << ok << ok;
        // 40 kV itself passes and 40.01 does not. Zero and negative voltages are refused with the
        // same message as too high ones.
        QTest::newRow("voltage 40") << 1 << "40" << 0 << ok << ok;
        QTest::newRow("voltage 40.01") << 1 << "40.01" << 0 << volts << empty;
        QTest::newRow("voltage 0") << 1 << "0" << 0 << volts << empty;
        QTest::newRow("sending voltage")
            << 1 << "-1" << 1 << "Sending voltage of cable must NOT be more than 40kV." << empty;
        QTest::newRow("load 0") << 3 << "0" << 0 << "Check receiving end load in kW. Must be a positive value."
                                << empty;
        // A negative power factor is taken as it stands; zero is refused although it lies between
        // the two limits that the message names.
        QTest::newRow("pf -0.86") << 4 << "-0.86" << 0 << ok << ok;
        QTest::newRow("pf 0") << 4 << "0" << 0 << "Check power factor, value must be between -1 and +1." << empty;
        QTest::newRow("pf 1.01") << 4 << "1.01" << 0 << "Check power factor, value must be between -1 and +1."
                                 << empty;
        // The range is closed below and open above: 0.1 passes, 1.0 does not.
        QTest::newRow("lf 0.1") << 5 << "0.1" << 0 << ok << ok;
        QTest::newRow("lf 1.0") << 5 << "1.0" << 0 << "Check load factor, value must be positive from 0.1 to <1.0"
                                << empty;
        QTest::newRow("length 20000") << 6 << "20000" << 0 << ok << ok;
        QTest::newRow("length 20001") << 6 << "20001" << 0
                                      << "Check cable length, value must be positive upto 20000m." << empty;
        // The metal is matched without regard to case but as the short form alone, so the full
        // word "copper" is refused.
        QTest::newRow("metal cU") << 7 << "cU" << 0 << ok << ok;
        QTest::newRow("metal Al") << 7 << "Al" << 0 << ok << ok;
        QTest::newRow("metal copper") << 7 << "copper" << 0
                                      << "Type of Cable should be either copper (cu) or Aluminium (al)." << empty;
        QTest::newRow("temperature -30") << 8 << "-30" << 0 << ok << ok;
        QTest::newRow("temperature 120") << 8 << "120" << 0 << ok << ok;
        // A refused temperature puts 60 back in its box, where the other refused boxes in these
        // rows are emptied.
        QTest::newRow("temperature 121")
            << 8 << "121" << 0 << "Cable temperature should lie between -30°C and 120°C." << "60";
    }
    void checks()
    {
        QFETCH(int, box);
        QFETCH(QString, text);
        QFETCH(int, mode);
        QFETCH(QString, message);
        QFETCH(QString, reset);
        RegulationBoxes boxes = loadValues();
        boxes[box] = text;
        CableCase previous;
        previous.CableCount = 1;
        const RegulationCheck check = checkRegulationInputs(boxes, previous, mode ? Mode::SendingEnd : Mode::ReceivingEnd);
        QCOMPARE(check.valid, message.isNull());
        // The code box stays at -1 in failing rows too: these faults are reported through the
        // message and the reset box, and codeBox is kept for a bad cable code.
        QCOMPARE(check.codeBox, -1);
        QCOMPARE(check.message, message.isNull() ? QString() : message);
        // The reset fields are compared for refused rows alone, since a case that passes has no
        // box to reset.
        if (!message.isNull()) {
            QCOMPARE(check.resetBox, box);
            QCOMPARE(check.resetText, reset);
        }
    }

    // "previous" is the code held before, "codeBox" the box reported as bad or -1, and "row" the
    // zero-based table row of an accepted code or -1 when there is none to look up.
    void codes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("previous");
        QTest::addColumn<int>("codeBox");
        QTest::addColumn<int>("row");
        QTest::newRow("0") << "0" << 10.0 << 9 << -1;
        QTest::newRow("21") << "21" << 10.0 << 9 << -1;
        QTest::newRow("fraction") << "10.5" << 0.0 << -1 << 10;  // 9.5 to even
        // An empty box falls back on the held code: 12 stays, and 12 - 1 gives row 11.
        QTest::newRow("empty reuses") << "" << 12.0 << -1 << 11;
        // Falling back finds a held code of 0, which is outside 1 to 20, so the box is reported
        // just as if 0 had been typed.
        QTest::newRow("never taken") << "x" << 0.0 << 9 << -1;
    }
    void codes()
    {
        QFETCH(QString, text);
        QFETCH(double, previous);
        QFETCH(int, codeBox);
        QFETCH(int, row);
        CableCase before;
        before.CableCount = 1;
        before.CableCodes[0] = previous;
        // The byte array is a temporary that lives to the end of this whole statement, so the
        // pointer is still good while boxesWith copies the text. Storing the pointer first and
        // using it in a later statement would leave it dangling.
        const RegulationCheck check = checkRegulationInputs(boxesWith({{9, text.toUtf8().constData()}}), before,
                                                            Mode::ReceivingEnd);
        QCOMPARE(check.codeBox, codeBox);
        // A bad code makes the case invalid without any message; a caller that looks at the
        // message alone would take the case for a good one.
        QVERIFY(check.message.isEmpty());
        QCOMPARE(check.valid, codeBox < 0);
        if (row >= 0)
            QCOMPARE(tableRow(check.taken.CableCodes[0]), row);
    }

    // With a count of 2, boxes 9 and 10 are checked and the 99 in box 11 is passed over, though it
    // would be refused if it counted. Code k is read from box 9 + k, which puts the 12 of box 10
    // in slot 1.
    void onlyTheCountedCodesAreChecked()
    {
        CableCase before;
        before.CableCount = 2;
        const RegulationCheck check =
            checkRegulationInputs(boxesWith({{0, "2"}, {10, "12"}, {11, "99"}}), before, Mode::ReceivingEnd);
        QVERIFY(check.valid);
        QCOMPARE(check.taken.CableCodes[1], 12.0);
    }

    // One cable of code 10 at 3.3 kV and 150 kW, solved with capacitance. Most tolerances are half
    // a unit of the last digit given, so each figure has to round to what is written here.
    void receivingEndLoadValues()
    {
        const Run run = solved(loadValues(), Mode::ReceivingEnd);
        QCOMPARE(run.outcome.kind, SolveOutcome::Kind::Solved);
        QVERIFY(run.outcome.notices.isEmpty());
        const CableResults &r = run.r;
        near(r.PathR[0], 0.029544, 5e-7);
        near(r.PathX[0], 0.0074, 1e-9);
        // The impedance follows from the two lines above: the square root of 0.029544² + 0.0074²
        // is 0.030457 ohm.
        near(r.PathZ[0], 0.030457, 5e-7);
        near(r.PathC[0], 0.5, 1e-9);
        // Held in kilohms: 0.5 microfarad at 50 Hz gives 1 / (2π × 50 × 0.0000005), or 6366.2 ohm.
        near(r.PathXc[0], 6.3662, 5e-5);
        near(run.c.CaseFormFactor, 1.218, 5e-4);
        // The box says 3.3, but after solving the case holds volts.
        near(run.c.CaseVoltage, 3300, 1e-9);
        near(r.LoadAmps[0], 30.515, 5e-4);
        near(r.SendKV[0], 3.30154, 5e-6);
        near(r.SendAmps[0], 30.364, 5e-4);
        near(r.SendPF[0], 0.8644, 5e-5);
        // Regulation and drop come from the same rise of 1.54 V between lines: over 3300 V it is
        // 0.0467 %, and divided by √3 it is 0.889 V per phase.
        near(r.RegPct[0], 0.0467, 5e-5);
        near(r.DropVolts[0], 0.889, 5e-4);
        near(r.LossKW[0], 0.0821, 5e-5);
        // The full-load loss is scaled by the square of load factor times form factor. A load
        // factor of 0.56 has the form factor 1.218, so 0.0821 × (0.56 × 1.218)² gives 0.0382 kW,
        // and 8760 hours of that give about 334.7 kWh.
        near(r.RmsLossKW[0], 0.0382, 5e-5);
        near(r.EnergyLossKWh[0], 334.7, 0.05);
        near(r.EffPct[0], 99.945, 5e-4);
        // The charging current is shared 1 : 4 : 1 between receiving end, middle and sending end.
        // At 3300 V over √3 and 6366.2 ohm the whole is about 0.299 A, of which a sixth is 0.0499
        // and four sixths are 0.1996.
        near(r.CapAmpsRecv[0], 0.0499, 5e-5);
        near(r.CapAmpsMid[0], 0.1996, 5e-5);
        near(r.CapAmpsSend[0], 0.0499, 5e-5);
        // The equivalent path is solved for one cable too, its resistance
        // worked back from the losses.
        near(r.PathR[1], 0.029396, 1e-6);
        // The equivalent path sits in the slot just after the last cable, which is slot 1 here,
        // and carries the whole 150 kW.
        near(r.ShareKW[1], 150, 1e-9);
        near(r.SendKV[1], r.SendKV[0], 1e-4);
        near(r.TotalLossKW, r.LossKW[0], 1e-12);
        near(r.TotalRatingA, Tables.CuRatingA[9], 1e-12);
    }

    // The same load values with the voltage fixed at the other end and no capacitance. The whole
    // load current of 30.530 A flows along the full length, so the loss is slightly above the
    // 0.0821 kW found with charging current.
    void sendingEndLoadValues()
    {
        const Run run = solved(loadValues(), Mode::SendingEnd);
        QCOMPARE(run.outcome.kind, SolveOutcome::Kind::Solved);
        const CableResults &r = run.r;
        // The receiving-end result is in volts, unlike SendKV. It lies 1.543 V below 3300, which
        // over √3 is the drop of 0.891 V per phase.
        near(r.RecvVolts[0], 3298.457, 5e-4);
        near(r.SendPF[0], 0.86007, 5e-6);
        near(r.RegPct[0], 0.0468, 5e-5);
        near(r.DropVolts[0], 0.891, 5e-4);
        near(r.LossKW[0], 0.0826, 5e-5);
        near(r.LoadAmps[0], 30.530, 5e-4);
        near(r.EffPct[0], 99.945, 5e-4);
        near(run.c.CaseFormFactor, 1.218, 5e-4);
    }

    // The regulation's form factor against the cable choice's: they part
    // only at the first point, where the regulation takes the tabled 2.3.
    void formFactorRules_data()
    {
        QTest::addColumn<double>("loadFactor");
        QTest::addColumn<double>("regulation");
        QTest::addColumn<double>("choice");
        const double points[] = {0.1, 0.15, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9};
        const double tabled[] = {2.3, 1.93, 1.77, 1.52, 1.37, 1.25, 1.17, 1.1, 1.06, 1.03};
        // At its first point the cable choice gives 1.93, the figure tabled for 0.15; from the
        // second point on both rules return the tabled value.
        for (int k = 0; k < 10; ++k)
            QTest::addRow("at %g", points[k]) << points[k] << tabled[k] << (k == 0 ? 1.93 : tabled[k]);
        // Halfway between 0.1 and 0.15 the two rules agree again: (2.3 + 1.93) / 2 is 2.115. In
        // the same way 0.25 gives 1.645, midway between 1.77 and 1.52.
        QTest::newRow("0.125") << 0.125 << 2.115 << 2.115;
        QTest::newRow("0.21") << 0.21 << 1.545 << 1.545;
        QTest::newRow("0.25") << 0.25 << 1.645 << 1.645;
        QTest::newRow("0.51") << 0.51 << 1.178 << 1.178;
        QTest::newRow("0.56") << 0.56 << 1.218 << 1.218;
        QTest::newRow("0.59") << 0.59 << 1.242 << 1.242;
        QTest::newRow("0.95") << 0.95 << 1.015 << 1.015;
        QTest::newRow("0.99") << 0.99 << 1.027 << 1.027;
    }
    // Both rules are given the same tables, so a difference between them comes from the rule and
    // not from the data.
    void formFactorRules()
    {
        QFETCH(double, loadFactor);
        QFETCH(double, regulation);
        QFETCH(double, choice);
        near(FormFactor(loadFactor, Tables), regulation, 1e-12);
        near(choiceFormFactor(loadFactor, Tables), choice, 1e-12);
    }

    // What a load factor of 0.1 gives in the solvers and the results table.
    void firstLoadFactorTakesItsFormFactor_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("row");
        QTest::newRow("receiving end") << 0 << 13;
        QTest::newRow("sending end") << 1 << 13;
    }
    void firstLoadFactorTakesItsFormFactor()
    {
        QFETCH(int, mode);
        QFETCH(int, row);
        const Mode m = mode ? Mode::SendingEnd : Mode::ReceivingEnd;
        const RegulationBoxes boxes = boxesWith({{5, "0.1"}});
        const Run run = solved(boxes, m);
        QCOMPARE(run.outcome.kind, SolveOutcome::Kind::Solved);
        // A tolerance of 0, because the tabled figure has to be taken as it is and not computed.
        near(run.c.CaseFormFactor, 2.3, 0);
        // 0.23 is the load factor 0.1 times the form factor 2.3, so the rms loss is 0.0529 of the
        // full-load loss. Taking 1.93 instead would give 0.0372.
        near(run.r.RmsLossKW[0], 0.23 * 0.23 * run.r.LossKW[0], 1e-15);
        near(run.r.EnergyLossKWh[0], 0.23 * 0.23 * run.r.LossKW[0] * 8760, 1e-9);
        const ResultTable t = resultTable({m, boxes}, run.c, run.r, Tables);
        QCOMPARE(t[row][3], QStringLiteral("2.30"));
    }

    // Solving has already worked out the totals once. A second call on the same results must not
    // add to them, which holds only while the sums do not take in what the equivalent slot already
    // contains.
    void secondTotalsComeOutTheSame()
    {
        Run run = solved(loadValues(), Mode::ReceivingEnd);
        const CableResults before = run.r;
        const TotalsOutcome again = EquivalentValues(run.c, run.r);
        QVERIFY(!again.failed);
        QCOMPARE(run.r.PathR[1], before.PathR[1]);
        QCOMPARE(run.r.PathX[1], before.PathX[1]);
        QCOMPARE(run.r.TotalLossKW, before.TotalLossKW);
    }

    // No solver runs here: the load shares and the equivalent path come from Find_RXZP alone.
    void twoCablesShareByImpedance()
    {
        const CableCase c = checkedCase(boxesWith({{0, "2"}, {10, "12"}}));
        const CableResults r = Find_RXZP(c, Tables, CableResults());
        // Each cable takes the load in inverse proportion to its impedance: 150 × 0.011801 /
        // 0.030457 is 58.12 kW for the first, and the remaining 91.88 kW goes to the second.
        near(r.ShareKW[0], 58.12, 5e-3);
        near(r.ShareKW[1], 91.88, 5e-3);
        near(r.EquivalentZ, 0.011801, 5e-7);
        // Capacitances in parallel add up, and the sum goes in the slot after the last cable,
        // which is slot 2 for two cables.
        near(r.PathC[2], Tables.CableCapacitance[9] + Tables.CableCapacitance[11], 1e-12);
        near(r.TotalRatingA, Tables.CuRatingA[9] + Tables.CuRatingA[11], 1e-12);
    }

    // The two cases differ in the metal alone, so what differs in the results is due to it.
    void aluminiumTakesTheSameCapacitance()
    {
        const CableCase cu = checkedCase(boxesWith({{0, "3"}, {10, "12"}, {11, "4"}}));
        const CableCase al = checkedCase(boxesWith({{0, "3"}, {10, "12"}, {11, "4"}, {7, "AL"}}));
        const CableResults a = Find_RXZP(cu, Tables, CableResults());
        const CableResults b = Find_RXZP(al, Tables, CableResults());
        // Capacitance is compared up to and including slot 3, the equivalent path of three cables.
        // The equivalent reactance has a field of its own, so the next loop stops one slot
        // earlier.
        for (int i = 0; i <= 3; ++i)
            QCOMPARE(b.PathC[i], a.PathC[i]);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(b.PathXc[i], a.PathXc[i]);
        QCOMPARE(b.EquivalentXc, a.EquivalentXc);
        // Guards the comparisons above: if "AL" were ignored and copper used, they would all pass
        // without proving anything.
        QVERIFY(b.PathR[0] != a.PathR[0]);
        near(b.TotalRatingA, Tables.AlRatingA[9] + Tables.AlRatingA[11] + Tables.AlRatingA[3], 1e-12);
    }

    // One cable uses slot 0 and the equivalent path slot 1. The marks in slot 4 show that neither
    // step clears the rest, so readers of the results must go by the cable count and not by
    // whether a slot is zero.
    void slotsAboveTheCountKeepTheirValues()
    {
        CableResults old;
        old.PathR[4] = 7;
        old.SendKV[4] = 8;
        CableCase c = checkedCase(loadValues());
        CableResults r = Find_RXZP(c, Tables, old);
        solveRegulation(Mode::ReceivingEnd, c, r, Tables);
        QCOMPARE(r.PathR[4], 7.0);
        QCOMPARE(r.SendKV[4], 8.0);
    }

    void totalsFailure_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("sending end") << 1;
    }
    void totalsFailure()
    {
        QFETCH(int, mode);
        const Mode m = mode ? Mode::SendingEnd : Mode::ReceivingEnd;
        CableCase c = checkedCase(boxesWith({{9, "3"}, {1, "0.415"}, {3, "10"}}), m);
        CableResults r = Find_RXZP(c, Tables, CableResults());
        // Marks set after the path constants and before the solver, so that finding them later
        // proves the failed totals did not write to the equivalent path.
        r.PathR[1] = 11;
        r.PathX[1] = 12;
        const SolveOutcome outcome = solveRegulation(m, c, r, Tables);
        QCOMPARE(outcome.kind, SolveOutcome::Kind::TotalsFailed);
        QCOMPARE(outcome.notices.size(), 1);
        QCOMPARE(outcome.notices.at(0).text, totalsFailureText());
        QVERIFY(outcome.notices.at(0).critical);
        QVERIFY(totalsFailureText().endsWith(QStringLiteral("Voltage is known. QUITTING.")));
        // Three line breaks make a text of four lines, and they are carriage return plus line
        // feed.
        QCOMPARE(totalsFailureText().count(QStringLiteral("\r\n")), 3);
        // The equivalent path keeps what it held.
        QCOMPARE(r.PathR[1], 11.0);
        QCOMPARE(r.PathX[1], 12.0);
        // The failure comes from the totals step itself and repeats when it is called alone, again
        // with a single notice.
        const TotalsOutcome again = EquivalentValues(c, r);
        QVERIFY(again.failed);
        QCOMPARE(again.notices.size(), 1);
    }

    void sendingEndCannotCarryTheLoad()
    {
        // 2 MW through one small cable at 0.415 kV: no receiving-end voltage.
        CableCase c = checkedCase(boxesWith({{9, "1"}, {1, "0.415"}, {3, "2000"}, {6, "1000"}}), Mode::SendingEnd);
        // Even at a power factor of 1, 2000 kW at 0.415 kV is about 2780 A. The path constants can
        // still be found; it is the solver that has to give up.
        CableResults r = Find_RXZP(c, Tables, CableResults());
        const SolveOutcome outcome = Execute_RegDropCablesm(c, r, Tables);
        // A different outcome from failed totals: the caller is told to end the program, and the
        // notice carries the text to show first.
        QCOMPARE(outcome.kind, SolveOutcome::Kind::EndProgram);
        QCOMPARE(outcome.notices.size(), 1);
        QCOMPARE(outcome.notices.at(0).text, seriousCalculationText());
        QVERIFY(outcome.notices.at(0).critical);
        QCOMPARE(seriousCalculationText(),
                 QStringLiteral("Serious calculation error noted. You may reset all\r\ninput values to zero and then "
                                "re-enter values\r\ncautiously. Check your input again, QUITTING."));
    }

    void solverWorksInVolts()
    {
        CableCase c = checkedCase(loadValues());
        CableResults r = Find_RXZP(c, Tables, CableResults());
        // The solver changes the case it is given, turning 3.3 into 3300. A solved case therefore
        // has to go through the checks again before its voltage can be read as kV.
        solveRegulation(Mode::SendingEnd, c, r, Tables);
        QCOMPARE(c.CaseVoltage, 3300.0);
        // The next check keeps the volts when the box is not a number, and
        // they fail the 40 kV check.
        const RegulationCheck check = checkRegulationInputs(boxesWith({{1, "x"}}), c, Mode::SendingEnd);
        QVERIFY(!check.valid);
        QCOMPARE(check.resetBox, 1);
    }

    // The input block starts at row 25 for the receiving end and row 21 for the sending end, below
    // result lists of different length.
    void inputBlock_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("first");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("voltage");
        QTest::newRow("receiving") << 0 << 25 << "Input for Receiving end voltage known - With Capacitance."
                                   << "Receiving end voltage in kV(L-L)";
        QTest::newRow("sending") << 1 << 21 << "Input for Sending end voltage known - No Capacitance."
                                 << "Sending end voltage in kV(L-L)";
    }
    void inputBlock()
    {
        QFETCH(int, mode);
        QFETCH(int, first);
        QFETCH(QString, heading);
        QFETCH(QString, voltage);
        InputBlock in{mode ? Mode::SendingEnd : Mode::ReceivingEnd, loadValues()};
        ResultTable t;
        // A mark in a row well above the block. Writing the block empties it, so result rows have
        // to be written after the block or they are lost.
        t[3][3] = QStringLiteral("old");
        WriteInputBlock(t, in);
        QVERIFY(t[3][3].isEmpty());
        QCOMPARE(t[first][1], heading);
        QCOMPARE(t[first + 1][0], QStringLiteral("1"));
        QCOMPARE(t[first + 1][1], QStringLiteral("No. of cables in parallel"));
        QCOMPARE(t[first + 1][2], QStringLiteral("1"));
        QCOMPARE(t[first + 2][1], QStringLiteral("Cable(s) code (1..20)"));
        // There are five code places joined by dashes, and unused ones stay empty: one code leaves
        // four dashes after it.
        QCOMPARE(t[first + 2][2], QStringLiteral("10----"));
        QCOMPARE(t[first + 3][1], voltage);
        QCOMPARE(t[first + 9][0], QStringLiteral("9"));
        QCOMPARE(t[first + 9][2], QStringLiteral("75"));
        QVERIFY(t[first + 10][1].isEmpty());
        // Item n stands n rows below the heading, then comes a blank row and this closing line.
        // That makes the last row 36 for the receiving end and 32 for the sending end.
        QCOMPARE(t[first + 11][1], QStringLiteral("Results generated by Wendrift 3.05"));
        QCOMPARE(lastResultRow(in.mode), first + 11);
    }

    // One cable has a single output column. With three, the outputs are numbered and a combined
    // column is put before the remarks, which moves the remarks from column 4 to column 7.
    void headers()
    {
        QCOMPARE(resultFormat(1), QStringLiteral("^S.N.|<Description|^Unit|^OUTPUT|^Remarks"));
        QCOMPARE(resultFormat(3),
                 QStringLiteral("^S.N.|<Description|^Unit|^OUTPUT1|^OUTPUT2|^OUTPUT3|^COMBINED|^Remarks"));
        QCOMPARE(columnSizing(0), QStringLiteral("ZZZZ"));
        QCOMPARE(columnSizing(1).size(), 31);
        QCOMPARE(columnSizing(7), QStringLiteral("ZZZZZZZZZ"));
    }

    // Descriptions are compared in full, trailing spaces included. The same quantity can stand in
    // different rows by mode: the equivalent impedance is in row 19 for the receiving end and row
    // 16 for the sending end.
    void oneCableTable_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("value");
        QTest::newRow("r load") << 0 << 1 << "Receiving end load shared by cable path " << "kW" << "150.0";
        QTest::newRow("r send kV") << 0 << 2 << "Sending end voltage of the cable (L-L)        " << "kV" << "3.302";
        QTest::newRow("r pf") << 0 << 4 << "Sending end power factor of the system         " << "Factor" << "0.8644";
        QTest::newRow("r resistance") << 0 << 9 << "Resist./phase/cond. of the cable at 75°C" << "Ohms" << "0.0295";
        QTest::newRow("r form") << 0 << 13 << "Form factor of the system.               " << "Factor" << "1.22";
        QTest::newRow("r xc") << 0 << 18 << "Capacitive react./phase/cond. of the cable " << "k.Ohms" << "6.4";
        QTest::newRow("r z") << 0 << 19 << "Equivalent impedance/ phase of cable(s)       " << "Ohms" << "0.0305";
        QTest::newRow("r metal") << 0 << 20 << "Type of conductor material of the cable       " << "Type" << "cu";
        QTest::newRow("r area") << 0 << 21 << "Cross sectional area of cable(s)       " << "sq.mm." << "70";
        QTest::newRow("r drop") << 0 << 23 << "Voltage DROP per phase in the cable(s)  " << "Volts" << "0.9";
        QTest::newRow("s recv kV") << 1 << 2 << "Receiving end voltage of the cable            " << "kV" << "3.298";
        QTest::newRow("s resistance") << 1 << 9 << "Resistance/ conductor of the cable at 75°C" << "Ohms" << "0.0295";
        // The sending-end solution takes no capacitance, so its reactance row shows a dash in
        // place of a number.
        QTest::newRow("s xc") << 1 << 11 << "Capacitive React./ conductor of the cable" << "Ohms" << "-";
        // 150 kW over 150.0826 kW is 99.9450 % to four places but just under 99.945, so two
        // decimals give 99.94.
        QTest::newRow("s efficiency") << 1 << 14 << "Line efficiency of the cable(s) system   " << "%" << "99.94";
        QTest::newRow("s z") << 1 << 16 << "Equivalent impedance/ phase of cable(s)     " << "Ohms" << "0.0305";
    }
    void oneCableTable()
    {
        QFETCH(int, mode);
        QFETCH(int, row);
        QFETCH(QString, description);
        QFETCH(QString, unit);
        QFETCH(QString, value);
        const Mode m = mode ? Mode::SendingEnd : Mode::ReceivingEnd;
        const Run run = solved(loadValues(), m);
        const ResultTable t = resultTable({m, loadValues()}, run.c, run.r, Tables);
        QCOMPARE(t[row][0], QString::number(row));
        QCOMPARE(t[row][1], description);
        QCOMPARE(t[row][2], unit);
        QCOMPARE(t[row][3], value);
        QVERIFY(t[row][4].isEmpty());  // no combined column for one cable
        QCOMPARE(t[inputBlockRow(m)][1], QStringLiteral("Input for ") + modeCaption(m));
        // A blank row parts the results from the input block: row 20 before the block at 21, or
        // row 24 before the block at 25.
        QVERIFY(t[mode ? 20 : 24][1].isEmpty());
    }

    // With three cables, columns 3 to 5 hold one cable each, column 6 the combined path and column
    // 7 the remarks.
    void threeCableTable()
    {
        const RegulationBoxes boxes = boxesWith({{0, "3"}, {10, "12"}, {11, "8"}});
        const Run run = solved(boxes, Mode::ReceivingEnd);
        const ResultTable t = resultTable({Mode::ReceivingEnd, boxes}, run.c, run.r, Tables);
        // The equivalent impedance belongs to the group, so the single cables show a dash; for the
        // conductor area below it is the other way round.
        for (int col = 3; col <= 5; ++col)
            QCOMPARE(t[19][col], QStringLiteral("-"));
        QCOMPARE(t[19][6], suite::formatMask(run.r.EquivalentZ, "#0.0000"));
        QCOMPARE(t[21][6], QStringLiteral("-"));
        QCOMPARE(t[21][4], QStringLiteral("120"));
        const double total = Tables.CuRatingA[9] + Tables.CuRatingA[11] + Tables.CuRatingA[7];
        QCOMPARE(t[22][6], suite::formatMask(total, "###0"));
        // The combined column has its own number format: the same 150 kW reads "150" here and
        // "150.0" in the table of one cable.
        QCOMPARE(t[1][6], QStringLiteral("150"));
        // The codes are item 2 of the input block, so they stand at 25 + 2.
        QCOMPARE(t[27][2], QStringLiteral("10-12-8--"));
        QVERIFY(t[1][7].isEmpty());
    }

    void sendingAfterReceivingLeavesNoReceivingRows()
    {
        const RegulationBoxes boxes = boxesWith({{0, "3"}, {10, "12"}, {11, "8"}});
        Run run = solved(boxes, Mode::ReceivingEnd);
        // The case is checked afresh because the first solve left volts in it, but the old results
        // are passed on, so receiving-end figures are still there when the second table is made.
        run.c = checkedCase(boxes, Mode::SendingEnd);
        run.r = Find_RXZP(run.c, Tables, run.r);
        solveRegulation(Mode::SendingEnd, run.c, run.r, Tables);
        const ResultTable t = resultTable({Mode::SendingEnd, boxes}, run.c, run.r, Tables);
        // In receiving mode these rows hold results. In sending mode row 20 is blank and the input
        // block starts at 21, which fills no column beyond 2, so a figure here would be left from
        // the first run.
        for (int row = 20; row <= 23; ++row) {
            for (int col = 3; col <= 6; ++col)
                QVERIFY2(t[row][col].isEmpty(), qPrintable(QStringLiteral("row %1").arg(row)));
        }
        QCOMPARE(t[19][6], suite::formatMask(run.r.TotalRatingA, "###0"));
    }

    void fileRoundTrip()
    {
        RegulationFile f;
        f.modeLabel = modeLabel(Mode::SendingEnd);
        f.boxes = boxesWith({{0, "2"}, {10, "12"}});
        // The grid text holds tabs, a comma and a lone carriage return, characters that a reader
        // splitting on commas or line ends would break at.
        f.gridText = QStringLiteral("S.N.\tDescription\r1\tload, shared\t150");
        const RegulationFileBytes bytes = regulationFileBytes(f);
        QVERIFY(bytes.refusal.isEmpty());
        // Each value is quoted on a line of its own: the mode label first, then box 0, then box 1.
        QVERIFY(bytes.bytes.startsWith("\"Option - Sending end voltage known - No Capacitance.\"\r\n\"2\"\r\n\"3.3\"\r\n"));
        const RegulationRead read = readRegulationFile(bytes.bytes);
        QCOMPARE(read.outcome, RegulationRead::Outcome::Read);
        // The mode label comes back in place 14 of the loaded texts, beside the boxes and not in a
        // field of its own.
        QCOMPARE(read.loaded[14], f.modeLabel);
        for (int box : InputBoxes)
            QCOMPARE(read.loaded[box], f.boxes[box]);
        // Box 2 is not an input box, so it is not stored and comes back empty.
        QVERIFY(read.loaded[2].isEmpty());
        QCOMPARE(read.gridText, f.gridText);
    }

    // Box -1 stands for the grid text, which is not one of the boxes.
    void doubleQuoteIsRefused_data()
    {
        QTest::addColumn<int>("box");
        QTest::newRow("metal") << 7;
        QTest::newRow("code") << 9;
        QTest::newRow("grid") << -1;
    }
    // Values are stored between double quotes, so a quote inside one would end it early on
    // reading. The whole file is refused, with a reason and no bytes, so nothing partial can be
    // written.
    void doubleQuoteIsRefused()
    {
        QFETCH(int, box);
        RegulationFile f{modeLabel(Mode::ReceivingEnd), loadValues(), QStringLiteral("a\tb")};
        if (box >= 0)
            f.boxes[box] = QStringLiteral("1\"0");
        else
            f.gridText = QStringLiteral("a\t\"b");
        const RegulationFileBytes bytes = regulationFileBytes(f);
        QVERIFY(bytes.bytes.isEmpty());
        QVERIFY(bytes.refusal.contains(QStringLiteral("double quote")));
    }

    // Lines count from 1, the first being the mode label. A number out of range or an unknown
    // metal makes the file foreign, while text where a number belongs is a load error.
    void badFiles_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("outcome");
        const int notKavro = int(RegulationRead::Outcome::NotKavro);
        const int loadError = int(RegulationRead::Outcome::LoadError);
        QTest::newRow("steel") << 8 << "steel" << notKavro;
        QTest::newRow("count 6") << 2 << "6" << notKavro;
        QTest::newRow("count 0") << 2 << "0" << notKavro;
        QTest::newRow("temperature 121") << 9 << "121" << notKavro;
        QTest::newRow("temperature abc") << 9 << "abc" << loadError;
        QTest::newRow("count abc") << 2 << "abc" << loadError;
        QTest::newRow("steel before abc") << 8 << "steel" << notKavro;
    }
    void badFiles()
    {
        QFETCH(int, line);
        QFETCH(QString, text);
        QFETCH(int, outcome);
        RegulationFile f{modeLabel(Mode::ReceivingEnd), loadValues(), QStringLiteral("a\tb")};
        const int boxOfLine[] = {-1, -1, 0, 1, 3, 4, 5, 6, 7, 8};
        f.boxes[boxOfLine[line]] = text;
        if (QTest::currentDataTag() == QLatin1String("steel before abc"))
            f.boxes[8] = QStringLiteral("abc");
        const RegulationRead read = readRegulationFile(regulationFileBytes(f).bytes);
        QCOMPARE(int(read.outcome), outcome);
    }

    // The label, eight single inputs and five codes make 14 lines before the grid text, so keeping
    // 14 cuts the file exactly where the grid should begin.
    void shortFileIsNotKavro_data()
    {
        QTest::addColumn<int>("keep");
        QTest::newRow("empty") << 0;
        QTest::newRow("no grid") << 14;
        QTest::newRow("open grid") << -14;
    }
    void shortFileIsNotKavro()
    {
        QFETCH(int, keep);
        RegulationFile f{modeLabel(Mode::ReceivingEnd), loadValues(), QStringLiteral("a\rb")};
        // Splitting at the line feed leaves the carriage return on each piece, so adding the line
        // feed back restores the line as it was. The grid text has a lone carriage return and is
        // not split.
        const QList<QByteArray> lines = regulationFileBytes(f).bytes.split('\n');
        QByteArray cut;
        // A negative count keeps that many lines and opens a grid text that
        // never closes.
        for (int k = 0; k < std::abs(keep); ++k)
            cut += lines.at(k) + '\n';
        if (keep < 0)
            cut += "\"a\r\nb\r\n";
        const RegulationRead read = readRegulationFile(cut);
        QCOMPARE(read.outcome, RegulationRead::Outcome::NotKavro);
    }

    void report()
    {
        RegulationReport r;
        r.modeLabel = modeLabel(Mode::ReceivingEnd);
        r.boxes = boxesWith({{0, "2"}, {10, "12"}});
        // The empty third cell checks that a row keeps its place for a missing value: it prints as
        // a trailing tab.
        for (int row = 0; row < 24; ++row)
            r.gridRows << QStringList{QStringLiteral("d%1").arg(row), QStringLiteral("u"), QString()};
        // A fixed date keeps the report from depending on the day the test runs.
        r.date = QDate(2026, 5, 4);
        const QStringList lines = regulationReportLines(r);
        // 16 lines of headings and inputs, 24 grid rows, a blank line and the closing line make
        // 42.
        QCOMPARE(lines.size(), 42);
        QCOMPARE(lines.at(0), QStringLiteral("VOLTAGE REGULATION, DROP, LOSSES ETC. IN CABLES"));
        QCOMPARE(lines.at(1), r.modeLabel);
        QVERIFY(lines.at(2).isEmpty());
        QCOMPARE(lines.at(3), QStringLiteral("INPUT DATA:"));
        QCOMPARE(lines.at(4), QStringLiteral("No. of cables in parallel = 2"));
        QCOMPARE(lines.at(5), QStringLiteral("Receiving end voltage in kV(L-L) = 3.3"));
        QCOMPARE(lines.at(10), QStringLiteral("Mention the type  of cable (Al/Cu) = cu"));
        // All five code places are printed with four spaces between them, so the three empty ones
        // leave twelve spaces after the 12.
        QCOMPARE(lines.at(12), QStringLiteral("Cable(s) code (1..20) = 10    12            "));
        QCOMPARE(lines.at(14), QStringLiteral("OUTPUT RESULTS:"));
        QCOMPARE(lines.at(15), QStringLiteral("CALCULATED PARAMETERS OF THE CABLE(S)"));
        QCOMPARE(lines.at(16), QStringLiteral("d0\tu\t"));
        QCOMPARE(lines.at(39), QStringLiteral("d23\tu\t"));
        QVERIFY(lines.at(40).isEmpty());
        QVERIFY(lines.at(41).startsWith(QStringLiteral("Generated by Kavro Wendrift (")));
    }

    // The extension is added unless the name already ends in it in either case. Another extension
    // is kept and added to, not replaced.
    void fileNames_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("saved");
        QTest::newRow("added") << "/r/case1" << "/r/case1.erd";
        QTest::newRow("upper kept") << "/r/CASE1.ERD" << "/r/CASE1.ERD";
        QTest::newRow("other extension") << "/r/case1.txt" << "/r/case1.txt.erd";
    }
    void fileNames()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, saved);
        QCOMPARE(regulationFileName(chosen), saved);
    }
};

// Runs the tests without a GUI application, so no display is needed. The moc output is included
// below because the Q_OBJECT class is declared in a .cpp and not in a header.
QTEST_GUILESS_MAIN(TestRegulationCalc)
#include "tst_regulationcalc.moc"
