#include "caldrimont/analyses/regdropcalc.h"

#include <cmath>
#include <complex>

namespace caldrimont {

RegDropWorkingData RegDropWorking;

namespace {

using suite::err::DivisionByZero;
using suite::err::InvalidCall;
using suite::err::Overflow;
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

// CondTable slot of the conductor of row `slot`.
int conductorSlot(int slot)
{
    const int code = LineCase.PathCondCodes.at(std::size_t(slot));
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

int pathCount()
{
    const int n = LineCase.PathCount;
    if (n < 1 || n >= PathSlots)
        suite::raise(SubscriptOutOfRange);
    return n;
}

// Disruptive critical voltage per phase of row i, in volts: the combined row
// takes the radius of conductor code 10.
double disruptiveVoltage(int slot)
{
    const double r = CondTable.Radius.at(std::size_t(conductorSlot(slot)));
    return fin(r * 17.302 * spacingLog(MeanSpacing, r) * 100.0);
}

// The closing step of each solver at the combined row.
void startCombinedRow(int n)
{
    EquivalentValues();
    LineCase.PathCondCodes[std::size_t(n)] = 10;
    PathResults.PathLoadShare[std::size_t(n)] = LineCase.LoadKW;
}

}  // namespace

void Find_RXZP()
{
    const int n = pathCount();
    auto &w = RegDropWorking;
    auto &pr = PathResults;
    const double length = LineCase.LineLength;
    const double temperature = LineCase.CondTemperature;

    w.ImpedanceProduct = 1.0;
    double totalCapacitance = 0.0;
    for (int i = 0; i < n; ++i) {
        const auto s = std::size_t(i);
        const auto k = std::size_t(conductorSlot(i));
        w.PathRT[s] = fin(length * CondTable.R20[k] * (temperature + 241.5) / 261.5);
        w.PathXL[s] = fin(length * CondTable.X50[k]);
        w.PathImpedance[s] = fin(std::sqrt(w.PathXL[s] * w.PathXL[s] + w.PathRT[s] * w.PathRT[s]));
        w.ImpedanceProduct = fin(w.ImpedanceProduct * w.PathImpedance[s]);
        pr.PathCapacitance[s] = dv(length, 18.0 * spacingLog(MeanSpacing, CondTable.Radius[k]));
        pr.PathCapReactance[s] = dv(1.0e6, 2.0 * Pi * 50.0 * pr.PathCapacitance[s]);
        totalCapacitance = fin(totalCapacitance + pr.PathCapacitance[s]);
    }
    pr.PathCapacitance[std::size_t(n)] = totalCapacitance;

    // Each path's weight is the product of the other impedances, so the load
    // divides inverse to the impedance magnitudes.
    PathDoubles weight{};
    w.WeightSum = 0.0;
    for (int i = 0; i < n; ++i) {
        const auto s = std::size_t(i);
        weight[s] = dv(w.ImpedanceProduct, w.PathImpedance[s]);
        w.WeightSum = fin(w.WeightSum + weight[s]);
    }
    pr.EquivalentImpedance = dv(w.ImpedanceProduct, w.WeightSum);
    for (int i = 0; i < n; ++i) {
        const auto s = std::size_t(i);
        pr.PathLoadShare[s] = dv(fin(LineCase.LoadKW * weight[s]), w.WeightSum);
    }
}

void EquivalentValues()
{
    try {
        const int n = pathCount();
        auto &pr = PathResults;
        double rms = 0.0, total = 0.0;
        for (int i = 0; i < n; ++i) {
            rms = fin(rms + pr.PathLossesRms[std::size_t(i)]);
            total = fin(total + pr.PathLossesMax[std::size_t(i)]);
        }
        EconomicResult.LossesRms = rms;
        pr.TotalLosses = total;

        const double volts = LineCase.SystemVoltage;
        const double current = dv(LineCase.LoadKW * 1000.0, fin(volts * 1.732 * LineCase.PowerFactor));
        pr.EquivalentCurrent = current;
        const double resistance = dv(total * 1000.0, fin(3.0 * current * current));
        const double reactance =
            rt(fin(pr.EquivalentImpedance * pr.EquivalentImpedance - resistance * resistance));
        EconomicResult.ResistancePerPhase = resistance;
        EconomicResult.ReactancePerPhase = reactance;
        RegDropWorking.PathRT[std::size_t(n)] = resistance;
        RegDropWorking.PathXL[std::size_t(n)] = reactance;
    } catch (const EquivalentValuesError &) {
        throw;
    } catch (const suite::RuntimeError &e) {
        throw EquivalentValuesError(e.number(), e.description());
    }
}

void Execute_RegDropOHLsm()
{
    const int n = pathCount();
    auto &w = RegDropWorking;
    auto &pr = PathResults;
    const double pf = LineCase.PowerFactor;
    const double lf = LineCase.LoadFactor;

    const double vs = fin(LineCase.SystemVoltage * 1000.0 / sqrt3());
    w.SendingPhaseVolts = vs;
    LineCase.LoadFormFactor = FormFactor(lf);
    LineCase.SystemVoltage = fin(LineCase.SystemVoltage * 1000.0);
    const double lineVolts = LineCase.SystemVoltage;
    const double sinLoad = rt(1.0 - pf * pf);

    for (int c = 0; c <= n; ++c) {
        if (c == n)
            startCombinedRow(n);
        const auto s = std::size_t(c);
        const double pph = pr.PathLoadShare[s] / 3.0;
        const double qph = fin(dv(sinLoad, pf) * pph);
        const double r = w.PathRT[s];
        const double x = w.PathXL[s];
        pr.PathResistance[s] = r;
        pr.PathReactance[s] = x;

        const double a = fin(vs * vs - fin(pph * r + qph * x) * 2000.0);
        const double b = dv(fin(1.0e6 * pph * pph * fin(r * r + x * x)), pf * pf);
        const double d = rt(fin(a * a - 4.0 * b));
        const double r1 = (d + a) / 2.0;
        const double r2 = (a - d) / 2.0;
        const double vr = rt(r1 >= r2 ? r1 : r2);

        const double current = dv(pph * 1000.0, pf * vr);
        const double sendingPF = dv(fin(current * r + pf * vr), vs);
        pr.PathSendingPF[s] = sendingPF;
        pr.PathRegulation[s] = fin((vs - vr) * 100.0 / vs);
        pr.PathLossesMax[s] = fin((vs * sendingPF - pf * vr) * dv(pph, pf * vr) * 3.0);
        const double lossFactor = fin(lf * LineCase.LoadFormFactor) * (lf * LineCase.LoadFormFactor);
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
        pr.PathDisruptiveVoltage[s] = disruptiveVoltage(c);
    }
}

void Execute_RegDropOHLrm()
{
    const int n = pathCount();
    auto &w = RegDropWorking;
    auto &pr = PathResults;
    const double pf = LineCase.PowerFactor;
    const double lf = LineCase.LoadFactor;
    const Phasor j(0.0, 1.0);

    LineCase.SystemVoltage = fin(LineCase.SystemVoltage * 1000.0);
    const double volts = LineCase.SystemVoltage;
    const double vph = volts / sqrt3();
    const double sinLoad = rt(1.0 - pf * pf);

    for (int f = 0; f <= n; ++f) {
        if (f == n)
            startCombinedRow(n);
        const auto s = std::size_t(f);
        const double r = w.PathRT[s];
        const double x = w.PathXL[s];
        pr.PathResistance[s] = r;
        pr.PathReactance[s] = x;
        const double cap = pr.PathCapacitance[s];
        const double endReactance = dv(6.0e6, fin(Pi * 100.0 * cap));
        const double midReactance = dv(3.0e6, fin(Pi * 200.0 * cap));

        const double current = dv(pr.PathLoadShare[s], fin(sqrt3() * volts * pf / 1000.0));
        pr.PathCurrent[s] = current;
        const Phasor halfZ = Phasor(r, x) / 2.0;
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
        EconomicResult.ReceivingVoltage = sqrt3() * vph * 0.001;
        pr.PathSendingCurrent[s] = magnitude(is);
        pr.PathReceivingCapCurrent[s] = magnitude(icr);
        pr.PathMidCapCurrent[s] = magnitude(icm);
        pr.PathSendingCapCurrent[s] = magnitude(ics);
        const double sendingPower =
            fin(sqrt3() * pr.PathSendingVoltage[s] * pr.PathSendingCurrent[s] * pr.PathSendingPF[s]);
        pr.PathEfficiency[s] = dv(fin(pr.PathLoadShare[s] * 100.0), sendingPower);
        pr.PathRegulation[s] =
            dv(fin((pr.PathSendingVoltage[s] - EconomicResult.ReceivingVoltage) * 100.0), pr.PathSendingVoltage[s]);
        LineCase.LoadFormFactor = FormFactor(lf);
        pr.PathLossesMax[s] = fin(sendingPower - pr.PathLoadShare[s]);
        const double lossFactor = fin(lf * LineCase.LoadFormFactor) * (lf * LineCase.LoadFormFactor);
        pr.PathLossesRms[s] = fin(lossFactor * pr.PathLossesMax[s]);
        pr.PathDisruptiveVoltage[s] = disruptiveVoltage(f);
        pr.PathEnergyLoss[s] = fin(pr.PathLossesRms[s] * 8760.0);
    }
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

std::optional<RegulationFailure> runRegulation(RegulationCase which)
{
    const LineCaseData lineCase = LineCase;
    const PathResultsData pathResults = PathResults;
    const EconomicResultData economic = EconomicResult;
    const RegDropWorkingData working = RegDropWorking;
    try {
        LineCase.LoadFormFactor = FormFactor(LineCase.LoadFactor);
        Find_RXZP();
        if (which == RegulationCase::SendingEndKnown)
            Execute_RegDropOHLsm();
        else
            Execute_RegDropOHLrm();
        EquivalentValues();
        return std::nullopt;
    } catch (const suite::RuntimeError &e) {
        LineCase = lineCase;
        PathResults = pathResults;
        EconomicResult = economic;
        RegDropWorking = working;
        return regulationFailure(e, dynamic_cast<const EquivalentValuesError *>(&e) != nullptr);
    }
}

}  // namespace caldrimont
