#include "caldrimont/conductors/gendatachecks.h"

#include "shared/core/errors.h"
#include "shared/core/numtext.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace caldrimont {

const std::array<ConstantBox, 8> &constantBoxes()
{
    using M = MaterialConstantsData;
    static const std::array<ConstantBox, 8> boxes{{
        {"Text1", "Ultimate Tensile Strength of Aluminium in kg/mm\u00b2", "13", 3, 30,
         "Ultimate Tensile Strength of Aluminium", "must lie between 3 and 30 kg/ sq.mm.", &M::AlUTS},
        {"Text2", "Ultimate Tensile Strength of Steel in kg/mm\u00b2", "143", 100, 200,
         "Ultimate Tensile Strength of Steel must lie", "between 100 and 200 kg/ sq.mm.", &M::SteelUTS},
        {"Text3", "Ultimate Tensile Strength of ALLOY Al in kg/mm\u00b2", "29.94", 10, 60,
         "Ultimate Tensile Strength of Aluminium Alloy", "must lie between 10 and 60 kg/ sq.mm.", &M::AlloyUTS},
        {"Text4", "Resistivity of Copper in ohm sq.mm./km", "17.86", 5, 30, "Electrical Resistivity of copper must lie",
         "between 5 and 30 ohm sq.mm./km", &M::CuResistivity},
        {"Text5", "Resistivity of Aluminium in ohm sq.mm./km", "28.7", 10, 50, "Electrical Resistivity of Aluminium must",
         "lie between 10 and 50 ohm sq.mm./km", &M::AlResistivity},
        {"Text6", "Resistivity of steel in ohm sq.mm./ km", "150", 80, 300, "Electrical Resistivity of Steel must lie",
         "between 80 and 300 ohm sq.mm./km", &M::SteelResistivity},
        {"Text10", "Specific gravity of Aluminum", "2.74", 1.5, 4, "Specific gravity of Aluminium must lie",
         "between 1.5 and 4.0", &M::AlSpecificGravity},
        {"Text11", "Specific gravity of Steel", "7.85", 5, 10, "Specific gravity of Steel must lie",
         "between 5.0 and 10.0", &M::SteelSpecificGravity},
    }};
    return boxes;
}

double boxNumber(const QString &text)
{
    try {
        return suite::leadingNumber(text);
    } catch (const suite::RuntimeError &) {
        return text.trimmed().startsWith(QLatin1Char('-')) ? -std::numeric_limits<double>::max()
                                                           : std::numeric_limits<double>::max();
    }
}

int takeConstants(const std::array<QString, 8> &texts, MaterialConstantsData &constants)
{
    const auto &boxes = constantBoxes();
    for (std::size_t i = 0; i < boxes.size(); ++i)
        constants.*(boxes[i].field) = boxNumber(texts[i]);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const double v = constants.*(boxes[i].field);
        if (v < boxes[i].low || v > boxes[i].high)
            return int(i);
    }
    return -1;
}

QString constantMessage(int box)
{
    const ConstantBox &b = constantBoxes().at(std::size_t(box));
    return QString::fromUtf8(b.line1) + QStringLiteral("\r\n") + QString::fromUtf8(b.line2);
}

float spacingValue(const QString &text)
{
    // A number beyond single precision is kept as an infinity (refused by the
    // range), not narrowed with an undefined result.
    const double v = boxNumber(text);
    if (v > double(std::numeric_limits<float>::max()))
        return std::numeric_limits<float>::infinity();
    if (v < -double(std::numeric_limits<float>::max()))
        return -std::numeric_limits<float>::infinity();
    return float(v);
}

bool spacingAccepted(float d) { return d > 99.0f && d <= 12000.0f; }

QString spacingMessage()
{
    return QStringLiteral("Values of d must be between 100..12000\r\nCheck values of conductors separation(s).");
}

double meanSpacingOf(float d1, float d2, float d3)
{
    const float product = (d1 * d2) * d3;
    return std::cbrt(double(product));
}

QString coupledD3Text(float d1, float d2)
{
    const float sum = d1 + d2;
    if (!std::isfinite(sum))
        return QString();
    // A single-precision value is written with the seven digits it holds.
    if (sum == 0.0f)
        return QStringLiteral("0");
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.7G", double(sum));
    return QString::fromLatin1(buf);
}

SetupCheck checkSetup(const SetupInput &in)
{
    SetupCheck c;
    c.constants = in.constants;
    c.failedConstant = takeConstants(in.constantTexts, c.constants);
    if (c.failedConstant >= 0)
        return c;
    c.spacingsTaken = true;
    for (std::size_t i = 0; i < c.spacings.size(); ++i)
        c.spacings[i] = spacingValue(in.spacingTexts[i]);
    c.spacingsAccepted = std::all_of(c.spacings.begin(), c.spacings.end(), spacingAccepted);
    if (c.spacingsAccepted)
        c.meanSpacing = meanSpacingOf(c.spacings[0], c.spacings[1], c.spacings[2]);
    return c;
}

QString SetupCheck::message() const
{
    if (failedConstant >= 0)
        return constantMessage(failedConstant);
    return spacingsAccepted ? QString() : spacingMessage();
}

qint16 dataSetResultCode(ConductorType type, DataSource source)
{
    const int base = type == ConductorType::ACSR ? 20 : 23;
    return qint16(base + int(source));
}

QString dataSetLabel(ConductorType type, DataSource source)
{
    const bool acsr = type == ConductorType::ACSR;
    switch (source) {
    case DataSource::Default:
        return acsr ? QStringLiteral("Default ACSR cond. data") : QStringLiteral("Default AAAC cond. data");
    case DataSource::Calculated:
        return acsr ? QStringLiteral("Calculated ACSR cond. data") : QStringLiteral("Calculated AAAC cond. data");
    case DataSource::Own:
        break;
    }
    return QString();
}

QString dataSetKind(ConductorType type, DataSource source)
{
    if (source == DataSource::Own)
        return QStringLiteral("User's Type");
    return type == ConductorType::ACSR ? QStringLiteral("ACSR") : QStringLiteral("AAAC");
}

QString ownDataLabel(qint16 resultCode)
{
    if (resultCode == 22)
        return QStringLiteral("User's own ACSR cond. data");
    if (resultCode == 25)
        return QStringLiteral("User's own AAAC cond. data");
    return QString();
}

}  // namespace caldrimont
