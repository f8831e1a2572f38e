// The figures the manual states about the accuracy of the suite's models,
// each worked out again here from the suite's own calculations against the
// exact physics: the distributed line, the exact division of current between
// parallel paths, the geometry of the tabulated reactances, the catenary, the
// exact parallel network of cables and the metals' own temperature constants.

#include "caldrimont/analyses/regdrop.h"
#include "caldrimont/mechanics/sagtension.h"
#include "caldrimont/state/linestate.h"
#include "manualbrowser/manual/figures.h"
#include "pelltrax/impedance/impedance.h"
#include "tests/support/caldrimontstate.h"
#include "wendrift/regulation/regulationcalc.h"
#include "wendrift/sizing/cablechoice.h"
#include "wendrift/sizing/cableproperties.h"

#include <QHash>
#include <QTest>
#include <algorithm>
#include <functional>
#include <cmath>
#include <complex>
#include <memory>
#include <optional>

using namespace caldrimont;
using cd = std::complex<double>;

namespace {

double figure(const char *key)
{
    const manualbrowser::ManualFigure *f = manualbrowser::findFigure(QString::fromLatin1(key));
    if (!f)
        qFatal("no figure %s", key);
    return f->value;
}

// A line of `paths` like paths of one conductor, at 40 °C.
RegulationInput lineCase(double kv, double kw, double pf, double km, int code, int paths = 1)
{
    RegulationInput in;
    in.SystemVoltage = kv;
    in.LoadKW = kw;
    in.PowerFactor = pf;
    in.LoadFactor = 0.6;
    in.LoadFormFactor = 0.6 * 0.6 + 0.4 * 0.6;
    in.LineLength = km;
    in.CondTemperature = 40;
    in.MeanSpacing = 1200;
    in.Pi = CommonTables.Pi;
    in.PathCount = qint16(paths);
    in.PathCondCodes.fill(qint16(code));
    return in;
}

// The distributed line of one path: A = cosh(γl), B = Zc sinh(γl), from the
// same total series impedance and shunt admittance the solvers use.
struct ExactLine {
    cd a, b;
};

ExactLine exactLine(const LineConstants &k, int path)
{
    const cd z(k.PathRT[path], k.PathXL[path]);
    const cd y(0, 1.0 / k.PathCapReactance[path]);
    const cd gl = std::sqrt(z * y);
    const cd zc = std::sqrt(z / y);
    return {std::cosh(gl), zc * std::sinh(gl)};
}

// The receiving current phasor of a load at the receiving phase voltage vr.
cd loadCurrent(double kw, double pf, double vr)
{
    const double i = kw * 1000 / (3 * vr * pf);
    return std::polar(i, -std::acos(pf));
}

// Sending voltage (V line-to-line) of the exact line for a receiving voltage.
double exactSending(const ExactLine &l, double kw, double pf, double vrLine)
{
    const double vr = vrLine / std::sqrt(3.0);
    return std::abs(l.a * vr + l.b * loadCurrent(kw, pf, vr)) * std::sqrt(3.0);
}

// Receiving voltage (V line-to-line) of the exact line for a sending voltage:
// the upper root, found by bisection between the nose of the curve and vs.
double exactReceiving(const ExactLine &l, double kw, double pf, double vsLine)
{
    double lo = vsLine * 0.3, hi = vsLine * 1.2;
    for (int i = 0; i < 200; ++i) {
        const double mid = (lo + hi) / 2;
        (exactSending(l, kw, pf, mid) > vsLine ? hi : lo) = mid;
    }
    return (lo + hi) / 2;
}

// The largest errors of the two regulation solvers and of the regulation
// basis over the regulation cases the manual names.
struct RegulationErrors {
    double cascade = 0;                   // % of the sending voltage
    double shortLine50 = 0, shortLine100 = 0, shortLine200 = 0;  // % of the receiving voltage
    double basis = 0;                     // points of regulation
};

RegulationErrors regulationErrors()
{
    const double limit = figure("caseRegulation");
    const double longest = figure("caseLength");
    RegulationErrors e;
    const PathResultsData before{};
    for (double spacing : {700.0, 1200.0})
        for (double kv : {11.0, 33.0, 66.0})
            for (double kw : {500.0, 1000.0, 2000.0, 5000.0, 10000.0})
                for (double pf : {0.8, 0.86, 0.95})
                    for (double km : {10.0, 25.0, 50.0, 100.0, 150.0, longest})
                        for (int code = 1; code <= 20; ++code) {
                            RegulationInput in = lineCase(kv, kw, pf, km, code);
                            in.MeanSpacing = spacing;
                            const ExactLine l = exactLine(Find_RXZP(in, CondTable), 0);
                            const double v = kv * 1000;
                            const double vr = exactReceiving(l, kw, pf, v);
                            const double textbook = (v / std::abs(l.a) - vr) / vr * 100;
                            if (textbook > limit)
                                continue;
                            // A case a solver refuses (the load too large for
                            // the line) is reported to the user, not solved.
                            RegulationResult rm, sm;
                            try {
                                rm = Execute_RegDropOHLrm(in, CondTable, before);
                                sm = Execute_RegDropOHLsm(in, CondTable, before);
                            } catch (const suite::RuntimeError &) {
                                continue;
                            }
                            const double vs = exactSending(l, kw, pf, v);
                            e.cascade = std::max(e.cascade, std::abs(rm.Paths.PathSendingVoltage[0] * 1000 - vs) / vs * 100);
                            const double shortLine = std::abs(sm.Paths.PathReceivingVoltage[0] - vr) / vr * 100;
                            if (km == 50)
                                e.shortLine50 = std::max(e.shortLine50, shortLine);
                            if (km == 100)
                                e.shortLine100 = std::max(e.shortLine100, shortLine);
                            if (km == longest)
                                e.shortLine200 = std::max(e.shortLine200, shortLine);
                            e.basis = std::max(e.basis, textbook - sm.Paths.PathRegulation[0]);
                        }
    return e;
}

// How much lower the losses of two paths come out with the load shared by
// 1/|Z| than with the current divided by the complex admittances; the most
// over all pairs of conductors (the same conductor twice: none).
double shareLossShortfall(bool unlike)
{
    double worst = 0;
    for (int a = 1; a <= 20; ++a) {
        for (int b = 1; b <= 20; ++b) {
            if ((a != b) != unlike)
                continue;
            RegulationInput in = lineCase(33, 5000, 0.86, 20, a, 2);
            in.PathCondCodes[1] = qint16(b);
            const LineConstants k = Find_RXZP(in, CondTable);
            const cd y0 = 1.0 / cd(k.PathRT[0], k.PathXL[0]), y1 = 1.0 / cd(k.PathRT[1], k.PathXL[1]);
            const double exact = std::norm(y0 / (y0 + y1)) * k.PathRT[0] + std::norm(y1 / (y0 + y1)) * k.PathRT[1];
            const double w0 = k.PathLoadShare[0] / in.LoadKW, w1 = k.PathLoadShare[1] / in.LoadKW;
            const double shared = w0 * w0 * k.PathRT[0] + w1 * w1 * k.PathRT[1];
            worst = std::max(worst, (exact - shared) / exact * 100);
        }
    }
    return worst;
}

// The phase spacing (m) at which the inductive reactance of a conductor of
// the default ACSR set is its tabulated X50: X = 2π·50·2·10⁻⁴·ln(D/GMR) ohm
// per km, GMR 0.7788 of the radius.
QList<double> tabulatedSpacings()
{
    QList<double> d;
    for (int c = 0; c < 20; ++c) {
        const double gmr = 0.7788 * CondTable.Radius[c] / 1000;
        d << gmr * std::exp(CondTable.X50[c] / (2 * CommonTables.Pi * 50 * 2e-4));
    }
    return d;
}

// The sag window's test data (conductor 14) at the manual's span: the sag
// the suite works out (the parabola) against the catenary of the same
// tension and loading, the largest relative difference over the nine cases.
double sagParabolaError()
{
    sag::SagInputs in;
    in.alpha = 17.73;
    in.modulusInitial = 6489;
    in.modulusFinal = 7870;
    in.normalSpan = figure("sagSpan");
    in.rulingSpan = figure("sagSpan");
    in.tempMin = -18;
    in.tempEveryday = 32;
    in.tempMax = 55;
    in.windPressure = 40;
    in.worstLimitPct = 50;
    in.initialLimitPct = 0;
    in.noLoadLimitPct = 25;
    in.iceThickness = 12.7;
    in.iceSpecificGravity = 0.9168;
    sag::SagConductor c{CondTable.CondName[13], 260.82, 0.974, 8934, CondTable.Radius[13]};
    const sag::SagResults r = sag::calculateSag(in, c, CommonTables.Pi);
    double worst = 0;
    for (int load = 0; load < 3; ++load) {
        for (int t = 0; t < 3; ++t) {
            const double w = r.weightPerM * r.loadingFactor[load][t];  // kg/m along the span
            const double catenaryConstant = r.tension[load][t] / w;       // m
            const double catenary = catenaryConstant * (std::cosh(in.normalSpan / (2 * catenaryConstant)) - 1);
            worst = std::max(worst, std::abs(r.sag[load][t] - catenary) / catenary * 100);
        }
    }
    return worst;
}


// ---------------------------------------------------------------- cables

// The resistance of a metal at t °C over that at 20 °C by its own constant:
// 234.5 for annealed copper, 228 for hard-drawn aluminium.
double exactResistanceFactor(bool copper, double t)
{
    const double t0 = copper ? 234.5 : 228;
    return (t0 + t) / (t0 + 20);
}

// The cable temperatures every cable window accepts, in steps of 5 °C.
QList<double> cableTemperatures()
{
    QList<double> t;
    for (double c = figure("caseCableTempLow"); c <= figure("caseCableTempHigh"); c += 5)
        t << c;
    return t;
}

// A case of `count` cables for the regulation window, at 60 °C.
wendrift::vdrop::CableCase cableCase(double kv, double kw, double pf, double metres, bool copper,
                                     std::initializer_list<int> codes)
{
    wendrift::vdrop::CableCase c;
    c.CableCount = int(codes.size());
    int i = 0;
    for (int code : codes)
        c.CableCodes[i++] = code;
    c.CaseVoltage = kv;
    c.CaseLoadKW = kw;
    c.CasePF = pf;
    c.CaseLF = 0.56;
    c.CaseLengthM = metres;
    c.CaseMetal = copper ? QStringLiteral("cu") : QStringLiteral("al");
    c.CaseTempC = 60;
    return c;
}

// The largest error in % of the regulation window's resistance (the path
// resistance of Find_RXZP) against the metal's own constant.
double regulationResistanceError(bool copper)
{
    const wendrift::CableTables t = wendrift::standardCableTables();
    double worst = 0;
    for (double temp : cableTemperatures()) {
        wendrift::vdrop::CableCase at = cableCase(11, 100, 0.9, 1000, copper, {10}), base = at;
        at.CaseTempC = temp;
        base.CaseTempC = 20;
        const double factor = wendrift::vdrop::Find_RXZP(at, t, {}).PathR[0] / wendrift::vdrop::Find_RXZP(base, t, {}).PathR[0];
        worst = std::max(worst, std::abs(factor / exactResistanceFactor(copper, temp) - 1) * 100);
    }
    return worst;
}

// The same for the cable-properties table (its resistance column, of the
// smallest size, whose four decimals carry six figures).
double propertiesResistanceError(bool copper)
{
    const wendrift::CableTables t = wendrift::standardCableTables();
    const auto resistance = [&](double temp) {
        wendrift::PropertiesRequest q;
        q.temperatureText = QString::number(temp);
        q.frequencyText = QStringLiteral("50");
        q.copper = copper;
        return wendrift::cableProperties(q, t).rows.at(0).at(3).toDouble();
    };
    double worst = 0;
    for (double temp : cableTemperatures())
        worst = std::max(worst, std::abs(resistance(temp) / resistance(20) / exactResistanceFactor(copper, temp) - 1) * 100);
    return worst;
}

// The winding resistance of the %Z sheet corrected from T1 to T2 (its copper
// loss at T2 over that at T1) against the metal's own constant, over the
// temperatures the sheet accepts; the largest error in %.
double windingResistanceError(bool copper)
{
    double worst = 0;
    const double low = figure("caseWindingTempLow"), high = figure("caseWindingTempHigh");
    for (double t1 = low; t1 <= high; t1 += 10) {
        for (double t2 = t1; t2 <= high; t2 += 10) {
            pelltrax::ImpedanceReadings v{};
            v[pelltrax::BoxKVA] = 1000;
            v[pelltrax::BoxHV] = 11;
            v[pelltrax::BoxLV] = 0.433;
            v[pelltrax::BoxT1] = t1;
            v[pelltrax::BoxRp] = 1;
            v[pelltrax::BoxRs] = 1;
            v[pelltrax::BoxT2] = t2;
            const pelltrax::RatedCurrents c = pelltrax::ratedCurrents(1000, 11, 0.433);
            v[pelltrax::BoxVimp] = 500;
            v[pelltrax::BoxIpm] = c.Ip;
            v[pelltrax::BoxPm] = 20000;
            const pelltrax::ImpedanceResults r = pelltrax::calculateImpedance(v, c, copper);
            const double t0 = copper ? 234.5 : 228;
            worst = std::max(worst, std::abs(r.Pcu2 / r.Pcu1 / ((t0 + t2) / (t0 + t1)) - 1) * 100);
        }
    }
    return worst;
}

// The Bessel function J_n of a complex argument, by its series (|z| < 4 here).
cd besselJ(int n, cd z)
{
    cd term = std::pow(z / 2.0, n), sum = 0;
    for (int k = 1; k <= n; ++k)
        term /= double(k);
    for (int k = 0; k < 60; ++k) {
        sum += term;
        term *= -(z / 2.0) * (z / 2.0) / double((k + 1) * (k + 1 + n));
    }
    return sum;
}

// How much higher in % the 50 Hz resistance of a round conductor is than
// the DC resistance the programs use, by the exact solution of the skin
// effect, Rac/Rdc = Re[(q/2) J0(q)/J1(q)], q² = -j 8π f 10⁻⁷ / R' (R' in ohm
// per m): the cable of `sizeMM2` at 20 °C, the tables' own temperature.
double skinEffect(bool copper, double sizeMM2)
{
    const wendrift::CableTables t = wendrift::standardCableTables();
    for (int r = 0; r < wendrift::CableRows; ++r) {
        if (t.CableSizeMM2[r] != sizeMM2)
            continue;
        const double perMetre = (copper ? t.CuResistance20[r] : t.AlResistance20[r]) / 1000;
        const cd q = std::sqrt(cd(0, -8 * 3.14159265358979 * 50 * 1e-7 / perMetre));
        return (std::real(q / 2.0 * besselJ(0, q) / besselJ(1, q)) - 1) * 100;
    }
    return std::nan("");
}

// The cable choice's recommended cable of its default data and of its three
// test data sets.
QList<wendrift::CableParameters> chosenCables()
{
    const wendrift::CableTables t = wendrift::standardCableTables();
    QList<wendrift::CableParameters> chosen;
    for (const wendrift::CableBoxTexts &texts : {wendrift::cableDefaults(), wendrift::cableTestData(1),
                                                 wendrift::cableTestData(2), wendrift::cableTestData(3)}) {
        const wendrift::CableCheck check = wendrift::checkCableInputs(texts, {}, t);
        const wendrift::Derating d = wendrift::deratingFactors(check.inputs);
        const wendrift::CableSelections s =
            wendrift::selectCables(check.inputs, check.faultAreaMM2, wendrift::deratedTables(t, d.combined()));
        const wendrift::CableEvaluation e =
            wendrift::evaluateCable(check.inputs, s, wendrift::CableChoice::Recommended, t);
        if (!check.valid || !e.valid)
            qFatal("the cable choice's own data give no cable");
        chosen << e.parameters;
    }
    return chosen;
}

// The sheath loss in % of the conductor and dielectric losses it is added
// to, the largest over the chosen cables.
double sheathShare()
{
    double worst = 0;
    for (const wendrift::CableParameters &p : chosenCables())
        worst = std::max(worst, p.sheathKW / (p.dielectricKW + p.averageLossKW) * 100);
    return worst;
}

// Each path of the regulation window as its own ladder, C/6 - Z/2 - 2C/3 -
// Z/2 - C/6, written as the two-port Vs = A Vr + B I, Is = C Vr + D I.
struct TwoPort {
    cd a, b, c, d;
};

TwoPort ladder(double r, double x, double microfarads)
{
    const double w = 100 * 3.14159265358979;  // 50 Hz
    const cd z(r, x), end(0, w * microfarads * 1e-6 / 6), middle(0, w * microfarads * 1e-6 * 2 / 3);
    const auto through = [&](cd vr, cd ir) {
        const cd i1 = ir + end * vr;
        const cd vm = vr + i1 * z / 2.0;
        const cd i2 = i1 + middle * vm;
        const cd vs = vm + i2 * z / 2.0;
        return std::pair{vs, i2 + end * vs};
    };
    const auto [a, c] = through(1, 0);
    const auto [b, d] = through(0, 1);
    return {a, b, c, d};
}

// How far the COMBINED column of two cables stands from the exact parallel
// network of the same cables, over the regulation cases the manual names:
// every pair of unlike cables (or every cable twice) of one metal at 3.3, 11
// and 33 kV, 0.5 to 5 MW at power factors 0.8 and 0.9, 0.5 to 5 km, as long
// as the exact regulation stays within the line cases' limit.
struct CableErrors {
    double sending = 0, losses = 0, regulation = 0;  // receiving end known: %, %, points
    double receiving = 0, energy = 0;                // sending end known: %, %
    double ownColumns = 0;  // the first cable's own column, in voltage: %
};

CableErrors cableErrors(bool unlike = true)
{
    using namespace wendrift::vdrop;
    static std::optional<CableErrors> kept[2];
    if (kept[unlike])
        return *kept[unlike];
    const wendrift::CableTables t = wendrift::standardCableTables();
    const double limit = figure("caseRegulation");
    CableErrors e;
    for (bool copper : {true, false})
        for (double kv : {3.3, 11.0, 33.0})
            for (double kw : {500.0, 2000.0, 5000.0})
                for (double pf : {0.8, 0.9})
                    for (double metres : {500.0, 2000.0, 5000.0})
                        for (int a = 1; a <= 20; ++a)
                            for (int b = unlike ? a + 1 : a; b <= (unlike ? 20 : a); ++b) {
                                const CableCase c = cableCase(kv, kw, pf, metres, copper, {a, b});
                                const CableResults k = Find_RXZP(c, t, {});
                                const double vr = kv * 1000 / std::sqrt(3.0);
                                const cd load = std::polar(kw * 1000 / (3 * vr * pf), -std::acos(pf));
                                // Receiving end known: the paths share one sending voltage.
                                {
                                    cd sumInvB = 0, sumAoverB = 0;
                                    TwoPort p[2];
                                    for (int i = 0; i < 2; ++i) {
                                        p[i] = ladder(k.PathR[i], k.PathX[i], k.PathC[i]);
                                        sumInvB += 1.0 / p[i].b;
                                        sumAoverB += p[i].a / p[i].b;
                                    }
                                    const cd vs = (load + vr * sumAoverB) / sumInvB;
                                    cd is = 0;
                                    for (int i = 0; i < 2; ++i)
                                        is += p[i].c * vr + p[i].d * (vs - p[i].a * vr) / p[i].b;
                                    const double regulation = (std::abs(vs) - vr) / vr * 100;
                                    if (regulation > limit)
                                        continue;
                                    const double losses = 3 * std::real(vs * std::conj(is)) / 1000 - kw;
                                    CableCase solved = c;
                                    CableResults r = k;
                                    if (solveRegulation(Mode::ReceivingEnd, solved, r, t).kind != SolveOutcome::Kind::Solved)
                                        continue;
                                    const double vsLine = std::abs(vs) * std::sqrt(3.0) / 1000;
                                    e.sending = std::max(e.sending, std::abs(r.SendKV[2] - vsLine) / vsLine * 100);
                                    e.losses = std::max(e.losses, std::abs(r.LossKW[2] - losses) / losses * 100);
                                    e.regulation = std::max(e.regulation, std::abs(r.RegPct[2] - regulation));
                                    e.ownColumns = std::max(e.ownColumns, std::abs(r.SendKV[0] - vsLine) / vsLine * 100);
                                }
                                // Sending end known: two short lines in parallel are one of
                                // the parallel impedance.
                                {
                                    const cd zeq = 1.0 / (1.0 / cd(k.PathR[0], k.PathX[0]) + 1.0 / cd(k.PathR[1], k.PathX[1]));
                                    const double vs = kv * 1000 / std::sqrt(3.0);
                                    const double pp = kw * 1000 / 3, qq = pp * std::tan(std::acos(pf));
                                    const double aa = vs * vs - 2 * (pp * zeq.real() + qq * zeq.imag());
                                    const double bb = (pp * pp + qq * qq) * std::norm(zeq);
                                    if (aa * aa - 4 * bb < 0)
                                        continue;
                                    const double vrExact = std::sqrt((aa + std::sqrt(aa * aa - 4 * bb)) / 2);
                                    if ((vs - vrExact) / vs * 100 > limit)
                                        continue;
                                    const double losses = 3 * (pp * pp + qq * qq) / (vrExact * vrExact) * zeq.real() / 1000;
                                    CableCase solved = c;
                                    CableResults r = k;
                                    if (solveRegulation(Mode::SendingEnd, solved, r, t).kind != SolveOutcome::Kind::Solved)
                                        continue;
                                    const double rms = solved.CaseLF * solved.CaseFormFactor;
                                    const double energy = rms * rms * losses * 8760;
                                    const double vrLine = vrExact * std::sqrt(3.0);
                                    e.receiving = std::max(e.receiving, std::abs(r.RecvVolts[2] - vrLine) / vrLine * 100);
                                    e.energy = std::max(e.energy, std::abs(r.EnergyLossKWh[2] - energy) / energy * 100);
                                    e.ownColumns = std::max(e.ownColumns, std::abs(r.RecvVolts[0] - vrLine) / vrLine * 100);
                                }
                            }
    kept[unlike] = e;
    return e;
}

}  // namespace

class TestManualFigures : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<suite::test::CaldrimontState> state;

private slots:
    void init() { state = std::make_unique<suite::test::CaldrimontState>(); }
    void cleanup() { state.reset(); }

    void figureHolds_data();
    void figureHolds();
    void equalConductorsShareExactly();
    void likeCablesShareExactly();
    void cableFactsTheManualStates();
    void everyFigureIsChecked();
};

namespace {

// What each figure measures, worked out afresh.
double measured(const QString &key)
{
    static const QHash<QString, std::function<double()>> measures = {
        {QStringLiteral("cascadeError"), [] { return regulationErrors().cascade; }},
        {QStringLiteral("shortLine50"), [] { return regulationErrors().shortLine50; }},
        {QStringLiteral("shortLine100"), [] { return regulationErrors().shortLine100; }},
        {QStringLiteral("shortLine200"), [] { return regulationErrors().shortLine200; }},
        {QStringLiteral("regulationBasis"), [] { return regulationErrors().basis; }},
        {QStringLiteral("shareLosses"), [] { return shareLossShortfall(true); }},
        {QStringLiteral("spacingLow"),
         [] {
             const QList<double> d = tabulatedSpacings();
             return *std::min_element(d.begin(), d.end());
         }},
        {QStringLiteral("spacingHigh"),
         [] {
             const QList<double> d = tabulatedSpacings();
             return *std::max_element(d.begin(), d.end());
         }},
        {QStringLiteral("sagError"), [] { return sagParabolaError(); }},
        {QStringLiteral("cableTempCu"), [] { return regulationResistanceError(true); }},
        {QStringLiteral("cableTempAl"), [] { return regulationResistanceError(false); }},
        {QStringLiteral("propertiesTempCu"), [] { return propertiesResistanceError(true); }},
        {QStringLiteral("propertiesTempAl"), [] { return propertiesResistanceError(false); }},
        {QStringLiteral("windingTempCu"), [] { return windingResistanceError(true); }},
        {QStringLiteral("windingTempAl"), [] { return windingResistanceError(false); }},
        {QStringLiteral("skinCu400"), [] { return skinEffect(true, 400); }},
        {QStringLiteral("skinCu625"), [] { return skinEffect(true, 625); }},
        {QStringLiteral("skinAl400"), [] { return skinEffect(false, 400); }},
        {QStringLiteral("skinAl625"), [] { return skinEffect(false, 625); }},
        {QStringLiteral("sheathShare"), [] { return sheathShare(); }},
        {QStringLiteral("cableSending"), [] { return cableErrors().sending; }},
        {QStringLiteral("cableLosses"), [] { return cableErrors().losses; }},
        {QStringLiteral("cableRegulation"), [] { return cableErrors().regulation; }},
        {QStringLiteral("cableReceiving"), [] { return cableErrors().receiving; }},
        {QStringLiteral("cableEnergy"), [] { return cableErrors().energy; }},
    };
    const auto it = measures.find(key);
    return it == measures.end() ? std::nan("") : it.value()();
}

}  // namespace

void TestManualFigures::figureHolds_data()
{
    QTest::addColumn<QString>("key");
    for (const manualbrowser::ManualFigure &f : manualbrowser::manualFigures()) {
        if (f.kind != manualbrowser::ManualFigure::Case)
            QTest::newRow(qPrintable(f.key)) << f.key;
    }
}

// A bound is never exceeded and is not loose (the error reaches three
// quarters of it); an "about" figure is the calculation's to within 5 %.
void TestManualFigures::figureHolds()
{
    QFETCH(QString, key);
    const manualbrowser::ManualFigure *f = manualbrowser::findFigure(key);
    const double m = measured(key);
    const QString what = QStringLiteral("%1: the calculation gives %2, the manual says %3").arg(key).arg(m).arg(f->text);
    QVERIFY2(std::isfinite(m), qPrintable(what));
    if (f->kind == manualbrowser::ManualFigure::Bound) {
        QVERIFY2(m <= f->value, qPrintable(what));
        QVERIFY2(m >= 0.75 * f->value, qPrintable(what));
    } else {
        QVERIFY2(std::abs(m - f->value) <= 0.05 * f->value, qPrintable(what));
    }
}

// Paths of the same conductor have the same R/X: sharing by 1/|Z| is exact.
void TestManualFigures::equalConductorsShareExactly() { QVERIFY(shareLossShortfall(false) < 1e-9); }

// Two cables of the same size share the load as the exact network does:
// the column of each is the exact network's answer, in both solvers. (Their
// COMBINED column is not: its resistance is worked back from the losses.)
void TestManualFigures::likeCablesShareExactly() { QVERIFY(cableErrors(false).ownColumns < 1e-9); }

// What the cable pages state of the models without a figure: the bases of
// the regulation, the capacitance of one km, and the dielectric loss, exactly
// ω C U² tan δ with the loss factor of the class and nil above 33 kV.
void TestManualFigures::cableFactsTheManualStates()
{
    using namespace wendrift::vdrop;
    const wendrift::CableTables t = wendrift::standardCableTables();
    CableCase c = cableCase(11, 2000, 0.9, 5000, true, {12});
    CableResults r = Find_RXZP(c, t, {});
    QCOMPARE(r.PathC[0], t.CableCapacitance[11]);
    QCOMPARE(solveRegulation(Mode::ReceivingEnd, c, r, t).kind, SolveOutcome::Kind::Solved);
    QVERIFY(std::abs(r.RegPct[0] - (r.SendKV[0] - 11) / 11 * 100) < 1e-9);
    c = cableCase(11, 2000, 0.9, 5000, true, {12});
    r = Find_RXZP(c, t, {});
    QCOMPARE(solveRegulation(Mode::SendingEnd, c, r, t).kind, SolveOutcome::Kind::Solved);
    QVERIFY(std::abs(r.RegPct[0] - (11000 - r.RecvVolts[0]) / 11000 * 100) < 1e-9);

    const QList<std::pair<const char *, double>> classes = {
        {"0.55", 0}, {"3.3", 0.007}, {"6.6", 0.01}, {"11", 0.012}, {"33", 0.024}, {"35", 0}};
    for (const auto &[kv, tangent] : classes) {
        wendrift::CableBoxTexts texts = wendrift::cableTestData(3);
        texts[1] = QString::fromLatin1(kv);
        texts[3] = QStringLiteral("100");
        const wendrift::CableCheck check = wendrift::checkCableInputs(texts, {}, t);
        QVERIFY2(check.valid, kv);
        const wendrift::Derating d = wendrift::deratingFactors(check.inputs);
        const wendrift::CableEvaluation e = wendrift::evaluateCable(
            check.inputs, wendrift::selectCables(check.inputs, check.faultAreaMM2, wendrift::deratedTables(t, d.combined())),
            wendrift::CableChoice::Recommended, t);
        QVERIFY2(e.valid, kv);
        const wendrift::CableParameters &p = e.parameters;
        const double v = check.inputs.voltageKV;
        const double exact = 3 * 2 * 3.14159265358979 * 50 * p.c * 1e-6 * (v * v * 1e6 / 3) * tangent * p.count / 1000;
        QVERIFY2(std::abs(p.dielectricKW - exact) <= 1e-9 * std::max(exact, 1.0), kv);
    }
}

// Every figure that is not a case fact has its measure.
void TestManualFigures::everyFigureIsChecked()
{
    for (const manualbrowser::ManualFigure &f : manualbrowser::manualFigures()) {
        if (f.kind != manualbrowser::ManualFigure::Case)
            QVERIFY2(std::isfinite(measured(f.key)), qPrintable(f.key));
    }
}

QTEST_GUILESS_MAIN(TestManualFigures)
#include "tst_manualfigures.moc"
