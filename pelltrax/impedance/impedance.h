#pragma once

// Percentage impedance and losses of a transformer from its test readings:
// the winding resistances at a reference temperature T1 and the
// short-circuit test (impedance voltage, current and load loss), corrected
// to a second temperature T2. Only the resistive part follows the
// temperature; the reactance is taken as independent of it.

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace pelltrax {

// The ten readings in the order of the window's boxes.
enum ImpedanceBox { BoxKVA, BoxHV, BoxLV, BoxT1, BoxRp, BoxRs, BoxT2, BoxVimp, BoxIpm, BoxPm, ImpedanceBoxes };

// kVA, HV (kV), LV (kV), T1 (°C), Rp (Ω), Rs (mΩ), T2 (°C), Vimp (V), Ipm (A), Pm (W).
using ImpedanceReadings = std::array<double, ImpedanceBoxes>;

// The captions of the boxes, which the grid and the sheet repeat.
const QStringList &impedanceCaptions();
// The texts the boxes hold when the window opens, and the test values.
const QStringList &impedanceStartTexts();
const QStringList &impedanceTestTexts();

struct RatedCurrents {
    double Ip = 0;  // HV side, A
    double Is = 0;  // LV side, A
};
RatedCurrents ratedCurrents(double kVA, double HV, double LV);

// The outcome of the checks, made in box order; the first that fails ends
// them. The rated currents are worked out once the impedance voltage has
// passed, so a failure at the current or the loss has them already.
struct ImpedanceCheck {
    int failedBox = -1;  // -1: every reading passed
    QString message;
    std::optional<RatedCurrents> currents;
    bool passed() const { return failedBox < 0; }
};
ImpedanceCheck checkImpedanceInputs(const ImpedanceReadings &readings);
// The same checks as the window makes them on its box texts: each box is
// read into `held` just before its own test (a text that is not a number
// keeps the held value), so the boxes after a failing one keep theirs.
ImpedanceCheck takeImpedanceInputs(const QStringList &texts, ImpedanceReadings &held);

struct WindingMaterial {
    QString name;  // "Copper" or "Aluminium"
    double K = 0;  // the constant of its resistance-temperature line
};
WindingMaterial windingMaterial(bool copper);

struct ImpedanceResults {
    WindingMaterial material;
    double Ip = 0, Is = 0;
    double Phv = 0, Plv = 0, Pcu1 = 0, Pcu2 = 0;
    double Pfl1 = 0, Ps1 = 0, Ps2 = 0, Pfl2 = 0;
    double Vz = 0, Z1 = 0, R1 = 0, R2 = 0;
    // Not defined when the measured loss exceeds the impedance (R1 > Z1):
    // the reactance then has no real value, and the impedance built on it
    // neither. R2 follows from the loss alone and is always defined.
    std::optional<double> X, Z2;
};

// The calculation on readings that passed the checks.
ImpedanceResults calculateImpedance(const ImpedanceReadings &readings, const RatedCurrents &currents, bool copper);

}  // namespace pelltrax
