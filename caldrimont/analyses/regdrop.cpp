#include "caldrimont/analyses/regdrop.h"

#include "caldrimont/analyses/formfactor.h"

#include <cmath>
#include <complex>

namespace caldrimont {

namespace {

using suite::err::InvalidCall;
using suite::err::SubscriptOutOfRange;
using Phasor = std::complex<double>;

// Checked arithmetic of this calculation. Every stored value goes through
// fin(), so an overflow is reported instead of an infinity being kept.
double fin(double v) { return suite::checkedFinite(v); }
double dv(double n, double d) { return suite::checkedDivide(n, d); }
double rt(double v) { return suite::checkedSqrt(v); }

Phasor fin(Phasor p)
{
    fin(p.real());
    fin(p.imag());
    return p;
}

// A phasor divided by a real, checked.
Phasor dv(Phasor p, double d) { return Phasor(dv(p.real(), d), dv(p.imag(), d)); }

// |p| without overflowing on the way.
double magnitude(Phasor p) { return fin(std::hypot(p.real(), p.imag())); }

// The principal arctangent of im / re, as the phase angles are taken.
double angleOf(Phasor p) { return std::atan(dv(p.imag(), p.real())); }

double sqrt3() { return std::sqrt(3.0); }

// Table slot of the conductor of row `slot`.
int conductorSlot(const std::array<qint16, PathSlots> &codes, int slot)
{
    const int code = codes.at(std::size_t(slot));
    if (code < 1 || code > ActiveConductors)
        suite::raise(SubscriptOutOfRange);
    return code - 1;
}

// ln(D / r) of a spacing over a conductor radius. A spacing not larger than
// the radius has no meaning for a line (the capacitance would be infinite or
// negative), so it is refused like the logarithm of a non-positive number.
double spacingLog(double spacing, double radius)
{
    const double ratio = dv(spacing, radius);
    if (!(ratio > 1.0))
        suite::raise(InvalidCall);
    return suite::checkedLog(ratio);
}

int pathCount(int n)
{
    if (n < 1 || n >= PathSlots)
        suite::raise(SubscriptOutOfRange);
    return n;
}

// Disruptive critical voltage per phase of row i, in volts: the combined row
// takes the radius of conductor code 10.
double disruptiveVoltage(const RegulationInput &in, const CondTableData &table, const RegulationResult &r, int slot)
{
    const double radius = table.Radius.at(std::size_t(conductorSlot(r.PathCondCodes, slot)));
    return fin(radius * 17.302 * spacingLog(in.MeanSpacing, radius) * 100.0);
}

EquivalentInput equivalentInput(const RegulationInput &in, const RegulationResult &r)
{
    EquivalentInput e;
    e.PathCount = in.PathCount;
    e.PathLossesMax = r.Paths.PathLossesMax;
    e.PathLossesRms = r.Paths.PathLossesRms;
    e.SystemVoltage = r.SystemVoltage;
    e.LoadKW = in.LoadKW;
    e.PowerFactor = in.PowerFactor;
    e.EquivalentImpedance = r.Paths.EquivalentImpedance;
    return e;
}

void applyEquivalent(RegulationResult &r, const EquivalentResult &e, int n)
{
    r.Equivalent = e;
    r.Paths.TotalLosses = e.TotalLosses;
    r.Paths.EquivalentCurrent = e.EquivalentCurrent;
    r.Constants.PathRT[std::size_t(n)] = e.ResistancePerPhase;
    r.Constants.PathXL[std::size_t(n)] = e.ReactancePerPhase;
}

// What both solvers start from: the constants of the paths in the result
// blocks as they stood, and the figures of the load.
struct SolverStart {
    int n = 0;
    double pf = 0;
    double sinLoad = 0;     // sin φ of the load
    double lossFactor = 0;  // (LF × form factor)², rms over maximum losses
};

RegulationResult startResult(const RegulationInput &in, const CondTableData &table, const PathResultsData &before,
                             SolverStart &start)
{
    const int n = pathCount(in.PathCount);
    start.n = n;
    start.pf = in.PowerFactor;
    RegulationResult r;
    r.Constants = Find_RXZP(in, table);
    r.Paths = before;
    r.PathCondCodes = in.PathCondCodes;
    r.LoadFormFactor = in.LoadFormFactor;
    for (int i = 0; i < n; ++i) {
        const auto s = std::size_t(i);
        r.Paths.PathCapacitance[s] = r.Constants.PathCapacitance[s];
        r.Paths.PathCapReactance[s] = r.Constants.PathCapReactance[s];
        r.Paths.PathLoadShare[s] = r.Constants.PathLoadShare[s];
    }
    r.Paths.PathCapacitance[std::size_t(n)] = r.Constants.PathCapacitance[std::size_t(n)];
    r.Paths.EquivalentImpedance = r.Constants.EquivalentImpedance;
    r.SystemVoltage = fin(in.SystemVoltage * 1000.0);
    start.sinLoad = rt(1.0 - start.pf * start.pf);
    const double lf = in.LoadFactor;
    start.lossFactor = fin(lf * r.LoadFormFactor) * (lf * r.LoadFormFactor);
    return r;
}

// The closing step of each solver at the combined row.
void startCombinedRow(const RegulationInput &in, RegulationResult &r, int n)
{
    applyEquivalent(r, EquivalentValues(equivalentInput(in, r)), n);
    r.PathCondCodes[std::size_t(n)] = 10;
    r.Paths.PathLoadShare[std::size_t(n)] = in.LoadKW;
}

}  // namespace

LineConstants Find_RXZP(const RegulationInput &in, const CondTableData &table)
{
    const int n = pathCount(in.PathCount);
    LineConstants w;
    const double length = in.LineLength;
    const double temperature = in.CondTemperature;

    w.ImpedanceProduct = 1.0;
    double totalCapacitance = 0.0;
    for (int i = 0; i < n; ++i) {
        const auto s = std::size_t(i);
        const auto k = std::size_t(conductorSlot(in.PathCondCodes, i));
        w.PathRT[s] = fin(length * table.R20[k] * (temperature + 241.5) / 261.5);
        w.PathXL[s] = fin(length * table.X50[k]);
        w.PathImpedance[s] = fin(std::sqrt(w.PathXL[s] * w.PathXL[s] + w.PathRT[s] * w.PathRT[s]));
        w.ImpedanceProduct = fin(w.ImpedanceProduct * w.PathImpedance[s]);
        w.PathCapacitance[s] = dv(length, 18.0 * spacingLog(in.MeanSpacing, table.Radius[k]));
        w.PathCapReactance[s] = dv(1.0e6, 2.0 * in.Pi * 50.0 * w.PathCapacitance[s]);
        totalCapacitance = fin(totalCapacitance + w.PathCapacitance[s]);
    }
    w.PathCapacitance[std::size_t(n)] = totalCapacitance;

    // Each path's weight is the product of the other impedances, so the load
    // divides inverse to the impedance magnitudes.
    PathDoubles weight{};
    w.WeightSum = 0.0;
    for (int i = 0; i < n; ++i) {
        const auto s = std::size_t(i);
        weight[s] = dv(w.ImpedanceProduct, w.PathImpedance[s]);
        w.WeightSum = fin(w.WeightSum + weight[s]);
    }
    w.EquivalentImpedance = dv(w.ImpedanceProduct, w.WeightSum);
    for (int i = 0; i < n; ++i) {
        const auto s = std::size_t(i);
        w.PathLoadShare[s] = dv(fin(in.LoadKW * weight[s]), w.WeightSum);
    }
    return w;
}

EquivalentResult EquivalentValues(const EquivalentInput &in)
{
    try {
        const int n = pathCount(in.PathCount);
        EquivalentResult e;
        double rms = 0.0, total = 0.0;
        for (int i = 0; i < n; ++i) {
            rms = fin(rms + in.PathLossesRms[std::size_t(i)]);
            total = fin(total + in.PathLossesMax[std::size_t(i)]);
        }
        e.LossesRms = rms;
        e.TotalLosses = total;

        const double current = dv(in.LoadKW * 1000.0, fin(in.SystemVoltage * 1.732 * in.PowerFactor));
        e.EquivalentCurrent = current;
        const double resistance = dv(total * 1000.0, fin(3.0 * current * current));
        e.ResistancePerPhase = resistance;
        e.ReactancePerPhase =
            rt(fin(in.EquivalentImpedance * in.EquivalentImpedance - resistance * resistance));
        return e;
    } catch (const suite::RuntimeError &e) {
        throw EquivalentValuesError(e.number(), e.description());
    }
}

RegulationResult Execute_RegDropOHLsm(const RegulationInput &in, const CondTableData &table,
                                      const PathResultsData &before)
{
    SolverStart start;
    RegulationResult r = startResult(in, table, before, start);
    const auto [n, pf, sinLoad, lossFactor] = start;
    auto &w = r.Constants;
    auto &pr = r.Paths;

    const double vs = fin(in.SystemVoltage * 1000.0 / sqrt3());
    r.SendingPhaseVolts = vs;
    const double lineVolts = r.SystemVoltage;

    for (int c = 0; c <= n; ++c) {
        if (c == n)
            startCombinedRow(in, r, n);
        const auto s = std::size_t(c);
        const double pph = pr.PathLoadShare[s] / 3.0;
        const double qph = fin(dv(sinLoad, pf) * pph);
        const double res = w.PathRT[s];
        const double x = w.PathXL[s];
        pr.PathResistance[s] = res;
        pr.PathReactance[s] = x;

        const double a = fin(vs * vs - fin(pph * res + qph * x) * 2000.0);
        const double b = dv(fin(1.0e6 * pph * pph * fin(res * res + x * x)), pf * pf);
        const double d = rt(fin(a * a - 4.0 * b));
        const double r1 = (d + a) / 2.0;
        const double r2 = (a - d) / 2.0;
        const double vr = rt(r1 >= r2 ? r1 : r2);

        const double current = dv(pph * 1000.0, pf * vr);
        const double sendingPF = dv(fin(current * res + pf * vr), vs);
        pr.PathSendingPF[s] = sendingPF;
        pr.PathRegulation[s] = fin((vs - vr) * 100.0 / vs);
        pr.PathLossesMax[s] = fin((vs * sendingPF - pf * vr) * dv(pph, pf * vr) * 3.0);
        pr.PathLossesRms[s] = fin(lossFactor * pr.PathLossesMax[s]);
        pr.PathEnergyLoss[s] = fin(pr.PathLossesRms[s] * 8760.0);
        pr.PathEfficiency[s] = dv(vr * 100.0 * pf, fin(vs * sendingPF));
        pr.PathCurrent[s] = current;
        pr.PathReceivingVoltage[s] = fin(sqrt3() * vr);
        const double recV = pr.PathReceivingVoltage[s];
        const double across = fin(rt(1.0 - sendingPF * sendingPF) * lineVolts - sinLoad * recV);
        const double along = fin(lineVolts * sendingPF - pf * recV);
        pr.PathVoltageDrop[s] = rt(fin(across * across + along * along));
        pr.PathSurgeImpedance[s] = rt(dv(x, 1.0e-6 * pr.PathCapacitance[s] * 314.159));
        pr.PathDisruptiveVoltage[s] = disruptiveVoltage(in, table, r, c);
    }
    return r;
}

RegulationResult Execute_RegDropOHLrm(const RegulationInput &in, const CondTableData &table,
                                      const PathResultsData &before)
{
    SolverStart start;
    RegulationResult r = startResult(in, table, before, start);
    const auto [n, pf, sinLoad, lossFactor] = start;
    auto &w = r.Constants;
    auto &pr = r.Paths;
    const Phasor j(0.0, 1.0);

    const double volts = r.SystemVoltage;
    const double vph = volts / sqrt3();

    for (int f = 0; f <= n; ++f) {
        if (f == n)
            startCombinedRow(in, r, n);
        const auto s = std::size_t(f);
        const double res = w.PathRT[s];
        const double x = w.PathXL[s];
        pr.PathResistance[s] = res;
        pr.PathReactance[s] = x;
        const double cap = pr.PathCapacitance[s];
        const double endReactance = dv(6.0e6, fin(in.Pi * 100.0 * cap));
        const double midReactance = dv(3.0e6, fin(in.Pi * 200.0 * cap));

        const double current = dv(pr.PathLoadShare[s], fin(sqrt3() * volts * pf / 1000.0));
        pr.PathCurrent[s] = current;
        const Phasor halfZ = Phasor(res, x) / 2.0;
        const Phasor vr(pf * vph, sinLoad * vph);
        const Phasor icr = fin(dv(j * vr, endReactance));
        const Phasor i1 = fin(current + icr);
        const Phasor vm = fin(vr + fin(i1 * halfZ));
        const Phasor icm = fin(dv(j * vm, midReactance));
        const Phasor i2 = fin(i1 + icm);
        const Phasor vs = fin(vm + fin(i2 * halfZ));
        const Phasor ics = fin(dv(j * vs, endReactance));
        const Phasor is = fin(i2 + ics);

        pr.PathSendingPF[s] = std::cos(angleOf(vs) - angleOf(is));
        pr.PathVoltageDrop[s] = magnitude(vs - vr);
        pr.PathSendingVoltage[s] = fin(sqrt3() * magnitude(vs) * 0.001);
        r.ReceivingVoltage = sqrt3() * vph * 0.001;
        pr.PathSendingCurrent[s] = magnitude(is);
        pr.PathReceivingCapCurrent[s] = magnitude(icr);
        pr.PathMidCapCurrent[s] = magnitude(icm);
        pr.PathSendingCapCurrent[s] = magnitude(ics);
        const double sendingPower =
            fin(sqrt3() * pr.PathSendingVoltage[s] * pr.PathSendingCurrent[s] * pr.PathSendingPF[s]);
        pr.PathEfficiency[s] = dv(fin(pr.PathLoadShare[s] * 100.0), sendingPower);
        pr.PathRegulation[s] =
            dv(fin((pr.PathSendingVoltage[s] - r.ReceivingVoltage) * 100.0), pr.PathSendingVoltage[s]);
        pr.PathLossesMax[s] = fin(sendingPower - pr.PathLoadShare[s]);
        pr.PathLossesRms[s] = fin(lossFactor * pr.PathLossesMax[s]);
        pr.PathDisruptiveVoltage[s] = disruptiveVoltage(in, table, r, f);
        pr.PathEnergyLoss[s] = fin(pr.PathLossesRms[s] * 8760.0);
    }
    return r;
}

QStringList inadequateCapacityLines()
{
    return {QStringLiteral("Error, it might be one that the power being handled at the given voltage, number"),
            QStringLiteral("of conductor(s) and their size(s) is/ are of inadequate capacity. You can try"),
            QStringLiteral("solving this situation with the second option i.e. the case when Receiving end"),
            QStringLiteral("Voltage is known. QUITTING.")};
}

QStringList seriousCalculationLines()
{
    return {QStringLiteral("Serious calculation error noted. You may reset all"),
            QStringLiteral("input values to zero and then re-enter values"),
            QStringLiteral("cautiously. Check your input again, QUITTING.")};
}

QStringList seriousErrorLines()
{
    return {QStringLiteral("Serious error during calculation, check your input data, QUITTING.")};
}

RegulationFailure regulationFailure(const suite::RuntimeError &error, bool fromEquivalentValues)
{
    RegulationFailure f;
    f.number = error.number();
    if (error.number() == InvalidCall) {
        f.critical = true;
        if (fromEquivalentValues) {
            f.lines = inadequateCapacityLines();
        } else {
            f.lines = seriousCalculationLines();
            f.followUpLines = seriousErrorLines();
        }
    } else {
        f.lines = seriousErrorLines();
    }
    return f;
}

RegulationOutcome calculateRegulation(RegulationCase which, const RegulationInput &input,
                                      const CondTableData &table, const PathResultsData &before)
{
    RegulationOutcome outcome;
    try {
        outcome.result = which == RegulationCase::SendingEndKnown ? Execute_RegDropOHLsm(input, table, before)
                                                                  : Execute_RegDropOHLrm(input, table, before);
        applyEquivalent(outcome.result, EquivalentValues(equivalentInput(input, outcome.result)), input.PathCount);
    } catch (const suite::RuntimeError &e) {
        outcome.failure = regulationFailure(e, dynamic_cast<const EquivalentValuesError *>(&e) != nullptr);
    }
    return outcome;
}

RegulationInput currentRegulationInput()
{
    RegulationInput in;
    in.SystemVoltage = LineCase.SystemVoltage;
    in.LoadKW = LineCase.LoadKW;
    in.PowerFactor = LineCase.PowerFactor;
    in.LoadFactor = LineCase.LoadFactor;
    in.LoadFormFactor = FormFactor(LineCase.LoadFactor);
    in.LineLength = LineCase.LineLength;
    in.CondTemperature = LineCase.CondTemperature;
    in.MeanSpacing = LineCase.MeanSpacing;
    in.Pi = CommonTables.Pi;
    in.PathCount = LineCase.PathCount;
    in.PathCondCodes = LineCase.PathCondCodes;
    return in;
}

std::optional<RegulationFailure> runRegulation(RegulationCase which)
{
    const RegulationOutcome outcome = calculateRegulation(which, currentRegulationInput(), CondTable, AnalysisResults.PathResults);
    if (outcome.failure)
        return outcome.failure;
    const RegulationResult &r = outcome.result;
    // The one place the typed line voltage (kV) becomes the solver's volts,
    // as the results sheet reads it after this run.
    LineCase.SystemVoltage = r.SystemVoltage;
    LineCase.LoadFormFactor = r.LoadFormFactor;
    LineCase.PathCondCodes = r.PathCondCodes;
    AnalysisResults.PathResults = r.Paths;
    AnalysisResults.EconomicResult.LossesRms = r.Equivalent.LossesRms;
    AnalysisResults.EconomicResult.ResistancePerPhase = r.Equivalent.ResistancePerPhase;
    AnalysisResults.EconomicResult.ReactancePerPhase = r.Equivalent.ReactancePerPhase;
    if (which == RegulationCase::ReceivingEndKnown)
        AnalysisResults.EconomicResult.ReceivingVoltage = r.ReceivingVoltage;
    return std::nullopt;
}

}  // namespace caldrimont
