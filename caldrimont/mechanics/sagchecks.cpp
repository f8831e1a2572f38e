/*
 * Checks the box texts of the sag window in a fixed order of 18 rows and moves them into the
 * working state that a calculation then reads. checkExecute runs three groups of checks, then the
 * starting point, and stops at the first refusal. Values are stored before their range is tested,
 * so a refused number stays in the state. The conductor code comes first because it picks the slot
 * of ConductorCopies that receives the area, weight, UTS and radius; conductorSnapshot reads such
 * a slot back as one conductor.
 */
#include "caldrimont/mechanics/sagchecks.h"

#include "shared/core/numtext.h"

#include <cmath>

namespace caldrimont::sag {

ConductorTable conductorTable(const CondTableData &source)
{
    ConductorTable t;
    for (int i = 0; i < 20; ++i)
        t[i] = {source.CondName[i], source.AlArea[i], source.WeightPerKm[i], source.UTS[i], source.Radius[i]};
    return t;
}

ConductorCopies ConductorCopies::fromTable(const ConductorTable &table)
{
    ConductorCopies c;
    for (int i = 0; i < 20; ++i) {
        // The area copy is 1.26 times the table's aluminium area: 100 mm² becomes 126 mm².
        // radiusFromArea and the area check repeat this factor, so a change here must be made
        // there too.
        c.area[i] = 1.26 * table[i].alArea;
        c.weightPerKm[i] = table[i].weightPerKm;
        c.uts[i] = table[i].uts;
        c.radius[i] = table[i].radius;
    }
    return c;
}

int conductorSlot(double condIndex)
{
    // Under the default rounding mode a half goes to the even neighbour: 2.5 gives 2 and 3.5 gives
    // 4.
    const double r = std::nearbyint(condIndex);
    // Written as a negation so that NaN, which fails every ordered comparison, also ends in slot 0
    // instead of reaching the integer cast.
    if (!(r >= 0))
        return 0;
    // Slot 20 is the highest index of ConductorCopies but one past the end of ConductorTable, so a
    // table lookup with this result needs its own guard.
    if (r > 20)
        return 20;
    return int(r);
}

QStringList codeMessageLines(const ConductorTable &table)
{
    QStringList lines{QStringLiteral("Conductor code from the list below be given"),
                      QStringLiteral("for the OHL conductor between 1 & 20 only."), QString()};
    for (int k = 1; k <= 10; ++k)
        lines << QString::number(k) + QStringLiteral("      ") + table[k - 1].name + QLatin1Char('\t')
                     + QString::number(k + 10) + QStringLiteral("      ") + table[k + 9].name;
    return lines;
}

void radiusFromArea(double area, int slot, const ConductorTable &table, ConductorCopies &copies, double pi)
{
    // A box that shows a table area (as the window writes it) is that area.
    for (const TableConductor &t : table) {
        const double tableArea = 1.26 * t.alArea;
        // The second comparison catches an area that went through the box as text, where
        // plainNumber may have changed the last digits. On a match the radius already in the slot
        // stays untouched.
        if (area == tableArea || area == suite::numericValue(suite::plainNumber(tableArea)).value_or(-1))
            return;
    }
    // This is 1.15 times the radius of a solid circle of the same area: with pi as 3.1416, 314.16
    // mm² gives 10 and then 11.5 mm.
    const double r = 1.15 * std::sqrt(area / pi);
    // Going through the two-decimal mask rounds the radius as displayed text would; if that text
    // does not read back as a number, the unrounded value is kept.
    copies.radius[slot] = suite::numericValue(suite::formatMask(r, QStringLiteral("###.00"))).value_or(r);
}

SagConductor conductorSnapshot(const ConductorCopies &copies, const ConductorTable &table, int slot)
{
    SagConductor c;
    // The table has 20 entries and the copies 21, so slot 20 gets an empty name while the other
    // fields still come from the copies. The slot must lie from 0 to 20.
    c.name = slot < 20 ? table[slot].name : QString();
    c.area = copies.area[slot];
    c.weightPerM = copies.weightPerKm[slot] / 1000;
    c.uts = copies.uts[slot];
    c.radius = copies.radius[slot];
    return c;
}

namespace {

// Numeric text → the value; anything else leaves the stored value as it was.
void take(const QString &text, double &stored) { suite::takeNumeric(text, stored); }

// Conductor boxes: an empty box counts as 0.
void takeConductor(const QString &text, double &stored)
{
    if (text.isEmpty())
        stored = 0;
    else
        suite::takeNumeric(text, stored);
}

ExecuteRefusal refusal(int row, SagBox box, QStringList lines, std::optional<QString> reset = std::nullopt)
{
    ExecuteRefusal r;
    r.row = row;
    r.box = box;
    r.lines = std::move(lines);
    r.resetText = std::move(reset);
    return r;
}

}  // namespace

namespace {

// Rows 1 to 7: the conductor code and the conductor's own values.
std::optional<ExecuteRefusal> checkConductor(const ExecuteBoxes &b, const ConductorTable &table, SagWorkingState &s,
                                             double pi)
{
    SagInputs &in = s.typed;

    // 1. Conductor code.
    if (auto v = suite::numericValue(b.code))
        s.condIndex = *v - 1;
    // A code box that is not numeric leaves condIndex alone, so the earlier code is what gets
    // tested here.
    const double code = s.condIndex + 1;
    if (!(code >= 1 && code <= 20))
        return refusal(1, SagBox::Code, codeMessageLines(table));
    // The index now lies from 0 to 19, and so does the slot. Fractions are accepted: code 2.6 is
    // index 1.6 and picks slot 2.
    const int c = conductorSlot(s.condIndex);

    // 2-4. Expansion and moduli.
    take(b.alpha, in.alpha);
    if (!(in.alpha > 0 && in.alpha <= 100))
        return refusal(2, SagBox::Alpha,
                       {QStringLiteral("Range for Coefficient of linear expansion is positive upto 100 x 10^(-6) only.")},
                       QStringLiteral("17.76"));
    take(b.modulusInitial, in.modulusInitial);
    if (!(in.modulusInitial >= 3000 && in.modulusInitial <= 9000))
        return refusal(3, SagBox::ModulusInitial,
                       {QStringLiteral("Value of Modulus of Elasticity 'Initial' should lie between 3000 and 9000.")},
                       QStringLiteral("6260"));
    take(b.modulusFinal, in.modulusFinal);
    if (!(in.modulusFinal >= 3000 && in.modulusFinal <= 9000 && in.modulusFinal > in.modulusInitial))
        return refusal(4, SagBox::ModulusFinal,
                       {QStringLiteral("Value of Modulus of Elasticity 'Final' should lie between 3000 and 9000"),
                        QStringLiteral("and at the same time it must be greater than its 'Initial' value.")},
                       QStringLiteral("7870"));

    // 5. Area: an empty or non-numeric box fails.
    {
        // Parsed separately because the stored copy cannot show that the text was unreadable:
        // after "abc" it still holds the earlier area, which might pass the range test.
        const auto area = suite::numericValue(b.area);
        takeConductor(b.area, s.copies.area[c]);
        const double lo = table[0].alArea, hi = 1.26 * table[19].alArea;
        if (!area || !(*area >= lo && *area <= hi))
            return refusal(5, SagBox::Area,
                           {QStringLiteral("Value of overall cross sectional area should lie between "),
                            suite::formatMask(lo, QStringLiteral("###.0")) + QStringLiteral(" and ")
                                + suite::formatMask(hi, QStringLiteral("###.0")) + QStringLiteral(".")},
                           suite::formatMask(1.26 * table[c < 20 ? c : 19].alArea, QStringLiteral("####.00")));
        // Runs only once the area has passed. ExecuteBoxes has no radius field, so this is where
        // the slot's radius follows an edited area.
        radiusFromArea(*area, c, table, s.copies, pi);
    }

    const TableConductor &own = table[c < 20 ? c : 19];
    // 6. Weight per km.
    takeConductor(b.weight, s.copies.weightPerKm[c]);
    {
        const double w = s.copies.weightPerKm[c];
        // The limits are the table's first and last entries, not a searched minimum and maximum,
        // so they are the extremes only if the table is ordered by weight. The UTS row works the
        // same way.
        if (!(w >= table[0].weightPerKm && w <= table[19].weightPerKm))
            return refusal(6, SagBox::Weight,
                           {QStringLiteral("Value of weight/ km of conductor should lie between "),
                            suite::plainNumber(table[0].weightPerKm) + QStringLiteral(" and ")
                                + suite::plainNumber(table[19].weightPerKm) + QStringLiteral(".")},
                           suite::plainNumber(own.weightPerKm));
    }
    // 7. UTS.
    takeConductor(b.uts, s.copies.uts[c]);
    {
        const double u = s.copies.uts[c];
        if (!(u >= table[0].uts && u <= table[19].uts))
            return refusal(7, SagBox::Uts,
                           {QStringLiteral("Value of Ultimate Tensile strength should lie between "),
                            suite::plainNumber(table[0].uts) + QStringLiteral(" and ")
                                + suite::plainNumber(table[19].uts) + QStringLiteral(".")},
                           suite::plainNumber(own.uts));
    }
    return std::nullopt;
}

// Rows 8 to 12: spans and temperatures.
std::optional<ExecuteRefusal> checkSpansAndTemperatures(const ExecuteBoxes &b, SagInputs &in)
{
    // 8-9. Spans.
    take(b.normalSpan, in.normalSpan);
    // The lower limit is exclusive and the upper one inclusive: 10 m is refused and 1000 m passes.
    // The ruling span follows the same rule.
    if (!(in.normalSpan > 10 && in.normalSpan <= 1000))
        return refusal(8, SagBox::NormalSpan,
                       {QStringLiteral("Normal Span of overhead line must lie between 10m and 1000m.")});
    take(b.rulingSpan, in.rulingSpan);
    if (!(in.rulingSpan > 10 && in.rulingSpan <= 1000))
        return refusal(9, SagBox::RulingSpan,
                       {QStringLiteral("Ruling Span of overhead line must lie between 10m and 1000m.")});

    // 10-12. Temperatures.
    take(b.tempMin, in.tempMin);
    // How the temperatures stand to each other is tested from row 11 on, as each one is stored. A
    // minimum of 35 with an everyday value of 30 passes here and is refused at row 11.
    if (!(in.tempMin >= -242.5 && in.tempMin <= 40))
        return refusal(10, SagBox::TempMin,
                       {QStringLiteral("Minimum temperature should not be more than 40°C. It"),
                        QStringLiteral("should also be less than Normal and Maximum values.")});
    take(b.tempEveryday, in.tempEveryday);
    if (!(in.tempEveryday > 0 && in.tempEveryday <= 90 && in.tempEveryday >= in.tempMin))
        return refusal(11, SagBox::TempEveryday,
                       {QStringLiteral("Normal temperature should not be more than 90°C. It should"),
                        QStringLiteral("also be less than Maximum and more than 0°C values.")});
    take(b.tempMax, in.tempMax);
    if (!(in.tempMax > 0 && in.tempMax <= 90 && in.tempMax >= in.tempEveryday))
        return refusal(12, SagBox::TempMax,
                       {QStringLiteral("Maximum temperature should not be more than 90°C. It"),
                        QStringLiteral("should also be more than Normal and Minimum values.")});
    return std::nullopt;
}

// Rows 13 to 17: wind, limiting tensions and ice.
std::optional<ExecuteRefusal> checkLoads(const ExecuteBoxes &b, SagInputs &in)
{
    // 13. Wind.
    take(b.windPressure, in.windPressure);
    if (!(in.windPressure >= 0 && in.windPressure <= 1000))
        return refusal(13, SagBox::WindPressure,
                       {QStringLiteral("Wind pressure at minimum temperature should be positive upto 1000 kg/sq.m.")});

    // 14-15. Limiting tensions.
    take(b.worstLimitPct, in.worstLimitPct);
    if (!(in.worstLimitPct > 1 && in.worstLimitPct <= 100))
        return refusal(14, SagBox::WorstLimitPct,
                       {QStringLiteral("Percentage Worst Limiting Tension"),
                        QStringLiteral("should lie between 1 and 100.")});
    // No box sets this limit; it is fixed at 35 and must be stored before the test below. That
    // makes 35 the effective ceiling of row 15: 40 is within 100 but is still refused.
    in.initialLimitPct = 35;
    take(b.noLoadLimitPct, in.noLoadLimitPct);
    if (!(in.noLoadLimitPct > 1 && in.noLoadLimitPct <= 100 && in.noLoadLimitPct <= in.initialLimitPct))
        return refusal(15, SagBox::NoLoadLimitPct,
                       {QStringLiteral("Percentage Final Limiting Tension should lie between"),
                        QStringLiteral("1 and 100 and at the same time it should be less"),
                        QStringLiteral("than Initial Limiting Tension.")});

    // 16-17. Ice.
    take(b.iceThickness, in.iceThickness);
    if (!(in.iceThickness >= 0 && in.iceThickness <= 50))
        return refusal(16, SagBox::IceThickness,
                       {QStringLiteral("Thickness of ice layer over the conductor of the"),
                        QStringLiteral("overhead line should lie between 0 and 50.")});
    take(b.iceSpecificGravity, in.iceSpecificGravity);
    if (!(in.iceSpecificGravity > 0 && in.iceSpecificGravity <= 1))
        return refusal(17, SagBox::IceSpecificGravity,
                       {QStringLiteral("Specific gravity of ice over the conductor of the"),
                        QStringLiteral("overhead line should be above 0 and upto 1.")});
    return std::nullopt;
}

}  // namespace

std::optional<ExecuteRefusal> checkExecute(const ExecuteBoxes &b, const ConductorTable &table,
                                           SagWorkingState &s, double pi)
{
    if (auto failed = checkConductor(b, table, s, pi))
        return failed;
    if (auto failed = checkSpansAndTemperatures(b, s.typed))
        return failed;
    if (auto failed = checkLoads(b, s.typed))
        return failed;

    SagInputs &in = s.typed;
    // 18. Starting point.
    in.worstLoadStart = b.worstLoadStart;
    in.minimumLoadStart = b.minimumLoadStart;
    in.startTemperature = b.startTemperature;
    // Both starting points may be ticked together; the row is refused only when neither is. The
    // choices are stored before the test, like the typed values.
    if (!b.worstLoadStart && !b.minimumLoadStart) {
        ExecuteRefusal r = refusal(18, SagBox::StartPoint, {QStringLiteral("Check either of the starting point %UTS Load")});
        r.exclamation = true;
        return r;
    }
    return std::nullopt;
}

}  // namespace caldrimont::sag
