#include "caldrimont/mechanics/sagtension.h"

#include "shared/core/errors.h"

#include <algorithm>
#include <cmath>

namespace caldrimont::sag {

namespace {

// The three stages of the search from a start that lies above the root.
StressSolution searchFromAbove(double a, double z, double f)
{
    StressSolution s;
    int n = 0;
    while (stressEquation(f, a) > z) {
        f = f / 2;
        if (++n > HalvingCap) {
            s.status = StressSolution::NotConverged;
            return s;
        }
    }
    f = 2 * f;
    n = 0;
    while (stressEquation(f, a) > z) {
        f = f * 0.9999;
        if (++n > CoarseStepCap) {
            s.status = StressSolution::NotConverged;
            return s;
        }
    }
    f = f * 1.2;
    n = 0;
    while (stressEquation(f, a) > z) {
        f = f * 0.99999;
        if (++n > FineStepCap) {
            s.status = StressSolution::NotConverged;
            return s;
        }
    }
    s.stress = f;
    return s;
}

}  // namespace

StressSolution findStress(double a, double z)
{
    StressSolution s;
    if (!std::isfinite(a) || !std::isfinite(z)) {
        s.status = StressSolution::NotFinite;
        return s;
    }
    if (z < 0) {
        s.status = StressSolution::NegativeZ;
        return s;
    }
    // For Z ≥ 0 and f > 0, g(f) > Z holds exactly above the largest root, so a
    // start f = Z with g(Z) ≥ Z lies at or above it and the plain sequence
    // finds it. Otherwise start where g is sure to be at least Z.
    double start = z;
    if (!(start > 0 && stressEquation(start, a) >= z))
        start = std::max(a, 0.0) + std::cbrt(z);
    return searchFromAbove(a, z, start);
}

namespace {

// The copies of the typed values in calculation units: the typed values stay
// as they are, so a second calculation never converts them twice.
void toCalculationUnits(SagResults &r, const SagInputs &in)
{
    r.alpha = in.alpha * 1e-6;
    r.modulusInitial = in.modulusInitial * 1e6;
    r.modulusFinal = in.modulusFinal * 1e6;
}

// The loads on one metre of conductor, the nine loading factors and Z0.
void workOutLoads(SagResults &r, const SagInputs &in, const SagConductor &cond, double pi)
{
    const double w = cond.weightPerM;
    const double area = cond.area;
    const double rad = cond.radius;
    // Ice forms only at 0 °C and below. The window clears the ice box for a
    // warmer minimum as soon as a box changes, but its opening values pair
    // 5 °C with 12.7 mm; the ice sleeve shown in the minimum-temperature rows
    // must then be none, as the loading factors already take it.
    const double t = in.tempMin <= 0 ? in.iceThickness : 0;
    const double p = in.windPressure;

    r.delta = suite::checkedDivide(w, 1e-6 * area);
    r.weightPerM = w;
    r.iceWeight = ((rad + t) * (rad + t) - rad * rad) * pi * in.iceSpecificGravity / 1000;
    r.windLoadBare = 2 * rad * p / 1000;
    r.windLoadIced = 2 * (rad + t) * p / 1000;

    if (in.worstLoadStart)
        r.startMode = QStringLiteral("Full Wind");
    if (in.minimumLoadStart)
        r.startMode = QStringLiteral("No Wind");

    const double wi = r.iceWeight;
    double iced[3], bare[3];
    iced[FullWind] = std::sqrt((w + wi) * (w + wi) + r.windLoadIced * r.windLoadIced) / w;
    iced[Wind36] = std::sqrt((w + wi) * (w + wi) + (0.36 * r.windLoadIced) * (0.36 * r.windLoadIced)) / w;
    iced[NoWind] = (w + wi) / w;
    bare[FullWind] = std::sqrt(w * w + r.windLoadBare * r.windLoadBare) / w;
    bare[Wind36] = std::sqrt(w * w + (0.36 * r.windLoadBare) * (0.36 * r.windLoadBare)) / w;
    bare[NoWind] = 1;
    for (int load = 0; load < 3; ++load) {
        const double qMin = in.tempMin <= 0 ? iced[load] : bare[load];
        const double qEvd = in.tempEveryday <= 0 ? qMin : bare[load];
        const double qMax = in.tempMax <= 0 ? qMin : qEvd;
        r.loadingFactor[load][Minimum] = qMin;
        r.loadingFactor[load][Everyday] = qEvd;
        r.loadingFactor[load][Maximum] = qMax;
    }

    r.caseTemps[0] = in.tempMin;
    r.caseTemps[1] = in.tempEveryday;
    r.caseTemps[2] = in.tempMax;

    r.z0 = (in.rulingSpan * r.delta) * (in.rulingSpan * r.delta) * r.modulusFinal / 24;
}

// The starting condition, its constants, the sags at the starting stress and
// the swing.
void workOutStart(SagResults &r, const SagInputs &in, const SagConductor &cond, double pi)
{
    const double w = cond.weightPerM;
    const double wi = r.iceWeight;
    const double area = cond.area;
    // Starting condition: the rows are tried in order and a later match wins.
    struct StartRow {
        bool tick;
        int option;
        int load;
        double pct;
        int slot;
    };
    const StartRow rows[6] = {
        {in.worstLoadStart, 0, FullWind, in.worstLimitPct, 1},
        {in.worstLoadStart, 1, FullWind, in.worstLimitPct, 2},
        {in.worstLoadStart, 2, FullWind, in.worstLimitPct, 3},
        {in.minimumLoadStart, 0, NoWind, in.noLoadLimitPct, 4},
        {in.minimumLoadStart, 1, NoWind, in.noLoadLimitPct, 5},
        {in.minimumLoadStart, 2, NoWind, in.noLoadLimitPct, 6},
    };
    int chosen = -1;
    for (int i = 0; i < 6; ++i)
        if (rows[i].tick && rows[i].option == in.startTemperature)
            chosen = i;
    if (chosen < 0)
        suite::raise(suite::err::InvalidCall);
    const StartRow &row = rows[chosen];
    r.startTemp = r.caseTemps[row.option];
    r.startTension = cond.uts * row.pct / 100;
    r.startLoadFactor = r.loadingFactor[row.load][row.option];
    r.startMarks[row.slot - 1] = QStringLiteral("**");

    const double f1 = suite::checkedDivide(1e6 * r.startTension, area);
    const double q1 = r.startLoadFactor;
    r.startStress = f1;
    r.constK = f1 - suite::checkedDivide(r.z0 * q1 * q1, f1 * f1);
    for (int i = 0; i < 3; ++i)
        r.constAPrime[i] = r.constK - (r.caseTemps[i] - r.startTemp) * r.modulusFinal * r.alpha;
    // The initial-modulus checks at the everyday temperature: the same
    // starting condition, with the initial modulus in Z0 and in the
    // temperature term.
    r.constAPrime[3] = f1
        - (in.rulingSpan * r.delta) * (in.rulingSpan * r.delta) * r.modulusInitial * q1 * q1 / (24 * f1 * f1)
        - r.alpha * r.modulusInitial * (in.tempEveryday - r.startTemp);

    const double span2 = in.normalSpan * in.normalSpan;
    r.sagStartDeflected = span2 * r.delta * r.loadingFactor[FullWind][Minimum] / (f1 * 8);
    r.sagStartVertical = span2 * r.delta * r.loadingFactor[NoWind][Minimum] / (f1 * 8);

    if (in.tempMin <= 0) {
        r.swingAngle[0] = std::atan(r.windLoadIced / (wi + w)) * 180 / pi;
        r.swingAngle[1] = std::atan(0.36 * r.windLoadIced / (wi + w)) * 180 / pi;
    } else {
        r.swingAngle[0] = std::atan(r.windLoadBare / w) * 180 / pi;
        r.swingAngle[1] = std::atan(0.36 * r.windLoadBare / w) * 180 / pi;
    }
}

// The nine load cases and the two initial-modulus checks.
void solveCases(SagResults &r, const SagInputs &in, const SagConductor &cond)
{
    const double area = cond.area;
    const double span2 = in.normalSpan * in.normalSpan;
    auto solve = [](double a, double z) {
        const StressSolution s = findStress(a, z);
        if (!s.ok() || !(s.stress > 0))
            suite::raise(suite::err::InvalidCall);
        return s.stress;
    };

    for (int load = 0; load < 3; ++load) {
        for (int i = 0; i < 3; ++i) {
            const double q = r.loadingFactor[load][i];
            const double z = q * q * r.z0;
            r.zValues[i] = z;
            r.z[load][i] = z;
            const double f = solve(r.constAPrime[i], z);
            r.stress[load][i] = f;
            r.tension[load][i] = area * f / 1e6;
            r.sag[load][i] = span2 * r.delta * q / (f * 8);
        }
    }

    const int checkLoads[2] = {NoWind, FullWind};
    for (int k = 0; k < 2; ++k) {
        const double q = r.loadingFactor[checkLoads[k]][Everyday];
        const double z = q * q * r.z0 * r.modulusInitial / r.modulusFinal;
        r.zValues[3 + k] = z;
        const double f = solve(r.constAPrime[3], z);
        r.stressInitial[k] = f;
        r.tensionInitial[k] = area * f / 1e6;
        r.sagInitial[k] = span2 * r.delta * q / (f * 8);
    }
}

}  // namespace

SagResults calculateSag(const SagInputs &in, const SagConductor &cond, double pi)
{
    if (!in.worstLoadStart && !in.minimumLoadStart)
        suite::raise(suite::err::InvalidCall);

    SagResults r;
    r.inputs = in;
    r.conductor = cond;
    r.pi = pi;
    toCalculationUnits(r, in);
    workOutLoads(r, in, cond, pi);
    workOutStart(r, in, cond, pi);
    solveCases(r, in, cond);
    r.valid = true;
    return r;
}

SagResults uncalculated(const SagInputs &inputs, const SagConductor &conductor)
{
    SagResults r;
    r.inputs = inputs;
    r.conductor = conductor;
    toCalculationUnits(r, inputs);
    r.weightPerM = conductor.weightPerM;
    return r;
}

}  // namespace caldrimont::sag
