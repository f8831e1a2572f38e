/*
 * Checks the ten test readings of a transformer and turns them into losses and percentage
 * impedance at two temperatures. checkImpedanceInputs and takeImpedanceInputs run the same ordered
 * table of tests; the second also reads the box texts into the held values on the way. The check
 * works out the rated currents, and calculateImpedance needs them together with readings that
 * passed, because it divides by several of them without testing again.
 */
#include "pelltrax/impedance/impedance.h"

#include "shared/core/errors.h"
#include "shared/core/numtext.h"

#include <cmath>
#include <functional>

namespace pelltrax {

const QStringList &impedanceCaptions()
{
    // The entries follow the order of ImpedanceBox, as do the two lists of texts below; the window
    // picks from all three by box number.
    static const QStringList captions = {
        QStringLiteral("Transformer Capacity in kVA"),
        QStringLiteral("Rated value of High Voltage in kV"),
        QStringLiteral("Rated value of Low Voltage in kV"),
        QStringLiteral("Reference Temp. for Transf. resistance in °C"),
        QStringLiteral("Measured value of High Volt. Resist. in Ohms"),
        QStringLiteral("Measured value of LV Resist. in milli-Ohms"),
        QStringLiteral("Temp. for which values are required  in °C"),
        QStringLiteral("Impedance Voltage at ambient temp.in Volts"),
        QStringLiteral("Average measured value of HV current in A"),
        QStringLiteral("Measured Load Losses in Watts"),
    };
    return captions;
}

const QStringList &impedanceStartTexts()
{
    static const QStringList texts = {"100", "11", "0.433", "24", "20.2", "20.3", "75", "488", "5.26", "1484"};
    return texts;
}

const QStringList &impedanceTestTexts()
{
    static const QStringList texts = {"200", "6.6", "0.433", "23", "10.6", "12.4", "81", "488", "17.34", "6800"};
    return texts;
}

RatedCurrents ratedCurrents(double kVA, double HV, double LV)
{
    // Kilovolt-amperes over kilovolts give amperes, so no factor of 1000 appears: 100 kVA gives
    // 5.25 A at 11 kV and 133.3 A at 0.433 kV. Neither voltage may be 0.
    const double root3 = std::sqrt(3.0);
    return {kVA / (root3 * HV), kVA / (root3 * LV)};
}

namespace {

struct Test {
    ImpedanceBox box;
    std::function<bool(const ImpedanceReadings &, const RatedCurrents &)> passes;
    const char *message;
};

// The tests in box order; `take(box)` runs before the first test of a box.
template <typename Take>
ImpedanceCheck checkInOrder(const ImpedanceReadings &v, const Take &take)
{
    using R = const ImpedanceReadings &;
    using C = const RatedCurrents &;
    // A test may use only its own box and earlier ones, because later boxes have not been taken
    // yet. LV is therefore held against HV, T2 against T1, and the impedance voltage against HV in
    // volts: 11 kV allows up to 11000 V.
    const Test tests[] = {
        {BoxKVA, [](R v, C) { return v[BoxKVA] >= 1 && v[BoxKVA] <= 200000; },
         "Rated kVA should lie between 1 and 200000."},
        {BoxHV, [](R v, C) { return v[BoxHV] > 0.4 && v[BoxHV] <= 420; },
         "Rated Voltage of Transformer should be positive upto 420kV only."},
        {BoxLV, [](R v, C) { return v[BoxLV] <= v[BoxHV]; },
         "Low Voltage of Transformer should be less than High Voltage."},
        // A low voltage of 0 would leave the LV current without a value.
        {BoxLV, [](R v, C) { return v[BoxLV] > 0; },
         "Low Voltage of Transformer should be positive and less than High Voltage."},
        {BoxT1, [](R v, C) { return v[BoxT1] >= -50 && v[BoxT1] <= 200; },
         "Reference Temperature should lie between -50°C and 200°C only."},
        {BoxRp, [](R v, C) { return v[BoxRp] > 0 && v[BoxRp] <= 50; },
         "Resistance of High Voltage winding should be positive upto 50 Ohms only."},
        {BoxRs, [](R v, C) { return v[BoxRs] > 0 && v[BoxRs] <= 50; },
         "Resistance of Low Voltage winding should be positive upto 50 milli-Ohms only."},
        {BoxT2, [](R v, C) { return v[BoxT2] >= v[BoxT1] && v[BoxT2] <= 200; },
         "Winding Temp. should be between reference temperature and 200°C."},
        {BoxVimp, [](R v, C) { return v[BoxVimp] > 0 && v[BoxVimp] <= v[BoxHV] * 1000; },
         "Check Impedance Voltage of the winding. It should be positive & less than declared High Voltage."},
        {BoxIpm, [](R v, C c) { return v[BoxIpm] >= 0.7 * c.Ip && v[BoxIpm] <= 1.3 * c.Ip; },
         "HV side Current is beyond limiting range of ±30%."},
        {BoxPm, [](R v, C) { return v[BoxPm] > 0; }, "Check full load losses, it must be a positive value."},
    };
    ImpedanceCheck check;
    RatedCurrents currents;
    int taken = -1;
    for (const Test &t : tests) {
        // LV has two tests in a row, so its box is taken before the first of them only.
        if (t.box != taken) {
            take(t.box);
            taken = t.box;
        }
        // By now HV is above 0.4 and LV above 0, so neither division has a zero divisor. Earlier
        // tests get zeros for the currents and must not use them. At 5.25 A rated, the measured
        // current may run from 3.67 to 6.82 A.
        if (t.box == BoxIpm && !check.currents) {
            currents = ratedCurrents(v[BoxKVA], v[BoxHV], v[BoxLV]);
            check.currents = currents;
        }
        if (!t.passes(v, currents)) {
            check.failedBox = t.box;
            check.message = QString::fromUtf8(t.message);
            return check;
        }
    }
    return check;
}

}  // namespace

ImpedanceCheck checkImpedanceInputs(const ImpedanceReadings &v)
{
    return checkInOrder(v, [](int) {});
}

ImpedanceCheck takeImpedanceInputs(const QStringList &texts, ImpedanceReadings &held)
{
    // The tests see `held` itself through their reference, so each one judges the value just
    // taken. A failing value stays in `held` too.
    return checkInOrder(held, [&](int box) { suite::takeNumeric(texts.value(box), held[box]); });
}

WindingMaterial windingMaterial(bool copper)
{
    return copper ? WindingMaterial{QStringLiteral("Copper"), 235} : WindingMaterial{QStringLiteral("Aluminium"), 225};
}

ImpedanceResults calculateImpedance(const ImpedanceReadings &v, const RatedCurrents &c, bool copper)
{
    ImpedanceResults r;
    r.Ip = c.Ip;
    r.Is = c.Is;
    r.Phv = 3 * r.Ip * r.Ip * v[BoxRp] * 0.5;
    // Rs is in milliohms, hence the division by 1000.
    r.Plv = 3 * r.Is * r.Is * v[BoxRs] * 0.5 / 1000;
    r.Pcu1 = r.Phv + r.Plv;
    r.material = windingMaterial(copper);
    const double K = r.material.K, T1 = v[BoxT1], T2 = v[BoxT2];
    // The resistance corrected from T1 to T2.
    r.Pcu2 = (K + T2) * r.Pcu1 / (K + T1);
    // The measured load loss scaled from the measured to the rated current.
    r.Pfl1 = r.Ip * r.Ip * v[BoxPm] / (v[BoxIpm] * v[BoxIpm]);
    r.Ps1 = r.Pfl1 - r.Pcu1;
    // The part of the loss beyond the winding loss is divided by the factor that multiplied Pcu1.
    // Aluminium from 24 to 75 °C gives 300 / 249 = 1.205.
    r.Ps2 = (K + T1) * r.Ps1 / (K + T2);
    r.Pfl2 = r.Pcu2 + r.Ps2;
    r.Vz = v[BoxVimp] * r.Ip / v[BoxIpm];
    r.Z1 = r.Vz * 100 / (v[BoxHV] * 1000);
    r.R1 = r.Pfl1 * 100 / (v[BoxKVA] * 1000);
    r.R2 = r.Pfl2 * 100 / (v[BoxKVA] * 1000);
    try {
        // Z1 = 4.43 and R1 = 1.48 give X = 4.17. X is stored only after the root succeeds, so X
        // and Z2 are either both set or both empty.
        const double X = suite::checkedSqrt(r.Z1 * r.Z1 - r.R1 * r.R1);
        r.X = X;
        r.Z2 = std::sqrt(X * X + r.R2 * r.R2);
    } catch (const suite::RuntimeError &) {
        // No real reactance: X and Z2 stay not defined.
    }
    return r;
}

}  // namespace pelltrax
