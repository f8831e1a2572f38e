/*
 * Works out, for each active conductor, the load times distance that the permitted voltage
 * regulation allows, at eight fixed temperatures and at the case's own, together with the limits
 * at maximum power and the recommended spacing. executez_mwkm depends only on its arguments and
 * pairs its values with marks for quotients that have no finite value. runMWkm feeds it the shared
 * case and copies the values, but not the marks, into AnalysisResults. The marks travel only in
 * the returned result, which mwkmUndefinedNote turns into text for the user.
 */
#include "caldrimont/analyses/mwkm.h"

#include "shared/core/numtext.h"

#include <cmath>
#include <functional>

namespace caldrimont {

bool MWkmUndefinedData::any() const
{
    for (int i = 0; i < ActiveConductors; ++i) {
        const auto s = std::size_t(i);
        for (bool cell : MWkmTable[s])
            if (cell)
                return true;
        if (MWkmMaxLimit[s] || MVArkmMaxLimit[s] || PFMaxLimit[s] || RecomSpacing[s])
            return true;
    }
    return false;
}

namespace {

// A quotient that is stored only when it has a finite value; otherwise the
// cell gets 0 and its mark.
void storeQuotient(double numerator, double denominator, double &cell, bool &undefined)
{
    // Both the cell and its mark are always written, so no earlier content survives. A NaN operand
    // or an overflowing quotient ends up marked just like a zero denominator.
    const double q = denominator != 0.0 ? numerator / denominator : 0.0;
    if (denominator == 0.0 || !std::isfinite(q)) {
        cell = 0.0;
        undefined = true;
    } else {
        cell = q;
        undefined = false;
    }
}

}  // namespace

MWkmResult executez_mwkm(const MWkmInput &input, const CondTableData &table)
{
    MWkmResult result;
    auto &out = result.Table;
    auto &mark = result.Undefined;
    const double span = input.SpanLength;
    const double regulation = input.PermissibleRegulation;
    const double pf = input.PowerFactor;
    const double temperature = input.CondTemperature;
    result.CondTemperature = temperature;
    result.PhaseVoltage = input.SystemVoltage / std::sqrt(3.0);
    const double vph = result.PhaseVoltage;

    for (int i = 0; i < ActiveConductors; ++i) {
        const auto s = std::size_t(i);
        const double a = table.Radius[s];
        const double w = table.WeightPerKm[s];
        const double uts = table.UTS[s];
        const double r20 = table.R20[s];
        const double x50 = table.X50[s];

        const double wind = a * 67.4 / 1000.0;
        // Wind and weight act at right angles, so they add as squares: 0.3 and 0.4 give 0.5. The
        // factor 0.001 turns the weight per km into one per metre.
        out.EffectiveWeight[s] = std::sqrt(wind * wind + (w * 0.001) * (w * 0.001));

        // Sag at half the ultimate strength; no strength, no sag and no spacing.
        double sagRatio = 0.0;
        // Sag is span² x weight / (8 x tension); with half the strength as tension the divisor
        // becomes 4 x uts. A span of 120, a weight of 0.5 and a strength of 3000 give 7200 / 12000
        // = 0.6.
        storeQuotient(span * span * out.EffectiveWeight[s], 4.0 * uts, sagRatio, mark.RecomSpacing[s]);
        // A negative ratio is finite and passes storeQuotient, but its square root below would be
        // NaN.
        if (!mark.RecomSpacing[s] && sagRatio < 0.0)
            mark.RecomSpacing[s] = true;
        out.RecomSpacing[s] = mark.RecomSpacing[s] ? 0.0 : (vph / 150.0 + std::sqrt(sagRatio)) * 1260.0;

        const double sinPhi = std::sqrt(1.0 - pf * pf);
        // Three times the squared phase voltage is the squared line voltage, so kV and ohms per km
        // give MW-km. At 11 kV, power factor 1 and 5 % regulation this is 121 x 0.05 = 6.05, and a
        // resistance of 0.5 then allows 12.1 MW-km.
        const double numerator = 3.0 * vph * vph * pf * 0.01 * regulation;
        for (int j = 0; j < 8; ++j) {
            // Resistance grows with temperature + 241.5, and column j stands for 10 (j + 1) °C.
            // Column 1 is 20 °C, where k is 1 and R20 applies unchanged.
            const double k = (10.0 * j + 251.5) / 261.5;
            storeQuotient(numerator, pf * r20 * k + sinPhi * x50, out.MWkmTable[s][std::size_t(j)],
                          mark.MWkmTable[s][std::size_t(j)]);
        }
        const double k = (temperature + 241.5) / 261.5;
        storeQuotient(numerator, pf * r20 * k + sinPhi * x50, out.MWkmTable[s][8], mark.MWkmTable[s][8]);
    }

    // Regulation is counted on the receiving-end voltage: 6.351 kV sent at 5 % leaves 6.049 kV.
    const double vr = vph / (regulation * 0.01 + 1.0);
    for (int i = 0; i < ActiveConductors; ++i) {
        const auto s = std::size_t(i);
        const double x = table.X50[s];
        const double rT = (temperature + 241.5) * table.R20[s] / 261.5;
        const double z = std::sqrt(x * x + rT * rT);
        const double z2 = z * z;
        // The MW formula below divides by vr inside its numerator, where storeQuotient could not
        // catch a zero, so these cases are settled first.
        if (z2 == 0.0 || !std::isfinite(z2) || vr == 0.0) {
            out.MWkmMaxLimit[s] = out.MVArkmMaxLimit[s] = out.PFMaxLimit[s] = 0.0;
            mark.MWkmMaxLimit[s] = mark.MVArkmMaxLimit[s] = mark.PFMaxLimit[s] = true;
            continue;
        }
        // Greatest power the receiving end can take at these two voltages, Vs Vr / Z - Vr² R / Z²
        // for each of three phases. With R 0.4, X 0.3, 11 kV and 5 %, Z is 0.5 and the limits are
        // about 54.9 MW-km and 131.7 MVAr-km, a power factor of 0.385.
        storeQuotient(3.0 * vr * vr * (vph * z / vr - rT), z2, out.MWkmMaxLimit[s], mark.MWkmMaxLimit[s]);
        storeQuotient(3.0 * vr * vr * x, z2, out.MVArkmMaxLimit[s], mark.MVArkmMaxLimit[s]);
        // cos(atan(MVAr / MW)) written as |MW| / √(MW² + MVAr²): the same value,
        // and 0 rather than a division by zero when the limit is purely reactive.
        const double mw = out.MWkmMaxLimit[s];
        const double mvar = out.MVArkmMaxLimit[s];
        // An undefined limit is stored as 0; without this test a missing MVAr value would yield a
        // believable power factor of 1.
        if (mark.MWkmMaxLimit[s] || mark.MVArkmMaxLimit[s]) {
            out.PFMaxLimit[s] = 0.0;
            mark.PFMaxLimit[s] = true;
        } else if (mw != 0.0) {
            out.PFMaxLimit[s] = std::cos(std::atan(mvar / mw));
            mark.PFMaxLimit[s] = false;
        } else {
            // With MW at 0 this gives 0, or a mark when MVAr is 0 too.
            storeQuotient(std::fabs(mw), std::hypot(mw, mvar), out.PFMaxLimit[s], mark.PFMaxLimit[s]);
        }
    }
    return result;
}

MWkmInput currentMWkmInput()
{
    MWkmInput in;
    in.SystemVoltage = LineCase.SystemVoltage;
    in.SpanLength = LineCase.SpanLength;
    in.PermissibleRegulation = LineCase.PermissibleRegulation;
    in.PowerFactor = LineCase.PowerFactor;
    in.CondTemperature = LineCase.CondTemperature;
    return in;
}

MWkmResult runMWkm()
{
    const MWkmResult r = executez_mwkm(currentMWkmInput(), CondTable);
    for (int i = 0; i < ActiveConductors; ++i) {
        const auto s = std::size_t(i);
        AnalysisResults.MWkmResults.MWkmTable[s] = r.Table.MWkmTable[s];
        AnalysisResults.MWkmResults.MWkmMaxLimit[s] = r.Table.MWkmMaxLimit[s];
        AnalysisResults.MWkmResults.MVArkmMaxLimit[s] = r.Table.MVArkmMaxLimit[s];
        AnalysisResults.MWkmResults.PFMaxLimit[s] = r.Table.PFMaxLimit[s];
        AnalysisResults.MWkmResults.EffectiveWeight[s] = r.Table.EffectiveWeight[s];
        AnalysisResults.MWkmResults.RecomSpacing[s] = r.Table.RecomSpacing[s];
    }
    // The one place the typed line voltage becomes the phase voltage in kV,
    // which the MW-km page of the results sheet reads.
    LineCase.SystemVoltage = r.PhaseVoltage;
    return r;
}

namespace {

// "all conductors", "conductor 4" or "conductors 4, 7".
QString conductorsMarked(const std::function<bool(std::size_t)> &marked)
{
    QStringList codes;
    for (int i = 0; i < ActiveConductors; ++i)
        if (marked(std::size_t(i)))
            codes << QString::number(i + 1);
    if (codes.size() == ActiveConductors)
        return QStringLiteral("all conductors");
    if (codes.isEmpty())
        return QString();
    return (codes.size() == 1 ? QStringLiteral("conductor ") : QStringLiteral("conductors ")) +
           codes.join(QStringLiteral(", "));
}

}  // namespace

QStringList mwkmUndefinedNote(const MWkmResult &result)
{
    QStringList lines;
    const auto &m = result.Undefined;
    for (int j = 0; j < 9; ++j) {
        const QString which = conductorsMarked([&](std::size_t i) { return m.MWkmTable[i][std::size_t(j)]; });
        if (which.isEmpty())
            continue;
        // Must match the temperatures of the columns in executez_mwkm. The last one comes from the
        // result, so the note fits its run even if LineCase has changed since.
        const double t = j < 8 ? 10.0 * (j + 1) : result.CondTemperature;
        lines << QStringLiteral("MW-km at %1 °C: %2").arg(suite::plainNumber(t), which);
    }
    const QString limit = conductorsMarked(
        [&](std::size_t i) { return m.MWkmMaxLimit[i] || m.MVArkmMaxLimit[i] || m.PFMaxLimit[i]; });
    if (!limit.isEmpty())
        lines << QStringLiteral("Values at the maximum limit: %1").arg(limit);
    const QString spacing = conductorsMarked([&](std::size_t i) { return m.RecomSpacing[i]; });
    if (!spacing.isEmpty())
        lines << QStringLiteral("Recommended spacing: %1").arg(spacing);
    if (lines.isEmpty())
        return lines;
    // Prepending reverses the order: the sentence added last comes first, and this blank line
    // separates the heading from the list.
    lines.prepend(QString());
    lines.prepend(QStringLiteral("the results table holds 0 in their place:"));
    lines.prepend(QStringLiteral("The values below are not defined for these data (a division by zero);"));
    return lines;
}

}  // namespace caldrimont
