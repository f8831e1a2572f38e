#pragma once

// The mean temperature of a transformer winding at the end of a heat run,
// and its rise over the ambient, by the resistance method: the resistance
// between two line terminals measured cold and hot gives the hot temperature
// through the temperature constant of the conductor material.

#include <QString>
#include <QStringList>
#include <array>

namespace pelltrax {

// The four readings in the order of the window's boxes.
enum WindingBox { BoxColdAmbient, BoxColdResistance, BoxHotAmbient, BoxHotResistance, WindingBoxes };
// Cold ambient (°C), cold resistance (Ω), hot ambient (°C), hot resistance (Ω).
using WindingReadings = std::array<double, WindingBoxes>;

const QStringList &windingStartTexts();
const QStringList &windingTestTexts();

// The checks in box order; the first that fails ends them.
struct WindingCheck {
    int failedBox = -1;  // -1: all passed
    bool warning = false;
    QString message;
    bool passed() const { return failedBox < 0; }
};
WindingCheck checkResistanceInputs(const WindingReadings &readings);

// The temperature constant: 235 for copper, 225 for aluminium.
double materialConstant(bool copper);

struct WindingTemperature {
    double hotC = 0;   // mean winding temperature at the end of the run
    double riseK = 0;  // over the hot ambient
};
// On readings that passed the checks.
WindingTemperature windingTemperature(const WindingReadings &readings, bool copper);

// A temperature as the result shows it: "61.9°C", ".5°C".
QString temperatureText(double value);

}  // namespace pelltrax
