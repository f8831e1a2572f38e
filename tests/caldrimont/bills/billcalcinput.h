#pragma once

// The bill a calculation test starts from: the window's example bill under
// the first agency's default tariff, paid before the due date, on a day
// before that date.

#include "caldrimont/bills/billcalc.h"
#include "caldrimont/bills/billrecord.h"
#include "caldrimont/bills/electricbill.h"

#include <QTest>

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

// Every check of Execute in order, on the default bill paid on 20/03/04:
// the box, a text it refuses or takes, the message (empty: taken) and what
// the box is reset to.
inline void addCheckRows()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");  // empty: accepted
    QTest::addColumn<QString>("reset");

    QTest::newRow("26/01/1980") << 1 << "26/01/1980" << "Invalid Date or Date is beyond 26/01/1980."
                                << "20/03/04";
    QTest::newRow("27/01/1980") << 1 << "27/01/1980" << "" << "";
    QTest::newRow("no date") << 1 << "soon" << "Invalid Date or Date is beyond 26/01/1980." << "20/03/04";
    QTest::newRow("opening 0") << 8 << "0" << "Check Opening Reading. Value must be a positive." << "0";
    QTest::newRow("closing below") << 9 << "10389" << "Check Closing Reading. Value must be a greater than opening reading." << "0";
    QTest::newRow("kW 0") << 11 << "0" << "Check Maximum Demand value of kW. Value must be a positive." << "0";
    QTest::newRow("kVA 0") << 12 << "0" << "Check Maximum Demand value of kVA. Value must be a positive." << "0";
    QTest::newRow("CD 0") << 6 << "0" << "Check Contract Demand. Value must be a positive." << "0";
    QTest::newRow("kWh factor 0") << 3 << "0" << "Check kWh multiplication factor. Value must be a positive." << "0";
    QTest::newRow("MD factor 0") << 4 << "-1" << "Check Max. Dem. multiplication factor. Value must be a positive." << "0";
    QTest::newRow("energy rate 0") << 21 << "0" << "Check Unit Energy Charge Rate in Rs./kWh. Value must be a positive." << "0";
    QTest::newRow("interim rate -") << 22 << "-0.01" << "Check Interim Unit Energy Charge Rate in Rs./kWh. Value must be a positive." << "0";
    QTest::newRow("interim rate 0") << 22 << "0" << "" << "";
    QTest::newRow("ind duty -") << 19 << "-1" << "Check Industrial Duty Rate in %. Value must be a positive." << "0";
    QTest::newRow("dom duty -") << 20 << "-1" << "Check Domestic Duty Rate in %. Value must be a positive." << "0";
    QTest::newRow("hours 799.99") << 24 << "799.99" << "" << "";
    QTest::newRow("hours 800") << 24 << "800" << "Check Total time in Hours. Value must be a positive below 800 Hours." << "0";
    QTest::newRow("hours 0") << 24 << "0" << "Check Total time in Hours. Value must be a positive below 800 Hours." << "0";
    QTest::newRow("interruption = total") << 13 << "792" << "Check power interruption time. Value must be a positive below Total Hours." << "0";
    QTest::newRow("interruption total - 1") << 13 << "791" << "" << "";
    QTest::newRow("interruption -") << 13 << "-1" << "Check power interruption time. Value must be a positive below Total Hours." << "0";
    QTest::newRow("domestic -") << 15 << "-1" << "Check Domestic consumption. Domestic consumption must not be a negative value." << "0";
    QTest::newRow("industrial -") << 16 << "-1" << "Check Industrial consumption. Industrial consumption must be a positive value." << "0";
    QTest::newRow("commercial -") << 17 << "-1" << "Value of Commercial Consumption must be a positive." << "0";
    QTest::newRow("exempted -") << 18 << "-1" << "Value of Exempted Units must be positive." << "0";
    QTest::newRow("production -") << 45 << "-1" << "Value of Production/month must be positive." << "0";
}

// The window's example bill as Save Record writes it: of `meter` for March
// 2004, paid as `payment` says.
inline caldrimont::BillRecordInput exampleMarchBill(const QString &meter, const QString &payment)
{
    caldrimont::BillRecordInput bill;
    bill.boxes = caldrimont::exampleBill();
    bill.monthName = QStringLiteral("March");
    bill.month = 3;
    bill.year = 2004;
    bill.payment = payment;
    bill.meter = meter;
    return bill;
}

}  // namespace suite::test
