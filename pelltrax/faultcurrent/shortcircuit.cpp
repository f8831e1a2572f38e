/*
 * Supplies the box texts, the input checks and the arithmetic for a transformer's short-circuit
 * current, with no window code and no state kept between calls. A caller first turns the system
 * voltage into a band, passes that band and the five values to checkShortCircuitInputs, and
 * computes only when the check has passed. The band must come from an accepted lookup, since it
 * indexes the fault level table directly.
 */
#include "pelltrax/faultcurrent/shortcircuit.h"

#include "shared/core/errors.h"
#include "shared/core/numtext.h"

#include <cmath>

namespace pelltrax {

const QStringList &shortCircuitCaptions()
{
    static const QStringList captions{
        QStringLiteral("Power Supply System Voltage in kV"),
        QStringLiteral("System Short Circuit Apparent Power in MVA"),
        QStringLiteral("Rated Voltage of the Transformer Winding in kV"),
        QStringLiteral("Rated Power of the Transformer in kVA"),
        QStringLiteral("Percentage Impedance Voltage at rated current and referred ambient temperature"),
    };
    return captions;
}

const QStringList &shortCircuitStartTexts()
{
    static const QStringList texts{"11", "500", "11", "100", "5"};
    return texts;
}

const QStringList &shortCircuitTestTexts()
{
    static const QStringList texts{"11", "500", "11", "5000", "7.15"};
    return texts;
}

BandLookup lookUpVoltageBand(double systemKV, const VoltageTable &voltageKV)
{
    BandLookup b;
    if (systemKV < 0 || systemKV > HighestSystemKV) {
        b.message = QStringLiteral("System Voltage should be positive upto 420kV only.");
        return b;
    }
    b.accepted = true;
    const int last = VoltageRows - 1;
    // Settled before the loop, which compares each row with the next and so can't test the last
    // one.
    if (systemKV >= voltageKV[last]) {
        b.band = last;
        return b;
    }
    // A voltage below the first row matches nothing here and keeps band 0 from the initial value.
    for (int row = 0; row < last; ++row)
        if (voltageKV[row] <= systemKV && systemKV < voltageKV[row + 1])
            b.band = row;
    return b;
}

FaultLevelLimits faultLevelLimits(int band, const VoltageTable &faultMVA)
{
    const int last = VoltageRows - 1;
    return {0.7 * faultMVA[band], band >= last ? faultMVA[last] : faultMVA[band + 1]};
}

ShortCircuitCheck checkShortCircuitInputs(const ShortCircuitValues &v, int band, const VoltageTable &faultMVA)
{
    ShortCircuitCheck c;
    // Fills in c and also returns a copy, so a check can end the function in one statement.
    auto fail = [&c](int box, const QString &message, bool warning = false) {
        c.failedBox = box;
        c.message = message;
        c.warning = warning;
        return c;
    };
    const FaultLevelLimits limits = faultLevelLimits(band, faultMVA);
    // The lower limit is excluded and the upper included: a standard level of 500 MVA refuses 350
    // and takes anything just above it. Testing for "not inside the range" also refuses a NaN,
    // here and in the checks below.
    if (!(limits.lower < v[BoxFaultMVA] && v[BoxFaultMVA] <= limits.upper))
        return fail(BoxFaultMVA,
                    QStringLiteral("Short Circuit MVA capacity at this System Voltage should\r\nbe between ") +
                        suite::formatMask(limits.lower, QStringLiteral("#####")) + QStringLiteral(" and ") +
                        suite::formatMask(limits.upper, QStringLiteral("#####")) + QStringLiteral(" MVA."),
                    true);
    if (!(v[BoxWindingKV] > 0 && v[BoxWindingKV] <= HighestSystemKV))
        return fail(BoxWindingKV, QStringLiteral("Rated Voltage of Transformer should be positive upto 420kV only."));
    if (!(v[BoxRatedKVA] >= 5 && v[BoxRatedKVA] <= 200000))
        return fail(BoxRatedKVA, QStringLiteral("Rated kVA of transformer should lie between 5 and 200000 only."));
    if (!(v[BoxImpedancePct] >= 3 && v[BoxImpedancePct] <= 15))
        return fail(BoxImpedancePct,
                    QStringLiteral("Percentage Voltage Impedance of transformer should lie between 3 and 15 only."));
    const double kv = v[BoxSystemKV];
    // The 20 % is taken from the system voltage: at 11 kV the winding may have 8.8 to 13.2 kV.
    if (!(0.8 * kv <= v[BoxWindingKV] && v[BoxWindingKV] <= 1.2 * kv)) {
        fail(BoxWindingKV,
             QStringLiteral("Difference between System Voltage And Rated Voltage of Transformer\r\nwinding is very "
                            "high. Their difference should be limited to ±20% only."),
             true);
        // The returned copy is ignored above because this flag still has to change in c.
        c.emptiesBox = false;
    }
    return c;
}

// kVA over kV gives amperes, and kV squared over MVA gives ohms. For the test values the rated
// current is 5000 / (√3 * 11) = 262.4 A. The impedances are 121 * 7.15 / 500 = 1.730 and 121 / 500
// = 0.242 ohms, so the fault current is 11 / (√3 * 1.972) = 3.22 kA.
ShortCircuitResult computeShortCircuit(const ShortCircuitValues &v)
{
    const double root3 = std::sqrt(3.0);
    ShortCircuitResult r;
    r.ratedCurrentA = suite::checkedDivide(v[BoxRatedKVA], root3 * v[BoxWindingKV]);
    // The transformer's impedance referred to the winding, the rated power in MVA.
    r.transformerOhms =
        suite::checkedDivide(v[BoxWindingKV] * v[BoxWindingKV] * v[BoxImpedancePct], 100 * v[BoxRatedKVA] / 1000);
    r.systemOhms = suite::checkedDivide(v[BoxSystemKV] * v[BoxSystemKV], v[BoxFaultMVA]);
    r.faultCurrentKA = suite::checkedDivide(v[BoxWindingKV], root3 * (r.transformerOhms + r.systemOhms));
    return r;
}

QString ratedCurrentText(double amperes) { return suite::formatMask(amperes, QStringLiteral("##0.0")); }

QString faultCurrentText(double kiloamperes) { return suite::formatMask(kiloamperes, QStringLiteral("####.00")); }

}  // namespace pelltrax
