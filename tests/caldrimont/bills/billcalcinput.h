#pragma once

// The bill a calculation test starts from: the window's example bill under
// the first agency's default tariff, paid before the due date, on a day
// before that date.

#include "caldrimont/bills/billcalc.h"
#include "caldrimont/bills/electricbill.h"

namespace suite::test {

// The default rate file read into the bill's units: rebate 10 paise and
// penalty 10 paise a kWh, 1.25 % a month, 20 paise below 20 % and above 80 %
// load factor, 1 % for exceeding the contract demand, 3.0743 Rs./kWh, an
// interim 6 paise, duties 7.5, 10 and 10 %, meter rent 1200.
inline caldrimont::BillRateValues defaultBillRates()
{
    caldrimont::BillRateValues r;
    r.RebateTimely = 0.10;
    r.PenaltyLate = 0.10;
    r.SurchargeLate = 0.0125;
    r.PenaltyLowLF = 0.20;
    r.RebateHighLF = 0.20;
    r.PenaltyExcessCD = 0.01;
    r.EnergyCharge = 3.0743;
    r.InterimCharge = 0.06;
    r.DutyInd = 7.5;
    r.DutyDom = 10;
    r.DutyCom = 10;
    r.MeterRent = 1200;
    r.AvailComp = 1;
    r.SupplyVolts = 11000;
    return r;
}

inline caldrimont::BillCalcInput defaultBillInput()
{
    caldrimont::BillCalcInput in;
    in.boxes = caldrimont::exampleBill();
    in.boxes[19] = QStringLiteral("7.50");
    in.boxes[20] = QStringLiteral("10.00");
    in.boxes[21] = QStringLiteral("3.0743");
    in.boxes[22] = QStringLiteral("0.06");
    in.boxes[23] = QStringLiteral("1200.00");
    in.payment = QLatin1String(caldrimont::BeforeDueDate);
    in.today = QDate(2004, 3, 20);
    in.rates = defaultBillRates();
    in.timelyRebatePaise = 10;
    return in;
}

// A bill that is easy to work by hand: 100 hours, 100 kVA contract demand,
// a power factor of 1, `units` industrial units metered with factor 1, so
// that the load factor is units / 100 %.
inline caldrimont::BillCalcInput simpleBillInput(double units, double interruption = 0)
{
    caldrimont::BillCalcInput in = defaultBillInput();
    in.boxes[3] = QStringLiteral("1");
    in.boxes[4] = QStringLiteral("1");
    in.boxes[6] = QStringLiteral("100");
    in.boxes[8] = QStringLiteral("1");
    in.boxes[9] = QString::number(1 + units);
    in.boxes[11] = QStringLiteral("100");
    in.boxes[12] = QStringLiteral("100");
    in.boxes[13] = QString::number(interruption);
    in.boxes[24] = QStringLiteral("100");
    in.boxes[15] = QStringLiteral("0");
    in.boxes[16] = QString::number(units);
    in.boxes[45] = QStringLiteral("0");
    return in;
}

}  // namespace suite::test
