#pragma once

// Execute of the bill window: the typed HT bill checked box by box and
// calculated under the selected agency's rates. A function of the boxes,
// the payment choice, today's date and the rates; it asks nothing: the
// question about the split of the units comes back as an outcome, which the
// window asks and then calls again with the answer.

#include "caldrimont/bills/electricbill.h"
#include "caldrimont/state/billstate.h"

#include <QDate>
#include <QMap>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace caldrimont {

// The figures of the bill in hand (money in whole rupees).
struct BillFigureValues {
    double KWhFactor = 0;
    double MDFactor = 0;
    double BilledCD = 0;
    double OpeningReading = 0;
    double ClosingReading = 0;
    double ReadingAdvance = 0;
    double NetUnits = 0;
    double DomesticUnits = 0;
    double IndustrialUnits = 0;
    double CommercialUnits = 0;
    double ExemptedUnits = 0;
    double MaxDemandKW = 0;
    double MaxDemandKVA = 0;
    double BillPF = 0;
    double BillLF = 0;
    double TotalHours = 0;
    double EnergyAmount = 0;
    double LFAmount = 0;
    double DemandPenalty = 0;
    double InterimAmount = 0;
    bool CDExceeded = false;
    std::int16_t MonthsLate = 0;
    double DutyIndAmount = 0;
    double DutyDomAmount = 0;
    double DutyComAmount = 0;
    double InterimDutyInd = 0;
    double NetEnergyCharge = 0;
    double InterimDutyDom = 0;
    double InterimDutyCom = 0;
    double BillTotal = 0;
    double PaymentRebate = 0;
    double InterruptionHours = 0;
    double AvailCompensation = 0;
    double InterimDom = 0;
    double InterimCom = 0;
    double InterimInd = 0;
    double LateSurcharge = 0;
    double AvailabilityPct = 0;
    std::int16_t CompensationPct = 0;
    double Production = 0;
    double SpecificConsumption = 0;
};

// Reset_Values: the 16 figures that every Execute starts from at 0.
void Reset_Values(BillFigureValues &f);

// The entries of the payment list.
inline constexpr const char *BeforeDueDate = "Before due Date";
inline constexpr const char *AfterDueDate = "After due Date";

inline constexpr const char *InvalidDueDateMessage = "Invalid Date or Date is beyond 26/01/1980.";

struct BillCalcInput {
    BillBoxTexts boxes;
    QString payment;             // the text of Combo3
    QDate today;                 // the programs' clock
    BillRateValues rates;        // BillRates as they stand
    double timelyRebatePaise = 0;  // TariffRates slot 0
    BillFigureValues figures;    // BillFigures as they stand
    // The answer to the question about the split of the units: not asked
    // yet, Yes (bill the sum of the three kinds) or No.
    enum class Split { NotAsked, Accepted, Declined } split = Split::NotAsked;
};

struct BillCalcOutcome {
    enum Kind {
        Calculated,  // every box written; Save Record and the sheet may follow
        Refused,     // a warning; `boxes` holds the reset box
        AskSplit,    // the question in `message` (Yes/No, warning icon)
        Declined,    // the split answered No: only box 25 changed
        Failed,      // an amount beyond the range of the rounding: error number and description
    } kind = Calculated;
    BillFigureValues figures;  // BillFigures afterwards
    BillRateValues rates;      // BillRates afterwards
    QMap<int, QString> boxes;  // box texts to write
    QMap<int, bool> red;       // boxes to colour: true red, false blue
    QStringList message;
    int errorNumber = 0;
};

// Execute. Refusals leave the values read before the refused one (and the
// rates taken from the boxes) in `figures` and `rates`, as Execute leaves them.
BillCalcOutcome CheckData(const BillCalcInput &in);

}  // namespace caldrimont
