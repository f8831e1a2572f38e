/*
 * Writes out the arithmetic of a finished bill as text: a formula, the figures put into it, and
 * the resulting amount. composeBillCals binds the input and one growing list of lines into a
 * Sheet, and six section functions append to that list in reading order. The amounts come ready
 * from the figures; apart from rounding for display, just a few duty sums and one difference are
 * worked out here. Figures and rates must therefore belong to the same calculation, or the printed
 * factors will not give the printed results. The finished lines can then be joined as file bytes
 * or as pane text.
 */
#include "caldrimont/bills/billcals.h"

#include "caldrimont/bills/tariffsfile.h"
#include "shared/core/dates.h"
#include "shared/core/numtext.h"
#include "shared/core/textfile.h"

namespace caldrimont {

namespace {

// The literals hold the sign ×, which takes two bytes in UTF-8; reading them as Latin-1 would show
// two wrong characters in its place.
QString L(const char *text) { return QString::fromUtf8(text); }
// [plain]
QString P(double v) { return suite::plainNumber(v); }
// [mask "m"]
QString M(double v, const char *m) { return suite::formatMask(v, QLatin1String(m)); }
// [whole, mask "m"]
QString W(double v, const char *m) { return M(suite::roundHalfEven(v), m); }

const QString Tab = QStringLiteral("\t");

// The sheet's sections take the input and its lines so far.
struct Sheet {
    // These members are references, so a Sheet must not outlive the input and the list it was
    // built from.
    const BillCalsInput &in;
    const BillFigureValues &f;
    const BillRateValues &r;
    // Being a reference to a non-const list, it can be appended to even through the const Sheet
    // that the sections receive.
    QStringList &o;
};

void appendInputs(const Sheet &s)
{
    const BillCalsInput &in = s.in;
    QStringList &o = s.o;
    // Prints a box as its caption and the text as typed, without parsing or formatting; n indexes
    // the captions and the texts alike, so both must keep the same numbering.
    auto box = [&](int n) {
        o << QString::fromUtf8(billBoxes()[size_t(n)].caption) + L(" = ") + in.boxes[size_t(n)];
    };
    o << L("CALCULATION RESULTS FOR ELECTRICITY BILL");
    o << Tab + L("(Data executed on ") + suite::dates::shortDate(in.executedAt.date()) + L(" at ")
             + suite::dates::longTime(in.executedAt.time()) + L(")");
    o << QString() << L("I N P U T   D A T A :") << QString();
    o << L("Power Supply Company   = ") + in.supplyCoName;
    box(0);
    o << L("Bill Cycle = ") + in.month + L("  '") + in.year;
    o << L("Payment made = ") + in.payment;
    box(1);
    o << L("Meter ID No. = ") + in.meter;
    // The list gives the printing order, which is not the numeric one; boxes 0 and 1 are already
    // placed above, between the texts of the combo boxes.
    for (int n : {5, 3, 4, 6, 11, 12, 8, 9, 24, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 43})
        box(n);
    // These are the tariff slots as the file holds them, while the sections below print their
    // factors from the bill's rates, so the two need not agree. RateLabels must have a label for
    // each of the six slots.
    for (int k = 0; k < 6; ++k)
        o << L(RateLabels[k]) + L(" = ") + P(in.tariffSlots[size_t(k)]);
    o << QString();
}

// " × (" total hours " - " interruption hours ") × " power factor
QString availableHoursTimesPf(const BillFigureValues &f)
{
    // Shared tail of the load factor and penalty formulas. It closes its own parenthesis but not
    // the caller's bracket: 720 hours, 5.5 interrupted and a power factor of 0.9 give " × (720.0 -
    // 5.50) × 0.900".
    return L(" × (") + M(f.TotalHours, "###0.0") + L(" - ") + M(f.InterruptionHours, "##0.00") + L(") × ")
           + M(f.BillPF, "0.000");
}

void appendUnitsAndLoadFactor(const Sheet &s)
{
    const BillFigureValues &f = s.f;
    QStringList &o = s.o;
    o << L("C A L C U L A T I O N S :") << L("(Note: Units & Amounts have been converted to long integer)")
      << QString();
    o << L("kVA Contract Demand taken for calculations = ") + P(f.BilledCD) + L(" kVA");
    o << L("Units consumed = Diff. in Open-Close readings × MF");
    o << Tab + L("= (") + M(f.ClosingReading, "######0") + L(" - ") + M(f.OpeningReading, "######0") + L(") × ")
             + P(f.KWhFactor);
    // The advance is printed as stored, not subtracted again from the two readings above.
    o << Tab + L("= ") + M(f.ReadingAdvance, "######0") + L(" × ") + P(f.KWhFactor);
    o << Tab + L("= ") + M(f.NetUnits, "######0");
    o << L("Power Factor = Maximum kW Demand/ Maximum kVA Demand");
    // Both demands are shown without decimals but the factor below is the stored one, so dividing
    // the printed numbers by hand can differ slightly from it.
    o << Tab + L("= ") + M(f.MaxDemandKW, "####0") + L(" / ") + M(f.MaxDemandKVA, "####0");
    o << Tab + L("= ") + M(f.BillPF, "0.00");
    o << L("Load Factor = Units consumed × 100 / ( CD × Available Hours × PF) ");
    o << Tab + L("= ") + M(f.NetUnits, "######0") + L(" × 100 / [") + M(f.BilledCD, "####0")
             + availableHoursTimesPf(f) + L("]");
    o << Tab + L("= ") + M(f.BillLF, "##0.00");
    o << L("Energy Charges = Units consumed × Unit Energy Charge");
    o << Tab + L("= ") + M(f.NetUnits, "######0") + L(" × ") + M(s.r.EnergyCharge, "##0.0000");
    // W rounds to a whole amount before the mask adds its decimals, so 1234.5 appears as 1234.00,
    // the half going to the even neighbour.
    o << Tab + L("= ") + W(f.EnergyAmount, "#######0.00");
    o << L("Load Factor Penalty Charge for LF of ") + M(f.BillLF, "##0.00");
    // The test uses the unrounded load factor and both limits are strict: exactly 20 or 80 falls
    // to the last branch and shows 0.00, while 19.996 is printed as 20.00 and still takes the low
    // branch.
    if (f.BillLF < 20) {
        o << L("Panalty =  Rate of penalty × CD × (20 - LF) × Available Hours × PF/100");
        o << Tab + L("= ") + M(s.r.PenaltyLowLF, "#0.00") + L(" × ") + M(f.BilledCD, "####0") + L(" × (20 - ")
                 + M(f.BillLF, "#0.00") + L(")") + availableHoursTimesPf(f) + L("/100");
        o << Tab + L("= ") + W(f.LFAmount, "#####0.00");
    } else if (f.BillLF > 80) {
        o << L("Panalty =  Rate of penalty × CD × (LF-80) × Available Hours × PF/100");
        // The rate is negated so that the line keeps the shape of a penalty formula: a rebate rate
        // of 1.5 shows as -1.50.
        o << Tab + L("= ") + M(-s.r.RebateHighLF, "#0.00") + L(" × ") + M(f.BilledCD, "####0") + L(" × (")
                 + M(f.BillLF, "#0.00") + L("-80)") + availableHoursTimesPf(f) + L("/100");
        o << Tab + L("= ") + W(f.LFAmount, "#####0.00");
    } else {
        o << Tab + L("= 0.00");
    }
    o << QString();
}

void appendPaymentAndNet(const Sheet &s)
{
    const BillFigureValues &f = s.f;
    QStringList &o = s.o;
    o << L("REBATE / PENALTY FOR TIME OF PAYMENT");
    o << L("Since payment made is ") + s.in.payment;
    // Any text other than the exact BeforeDueDate entry, an empty one included, is written up as a
    // late payment.
    if (s.in.payment == QLatin1String(BeforeDueDate)) {
        o << L("Rate of rebate is = ") + P(s.r.RebateTimely);
        o << L("Rabate for timely payment = Rebate Rate × Units Consumed");
        o << Tab + L("= ") + P(s.r.RebateTimely) + L(" × ") + M(f.NetUnits, "######0");
        o << Tab + L("= ") + W(f.PaymentRebate, "#####0.00");
    } else {
        o << L("Rate of penlty is = ") + P(s.r.PenaltyLate);
        o << L("Penalty for late payment =  Penalty Rate × Units Consumed");
        o << Tab + L("= ") + P(s.r.PenaltyLate) + L(" × ") + M(f.NetUnits, "######0");
        // PaymentRebate carries both cases in one signed figure, positive for a rebate and
        // negative for a penalty. The sign is turned here, so a stored -250 reads as a penalty of
        // 250.00.
        o << Tab + L("= ") + W(-f.PaymentRebate, "#####0.00");
    }
    o << QString() << L("TOTAL NET CHARGE:");
    o << L("Net Energy Charge = Energy Ch. + LF Penalty - Pay Time Rebate");
    // Here the signed figure is printed as it stands: a late payment shows as "- -250.00", which
    // adds the penalty to the net charge.
    o << Tab + L("= ") + W(f.EnergyAmount, "#######0.00") + L(" + ") + W(f.LFAmount, "######0.00") + L(" - ")
             + W(f.PaymentRebate, "#####0.00");
    o << Tab + L("= ") + W(f.NetEnergyCharge, "#######0.00");
    o << QString();
}

void appendInterimAndAvailability(const Sheet &s)
{
    const BillFigureValues &f = s.f;
    QStringList &o = s.o;
    o << L("INTERIM CHARGE INDUSTRIAL+COMMERCIAL+DOMESTIC:");
    const struct {
        const char *kind;
        double units, charge;
    } kinds[3] = {{"Indusrial", f.IndustrialUnits, f.InterimInd},
                  {"Domestic", f.DomesticUnits, f.InterimDom},
                  {"Commercial", f.CommercialUnits, f.InterimCom}};
    // Read with the same index as kinds, so a change of order in one must be made in the other.
    const char *const unitsName[3] = {"Industrial", "Domestic", "Commercial"};
    for (int k = 0; k < 3; ++k) {
        o << L("Interim ") + L(kinds[k].kind) + L(" Energy Charge = ") + L(unitsName[k]) + L(" Units × Rate");
        o << Tab + L("= ") + P(kinds[k].units) + L(" × ") + P(s.r.InterimCharge);
        o << Tab + L("= ") + W(kinds[k].charge, "#######0.00");
    }
    o << L("TOTAL Interim Charges = ") + W(f.InterimInd, "#######0.00") + L(" + ") + W(f.InterimDom, "#######0.00")
             + L(" + ") + W(f.InterimCom, "#######0.00");
    o << Tab + L("= ") + W(f.InterimAmount, "#######0.00");
    o << QString() << L("COMPENSATION FOR LOW AVAILABILTY OF POWER:");
    o << L("Power Availability Factor = (Total Hours - Interruption) × 100/ Total Hours");
    o << Tab + L("= (") + P(f.TotalHours) + L(" - ") + P(f.InterruptionHours) + L(") × 100 / ") + P(f.TotalHours);
    o << Tab + L("= ") + M(f.AvailabilityPct, "##0.00");
    // The limit is strict and unrounded. By the printed formula, 720 hours with 80 interrupted
    // give 88.89 and a compensation, while 72 interrupted give exactly 90 and none.
    if (f.AvailabilityPct < 90) {
        o << L("Compensation = Net Charge × Rate / 100");
        o << Tab + L("= ") + P(f.NetEnergyCharge) + L(" × ") + P(f.CompensationPct) + L(" / 100");
        o << Tab + L("= ") + W(f.AvailCompensation, "#####0.00");
    } else {
        o << L("Since, Availability is more than 90%") << L("Compensation = 0.00");
    }
    o << QString();
}

void appendDuties(const Sheet &s)
{
    const BillFigureValues &f = s.f;
    const BillRateValues &r = s.r;
    QStringList &o = s.o;
    // Common tail of the three duty lines, built once so they cannot drift apart. It does not look
    // at the payment choice: the timely rebate is taken off the unit cost on a late bill's sheet
    // too.
    const QString energyLessRebate =
        L(" × (") + P(r.EnergyCharge) + L(" - ") + P(r.RebateTimely) + L(") / 100");
    o << L("GOVERNMENT DUTY:");
    o << L("Duty on Ind. Consumption = Ind. Duty Rate × Ind. Units Consumed");
    o << Tab + Tab + L(" × (Unit Energy cost - Rebate for Timely payment)");
    o << Tab + L("= ") + P(r.DutyInd) + L(" × ") + P(f.IndustrialUnits) + energyLessRebate;
    o << Tab + L("= ") + W(f.DutyIndAmount, "#####0.00");
    o << L("Similarly:");
    o << L("Duty on Dom. Cons. = ") + P(r.DutyDom) + L(" × ") + P(f.DomesticUnits) + energyLessRebate;
    o << Tab + L("= ") + W(f.DutyDomAmount, "#####0.00");
    o << L("And,");
    o << L("Duty on Com. Cons. = ") + P(r.DutyCom) + L(" × ") + P(f.CommercialUnits) + energyLessRebate;
    o << Tab + L("= ") + W(f.DutyComAmount, "#####0.00");
    // No field of the figures holds the total duty, so it is summed here and again in
    // appendTotals; the two sums must stay alike.
    o << L("Total duty = ") + W(f.DutyIndAmount + f.DutyDomAmount + f.DutyComAmount, "#####0.00");
    o << QString() << L("INTERIM DUTY:");
    o << L("Interim Duty on Ind. Cons. = Interim Ind. Duty Rate × Interim Ind. Charge");
    // Interim duty is charged on the interim amount of the kind, not on its units, hence the
    // figure from the interim section as a factor.
    o << Tab + L("= ") + P(r.DutyInd) + L(" × ") + W(f.InterimInd, "######0.00") + L(" / 100");
    o << Tab + L("= ") + W(f.InterimDutyInd, "#####0.00");
    o << L("Similarly:");
    o << L("Duty on Dom. Cons. = ") + P(r.DutyDom) + L(" × ") + W(f.InterimDom, "######0.00") + L(" / 100");
    o << Tab + L("= ") + W(f.InterimDutyDom, "#####0.00");
    o << L("And,");
    o << L("Duty on Com. Cons. = ") + P(r.DutyCom) + L(" × ") + W(f.InterimCom, "######0.00") + L(" / 100");
    o << Tab + L("= ") + W(f.InterimDutyCom, "#####0.00");
    o << L("Total Inerim Duty = ") + W(f.InterimDutyInd, "#####0.00") + L(" + ") + W(f.InterimDutyDom, "#####0.00")
             + L(" + ") + W(f.InterimDutyCom, "#####0.00");
    o << Tab + L("= ") + W(f.InterimDutyInd + f.InterimDutyDom + f.InterimDutyCom, "#####0.00");
    o << QString();
}

void appendTotals(const Sheet &s)
{
    const BillFigureValues &f = s.f;
    const BillRateValues &r = s.r;
    QStringList &o = s.o;
    o << L("PENALTY ON MAXIMUM DEMAND") << L("Penalty on Demand = Penalty Rate × Net Energy Charge");
    // The flag set by the calculation decides, not a new comparison of the demands. When it is
    // false this section prints a fixed zero, yet the total below still prints DemandPenalty, so
    // that figure must then be 0.
    if (f.CDExceeded) {
        o << L("Since MD > CD");
        o << L("Penalty on Demand = ") + P(r.PenaltyExcessCD) + L(" × ") + W(f.NetEnergyCharge, "#######0.00");
        o << Tab + Tab + L("  = ") + W(f.DemandPenalty, "#####0.00");
    } else {
        o << L("Since MD < CD");
        o << L("Penalty on Demand = 0 × ") + W(f.NetEnergyCharge, "#######0.00");
        o << Tab + Tab + L("  =  0.00");
    }
    // BillTotal includes the surcharge, so it is taken off to get the amount payable before the
    // date, which is also the base of the surcharge: 10500 with a surcharge of 500 gives 10000.
    const double beforeSurcharge = f.BillTotal - f.LateSurcharge;
    o << QString() << L("TOTAL PAYABLE BEFORE DATE");
    o << L("Total = Net Charge + Total Interim + Total Duty + Interim Duty");
    o << Tab + L("+ Meter Rent + Demand Penalty - Availability Compensation");
    // The terms follow the order of the formula above and run on into the next line; a new part of
    // the bill needs a term in both.
    o << Tab + L("= ") + W(f.NetEnergyCharge, "#######0.00") + L(" + ") + W(f.InterimAmount, "#######0.00") + L(" + ")
             + W(f.DutyIndAmount + f.DutyDomAmount + f.DutyComAmount, "#####0.00");
    o << Tab + Tab + L(" + ") + W(f.InterimDutyInd + f.InterimDutyDom + f.InterimDutyCom, "#####0.00") + L(" + ")
             + P(r.MeterRent) + L(" + ") + W(f.DemandPenalty, "#####0.00") + L(" - ")
             + W(f.AvailCompensation, "#####0.00");
    o << Tab + L("= ") + W(beforeSurcharge, "#######0.00");
    o << QString() << L("SURCHARGE FOR DELAYED PAYMENT");
    // Both conditions are needed: a payment after the due date with no month counted bears no
    // surcharge. By the printed formula, a rate of 0.02 over 2 months on 10000 gives 400.00.
    if (s.in.payment == QLatin1String(AfterDueDate) && f.MonthsLate > 0) {
        o << L("Delay surcharge rate = ") + P(r.SurchargeLate);
        o << L("Surcharge = Rate × Months Passed × Total Bill Amount");
        o << Tab + L("= ") + P(r.SurchargeLate) + L(" × ") + P(f.MonthsLate) + L(" × ")
                 + W(beforeSurcharge, "#######0.00");
        o << Tab + L("= ") + W(f.LateSurcharge, "#######0.00");
    } else {
        o << L("Delay Surcharge = 0.00");
    }
    o << QString() << L("Calculations generated by Kavro 7.07 from Brindacore");
}

}  // namespace

QStringList composeBillCals(const BillCalsInput &in)
{
    QStringList o;
    // The list must be declared before the Sheet that refers to it; the sections fill it through
    // that reference.
    const Sheet s{in, in.figures, in.rates, o};
    // The order of these calls is the order on the sheet. No section reads what another wrote, so
    // moving one changes the layout but no number.
    appendInputs(s);
    appendUnitsAndLoadFactor(s);
    appendPaymentAndNet(s);
    appendInterimAndAvailability(s);
    appendDuties(s);
    appendTotals(s);
    return o;
}

QByteArray billCalsBytes(const QStringList &lines)
{
    // Without this test an empty list would give a lone line end instead of no bytes.
    if (lines.isEmpty())
        return {};
    // The join puts line ends between lines only, so the last line gets its own: A and B become A
    // CR LF B CR LF.
    return suite::toLatin1Bytes(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

QString billCalsDisplayText(const QStringList &lines)
{
    // The three blanks belong to the separator, which is why the first line stays unindented. The
    // same separator is added at the end, so the text closes with a line of three blanks, even for
    // an empty list.
    return lines.join(QStringLiteral("\r\n   ")) + QStringLiteral("\r\n   ");
}

}  // namespace caldrimont
