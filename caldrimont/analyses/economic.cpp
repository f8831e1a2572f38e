/*
 * Chooses the conductor and the number of circuits for a line, then writes out the figures of the
 * conductors around that choice. calculateEconomicConductor works on copies: the thermal and
 * economic rules each propose circuits and a conductor, selectConductor settles between them,
 * regulationRaise adds circuits until the regulation is met, and lineDetails derives the rest.
 * Execute_inputs feeds it from the shared LineCase, CommonTables and CondTable and stores what was
 * reached in AnalysisResults. ExecuteRepeats_inputs reads that shared state again, so it must
 * follow Execute_inputs with the same window values and run.
 */
#include "caldrimont/analyses/economic.h"

#include "shared/core/numtext.h"
#include "shared/core/programfolder.h"
#include "shared/core/textfile.h"

#include <cmath>
#include <optional>

namespace caldrimont {

namespace {

using suite::plainNumber;

QStringList circuitLimitMessage(const QString &what)
{
    return {what, QStringLiteral("not even with %1 circuits. Please check the data.").arg(MaxCircuits)};
}

// Takes the run by value and keeps its reached step and partial results, which storeEconomicRun
// still uses.
EconomicRun noResult(EconomicRun run, QStringList lines)
{
    run.outcome = EconomicOutcome::NoResult;
    run.message = std::move(lines);
    return run;
}

// The case as the steps use it.
struct Line {
    // lineOf leaves s and the three values below at 0; calculateEconomicConductor fills them after
    // its check, as the line current divides by V and pf. lim is the highest conductor index
    // allowed, held as a double.
    double V, P, pf, s, k, L, p, c, T, LF, FF, rMax, span, lim;
    double I;    // line current
    double Ie;   // effective current of the losses
    double Vph;  // sending-end phase voltage, V
};

Line lineOf(const EconomicInputs &in)
{
    const LineCaseData &lc = in.Case;
    Line l{};
    l.V = lc.SystemVoltage;
    l.P = lc.LoadKW;
    l.pf = lc.PowerFactor;
    l.k = lc.AreaIndex;
    l.L = lc.LineLength;
    // An unreadable rate becomes 0. economicRule then gets an infinite or undefined area, which is
    // below no table area, and the run ends without a result.
    l.p = suite::numericValue(lc.InterestRate).value_or(0.0);
    l.c = lc.UnitEnergyCost;
    l.T = lc.CondTemperature;
    l.LF = lc.LoadFactor;
    l.FF = lc.LoadFormFactor;
    l.rMax = lc.PermissibleRegulation;
    l.span = lc.SpanLength;
    l.lim = lc.CondIndex;
    return l;
}

// Receiving-end phase voltage of one pass of the regulation loop; nothing
// when no real receiving-end voltage exists for these circuits.
std::optional<double> receivingPhaseVoltage(double vph, double r, double x, double pph, double qph, double pf)
{
    // Solves y * y - b * y + c = 0 for y, the square of the receiving voltage; 2000 and 1e6 carry
    // the step from kW to W. With vph 1000, r 1, x 0, pph 100, qph 0 and pf 1, b is 800000 and c
    // is 1e10, so y is 787298 and the result 887.3 V. The current is then 112.7 A, and 887.3 +
    // 112.7 gives back 1000.
    const double b = vph * vph - 2000.0 * (x * qph + r * pph);
    const double c = 1e6 * pph * pph * (r * r + x * x) / (pf * pf);
    const double disc = b * b - 4.0 * c;
    if (!std::isfinite(disc) || disc < 0)
        return std::nullopt;
    // The larger root is the normal working voltage; the smaller one belongs to a heavy current at
    // low voltage.
    const double y = (b + std::sqrt(disc)) / 2.0;
    if (!(y > 0) || !std::isfinite(y))
        return std::nullopt;
    return std::sqrt(y);
}

bool allFinite(std::initializer_list<double> values)
{
    for (double v : values)
        if (!std::isfinite(v))
            return false;
    return true;
}

// The first conductor within the limit for which `fits` holds, or -1; the
// index tried last is stored in `tried`, as the search leaves it.
template <typename Fits>
int firstConductor(double lim, qint16 &tried, Fits fits)
{
    for (int i = 0;; ++i) {
        // Stored before the tests, so a failed search leaves the first index refused: with lim 6
        // and enough active conductors, 7.
        tried = qint16(i);
        if (i > lim || i >= ActiveConductors)
            return -1;
        if (fits(i))
            return i;
    }
}

// Thermal rule: the least circuits and the first conductor within the limit
// whose rating exceeds the design current per circuit.
bool thermalRule(const Line &l, const CondTableData &ct, EconomicResultData &res)
{
    // Circuits are the outer loop, so one circuit of a late conductor is preferred to two of an
    // early one. CurrentCircuits is written only on success and otherwise keeps the 1 it was
    // given.
    for (int n = 1; n <= MaxCircuits; ++n) {
        const double design = 1.6 * l.I / n;
        if (firstConductor(l.lim, res.CurrentCondIndex, [&](int i) { return ct.CurrentRating[i] > design; }) >= 0) {
            res.CurrentCircuits = n;
            return true;
        }
    }
    return false;
}

// Economic rule: the least feeders and the first conductor within the limit
// whose area exceeds the economic area.
bool economicRule(const Line &l, const CondTableData &ct, EconomicResultData &res)
{
    for (int m = 1; m <= MaxCircuits; ++m) {
        // m stands both in the current and under the root, so the area falls with m to the power
        // 1.5: Ie 100, c 2, p 10 and k 2000 give 216.6 for one feeder and 76.6 for two.
        const double aec = 21.6647363 * (l.Ie / m) * std::sqrt(100.0 * l.c / (l.p * l.k * m));
        if (firstConductor(l.lim, res.EconomicCondIndex, [&](int j) { return aec < ct.CuArea[j]; }) >= 0) {
            res.EconomicFeeders = m;
            return true;
        }
    }
    return false;
}

// Selection of conductor and circuits.
void selectConductor(EconomicRun &run)
{
    EconomicResultData &res = run.result;
    const int nc = int(res.CurrentCircuits);
    const int ic = res.CurrentCondIndex;
    const int me = int(res.EconomicFeeders);
    const int je = res.EconomicCondIndex;
    int ns = 0;
    // The rule that asks for more circuits brings its own conductor. On equal counts the later
    // index is taken, so thermal 3 and economic 5 give 5.
    if (me > nc) {
        run.SelectedCondIndex = qint16(je);
        ns = me;
    } else if (me < nc) {
        run.SelectedCondIndex = qint16(ic);
        ns = nc;
    } else {
        run.SelectedCondIndex = qint16(je >= ic ? je : ic);
        ns = nc;
    }
    // Both counts start equal. regulationRaise changes only RegulationCircuits, and
    // calculateEconomicConductor compares the two to see whether regulation forced extra circuits.
    res.EconomicCircuits = qint16(ns);
    res.RegulationCircuits = qint16(ns);
}

// The line constants of the selected conductor and the last regulation pass.
struct Regulation {
    double RT = 0;   // resistance per km at the conductor temperature
    double R = 0, X = 0;
    double Pph = 0;  // load per phase and circuit, kW
    double Vr = 0;   // receiving-end phase voltage, V
};

// Regulation: raise the circuits until the regulation is below the permitted
// value. A pass with no real receiving-end voltage does not meet it either.
bool regulationRaise(const Line &l, const CondTableData &ct, EconomicRun &run, Regulation &reg)
{
    EconomicResultData &res = run.result;
    const int q = run.SelectedCondIndex;
    const int ns = res.EconomicCircuits;
    // Scales R20 to the conductor temperature: the factor is 1 at T = 20 and 316.5 / 261.5 = 1.21
    // at T = 75.
    reg.RT = ct.R20[q] * (l.T + 241.5) / 261.5;
    reg.R = reg.RT * l.L;
    reg.X = l.L * ct.X50[q];
    res.ResistancePerPhase = reg.R;
    res.ReactancePerPhase = reg.X;
    for (int n = ns;; ++n) {
        res.RegulationCircuits = qint16(n);
        reg.Pph = (l.P / n) / 3.0;
        const double Qph = l.s * reg.Pph / l.pf;
        const std::optional<double> vr = receivingPhaseVoltage(l.Vph, reg.R, reg.X, reg.Pph, Qph, l.pf);
        // When a pass finds no voltage, reg and res keep what they held, which is why the test
        // below asks for vr as well as the percentage.
        if (vr) {
            reg.Vr = *vr;
            run.receivingVoltageFound = true;
            res.ReceivingVoltage = reg.Vr;
            res.RegulationPercent = (l.Vph - reg.Vr) * 100.0 / reg.Vr;
        }
        if (n == ns) {
            // The economic choice cannot deliver the load at all: its
            // receiving-end voltage collapses, shown as 100 %.
            res.EconomicRegulation = vr ? res.RegulationPercent : 100.0;
        }
        if (vr && res.RegulationPercent < l.rMax)
            return true;
        if (n + 1 > MaxCircuits)
            return false;
    }
}

// Losses, sag, spacing, corona, efficiency, cost and the sending end of the
// chosen conductor and circuits.
bool lineDetails(const EconomicInputs &in, const Line &l, const CondTableData &ct, const Regulation &reg,
                 EconomicRun &run)
{
    EconomicResultData &res = run.result;
    const int q = run.SelectedCondIndex;
    // reg.Pph comes from the last regulation pass, so EconomicCircuits must already equal
    // RegulationCircuits here; calculateEconomicConductor sees to that before the call.
    const int n = res.EconomicCircuits;
    const double root3 = std::sqrt(3.0);

    // Three phases of n circuits, in kW: Ie 100, n 2 and R 1 give 50 * 50 * 6 / 1000 = 15.
    double lossesRms = (l.Ie / n) * (l.Ie / n) * 3.0 * n * reg.R / 1000.0;
    const double rq = ct.Radius[q];
    const double w = std::sqrt(std::pow(rq * 67.4 / 1000.0, 2) + std::pow(ct.WeightPerKm[q] / 1000.0, 2));
    const double tension = ct.UTS[q] / 2.0;
    const double sagMetres = l.span * l.span * w / (8.0 * tension);
    const double D = (l.V / 150.0 + std::sqrt(sagMetres)) * 1260.0;
    const double capacitance = l.L / (18.0 * std::log(D / rq));
    const double Vd = (rq / 10.0) * 17.302 * std::log(D / rq) * 1000.0;
    double corona = 0;
    // The excess voltage is squared, so without this test a voltage below Vd would also show a
    // loss.
    if (l.Vph >= Vd)
        corona = 1e-11 * 3.0 * n * 242.4 * 75.0 * std::sqrt(rq / D) * (l.Vph - Vd) * (l.Vph - Vd) * l.L;
    lossesRms += corona;
    // The losses, corona included, are brought to one phase of one circuit to match Pph: 15 kW
    // over 6 is 2.5, and 333.3 / 335.8 gives 99.26 %.
    const double efficiency = 100.0 * reg.Pph / (reg.Pph + lossesRms / (3.0 * n));
    // One support for each pair of circuits: 1 and 2 give 1, 3 and 4 give 2. The 0.1 keeps odd
    // counts off an exact half, which rounding to even would take down for n = 1 (0.5 to 0).
    const double supportCount = std::nearbyint((n + 0.1) / 2.0);
    const double costPerKm = (l.k / in.AreaIndexOfTheDay) * in.VoltageClassCost * supportCount + l.k * ct.CuArea[q] * n;
    const double stdCapacity = std::trunc(l.V * l.V * l.pf * 5.0 * 10.0 / (l.pf * reg.RT + l.s * ct.X50[q]));
    const double sendingPF = ((1000.0 * reg.Pph / (reg.Vr * l.pf)) * reg.R + reg.Vr * l.pf) / l.Vph;
    const double Ic = l.I / n;
    // The two squares together give the size of the impedance: with R 3, X 4, pf 0.8 and s 0.6 the
    // terms are 4.8 and 1.4, and the root is 5 times Ic.
    const double drop = std::sqrt(std::pow((reg.X * l.s + reg.R * l.pf) * Ic, 2)
                                  + std::pow((reg.X * l.pf - reg.R * l.s) * Ic, 2));

    // Checked before storing, so the fields below are not written from a value that overflowed or
    // was divided by zero, such as a cost with AreaIndexOfTheDay 0.
    if (!allFinite({lossesRms, sagMetres, D, capacitance, Vd, corona, efficiency, costPerKm, stdCapacity, sendingPF,
                    drop, res.RegulationPercent, res.ReceivingVoltage}))
        return false;

    res.LossesRms = lossesRms;
    res.RecommendedSpacing = D;
    res.Capacitance = capacitance;
    res.DisruptiveVoltage = Vd;
    res.CoronaLoss = corona;
    res.AnnualEnergyLoss = std::trunc(lossesRms * 8760.0);
    res.Efficiency = efficiency;
    run.SpanLength = std::trunc(l.span);
    res.MaxSag = std::nearbyint(sagMetres * 1000.0);
    run.SupportCount = supportCount;
    res.CostPerKm = costPerKm;
    // The percentage that stdCapacity was worked out for; it goes with the 5.0 in that formula.
    res.StdCapacityRegulation = 5;
    res.StandardCapacity = stdCapacity;
    res.SendingPF = sendingPF;
    res.VoltageDrop = drop;
    // regulationRaise left the phase voltage in volts in this field; a finished run replaces it
    // with the line voltage in kV, so 6000 becomes 10.39.
    res.ReceivingVoltage = reg.Vr * root3 / 1000.0;
    return true;
}

}  // namespace

QStringList badResultsQuestion(const EconomicInputs &in, const CondTableData &conductors, qint16 economicCircuits,
                               double selectedArea)
{
    const LineCaseData &lc = in.Case;
    double limitArea = 0;
    const double limSlot = std::nearbyint(lc.CondIndex);  // half to even
    if (limSlot >= 0 && limSlot < CondSlots)
        limitArea = conductors.CuArea[std::size_t(limSlot)];
    const QString tab = QStringLiteral("\t");
    return {
        QStringLiteral("With the set value of regulation, you can not arrive at a most economical"),
        QStringLiteral("condition (") + plainNumber(economicCircuits) + QStringLiteral("x") + plainNumber(selectedArea)
            + QStringLiteral(" mm²) conductors of  with your following data values:"),
        QString(),
        QStringLiteral("Size limit within which to be selected: ") + tab + plainNumber(limitArea)
            + QStringLiteral(" mm² eq. cu"),
        QStringLiteral("Percentage regulation : ") + tab + tab
            + suite::formatMask(lc.PermissibleRegulation, QStringLiteral("##.0")) + QStringLiteral(" %"),
        QStringLiteral("Transmission voltage  : ") + tab + tab
            + suite::formatMask(lc.SystemVoltage, QStringLiteral("#0.000")) + QStringLiteral(" kV"),
        QStringLiteral("Receiving end load of : ") + tab + tab
            + suite::formatMask(lc.LoadKW, QStringLiteral("#####")) + QStringLiteral(" kW"),
        QString(),
        QStringLiteral("Would you like to continue BAD results...?"),
    };
}

// Calling again with continueBadResults true repeats the whole calculation; nothing is carried
// over from the run that asked the question.
EconomicRun calculateEconomicConductor(const EconomicInputs &in, const CondTableData &ct, bool continueBadResults)
{
    EconomicRun run;
    Line l = lineOf(in);

    // A power factor of 0 (or a voltage of 0) leaves the line current
    // undefined; the input checks refuse both, this keeps any other caller safe.
    if (l.pf == 0 || l.V == 0 || !(l.lim >= 0))
        return noResult(run, {QStringLiteral("The line current can not be worked out for these data."),
                              QStringLiteral("Please check the voltage and the power factor.")});
    l.s = std::sqrt(1.0 - l.pf * l.pf);
    l.I = l.P / (std::sqrt(3.0) * l.V * l.pf);
    l.Ie = l.LF * l.I * l.FF;
    l.Vph = 1000.0 * l.V / std::sqrt(3.0);

    EconomicResultData &res = run.result;
    // Set to 1 up front because storeEconomicRun copies these counts even when the thermal rule
    // fails.
    res.CurrentCircuits = 1;
    res.RegulationCircuits = 1;
    res.EconomicFeeders = 1;
    res.LineCurrent = l.I;
    run.EffectiveCurrent = l.Ie;

    // Each step is marked before it runs, so a step that fails still has its partial fields
    // stored.
    run.reached = EconomicStep::Thermal;
    if (!thermalRule(l, ct, res))
        return noResult(run, circuitLimitMessage(QStringLiteral("No conductor within the size limit can carry this load,")));
    run.reached = EconomicStep::Economic;
    if (!economicRule(l, ct, res))
        return noResult(run, circuitLimitMessage(
                                 QStringLiteral("No conductor within the size limit reaches the economic area,")));

    run.reached = EconomicStep::Regulation;
    selectConductor(run);
    Regulation reg;
    if (!regulationRaise(l, ct, run, reg))
        return noResult(run, circuitLimitMessage(QStringLiteral("The permissible regulation can not be met,")));

    if (res.RegulationCircuits > res.EconomicCircuits) {
        if (!continueBadResults) {
            run.outcome = EconomicOutcome::BadResults;
            run.message = badResultsQuestion(in, ct, res.EconomicCircuits, ct.CuArea[run.SelectedCondIndex]);
            return run;
        }
        // lineDetails and the stored result go by EconomicCircuits, so the raised count is taken
        // over once it is accepted.
        res.EconomicCircuits = res.RegulationCircuits;
    }
    run.reached = EconomicStep::Details;
    if (!lineDetails(in, l, ct, reg, run))
        return noResult(run, {QStringLiteral("The most economical conductor can not be worked out for these data."),
                              QStringLiteral("Please check the data and the conductor set in use.")});
    return run;
}

NeighbourSweep computeNeighbourSweep(const EconomicCase &c, const CondTableData &ct)
{
    NeighbourSweep sw;
    const int n = c.Result.EconomicCircuits;
    const double k = c.Case.AreaIndex;
    const double L = c.Case.LineLength;
    const double T = c.Case.CondTemperature;
    const double Ie = c.EffectiveCurrent;
    const int q = c.SelectedCondIndex;
    const double lineCost = (k / c.AreaIndexOfTheDay) * c.VoltageClassCost;

    // At most seven rows, four below the choice and two above, as many as CurveData holds; q = 2
    // gives a lo of 0.
    sw.lo = q - 4 < 0 ? 0 : q - 4;
    sw.hi = q + 2 > ActiveConductors - 1 ? ActiveConductors - 1 : q + 2;
    sw.SupportCount = std::nearbyint((n + 0.1) / 2.0);
    for (int i = sw.lo; i <= sw.hi; ++i) {
        // The resistive loss of lineDetails with each conductor's own resistance but without
        // corona, so row q can lie below AnnualEnergyLoss.
        sw.energyLoss[i] = std::trunc(8760.0 * (Ie / n) * (Ie / n) * 3.0 * n * L * ct.R20[i] * (T + 241.5) / 261.5
                                      / 1000.0);
        sw.conductorCost[i] = k * ct.CuArea[i] * n;
        sw.capitalCost[i] = std::trunc(k * ct.CuArea[i] * n + lineCost * sw.SupportCount);
    }
    // The first support is left out, so one or two circuits give 0.
    sw.ExtraSupportCost = lineCost * (sw.SupportCount - 1);
    return sw;
}

QByteArray graphDataBytes(const EconomicCase &c, const CondTableData &ct, const NeighbourSweep &sw)
{
    suite::TextFileWriter out;
    const int n = c.Result.EconomicCircuits;
    for (int i = sw.lo; i <= sw.hi; ++i) {
        suite::PrintLine line;
        // The eleven items stand in the order loadCurveFile reads them; a change here needs the
        // same change there.
        line.zone(double(n))
            .zone(double(i))
            .zone(ct.CuArea[i])
            .zone(sw.energyLoss[i])
            .zone(c.Case.AreaIndex)
            .zone(sw.conductorCost[i])
            .zone(sw.capitalCost[i])
            .zone(c.Case.LineLength)
            .zone(c.Case.InterestRate)
            .zone(c.Case.UnitEnergyCost)
            .zone(suite::textItem(ct.CondName[i]));
        out.line(line);
    }
    return out.bytes();
}

QByteArray meCondBytes(const EconomicCase &c, const CondTableData &ct, const NeighbourSweep &sw)
{
    using suite::formatMask;
    const LineCaseData &lc = c.Case;
    const EconomicResultData &res = c.Result;
    const int q = c.SelectedCondIndex;
    suite::PrintLine line;
    line.zone(lc.SystemVoltage)
        .zone(lc.LoadKW)
        .zone(lc.PowerFactor)
        .zone(lc.LoadFactor)
        .zone(lc.LineLength)
        .zone(lc.CondTemperature)
        .zone(formatMask(res.RegulationPercent, QStringLiteral("##0.00")))
        .zone(lc.AreaIndex)
        .zone(lc.InterestRate)
        .zone(lc.UnitEnergyCost)
        .zone(formatMask(res.VoltageDrop, QStringLiteral("####.0")))
        .zone(formatMask(res.LossesRms, QStringLiteral("###.#")))
        .zone(formatMask(res.LineCurrent, QStringLiteral("###.0")))
        // Whole numbers through "######0", not "#####": a value below 0.5
        // must still be an item ("0"), or every later item is read one place
        // early.
        .zone(formatMask(res.StandardCapacity, QStringLiteral("######0")))
        .zone(double(res.EconomicCircuits))
        .zone(double(q))
        .zone(ct.CuArea[q])
        .zone(formatMask(ct.AlArea[q], QStringLiteral("####")))
        .zone(formatMask(sw.energyLoss[q], QStringLiteral("######0")))
        .zone(sw.conductorCost[q])
        .zone(sw.capitalCost[q])
        .zone(sw.ExtraSupportCost)
        .zone(lc.MDRate)
        .zone(suite::textItem(ct.CondName[q]));
    suite::TextFileWriter out;
    out.line(line);
    out.line(c.CurrencyName);
    return out.bytes();
}

namespace {

// The steps a run reached go to EconomicResult; a run that stopped early
// leaves the fields of the later steps as the previous run left them.
void storeEconomicRun(const EconomicRun &run)
{
    const EconomicResultData &r = run.result;
    EconomicResultData &out = AnalysisResults.EconomicResult;
    // A completed run replaces the whole result and writes the span back to LineCase with its
    // fraction cut off.
    if (run.outcome == EconomicOutcome::Completed) {
        out = r;
        LineCase.SpanLength = run.SpanLength;
        return;
    }
    if (run.reached >= EconomicStep::Thermal) {
        out.LineCurrent = r.LineCurrent;
        out.CurrentCircuits = r.CurrentCircuits;
        out.CurrentCondIndex = r.CurrentCondIndex;
        out.EconomicFeeders = r.EconomicFeeders;
        out.RegulationCircuits = r.RegulationCircuits;
    }
    if (run.reached >= EconomicStep::Economic)
        out.EconomicCondIndex = r.EconomicCondIndex;
    if (run.reached >= EconomicStep::Regulation) {
        out.EconomicCircuits = r.EconomicCircuits;
        out.ResistancePerPhase = r.ResistancePerPhase;
        out.ReactancePerPhase = r.ReactancePerPhase;
        out.EconomicRegulation = r.EconomicRegulation;
        if (run.receivingVoltageFound) {
            out.ReceivingVoltage = r.ReceivingVoltage;
            out.RegulationPercent = r.RegulationPercent;
        }
    }
}

// Execute_inputs and economicCase both come here, so a run and its sweep use the same index: a
// base of 2030 with growth 1.1 is 2233.
double areaIndexOfTheDay(const InputsWindowValues &window) { return CommonTables.AreaIndexBase * window.AreaIndexGrowth; }

}  // namespace

EconomicRun Execute_inputs(const InputsWindowValues &window, bool continueBadResults)
{
    EconomicInputs in;
    in.Case = LineCase;
    in.AreaIndexOfTheDay = areaIndexOfTheDay(window);
    in.VoltageClassCost = CommonTables.VoltageClassCost[std::size_t(window.VoltageClass)];
    const EconomicRun run = calculateEconomicConductor(in, CondTable, continueBadResults);
    // Called whatever the outcome, so a run that ends in the bad results question also updates
    // AnalysisResults.
    storeEconomicRun(run);
    return run;
}

EconomicCase economicCase(const InputsWindowValues &window, const EconomicRun &run)
{
    EconomicCase c;
    c.Case = LineCase;
    // Case and result come from the shared state, not from run, so they must still be those of
    // this run, and of a completed one: the sweep divides by EconomicCircuits.
    c.Result = AnalysisResults.EconomicResult;
    c.SelectedCondIndex = run.SelectedCondIndex;
    c.EffectiveCurrent = run.EffectiveCurrent;
    c.AreaIndexOfTheDay = areaIndexOfTheDay(window);
    c.VoltageClassCost = CommonTables.VoltageClassCost[std::size_t(window.VoltageClass)];
    c.CurrencyName = CommonTables.CurrencyName;
    return c;
}

NeighbourSweep ExecuteRepeats_inputs(const InputsWindowValues &window, const EconomicRun &run)
{
    const EconomicCase c = economicCase(window, run);
    const NeighbourSweep sweep = computeNeighbourSweep(c, CondTable);
    // resultsFolder() creates Results when it is missing.
    suite::saveWholeFile(suite::folders::inResults(QString::fromLatin1(GraphDataFileName)),
                         graphDataBytes(c, CondTable, sweep));
    suite::saveWholeFile(suite::folders::inResults(QString::fromLatin1(MeCondFileName)), meCondBytes(c, CondTable, sweep));
    return sweep;
}

}  // namespace caldrimont
