#include "caldrimont/analyses/economic.h"

#include "shared/core/errors.h"
#include "shared/core/numtext.h"
#include "shared/core/programfolder.h"
#include "shared/core/textfile.h"
#include "shared/ui/prompt.h"

#include <cmath>
#include <optional>

namespace caldrimont {

InputsWindowValues InputsValues;

void resetInputsValues() { InputsValues = InputsWindowValues{}; }

namespace {

using suite::plainNumber;

double interestRateValue() { return suite::numericValue(LineCase.InterestRate).value_or(0.0); }

QStringList circuitLimitMessage(const QString &what)
{
    return {what, QStringLiteral("not even with %1 circuits. Please check the data.").arg(MaxCircuits)};
}

// Receiving-end phase voltage of one pass of the regulation loop; nothing
// when no real receiving-end voltage exists for these circuits.
std::optional<double> receivingPhaseVoltage(double vph, double r, double x, double pph, double qph, double pf)
{
    const double b = vph * vph - 2000.0 * (x * qph + r * pph);
    const double c = 1e6 * pph * pph * (r * r + x * x) / (pf * pf);
    const double disc = b * b - 4.0 * c;
    if (!std::isfinite(disc) || disc < 0)
        return std::nullopt;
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

}  // namespace

QStringList badResultsQuestion(qint16 economicCircuits, double selectedArea)
{
    const double lim = LineCase.CondIndex;
    double limitArea = 0;
    const double limSlot = std::nearbyint(lim);  // half to even
    if (limSlot >= 0 && limSlot < CondSlots)
        limitArea = CondTable.CuArea[std::size_t(limSlot)];
    const QString tab = QStringLiteral("\t");
    return {
        QStringLiteral("With the set value of regulation, you can not arrive at a most economical"),
        QStringLiteral("condition (") + plainNumber(economicCircuits) + QStringLiteral("x") + plainNumber(selectedArea)
            + QStringLiteral(" mm²) conductors of  with your following data values:"),
        QString(),
        QStringLiteral("Size limit within which to be selected: ") + tab + plainNumber(limitArea)
            + QStringLiteral(" mm² eq. cu"),
        QStringLiteral("Percentage regulation : ") + tab + tab
            + suite::formatMask(LineCase.PermissibleRegulation, QStringLiteral("##.0")) + QStringLiteral(" %"),
        QStringLiteral("Transmission voltage  : ") + tab + tab
            + suite::formatMask(LineCase.SystemVoltage, QStringLiteral("#0.000")) + QStringLiteral(" kV"),
        QStringLiteral("Receiving end load of : ") + tab + tab
            + suite::formatMask(LineCase.LoadKW, QStringLiteral("#####")) + QStringLiteral(" kW"),
        QString(),
        QStringLiteral("Would you like to continue BAD results...?"),
    };
}

EconomicRun runEconomicCalculation(const std::function<bool(const QStringList &)> &continueBadResults)
{
    EconomicResultData &res = EconomicResult;
    InputsWindowValues &win = InputsValues;
    const double V = LineCase.SystemVoltage;
    const double P = LineCase.LoadKW;
    const double pf = LineCase.PowerFactor;
    const double k = LineCase.AreaIndex;
    const double L = LineCase.LineLength;
    const double p = interestRateValue();
    const double c = LineCase.UnitEnergyCost;
    const double T = LineCase.CondTemperature;
    const double LF = LineCase.LoadFactor;
    const double FF = LineCase.LoadFormFactor;
    const double rMax = LineCase.PermissibleRegulation;
    const double span = LineCase.SpanLength;
    const double lim = LineCase.CondIndex;
    const double root3 = std::sqrt(3.0);

    const auto noResult = [](QStringList lines) { return EconomicRun{EconomicOutcome::NoResult, std::move(lines)}; };

    // A power factor of 0 (or a voltage of 0) leaves the line current
    // undefined; the input checks refuse both, this keeps any other caller safe.
    if (pf == 0 || V == 0 || !(lim >= 0))
        return noResult({QStringLiteral("The line current can not be worked out for these data."),
                         QStringLiteral("Please check the voltage and the power factor.")});
    const double s = std::sqrt(1.0 - pf * pf);

    res.CurrentCircuits = 1;
    res.RegulationCircuits = 1;
    res.EconomicFeeders = 1;

    const double I = P / (root3 * V * pf);
    res.LineCurrent = I;
    const double Ie = LF * I * FF;
    win.EffectiveCurrent = Ie;
    const auto economicArea = [&](int m) { return 21.6647363 * (Ie / m) * std::sqrt(100.0 * c / (p * k * m)); };
    const auto designCurrent = [&](int n) { return 1.6 * I / n; };
    const double Vph = 1000.0 * V / root3;
    const auto &ct = CondTable;

    // Thermal rule: the least circuits and the first conductor within the
    // limit whose rating exceeds the design current per circuit.
    {
        int n = 1;
        for (;;) {
            int i = 0;
            bool carried = false;
            for (;; ++i) {
                res.CurrentCondIndex = qint16(i);
                if (i > lim || i >= ActiveConductors)
                    break;
                if (ct.CurrentRating[i] > designCurrent(n)) {
                    carried = true;
                    break;
                }
            }
            if (carried)
                break;
            if (++n > MaxCircuits)
                return noResult(circuitLimitMessage(
                    QStringLiteral("No conductor within the size limit can carry this load,")));
        }
        res.CurrentCircuits = n;
    }

    // Economic rule: the least feeders and the first conductor within the
    // limit whose area exceeds the economic area.
    {
        int m = 1;
        for (;;) {
            const double aec = economicArea(m);
            int j = 0;
            bool found = false;
            for (;; ++j) {
                res.EconomicCondIndex = qint16(j);
                if (j > lim || j >= ActiveConductors)
                    break;
                if (aec < ct.CuArea[j]) {
                    found = true;
                    break;
                }
            }
            if (found)
                break;
            if (++m > MaxCircuits)
                return noResult(circuitLimitMessage(
                    QStringLiteral("No conductor within the size limit reaches the economic area,")));
        }
        res.EconomicFeeders = m;
    }

    // Selection of conductor and circuits.
    const int nc = int(res.CurrentCircuits);
    const int ic = res.CurrentCondIndex;
    const int me = int(res.EconomicFeeders);
    const int je = res.EconomicCondIndex;
    int ns = 0;
    if (me > nc) {
        win.SelectedCondIndex = qint16(je);
        ns = me;
    } else if (me < nc) {
        win.SelectedCondIndex = qint16(ic);
        ns = nc;
    } else {
        win.SelectedCondIndex = qint16(je >= ic ? je : ic);
        ns = nc;
    }
    res.EconomicCircuits = qint16(ns);
    res.RegulationCircuits = qint16(ns);
    const int q = win.SelectedCondIndex;

    // Regulation: raise the circuits until the regulation is below the
    // permitted value. A pass with no real receiving-end voltage does not meet
    // it either.
    double RT = 0, R = 0, X = 0, Pph = 0, Vr = 0;
    {
        RT = ct.R20[q] * (T + 241.5) / 261.5;
        R = RT * L;
        X = L * ct.X50[q];
        res.ResistancePerPhase = R;
        res.ReactancePerPhase = X;
        int n = ns;
        for (;;) {
            Pph = (P / n) / 3.0;
            const double Qph = s * Pph / pf;
            const std::optional<double> vr = receivingPhaseVoltage(Vph, R, X, Pph, Qph, pf);
            if (vr) {
                Vr = *vr;
                res.ReceivingVoltage = Vr;
                res.RegulationPercent = (Vph - Vr) * 100.0 / Vr;
            }
            if (n == ns) {
                // The economic choice cannot deliver the load at all: its
                // receiving-end voltage collapses, shown as 100 %.
                res.EconomicRegulation = vr ? res.RegulationPercent : 100.0;
            }
            if (vr && res.RegulationPercent < rMax)
                break;
            if (n + 1 > MaxCircuits)
                return noResult(circuitLimitMessage(
                    QStringLiteral("The permissible regulation can not be met,")));
            ++n;
            res.RegulationCircuits = qint16(n);
        }
    }

    if (res.RegulationCircuits > res.EconomicCircuits) {
        if (!continueBadResults(badResultsQuestion(res.EconomicCircuits, ct.CuArea[q])))
            return {EconomicOutcome::Declined, {}};
    }
    if (res.RegulationCircuits > res.EconomicCircuits)
        res.EconomicCircuits = res.RegulationCircuits;
    const int n = res.EconomicCircuits;

    double lossesRms = (Ie / n) * (Ie / n) * 3.0 * n * R / 1000.0;

    const double rq = ct.Radius[q];
    const double w = std::sqrt(std::pow(rq * 67.4 / 1000.0, 2) + std::pow(ct.WeightPerKm[q] / 1000.0, 2));
    const double tension = ct.UTS[q] / 2.0;
    const double sagMetres = span * span * w / (8.0 * tension);
    const double D = (V / 150.0 + std::sqrt(sagMetres)) * 1260.0;
    const double capacitance = L / (18.0 * std::log(D / rq));
    const double Vd = (rq / 10.0) * 17.302 * std::log(D / rq) * 1000.0;
    double corona = 0;
    if (Vph >= Vd)
        corona = 1e-11 * 3.0 * n * 242.4 * 75.0 * std::sqrt(rq / D) * (Vph - Vd) * (Vph - Vd) * L;
    lossesRms += corona;
    const double efficiency = 100.0 * Pph / (Pph + lossesRms / (3.0 * n));
    const double kDay = areaIndexOfTheDay();
    const double supportCount = std::nearbyint((n + 0.1) / 2.0);
    const double costPerKm = (k / kDay) * VoltageClassCost[std::size_t(win.VoltageClass)] * supportCount
                             + k * ct.CuArea[q] * n;
    const double stdCapacity = std::trunc(V * V * pf * 5.0 * 10.0 / (pf * RT + s * ct.X50[q]));
    const double sendingPF = ((1000.0 * Pph / (Vr * pf)) * R + Vr * pf) / Vph;
    const double Ic = I / n;
    const double drop = std::sqrt(std::pow((X * s + R * pf) * Ic, 2) + std::pow((X * pf - R * s) * Ic, 2));

    if (!allFinite({lossesRms, sagMetres, D, capacitance, Vd, corona, efficiency, costPerKm, stdCapacity,
                    sendingPF, drop, res.RegulationPercent, res.ReceivingVoltage}))
        return noResult({QStringLiteral("The most economical conductor can not be worked out for these data."),
                         QStringLiteral("Please check the data and the conductor set in use.")});

    res.LossesRms = lossesRms;
    res.RecommendedSpacing = D;
    res.Capacitance = capacitance;
    res.DisruptiveVoltage = Vd;
    res.CoronaLoss = corona;
    res.AnnualEnergyLoss = std::trunc(lossesRms * 8760.0);
    res.Efficiency = efficiency;
    LineCase.SpanLength = std::trunc(span);
    res.MaxSag = std::nearbyint(sagMetres * 1000.0);
    win.SupportCount = supportCount;
    res.CostPerKm = costPerKm;
    res.StdCapacityRegulation = 5;
    res.StandardCapacity = stdCapacity;
    res.SendingPF = sendingPF;
    res.VoltageDrop = drop;
    res.ReceivingVoltage = Vr * root3 / 1000.0;
    return {};
}

EconomicOutcome Execute_inputs(QWidget *parent)
{
    const EconomicRun run = runEconomicCalculation([parent](const QStringList &question) {
        return suite::prompt::message(parent, question, suite::prompt::Icon::Critical, suite::prompt::Buttons::YesNo)
               == suite::prompt::Answer::Yes;
    });
    if (run.outcome == EconomicOutcome::NoResult)
        suite::prompt::message(parent, run.message);
    return run.outcome;
}

NeighbourSweep computeNeighbourSweep()
{
    NeighbourSweep sw;
    InputsWindowValues &win = InputsValues;
    const int n = EconomicResult.EconomicCircuits;
    const double k = LineCase.AreaIndex;
    const double kDay = areaIndexOfTheDay();
    const double L = LineCase.LineLength;
    const double T = LineCase.CondTemperature;
    const double Ie = win.EffectiveCurrent;
    const int q = win.SelectedCondIndex;
    const double lineCost = (k / kDay) * VoltageClassCost[std::size_t(win.VoltageClass)];

    sw.lo = q - 4 < 0 ? 0 : q - 4;
    sw.hi = q + 2 > ActiveConductors - 1 ? ActiveConductors - 1 : q + 2;
    for (int i = sw.lo; i <= sw.hi; ++i) {
        win.SupportCount = std::nearbyint((n + 0.1) / 2.0);
        sw.energyLoss[i] = std::trunc(8760.0 * (Ie / n) * (Ie / n) * 3.0 * n * L * CondTable.R20[i]
                                      * (T + 241.5) / 261.5 / 1000.0);
        sw.conductorCost[i] = k * CondTable.CuArea[i] * n;
        sw.capitalCost[i] = std::trunc(k * CondTable.CuArea[i] * n + lineCost * win.SupportCount);
    }
    win.ExtraSupportCost = lineCost * (win.SupportCount - 1);
    return sw;
}

QByteArray graphDataBytes(const NeighbourSweep &sw)
{
    suite::TextFileWriter out;
    const int n = EconomicResult.EconomicCircuits;
    for (int i = sw.lo; i <= sw.hi; ++i) {
        suite::PrintLine line;
        line.zone(double(n))
            .zone(double(i))
            .zone(CondTable.CuArea[i])
            .zone(sw.energyLoss[i])
            .zone(LineCase.AreaIndex)
            .zone(sw.conductorCost[i])
            .zone(sw.capitalCost[i])
            .zone(LineCase.LineLength)
            .zone(LineCase.InterestRate)
            .zone(LineCase.UnitEnergyCost)
            .zone(suite::textItem(CondTable.CondName[i]));
        out.line(line);
    }
    return out.bytes();
}

QByteArray meCondBytes(const NeighbourSweep &sw)
{
    using suite::formatMask;
    const EconomicResultData &res = EconomicResult;
    const int q = InputsValues.SelectedCondIndex;
    suite::PrintLine line;
    line.zone(LineCase.SystemVoltage)
        .zone(LineCase.LoadKW)
        .zone(LineCase.PowerFactor)
        .zone(LineCase.LoadFactor)
        .zone(LineCase.LineLength)
        .zone(LineCase.CondTemperature)
        .zone(formatMask(res.RegulationPercent, QStringLiteral("##0.00")))
        .zone(LineCase.AreaIndex)
        .zone(LineCase.InterestRate)
        .zone(LineCase.UnitEnergyCost)
        .zone(formatMask(res.VoltageDrop, QStringLiteral("####.0")))
        .zone(formatMask(res.LossesRms, QStringLiteral("###.#")))
        .zone(formatMask(res.LineCurrent, QStringLiteral("###.0")))
        .zone(formatMask(res.StandardCapacity, QStringLiteral("#####")))
        .zone(double(res.EconomicCircuits))
        .zone(double(q))
        .zone(CondTable.CuArea[q])
        .zone(formatMask(CondTable.AlArea[q], QStringLiteral("####")))
        .zone(formatMask(sw.energyLoss[q], QStringLiteral("#####")))
        .zone(sw.conductorCost[q])
        .zone(sw.capitalCost[q])
        .zone(InputsValues.ExtraSupportCost)
        .zone(LineCase.MDRate)
        .zone(suite::textItem(CondTable.CondName[q]));
    suite::TextFileWriter out;
    out.line(line);
    out.line(CurrencyName);
    return out.bytes();
}

void ExecuteRepeats_inputs(QWidget *parent)
{
    try {
        const NeighbourSweep sweep = computeNeighbourSweep();
        // resultsFolder() creates Results when it is missing.
        suite::saveWholeFile(suite::folders::inResults(QString::fromLatin1(GraphDataFileName)), graphDataBytes(sweep));
        suite::saveWholeFile(suite::folders::inResults(QString::fromLatin1(MeCondFileName)), meCondBytes(sweep));
    } catch (const suite::RuntimeError &e) {
        suite::prompt::errorMessage(parent, e.number(), e.description());
    }
}

}  // namespace caldrimont
