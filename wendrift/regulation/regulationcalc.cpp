/*
 * Works out voltage drop, regulation, losses and efficiency of cables in parallel from a known
 * receiving or sending end voltage. checkRegulationInputs turns the boxes into a CableCase,
 * Find_RXZP gives each cable its impedance and share of the load, and solveRegulation, which needs
 * those values, solves each cable and then one equivalent path. In the result arrays slots 0 to
 * n-1 are the cables and slot n is the equivalent path. Errors while solving come back as notices
 * and a kind for the caller to act on.
 */
#include "wendrift/regulation/regulationcalc.h"

#include "shared/core/errors.h"
#include "shared/core/numtext.h"

#include <QStringList>
#include <cmath>
#include <complex>

namespace wendrift::vdrop {

namespace {

const double Root3 = std::sqrt(3.0);
const QString CrLf = QStringLiteral("\r\n");

using suite::checkedDivide;
using suite::checkedSqrt;

QString errorNotice(const suite::RuntimeError &e)
{
    return QString::number(e.number()) + CrLf + e.description();
}

// A number box taken into its field, then checked.
struct NumberCheck {
    int box;
    double CableCase::*field;
    bool (*valid)(double);
    const char *message;  // the box is then emptied
};

}  // namespace

double FormFactor(double lf, const CableTables &t)
{
    // The first point above the load factor; below the first point the
    // table's first pair brackets it.
    int i = 1;
    while (i < FactorRows && !(t.CableLoadFactors[i] > lf))
        ++i;
    // At or beyond the last load factor the last form factor is held; this return also keeps the
    // lines below from reading past the table.
    if (i == FactorRows)
        return t.CableFormFactors[FactorRows - 1];
    const int j = i - 1;
    if (t.CableLoadFactors[j] == lf)
        return t.CableFormFactors[j];
    // Crossed weights: just above LF(j) the value is near FF(i).
    return t.CableFormFactors[i] + (t.CableFormFactors[j] - t.CableFormFactors[i]) * (lf - t.CableLoadFactors[j]) /
                                  (t.CableLoadFactors[i] - t.CableLoadFactors[j]);
}

int tableRow(double code)
{
    // Code 1 is row 0. One is taken off before rounding, which matters for fractions: 2.5 becomes
    // 1.5 and then row 2.
    return int(suite::roundHalfEven(code - 1));
}

QString modeCaption(Mode mode)
{
    return mode == Mode::ReceivingEnd ? QStringLiteral("Receiving end voltage known - With Capacitance.")
                                      : QStringLiteral("Sending end voltage known - No Capacitance.");
}

QString boxCaption(int box, Mode mode)
{
    switch (box) {
    case 0:
        return QStringLiteral("No. of cables in parallel");
    case 1:
        return mode == Mode::ReceivingEnd ? QStringLiteral("Receiving end voltage in kV(L-L)")
                                          : QStringLiteral("Sending end voltage in kV(L-L)");
    case 3:
        return QStringLiteral("Load at the receiving end in kW");
    case 4:
        return QStringLiteral("Power factor of the load");
    case 5:
        return QStringLiteral("Load factor of the cable");
    case 6:
        return QStringLiteral("Length of the cable in m");
    case 7:
        return QStringLiteral("Mention the type  of cable (Al/Cu)");
    case 8:
        return QStringLiteral("Maximum cable cond. temp.  in °C (75°C)");
    case 9:
        return QStringLiteral("Cable(s) code (1..20)");
    default:
        return QString();
    }
}

RegulationBoxes loadValues()
{
    RegulationBoxes b;
    b[0] = QStringLiteral("1");
    b[1] = QStringLiteral("3.3");
    b[3] = QStringLiteral("150");
    b[4] = QStringLiteral("0.86");
    b[5] = QStringLiteral("0.56");
    b[6] = QStringLiteral("100");
    b[7] = QStringLiteral("cu");
    b[8] = QStringLiteral("75");
    b[9] = QStringLiteral("10");
    return b;
}

CountRule cableCountRule(const QString &text, int current)
{
    // Text that is no number keeps the current count, which must still pass the range test below.
    // An entry of 0.4 rounds to 0 and 40000 is set to 0, so both come back as 1 with the flag
    // true.
    CountRule rule{current, false};
    const std::optional<double> v = suite::numericValue(text);
    if (v) {
        // A count too large for a whole number is out of range as well.
        if (std::fabs(*v) > 32767)
            rule.count = 0;
        else
            rule.count = int(suite::roundHalfEven(*v));
    }
    if (rule.count < 1 || rule.count > MaxCables)
        return CountRule{1, true};
    return rule;
}

RegulationCheck checkRegulationInputs(const RegulationBoxes &boxes, const CableCase &previous, Mode mode)
{
    RegulationCheck check;
    CableCase &c = check.taken;
    // The cable count is the one in previous; box 0 is not read here. Fields are written before
    // they are checked, so taken may hold refused values unless valid is true.
    c = previous;
    for (int i = 0; i < c.CableCount; ++i) {
        const int box = FirstCodeBox + i;
        suite::takeNumeric(boxes[box], c.CableCodes[i]);
        // A bad code returns its box in codeBox and no message. Fractions such as 10.4 pass;
        // tableRow rounds them later.
        if (c.CableCodes[i] < 1 || c.CableCodes[i] > 20) {
            check.codeBox = box;
            return check;
        }
    }
    const char *voltage = mode == Mode::ReceivingEnd ? "Receiving voltage of cable must NOT be more than 40kV."
                                                     : "Sending voltage of cable must NOT be more than 40kV.";
    // Checked in this order, so the first bad box is the one reported. Power factor 0 is refused
    // because the load current is divided by it; beyond 1 in size, 1 - pf * pf would be negative
    // under the root.
    const NumberCheck numbers[] = {
        {1, &CableCase::CaseVoltage, [](double v) { return v > 0 && v <= 40; }, voltage},
        {3, &CableCase::CaseLoadKW, [](double v) { return v > 0; },
         "Check receiving end load in kW. Must be a positive value."},
        {4, &CableCase::CasePF, [](double v) { return v >= -1 && v <= 1 && v != 0; },
         "Check power factor, value must be between -1 and +1."},
        {5, &CableCase::CaseLF, [](double v) { return v >= 0.1 && v < 1.0; },
         "Check load factor, value must be positive from 0.1 to <1.0"},
        {6, &CableCase::CaseLengthM, [](double v) { return v > 0 && v <= 20000; },
         "Check cable length, value must be positive upto 20000m."},
    };
    auto fail = [&check](int box, const char *message, const char *reset) {
        check.message = QString::fromUtf8(message);
        check.resetBox = box;
        check.resetText = reset ? QString::fromLatin1(reset) : QString();
        return check;
    };
    for (const NumberCheck &n : numbers) {
        suite::takeNumeric(boxes[n.box], c.*n.field);
        if (!n.valid(c.*n.field))
            return fail(n.box, n.message, nullptr);
    }
    c.CaseMetal = boxes[7];
    if (!knownMetal(c.CaseMetal))
        return fail(7, "Type of Cable should be either copper (cu) or Aluminium (al).", nullptr);
    suite::takeNumeric(boxes[8], c.CaseTempC);
    if (temperatureOutOfRange(c.CaseTempC))
        return fail(8, "Cable temperature should lie between -30°C and 120°C.", "60");
    check.valid = true;
    return check;
}

CableResults Find_RXZP(const CableCase &c, const CableTables &t, CableResults r)
{
    const int n = c.CableCount;
    r.TotalRatingA = 0;
    double product = 1, capacitance = 0;
    if (knownMetal(c.CaseMetal)) {
        const bool cu = c.copper();
        const CableTable &r20 = cu ? t.CuResistance20 : t.AlResistance20;
        const CableTable &x50 = cu ? t.CuReactance50 : t.AlReactance50;
        const CableTable &rating = cu ? t.CuRatingA : t.AlRatingA;
        for (int i = 0; i < n; ++i) {
            const int k = tableRow(c.CableCodes[i]);
            if (k < 0 || k >= CableRows)
                suite::raise(suite::err::SubscriptOutOfRange);
            // Table values are per kilometre at 20°C, where the temperature factor is 1. At 75°C
            // it is 316.5 / 261.5, about 1.21, so 100 m has about 0.121 times the table value.
            r.PathR[i] = c.CaseLengthM / 1000 * r20[k] * (c.CaseTempC + 241.5) / 261.5;
            r.PathX[i] = c.CaseLengthM / 1000 * x50[k];
            r.PathZ[i] = std::sqrt(r.PathR[i] * r.PathR[i] + r.PathX[i] * r.PathX[i]);
            product *= r.PathZ[i];
            r.PathC[i] = t.CableCapacitance[k];
            r.PathXc[i] = t.CableXc50[k];
            capacitance += r.PathC[i];
            r.TotalRatingA += rating[k];
        }
    }
    r.PathC[n] = capacitance;
    r.EquivalentXc = checkedDivide(1e6, t.CablePi * 2 * 50 * capacitance) / 1000;
    PathValues weight{};
    double sum = 0;
    for (int i = 0; i < n; ++i) {
        // The load divides inversely to impedance, by magnitude only. For 2 and 3 ohms the product
        // is 6, the weights are 3 and 2 and their sum is 5: the equivalent is 6 / 5 = 1.2 ohms,
        // and 150 kW splits into 90 and 60.
        weight[i] = checkedDivide(product, r.PathZ[i]);
        sum += weight[i];
    }
    r.EquivalentZ = checkedDivide(product, sum);
    for (int i = 0; i < n; ++i)
        r.ShareKW[i] = weight[i] * c.CaseLoadKW / sum;
    return r;
}

QString totalsFailureText()
{
    return QStringList{
        QStringLiteral("Error, it might be one that the power being handled at the given voltage, number"),
        QStringLiteral("of conductor(s) and their size(s) is/ are of inadequate capacity. You can try"),
        QStringLiteral("solving this situation with the second option i.e. the case when Receiving end"),
        QStringLiteral("Voltage is known. QUITTING.")}
        .join(CrLf);
}

QString seriousCalculationText()
{
    return QStringList{QStringLiteral("Serious calculation error noted. You may reset all"),
                       QStringLiteral("input values to zero and then re-enter values"),
                       QStringLiteral("cautiously. Check your input again, QUITTING.")}
        .join(CrLf);
}

// Needs the losses of every cable already solved. The equivalent resistance is the one that loses
// their total at the full load current; the reactance is what then remains of EquivalentZ.
TotalsOutcome EquivalentValues(const CableCase &c, CableResults &r)
{
    TotalsOutcome out;
    const int n = c.CableCount;
    r.TotalRmsLossKW = 0;
    r.TotalLossKW = 0;
    for (int i = 0; i < n; ++i) {
        r.TotalRmsLossKW += r.RmsLossKW[i];
        r.TotalLossKW += r.LossKW[i];
    }
    try {
        // CaseVoltage is in volts by now. For 150 kW, 3300 V and power factor 0.86 the current is
        // about 30.5 A; a total loss of 1 kW then gives 1000 / (3 * 30.5 * 30.5), about 0.36 ohm.
        const double ieq = checkedDivide(c.CaseLoadKW * 1000, c.CaseVoltage * 1.732 * c.CasePF);
        const double req = checkedDivide(r.TotalLossKW * 1000, ieq * ieq * 3);
        const double xeq = checkedSqrt(r.EquivalentZ * r.EquivalentZ - req * req);
        r.PathR[n] = req;
        r.PathX[n] = xeq;
    } catch (const suite::RuntimeError &e) {
        // InvalidCall sets failed, which stops solvePaths before the equivalent path. Another
        // error only adds its notice, and solvePaths goes on.
        if (e.number() == suite::err::InvalidCall) {
            out.failed = true;
            out.notices << Notice{totalsFailureText(), true};
        } else {
            out.notices << Notice{errorNotice(e), false};
        }
    }
    return out;
}

namespace {

using Complex = std::complex<double>;

double phase(const Complex &z)
{
    return std::atan(checkedDivide(z.imag(), z.real()));
}

// Walks from the load back to the sending end in complex phase values, with the load current as
// the real axis. vph is in volts, ShareKW in kW.
void solveReceivingPath(const CableCase &c, CableResults &r, int d, double vph, const CableTables &t)
{
    const double R = r.PathR[d], X = r.PathX[d], C = r.PathC[d];
    const double s = std::sqrt(1 - c.CasePF * c.CasePF);
    // The capacitance is split into a sixth at each end and two thirds in the middle, which add up
    // to the whole. With 100 * pi as the angular frequency at 50 Hz, xm equals 1.5e6 / (100 * pi *
    // C), a quarter of xe.
    const double xe = checkedDivide(6e6, t.CablePi * 100 * C);
    const double xm = checkedDivide(3e6, t.CablePi * 200 * C);
    const double i = checkedDivide(r.ShareKW[d], Root3 * c.CaseVoltage * c.CasePF / 1000);
    r.LoadAmps[d] = i;
    const Complex j(0, 1), z(R, X);
    const Complex vr = vph * Complex(c.CasePF, s);
    const Complex ic1 = j * vr / xe;
    const Complex i1 = i + ic1;
    // Half the impedance lies on each side of the middle capacitor, so the charging current of
    // each point is added before the next drop is taken.
    const Complex vm = vr + i1 * z / 2.0;
    const Complex ic2 = j * vm / xm;
    const Complex i2 = i1 + ic2;
    const Complex vs = vm + i2 * z / 2.0;
    const Complex ic3 = j * vs / xe;
    const Complex is = i2 + ic3;
    r.SendPF[d] = std::cos(phase(vs) - phase(is));
    r.SendKV[d] = Root3 * std::abs(vs) * 0.001;
    const double vrl = Root3 * vph * 0.001;
    r.DropVolts[d] = (r.SendKV[d] - vrl) * 1000 / Root3;
    r.SendAmps[d] = std::abs(is);
    r.CapAmpsRecv[d] = std::abs(ic1);
    r.CapAmpsMid[d] = std::abs(ic2);
    r.CapAmpsSend[d] = std::abs(ic3);
    const double ps = Root3 * r.SendKV[d] * r.SendAmps[d] * r.SendPF[d];
    r.EffPct[d] = checkedDivide(r.ShareKW[d] * 100, ps);
    r.RegPct[d] = checkedDivide((r.SendKV[d] - vrl) * 100, vrl);
    r.LossKW[d] = ps - r.ShareKW[d];
    // Load factor times form factor is the rms load relative to the peak, and loss goes with its
    // square. With 0.56 and 1.1 it is 0.616, squared about 0.379: a 1 kW loss counts as 0.379 kW,
    // or about 3324 kWh over the 8760 hours of a year.
    const double rms = c.CaseLF * c.CaseFormFactor;
    r.RmsLossKW[d] = rms * rms * r.LossKW[d];
    r.EnergyLossKWh[d] = r.RmsLossKW[d] * 8760;
}

// Leaves charging current out: PathC is not read. vs is in phase volts, p and q are per phase in
// kW and kvar.
void solveSendingPath(const CableCase &c, CableResults &r, int d, double vs)
{
    const double R = r.PathR[d], X = r.PathX[d], pf = c.CasePF;
    const double p = r.ShareKW[d] / 3;
    const double q = checkedDivide(checkedSqrt(1 - pf * pf), pf) * p;
    // With u = vr * vr the power balance is u * u - a * u + b = 0; 2000 and 1e6 carry the step
    // from kilowatts to watts. The plus sign picks the higher of two voltages. If a * a is below 4
    // * b, no receiving voltage carries this load.
    const double a = vs * vs - 2000 * (q * X + p * R);
    const double b = checkedDivide(1e6 * p * p * (R * R + X * X), pf * pf);
    const double vr = checkedSqrt((a + checkedSqrt(a * a - 4 * b)) / 2);
    const double current = checkedDivide(p * 1000, vr * pf);
    r.SendPF[d] = checkedDivide(current * R + vr * pf, vs);
    r.RegPct[d] = (vs - vr) * 100 / vs;
    // vs * SendPF - vr * pf is the resistive drop, current * R, and p / (vr * pf) is current /
    // 1000, so this is 3 * current * current * R in kW.
    r.LossKW[d] = checkedDivide(3 * (vs * r.SendPF[d] - vr * pf) * p, vr * pf);
    const double rms = c.CaseFormFactor * c.CaseLF;
    r.RmsLossKW[d] = rms * rms * r.LossKW[d];
    r.EnergyLossKWh[d] = r.RmsLossKW[d] * 8760;
    r.EffPct[d] = checkedDivide(vr * 100 * pf, vs * r.SendPF[d]);
    r.LoadAmps[d] = current;
    r.RecvVolts[d] = Root3 * vr;
    r.DropVolts[d] = (c.CaseVoltage - r.RecvVolts[d]) / Root3;
}

// Every cable, then the totals, then the equivalent path.
template <typename SolvePath>
SolveOutcome solvePaths(const CableCase &c, CableResults &r, const SolvePath &solvePath)
{
    // The order is fixed: EquivalentValues sums the losses of the solved cables and supplies PathR
    // and PathX of slot n, which solvePath(n) then reads together with the full load.
    SolveOutcome out;
    const int n = c.CableCount;
    for (int d = 0; d < n; ++d)
        solvePath(d);
    const TotalsOutcome totals = EquivalentValues(c, r);
    out.notices = totals.notices;
    if (totals.failed) {
        out.kind = SolveOutcome::Kind::TotalsFailed;
        return out;
    }
    r.ShareKW[n] = c.CaseLoadKW;
    solvePath(n);
    return out;
}

}  // namespace

SolveOutcome Execute_RegDropCablerm(CableCase &c, CableResults &r, const CableTables &t)
{
    // Kilovolts become volts in the caller's own case: 3.3 turns into 3300, about 1905 V per
    // phase. A second run on the same case would multiply again, so each run needs the voltage set
    // in kV.
    c.CaseVoltage *= 1000;
    const double vph = c.CaseVoltage / Root3;
    try {
        c.CaseFormFactor = FormFactor(c.CaseLF, t);
        return solvePaths(c, r, [&](int d) { solveReceivingPath(c, r, d, vph, t); });
    } catch (const suite::RuntimeError &e) {
        // Checked inputs leave every divisor nonzero; should one not, the
        // error is shown and no results with it.
        SolveOutcome out;
        out.kind = SolveOutcome::Kind::Failed;
        out.notices << Notice{errorNotice(e), false};
        return out;
    }
}

SolveOutcome Execute_RegDropCablesm(CableCase &c, CableResults &r, const CableTables &t)
{
    c.CaseVoltage *= 1000;
    const double vs = c.CaseVoltage / Root3;
    c.CaseFormFactor = FormFactor(c.CaseLF, t);
    try {
        return solvePaths(c, r, [&](int d) { solveSendingPath(c, r, d, vs); });
    } catch (const suite::RuntimeError &e) {
        SolveOutcome out;
        // Either error asks the caller to end the program, unlike the receiving end case, which
        // reports Failed; nothing is ended here.
        out.kind = SolveOutcome::Kind::EndProgram;
        if (e.number() == suite::err::InvalidCall)
            out.notices << Notice{seriousCalculationText(), true};
        else
            out.notices << Notice{QString::fromLatin1(SeriousErrorText), false};
        return out;
    }
}

SolveOutcome solveRegulation(Mode mode, CableCase &c, CableResults &r, const CableTables &t)
{
    return mode == Mode::ReceivingEnd ? Execute_RegDropCablerm(c, r, t) : Execute_RegDropCablesm(c, r, t);
}

}  // namespace wendrift::vdrop
