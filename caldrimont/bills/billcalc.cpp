/*
 * Works out an electricity bill from the typed boxes, giving figures, box texts, red marks and an
 * outcome kind. CheckData copies the caller's figures and rates, checks the input, settles the
 * units, then runs chargeEnergy, chargeDuties and total in that order, each reading figures the
 * earlier ones left in the shared outcome. Amounts are rounded to whole numbers as they arise, so
 * later steps build on rounded values. A refusal, an open question about the unit split or an
 * arithmetic error ends the run early with its own kind.
 */
#include "caldrimont/bills/billcalc.h"

#include "shared/core/dates.h"
#include "shared/core/errors.h"
#include "shared/core/numtext.h"

#include <limits>

namespace caldrimont {

namespace {

// A whole amount as the bill keeps it: half to even, within 32 bits
// (error 6 beyond), held as a double.
double whole(double value) { return double(suite::toInt32(suite::checkedFinite(value))); }

QString mask(double value, const char *m) { return suite::formatMask(value, QLatin1String(m)); }

// The last three kinds have limits of their own, and Interruption and NotBelowOpening compare with
// another figure of the same bill.
enum class Accept { Positive, NotNegative, TotalHours, Interruption, NotBelowOpening };

// One check of the typed bill: its box, where the value goes and the message.
struct BoxCheck {
    int box;
    // Exactly one of figure and rate is set in a row; checkInputs takes the rate whenever figure
    // is null.
    double BillFigureValues::*figure;
    double BillRateValues::*rate;
    Accept accept;
    const char *message;
};

// The order matters: the opening reading must come before the closing one and the total hours
// before the interruption, because accepted() compares with the figure already stored. The first
// row that fails also decides which message is shown.
const BoxCheck Checks[] = {
    {8, &BillFigureValues::OpeningReading, nullptr, Accept::Positive,
     "Check Opening Reading. Value must be a positive."},
    {9, &BillFigureValues::ClosingReading, nullptr, Accept::NotBelowOpening,
     "Check Closing Reading. Value must be a greater than opening reading."},
    {11, &BillFigureValues::MaxDemandKW, nullptr, Accept::Positive,
     "Check Maximum Demand value of kW. Value must be a positive."},
    {12, &BillFigureValues::MaxDemandKVA, nullptr, Accept::Positive,
     "Check Maximum Demand value of kVA. Value must be a positive."},
    {6, &BillFigureValues::BilledCD, nullptr, Accept::Positive, "Check Contract Demand. Value must be a positive."},
    {3, &BillFigureValues::KWhFactor, nullptr, Accept::Positive,
     "Check kWh multiplication factor. Value must be a positive."},
    {4, &BillFigureValues::MDFactor, nullptr, Accept::Positive,
     "Check Max. Dem. multiplication factor. Value must be a positive."},
    {21, nullptr, &BillRateValues::EnergyCharge, Accept::Positive,
     "Check Unit Energy Charge Rate in Rs./kWh. Value must be a positive."},
    {22, nullptr, &BillRateValues::InterimCharge, Accept::NotNegative,
     "Check Interim Unit Energy Charge Rate in Rs./kWh. Value must be a positive."},
    {19, nullptr, &BillRateValues::DutyInd, Accept::NotNegative,
     "Check Industrial Duty Rate in %. Value must be a positive."},
    {20, nullptr, &BillRateValues::DutyDom, Accept::NotNegative,
     "Check Domestic Duty Rate in %. Value must be a positive."},
    {24, &BillFigureValues::TotalHours, nullptr, Accept::TotalHours,
     "Check Total time in Hours. Value must be a positive below 800 Hours."},
    {13, &BillFigureValues::InterruptionHours, nullptr, Accept::Interruption,
     "Check power interruption time. Value must be a positive below Total Hours."},
    {15, &BillFigureValues::DomesticUnits, nullptr, Accept::NotNegative,
     "Check Domestic consumption. Domestic consumption must not be a negative value."},
    {16, &BillFigureValues::IndustrialUnits, nullptr, Accept::NotNegative,
     "Check Industrial consumption. Industrial consumption must be a positive value."},
    {17, &BillFigureValues::CommercialUnits, nullptr, Accept::NotNegative,
     "Value of Commercial Consumption must be a positive."},
    {18, &BillFigureValues::ExemptedUnits, nullptr, Accept::NotNegative, "Value of Exempted Units must be positive."},
    {45, &BillFigureValues::Production, nullptr, Accept::NotNegative, "Value of Production/month must be positive."},
};

bool accepted(Accept a, double v, const BillFigureValues &f)
{
    switch (a) {
    case Accept::Positive:
        return v > 0;
    case Accept::NotNegative:
        return v >= 0;
    case Accept::TotalHours:
        return v > 0 && v < 800;
    case Accept::Interruption:
        return v >= 0 && v < f.TotalHours;
    case Accept::NotBelowOpening:
        return v >= f.OpeningReading;
    }
    return false;
}

// Works on a copy, so callers must assign the result back. Any box texts so far give way to the
// one corrected box, or to none when box is negative; figures and rates stay as far as they were
// read.
BillCalcOutcome refused(BillCalcOutcome o, int box, const QString &text, QStringList message)
{
    o.kind = BillCalcOutcome::Refused;
    if (box >= 0)
        o.boxes = {{box, text}};
    else
        o.boxes.clear();
    o.red.clear();
    o.message = std::move(message);
    return o;
}

// Steps 1 to 4: the reset, the due date with the months late, the checks.
// True when every value passed.
bool checkInputs(const BillCalcInput &in, BillCalcOutcome &o)
{
    BillFigureValues &f = o.figures;
    // Must run before the boxes are read, since it also zeroes figures that the checks fill in.
    Reset_Values(f);
    f.CDExceeded = false;
    const std::optional<QDate> due = suite::dates::parseShortDate(in.boxes[1]);
    // An unreadable date, or one up to and including 26 January 1980, is refused and today's date
    // offered in box 1.
    if (!due || *due <= QDate(1980, 1, 26)) {
        o = refused(o, 1, suite::dates::shortDate(in.today), {QLatin1String(InvalidDueDateMessage)});
        return false;
    }
    // Negative while the due date is still ahead. The range test keeps the conversion to 16 bits
    // below from overflowing.
    const qint64 daysLate = due->daysTo(in.today);
    if (daysLate < std::numeric_limits<std::int16_t>::min() || daysLate > std::numeric_limits<std::int16_t>::max()) {
        o = refused(o, -1, QString(),
                    {QStringLiteral("Check Due Date. It must lie within 32767 days of today's date.")});
        return false;
    }
    // Counts a month as 30 days: 45 days late give 45 / 30 + 0.5 = 2 months. A due date 45 days
    // ahead gives -1, which total() ignores.
    f.MonthsLate = suite::toInt16(double(daysLate) / 30 + 0.5);
    for (const BoxCheck &c : Checks) {
        // An empty box reads as 0, which passes a NotNegative row and fails a Positive one. The
        // value is stored before it is judged, so later rows can compare with it.
        const double v = suite::leadingNumber(in.boxes[size_t(c.box)]);
        if (c.figure)
            f.*c.figure = v;
        else
            o.rates.*c.rate = v;
        if (!accepted(c.accept, v, f)) {
            o = refused(o, c.box, QStringLiteral("0"), {QLatin1String(c.message)});
            return false;
        }
    }
    return true;
}

QStringList splitQuestion(const BillFigureValues &f)
{
    using suite::plainNumber;
    const double sum = f.CommercialUnits + f.DomesticUnits + f.IndustrialUnits;
    return {QStringLiteral("Sum of Domestic, Commercial & Industrial Units must"),
            QStringLiteral("be equal to Total Consumption. Your values are:"),
            QStringLiteral("Domestic units = ") + plainNumber(f.DomesticUnits),
            QStringLiteral("Commercial units = ") + plainNumber(f.CommercialUnits),
            QStringLiteral("Industrial units = ") + plainNumber(f.IndustrialUnits),
            QStringLiteral("TOTAL = ") + plainNumber(sum) + QStringLiteral("\tSHOULD BE = ") + plainNumber(f.NetUnits),
            QStringLiteral("\tDIFFERENCE = ") + plainNumber(std::abs(f.NetUnits - sum)),
            QString(),
            QStringLiteral("WOULD YOU LIKE TO CONTINUE..?")};
}

// Steps 8 to 13: specific consumption, power factor, load factor, the
// exemption, the energy charge and the load-factor penalty or rebate.
// False when the power factor leaves nothing to divide by.
bool chargeEnergy(BillCalcOutcome &o)
{
    BillFigureValues &f = o.figures;
    const BillRateValues &r = o.rates;
    // Production may be 0; specific consumption is then not worked out and box 46 gets no text.
    if (f.Production > 0) {
        f.SpecificConsumption = suite::checkedFinite(suite::checkedDivide(f.NetUnits, f.Production));
        o.boxes[46] = mask(f.SpecificConsumption, "###0.0");
    }
    const QString pfText = mask(suite::checkedDivide(f.MaxDemandKW, f.MaxDemandKVA), "0.00");
    // The load factor divides by the power factor as the box shows it; one
    // that shows 0.00 would give no load factor at all.
    if (suite::leadingNumber(pfText) <= 0) {
        o = refused(o, -1, QString(),
                    {QStringLiteral("Check Maximum Demand values. The power factor (kW / kVA) shows as 0.00,"),
                     QStringLiteral("so the load factor cannot be worked out.")});
        return false;
    }
    o.boxes[26] = pfText;
    // The rounded text is read back, so the sums agree with the box: 80 kW over 95 kVA is 0.8421
    // but counts as 0.84 from here on.
    f.BillPF = suite::leadingNumber(pfText);
    const double hours = f.TotalHours - f.InterruptionHours;
    // Units used as a percentage of what the billed demand could draw in the hours with supply.
    // With 30000 units, 700 hours, a demand of 100 and a power factor of 0.90 it is 3000000 /
    // 63000, shown as 47.62.
    f.BillLF = suite::checkedFinite(suite::checkedDivide(f.NetUnits * 100, hours * f.BilledCD * f.BillPF));
    // Exempted units still count in the specific consumption and load factor above, but not in the
    // energy charge, payment rebate and interim amount that follow.
    f.NetUnits -= f.ExemptedUnits;
    o.boxes[27] = mask(f.BillLF, "#0.00");
    f.EnergyAmount = whole(r.EnergyCharge * f.NetUnits);
    o.boxes[10] = mask(f.EnergyAmount, "#######0.00");
    f.LFAmount = 0;
    // The rate applies to the units missing up to 20 %: at 15 %, with the demand of 100, 700 hours
    // and power factor 0.90, that is 100 * 5 * 700 * 0.90 / 100 = 3150 units. Above 80 % the
    // excess units count the same way with a negative sign, so LFAmount lowers the bill; from 20
    // to 80 inclusive it stays 0.
    if (f.BillLF < 20)
        f.LFAmount = whole(r.PenaltyLowLF * f.BilledCD * (20 - f.BillLF) * hours * f.BillPF / 100);
    else if (f.BillLF > 80)
        f.LFAmount = whole(-r.RebateHighLF * f.BilledCD * (f.BillLF - 80) * hours * f.BillPF / 100);
    o.boxes[7] = mask(f.LFAmount, "#####0.00");
    o.red[7] = f.BillLF < 20;
    return true;
}

// Steps 14 to 20: the payment date, the net energy charge, the interim
// charges, the availability compensation and the duties.
void chargeDuties(const BillCalcInput &in, BillCalcOutcome &o)
{
    BillFigureValues &f = o.figures;
    BillRateValues &r = o.rates;
    // Any other payment text counts as late here, whereas the surcharge in total() needs exactly
    // AfterDueDate.
    const bool beforeDue = in.payment == QLatin1String(BeforeDueDate);
    if (beforeDue) {
        r.RebateTimely = in.timelyRebatePaise / 100;
        f.PaymentRebate = whole(r.RebateTimely * f.NetUnits);
    } else {
        r.RebateTimely = 0;
        // Negative, so subtracting it below raises the charge: 50000 for energy with a
        // PaymentRebate of -500 and no LFAmount gives 50500.
        f.PaymentRebate = whole(-r.PenaltyLate * f.NetUnits);
    }
    o.red[2] = !beforeDue;
    o.boxes[2] = mask(f.PaymentRebate, "#####0.00");
    f.NetEnergyCharge = f.LFAmount + f.EnergyAmount - f.PaymentRebate;
    o.boxes[32] = mask(f.NetEnergyCharge, "#######0.00");

    // The total uses the units left after the exemption, the three parts below the typed units of
    // each group, so the parts need not add up to it.
    f.InterimAmount = whole(r.InterimCharge * f.NetUnits);
    f.InterimInd = whole(r.InterimCharge * f.IndustrialUnits);
    f.InterimDom = whole(r.InterimCharge * f.DomesticUnits);
    f.InterimCom = whole(r.InterimCharge * f.CommercialUnits);
    o.boxes[28] = mask(f.InterimAmount, "######0.00");
    o.boxes[44] = mask(f.InterimDom, "######0.00");

    f.AvailCompensation = 0;
    // Cannot divide by zero, as checkInputs accepts only total hours above 0.
    f.AvailabilityPct = (f.TotalHours - f.InterruptionHours) * 100 / f.TotalHours;
    if (f.AvailabilityPct < 90) {
        // Half of the shortfall below 90 %, rounded to a whole percent: 108 of 720 hours lost give
        // 85 %, so 5 / 2 + 0.5 = 3 percent, while 86 % gives 2.5, cut to 2.
        f.CompensationPct = suite::truncInt16((90 - f.AvailabilityPct) / 2 + 0.5);
        f.AvailCompensation = whole(f.CompensationPct * f.NetEnergyCharge / 100);
    }
    o.boxes[42] = mask(f.AvailCompensation, "#####0.00");

    // Duty is charged on the energy rate less the timely rebate, which is 0 for a late payment. At
    // a rate of 4 less 0.10, 1000 units with 5 % duty give 195.
    const double e = r.EnergyCharge - r.RebateTimely;
    f.DutyIndAmount = whole(r.DutyInd * f.IndustrialUnits * e / 100);
    f.DutyDomAmount = whole(r.DutyDom * f.DomesticUnits * e / 100);
    f.DutyComAmount = whole(r.DutyCom * f.CommercialUnits * e / 100);
    o.boxes[36] = mask(f.DutyIndAmount, "#####0.00");
    o.boxes[35] = mask(f.DutyDomAmount, "#####0.00");
    o.boxes[41] = mask(f.DutyComAmount, "#####0.00");
    o.boxes[37] = mask(f.DutyDomAmount + f.DutyIndAmount + f.DutyComAmount, "#####0.00");

    // Based on the interim amounts already rounded above, not on units and rates again.
    f.InterimDutyInd = whole(r.DutyInd * f.InterimInd / 100);
    f.InterimDutyDom = whole(r.DutyDom * f.InterimDom / 100);
    f.InterimDutyCom = whole(r.DutyCom * f.InterimCom / 100);
    o.boxes[30] = mask(f.InterimDutyInd, "#####0.00");
    o.boxes[33] = mask(f.InterimDutyDom, "#####0.00");
    o.boxes[34] = mask(f.InterimDutyCom, "#####0.00");
    o.boxes[29] = mask(f.InterimDutyInd + f.InterimDutyDom + f.InterimDutyCom, "#####0.00");
    o.boxes[38] = mask(f.NetEnergyCharge + f.InterimAmount, "#####0.00");
}

// Steps 21 to 24: the demand penalty, the total and the late surcharge.
void total(const BillCalcInput &in, BillCalcOutcome &o)
{
    BillFigureValues &f = o.figures;
    const BillRateValues &r = o.rates;
    // PenaltyExcessCD is a plain factor, not a percentage. Without an excess the penalty keeps the
    // 0 from Reset_Values.
    if (f.CDExceeded)
        f.DemandPenalty = whole(r.PenaltyExcessCD * f.NetEnergyCharge);
    o.red[40] = f.CDExceeded;
    o.boxes[40] = mask(f.DemandPenalty, "#####0.00");
    f.BillTotal = whole(f.NetEnergyCharge + f.InterimAmount + f.InterimDutyInd + f.InterimDutyDom + f.InterimDutyCom +
                        f.DutyDomAmount + f.DutyIndAmount + f.DutyComAmount + r.MeterRent + f.DemandPenalty -
                        f.AvailCompensation);
    o.red[39] = false;
    // The surcharge is taken on the total before it is added, and does not compound: 2 months at
    // 0.02 on 10000 give 400 and a bill of 10400.
    if (in.payment == QLatin1String(AfterDueDate) && f.MonthsLate > 0) {
        f.LateSurcharge = whole(f.MonthsLate * r.SurchargeLate * f.BillTotal);
        f.BillTotal = whole(f.BillTotal + f.LateSurcharge);
        o.red[39] = true;
    }
    o.boxes[31] = mask(f.BillTotal, "#######0.00");
    o.boxes[39] = mask(f.LateSurcharge, "######0.00");
}

}  // namespace

// Clears only the listed figures and leaves the others to the checks and calculations. total()
// relies on it for DemandPenalty and LateSurcharge, which it sets only when they apply.
void Reset_Values(BillFigureValues &f)
{
    for (double BillFigureValues::*m :
         {&BillFigureValues::CommercialUnits, &BillFigureValues::InterimAmount, &BillFigureValues::InterimDutyInd,
          &BillFigureValues::IndustrialUnits, &BillFigureValues::NetUnits, &BillFigureValues::DomesticUnits,
          &BillFigureValues::PaymentRebate, &BillFigureValues::DutyIndAmount, &BillFigureValues::BillTotal,
          &BillFigureValues::NetEnergyCharge, &BillFigureValues::LFAmount, &BillFigureValues::InterimDom,
          &BillFigureValues::LateSurcharge, &BillFigureValues::DemandPenalty, &BillFigureValues::MaxDemandKW,
          &BillFigureValues::MaxDemandKVA})
        f.*m = 0;
}

// Leaves the input untouched and starts over on each call, so after AskSplit the caller can ask
// again with the same input and the answer in split.
BillCalcOutcome CheckData(const BillCalcInput &in)
{
    BillCalcOutcome o;
    o.figures = in.figures;
    o.rates = in.rates;
    if (!checkInputs(in, o))
        return o;
    BillFigureValues &f = o.figures;
    try {
        // A measured demand above the contract becomes the billed demand: 112 against 100 bills
        // 112 in the load factor and later brings the demand penalty.
        if (f.MaxDemandKVA > f.BilledCD) {
            f.BilledCD = f.MaxDemandKVA;
            f.CDExceeded = true;
        }
        f.ReadingAdvance = f.ClosingReading - f.OpeningReading;
        // Readings from 1200 to 1350 with a factor of 200 give 30000 units. Box 25 keeps this
        // metered number even if the sum of the split replaces it below.
        f.NetUnits = suite::checkedFinite(f.ReadingAdvance * f.KWhFactor);
        o.boxes[25] = suite::plainNumber(f.NetUnits);
        const double sum = f.CommercialUnits + f.DomesticUnits + f.IndustrialUnits;
        // An exact comparison, so even a tiny fractional difference raises the question.
        if (sum != f.NetUnits) {
            if (in.split == BillCalcInput::Split::NotAsked) {
                o.kind = BillCalcOutcome::AskSplit;
                o.message = splitQuestion(f);
                return o;
            }
            if (in.split == BillCalcInput::Split::Declined) {
                o.kind = BillCalcOutcome::Declined;
                return o;
            }
            // The user chose to go on, so the bill is charged on the sum of the three typed groups
            // rather than on the meter.
            f.NetUnits = sum;
        }
        if (!chargeEnergy(o))
            return o;
        chargeDuties(in, o);
        total(in, o);
    } catch (const suite::RuntimeError &e) {
        // Drops the box texts and red marks gathered so far, so a bill that failed halfway is not
        // shown in part.
        o.kind = BillCalcOutcome::Failed;
        o.boxes.clear();
        o.red.clear();
        o.errorNumber = e.number();
        o.message = {e.description()};
        return o;
    }
    o.kind = BillCalcOutcome::Calculated;
    return o;
}

}  // namespace caldrimont
