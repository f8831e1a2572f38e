#include "caldrimont/mechanics/windpressure.h"

#include "shared/core/numtext.h"

#include <cmath>

namespace caldrimont::sag {

double designWindPressure(double vb, double k1, double k2, double cd, double gc)
{
    const double vd = vb * k1 * k2 / 1.375;
    return gc * cd * 0.6 * vd * vd / 9.81;
}

namespace {

double boxValue(const QString &text) { return suite::numericValue(text).value_or(0.0); }

WindCheck refuse(WindBox box, const QString &message, std::optional<QString> reset = std::nullopt)
{
    WindCheck c;
    c.failed = box;
    c.message = message;
    c.resetText = std::move(reset);
    return c;
}

}  // namespace

WindCheck findWindPressure(const WindBoxes &b)
{
    const double vb = boxValue(b.basicSpeed);
    if (!(vb > 0 && vb <= 300))
        return refuse(WindBox::BasicSpeed, QStringLiteral("Range for Basic Wind Speed is positive upto 300 only."),
                      QStringLiteral("39"));
    // The level is read as a whole number, halves to the even one; anything
    // that does not give 1, 2 or 3 is refused the same way, however large.
    const double level = std::nearbyint(boxValue(b.level));
    if (!(level == 1 || level == 2 || level == 3))
        return refuse(WindBox::Level, QStringLiteral("Reliability Level should be 1, 2 or 3 only."));
    const double k1 = boxValue(b.riskCoeff);
    if (!(k1 >= 1 && k1 <= 2))
        return refuse(WindBox::RiskCoeff, QStringLiteral("Risk coefficient should lie between 1 and 2 only."));
    const double k2 = boxValue(b.terrainCoeff);
    if (!(k2 >= 0.50 && k2 <= 1.50))
        return refuse(WindBox::TerrainCoeff,
                      QStringLiteral("Terrain roughness coefficient should lie between 0.50 and 1.50 only."));
    const double cd = boxValue(b.dragCoeff);
    if (!(cd == 1 || cd == 1.2))
        return refuse(WindBox::DragCoeff, QStringLiteral("Drag coefficient should be either 1 or 1.2 only."));
    const double gc = boxValue(b.gustFactor);
    if (!(gc >= 1 && gc <= 5))
        return refuse(WindBox::GustFactor,
                      QStringLiteral("Gust Response Coefficient should lie between 1.00 and 5.00 only."),
                      QStringLiteral("2.14"));
    WindCheck c;
    c.ok = true;
    c.pressure = designWindPressure(vb, k1, k2, cd, gc);
    c.pressureText = suite::formatMask(c.pressure, QStringLiteral("###.0"));
    return c;
}

QStringList reliabilityLevelsLines()
{
    const QString tab = QStringLiteral("\t");
    return {
        tab + tab + QStringLiteral("RELIABILTY LEVELS "),
        tab + QStringLiteral("AS PER IS 802 (PART 1/SEC 1): 1995"),
        QString(),
        QStringLiteral("1. ") + tab + QStringLiteral("Reliability level 1 shall be adopted for EHV "),
        tab + QStringLiteral("transmission lines upto 400kV class."),
        QStringLiteral("2.  ") + tab + QStringLiteral("Reliability level 2 shall be adopted for EHV "),
        tab + QStringLiteral("transmission lines above 400kV class."),
        QStringLiteral("3. ") + tab + QStringLiteral("Triple and quadruple circuit towers upto 400kV"),
        tab + QStringLiteral("lines shall be designed corresponding to the"),
        tab + QStringLiteral("Reliability level 2."),
        QStringLiteral("4.") + tab + QStringLiteral("Reliability level 3 shall be adopted for tall"),
        tab + QStringLiteral("river crossing towers and special towers."),
    };
}

QStringList dragCoefficientLines()
{
    return {
        QString(),
        QStringLiteral("           DRAG COEFFICIENT"),
        QStringLiteral("      (As per IS 802[P1/S1]:1995)"),
        QString(),
        QStringLiteral("  Drag coefficient for Conductor     = 1.0"),
        QStringLiteral("  Drag coefficient for Ground wire  = 1.2"),
        QStringLiteral("    "),
    };
}

QList<QStringList> windZoneTable()
{
    return {
        {QStringLiteral("Wind zone"), QStringLiteral("Basic wind speed Vb, m/s")},
        {QStringLiteral("1"), QStringLiteral("33")},
        {QStringLiteral("2"), QStringLiteral("39")},
        {QStringLiteral("3"), QStringLiteral("44")},
        {QStringLiteral("4"), QStringLiteral("47")},
        {QStringLiteral("5"), QStringLiteral("50")},
        {QStringLiteral("6"), QStringLiteral("55")},
    };
}

QList<QStringList> riskCoefficientTable()
{
    return {
        {QStringLiteral("Reliability level"), QStringLiteral("Zone 1"), QStringLiteral("Zone 2"),
         QStringLiteral("Zone 3"), QStringLiteral("Zone 4"), QStringLiteral("Zone 5"), QStringLiteral("Zone 6")},
        {QStringLiteral("Vb, m/s"), QStringLiteral("33"), QStringLiteral("39"), QStringLiteral("44"),
         QStringLiteral("47"), QStringLiteral("50"), QStringLiteral("55")},
        {QStringLiteral("1"), QStringLiteral("1.00"), QStringLiteral("1.00"), QStringLiteral("1.00"),
         QStringLiteral("1.00"), QStringLiteral("1.00"), QStringLiteral("1.00")},
        {QStringLiteral("2"), QStringLiteral("1.08"), QStringLiteral("1.10"), QStringLiteral("1.11"),
         QStringLiteral("1.12"), QStringLiteral("1.13"), QStringLiteral("1.14")},
        {QStringLiteral("3"), QStringLiteral("1.17"), QStringLiteral("1.22"), QStringLiteral("1.25"),
         QStringLiteral("1.27"), QStringLiteral("1.28"), QStringLiteral("1.30")},
    };
}

QList<QStringList> terrainCategoryTable()
{
    return {
        {QStringLiteral("Category"), QStringLiteral("Terrain"), QStringLiteral("k2")},
        {QStringLiteral("1"),
         QStringLiteral("Exposed open terrain with few or no obstructions (sea coast, open plains, deserts)"),
         QStringLiteral("1.08")},
        {QStringLiteral("2"),
         QStringLiteral("Open terrain with well scattered obstructions 1.5 m to 10 m high (most plain areas)"),
         QStringLiteral("1.00")},
        {QStringLiteral("3"),
         QStringLiteral("Terrain with numerous closely spaced obstructions (wooded areas, towns, suburbs)"),
         QStringLiteral("0.85")},
    };
}

QList<QStringList> gustFactorTable()
{
    const QStringList head = {QStringLiteral("Terrain"), QStringLiteral("Height, m"), QStringLiteral("≤200 m"),
                              QStringLiteral("300 m"), QStringLiteral("400 m"), QStringLiteral("500 m"),
                              QStringLiteral("600 m"), QStringLiteral("700 m"), QStringLiteral("≥800 m")};
    struct Row {
        const char *cat;
        const char *height;
        const char *values[7];
    };
    static const Row rows[] = {
        {"1", "10", {"1.70", "1.65", "1.60", "1.56", "1.53", "1.50", "1.47"}},
        {"1", "20", {"1.90", "1.87", "1.83", "1.79", "1.75", "1.70", "1.66"}},
        {"1", "40", {"2.10", "2.04", "2.00", "1.95", "1.90", "1.85", "1.80"}},
        {"1", "60", {"2.24", "2.18", "2.12", "2.07", "2.02", "1.96", "1.90"}},
        {"1", "80", {"2.35", "2.25", "2.18", "2.13", "2.10", "2.06", "2.03"}},
        {"2", "10", {"1.83", "1.78", "1.73", "1.69", "1.65", "1.60", "1.55"}},
        {"2", "20", {"2.12", "2.04", "1.95", "1.88", "1.84", "1.80", "1.80"}},
        {"2", "40", {"2.34", "2.27", "2.20", "2.13", "2.08", "2.05", "2.02"}},
        {"2", "60", {"2.55", "2.46", "2.37", "2.28", "2.23", "2.20", "2.17"}},
        {"2", "80", {"2.69", "2.56", "2.48", "2.41", "2.36", "2.32", "2.28"}},
        {"3", "10", {"2.05", "1.98", "1.93", "1.88", "1.83", "1.77", "1.73"}},
        {"3", "20", {"2.44", "2.35", "2.25", "2.15", "2.10", "2.06", "2.03"}},
        {"3", "40", {"2.76", "2.67", "2.58", "2.49", "2.42", "2.38", "2.34"}},
        {"3", "60", {"2.97", "2.87", "2.77", "2.67", "2.60", "2.56", "2.52"}},
        {"3", "80", {"3.19", "3.04", "2.93", "2.85", "2.78", "2.73", "2.69"}},
    };
    QList<QStringList> table{head};
    for (const Row &r : rows) {
        QStringList cells{QString::fromLatin1(r.cat), QString::fromLatin1(r.height)};
        for (const char *v : r.values)
            cells << QString::fromLatin1(v);
        table << cells;
    }
    return table;
}

QStringList gustFactorNotes()
{
    return {
        QStringLiteral("Gust response factor Gc for conductor and ground wire, by terrain category, height of the "
                       "conductor above ground and span."),
        QStringLiteral("Note 1: Intermediate values may be interpolated linearly."),
        QStringLiteral("Note 2: The factor accounts for the turbulence of the wind and the dynamic response of the "
                       "conductor."),
    };
}

}  // namespace caldrimont::sag
