#include "caldrimont/mechanics/linecost.h"

#include "shared/core/dates.h"
#include "shared/core/errors.h"
#include "shared/core/numtext.h"

namespace caldrimont {

namespace {

// Rounds to a whole Rupee, halves to the even one, into 32 bits (error 6
// when it does not fit).
qint32 round32(double value) { return suite::toInt32(value); }

}  // namespace

SpanCheck CheckRulingSpan(const QString &boxText)
{
    SpanCheck check;
    try {
        const qint32 span = suite::toInt32(suite::leadingNumber(boxText));
        if (span >= 5 && span <= 500) {
            check.SpanMetres = span;
            return check;
        }
    } catch (const suite::RuntimeError &) {
        // A number too large for 32 bits is refused like any other out of range.
    }
    check.SpanMetres = DefaultSpanMetres;
    check.Accepted = false;
    return check;
}

SupportCounts CountSupports(qint32 spanMetres, qint32 circuitCount)
{
    SupportCounts counts;
    counts.SupportCount = round32(suite::checkedDivide(1000.0, spanMetres) + 0.5);
    counts.InsulatorCount = suite::mulInt32(suite::mulInt32(counts.SupportCount, 3), circuitCount);
    return counts;
}

qint32 MonthsSinceBase(const QDate &today) { return suite::dates::monthsBetween(EscalationBase, today); }

LineCostResult ComputeLineCost(const LineCostInput &in, const CostingTablesData &tables)
{
    if (in.VoltageIndex < 0 || in.VoltageIndex > 7 || in.StructureIndex < 0 || in.StructureIndex > 3
        || in.HeightIndex < 0 || in.HeightIndex > 8)
        suite::raise(suite::err::SubscriptOutOfRange);

    LineCostResult r;
    r.SupportCount = in.Counts.SupportCount;
    r.InsulatorCount = in.Counts.InsulatorCount;
    r.ConductorKm = in.CircuitCount * 3.3;

    r.MonthsSinceBase = MonthsSinceBase(in.Today);
    const double F = r.MonthsSinceBase * EscalationPerMonth + 1;
    r.EscalationFactor = F;

    r.ConductorCost = round32(in.AreaIndexBase * F * in.AlArea * 0.62 * in.CircuitCount);

    r.SupportUnitCost = tables.SupportCost[in.StructureIndex][in.HeightIndex];
    r.SupportsCost = round32(r.SupportCount * r.SupportUnitCost * F);

    const int v = in.VoltageIndex;
    if (v <= 1) {
        r.InsulatorText = QStringLiteral("650V Pin");
        r.InsulatorUnitPrice = round32(tables.PinInsulatorRateLT * F);
        r.InsulatorsCost = suite::mulInt32(r.InsulatorUnitPrice, r.InsulatorCount);
    } else if (v <= 3) {
        r.InsulatorText = QStringLiteral("11kV Pin");
        r.InsulatorUnitPrice = round32(tables.PinInsulatorRate11kV * F);
        // One rounding of the whole product, not the unit price times the count.
        r.InsulatorsCost = round32(r.InsulatorCount * tables.PinInsulatorRate11kV * F);
    } else if (v == 4) {
        r.InsulatorText = QStringLiteral("11kV Disc");
        r.InsulatorUnitPrice = round32(tables.DiscInsulatorRate * F);
        r.InsulatorsCost = suite::mulInt32(r.InsulatorUnitPrice, r.InsulatorCount);
    } else {
        r.DiscsPerString = round32(suite::leadingNumber(in.VoltageText) / 11000);
        r.InsulatorText = QStringLiteral("String of ") + QString::number(r.DiscsPerString)
            + QStringLiteral(" numbers of 11kV Disc ");
        r.InsulatorUnitPrice = round32((tables.DiscStringExtraRate / 3 + tables.DiscInsulatorRate) * F * r.DiscsPerString);
        r.InsulatorsCost = suite::mulInt32(r.InsulatorUnitPrice, r.InsulatorCount);
    }

    // The sum and its product with the support count are whole-number
    // operations, so this product overflows even where the final figure
    // (0.15 % of it) would fit.
    const qint32 itemSum = suite::addInt32(suite::addInt32(r.SupportsCost, r.InsulatorsCost), r.ConductorCost);
    r.HardwareCost = round32(suite::mulInt32(itemSum, r.SupportCount) * 0.0015);
    r.PccWorkCost = round32(itemSum * 0.0025 * r.SupportCount);

    double earthFactor = 1;
    if (v <= 1) {
        r.EarthWireText = QStringLiteral("1x3.15 mm");
        earthFactor = 0.15;
    } else if (v <= 4) {
        r.EarthWireText = QStringLiteral("7x2.59 mm");
        earthFactor = 0.67;
    } else if (v == 5) {
        r.EarthWireText = QStringLiteral("7x3.15 mm");
        earthFactor = 1;
    } else {
        r.EarthWireText = QStringLiteral("7x3.55 mm");
        earthFactor = 1.27;
    }
    r.EarthWireCost = round32(tables.EarthWireRate * earthFactor * F);
    r.EarthingCost = round32(r.EarthWireCost * 0.125);

    qint32 sub = r.SupportsCost;
    for (qint32 item : {r.ConductorCost, r.InsulatorsCost, r.HardwareCost, r.PccWorkCost, r.EarthWireCost,
                        r.EarthingCost})
        sub = suite::addInt32(sub, item);
    r.SubTotal = sub;
    r.TransportCost = round32(r.SubTotal * 0.25);
    r.GrandTotal = suite::addInt32(r.TransportCost, r.SubTotal);
    return r;
}

}  // namespace caldrimont
