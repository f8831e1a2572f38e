#pragma once

// The symmetrical short-circuit current of a three-phase two-winding
// transformer fed from a supply system: the winding voltage over √3 times the
// sum of the transformer's impedance (from its voltage, rated power and
// impedance voltage) and the system's (from its voltage and fault level).
// The standard fault level of the system voltage's band bounds the fault
// level that may be given.

#include "pelltrax/state/moduletrans.h"

#include <QString>
#include <QStringList>
#include <array>

namespace pelltrax {

// The five values in the order of the window's boxes.
enum ShortCircuitBox { BoxSystemKV, BoxFaultMVA, BoxWindingKV, BoxRatedKVA, BoxImpedancePct, ShortCircuitBoxes };
// System kV, system fault level (MVA), winding kV, rated kVA, impedance voltage (%).
using ShortCircuitValues = std::array<double, ShortCircuitBoxes>;

const QStringList &shortCircuitCaptions();
const QStringList &shortCircuitStartTexts();
const QStringList &shortCircuitTestTexts();

inline constexpr double HighestSystemKV = 420;

// The band of a system voltage: row b of the standard voltages with
// voltage[b] <= kV < voltage[b + 1]. Voltages below the first row count to
// the first band, those from the last row up to 420 kV to the last row.
// Outside 0 to 420 kV the voltage is refused with its message.
struct BandLookup {
    bool accepted = false;
    int band = 0;
    QString message;
};
BandLookup lookUpVoltageBand(double systemKV, const VoltageTable &voltageKV);

// The fault levels a band accepts: above 70 % of its own standard level and
// up to that of the next row; the last row, which has no next, up to its own.
struct FaultLevelLimits {
    double lower = 0;
    double upper = 0;
};
FaultLevelLimits faultLevelLimits(int band, const VoltageTable &faultMVA);

// The checks after the band lookup, in box order; the first that fails ends
// them. The voltage match empties no box.
struct ShortCircuitCheck {
    int failedBox = -1;  // -1: all passed
    bool emptiesBox = true;
    bool warning = false;
    QString message;
    bool passed() const { return failedBox < 0; }
};
ShortCircuitCheck checkShortCircuitInputs(const ShortCircuitValues &values, int band, const VoltageTable &faultMVA);

struct ShortCircuitResult {
    double ratedCurrentA = 0;
    double faultCurrentKA = 0;
    double transformerOhms = 0;
    double systemOhms = 0;
};
// On values that passed the checks.
ShortCircuitResult computeShortCircuit(const ShortCircuitValues &values);

QString ratedCurrentText(double amperes);  // "##0.0"
QString faultCurrentText(double kiloamperes);  // "####.00"

}  // namespace pelltrax
