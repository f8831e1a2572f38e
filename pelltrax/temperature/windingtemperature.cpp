/*
 * Checks the four readings of a heat run and turns them into the hot winding temperature and its
 * rise. checkResistanceInputs has to pass first, because windingTemperature divides by the cold
 * resistance. The readings and both lists of texts follow the order of WindingBox.
 */
#include "pelltrax/temperature/windingtemperature.h"

#include "shared/core/errors.h"
#include "shared/core/numtext.h"

namespace pelltrax {

const QStringList &windingStartTexts()
{
    static const QStringList texts{"24", "20.3", "22", "23.392"};
    return texts;
}

const QStringList &windingTestTexts()
{
    static const QStringList texts{"24", "20.9", "22", "24.238"};
    return texts;
}

WindingCheck checkResistanceInputs(const WindingReadings &r)
{
    const QString ambient = QStringLiteral("Ambient temperature should lie between -50 and 200°C");
    const QString resistance = QStringLiteral("Winding Resistance of Transformer should be positive below 1000 only.");
    for (int box = 0; box < WindingBoxes; ++box) {
        const double v = r[box];
        const bool isAmbient = box == BoxColdAmbient || box == BoxHotAmbient;
        // An ambient of -50 fails and 200 passes; a resistance of 0 fails and 1000 passes. NaN
        // fails either test.
        const bool passes = isAmbient ? (v > -50 && v <= 200) : (v > 0 && v <= 1000);
        if (!passes)
            return {box, isAmbient, isAmbient ? ambient : resistance};
    }
    return {};
}

double materialConstant(bool copper) { return copper ? 235 : 225; }

WindingTemperature windingTemperature(const WindingReadings &r, bool copper)
{
    const double k = materialConstant(copper);
    WindingTemperature t;
    // Resistance is taken as proportional to the temperature counted from -k. The test texts with
    // copper give 24.238 * (24 + 235) / 20.9 - 235, about 65.4 °C, a rise of about 43.4 K over 22
    // °C.
    t.hotC = suite::checkedDivide(r[BoxHotResistance] * (r[BoxColdAmbient] + k), r[BoxColdResistance]) - k;
    t.riseK = t.hotC - r[BoxHotAmbient];
    return t;
}

QString temperatureText(double value) { return suite::formatMask(value, QStringLiteral("###.0")) + QStringLiteral("°C"); }

}  // namespace pelltrax
