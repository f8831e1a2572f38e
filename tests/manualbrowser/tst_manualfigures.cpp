// The figures the manual states about the accuracy of the suite's models,
// each worked out again here from the suite's own calculations against the
// exact physics: the distributed line, the exact division of current between
// parallel paths, the geometry of the tabulated reactances and the catenary.

#include "caldrimont/analyses/regdrop.h"
#include "caldrimont/mechanics/sagtension.h"
#include "caldrimont/state/linestate.h"
#include "manualbrowser/manual/figures.h"
#include "tests/support/caldrimontstate.h"

#include <QHash>
#include <QTest>
#include <algorithm>
#include <functional>
#include <cmath>
#include <complex>
#include <memory>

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
    in.Pi = Pi;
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
        d << gmr * std::exp(CondTable.X50[c] / (2 * Pi * 50 * 2e-4));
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
    const sag::SagResults r = sag::calculateSag(in, c, Pi);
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
