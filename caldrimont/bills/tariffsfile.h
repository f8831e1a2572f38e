#pragma once

// The tariff of a supply agency as a plain-text rate file: 15 lines, one
// item a line (13 rates, the date of the last update, the supply voltage),
// each line ended by CR LF. The files carry the ".dll" names under which the
// installations have always kept them; their content is text.

#include "caldrimont/state/billstate.h"

#include <QByteArray>
#include <QString>
#include <array>

namespace caldrimont {

// The six agencies, each in a fixed slot 0 to 5.
inline constexpr int AgencyCount = 6;
// Items of a rate file: rates 0 to 12, the date, the supply voltage.
inline constexpr int RateCount = 13;
inline constexpr int RateFileItems = 15;
inline constexpr int RateFileDateItem = 13;
inline constexpr int RateFileVoltageItem = 14;

// The labels of rates 0 to 12, the same on every agency's tab and in the
// bill's calculation sheet.
inline constexpr const char *RateLabels[RateCount] = {
    "Rebate/ kWh on Energy Charge for Timely Payment (paise)",
    "Penalty/ kWh on Energy Charge for Late Payment (paise)",
    "Rate of Surcharge for Late Payment/month or part (%)",
    "Penalty on shortfall of cons. below 20% LF (Paise/kWh)",
    "Rebate on excess cons./kWh  above 80% LF in paise",
    "Rate of Penalty for Exceeding CD on Net Energy Bill (%)",
    "Energy Charge per kWh of Consumption in Rupees",
    "Interim Energy Charge per kWh of Consumption (Paise)",
    "Government's Duty Rate on Industrial Consumption (%)",
    "Government's Duty Rate on Domestic Consumption (%)",
    "Government's Duty Rate on Commercial Consumption (%)",
    "Meter Rent per Month in Rupees",
    "Compensation below 90% availability time on net enr. bill (%)",
};

// The label beside each tab's supply-voltage box.
inline constexpr const char *VoltageBoxLabel = "Voltage in V";

struct AgencySlot {
    const char *designCaption;  // the tab's caption until a stored short name replaces it
    const char *rateFile;       // file name in SystemPath()
    const char *settingsKey;    // where the slot's short name is stored ("ComA".."ComF")
};
// The fixed slot table. File names come only from here.
const std::array<AgencySlot, AgencyCount> &agencySlots();
// The rate file name of a slot ("Dps.dll"); empty for a slot outside 0 to 5.
QString rateFileName(int slot);

// TariffRateArray (what a rate file is read into) and BillRateValues (the
// tariff in the units of the bill calculation) are in billstate.h.

// The texts of a slot's 15 boxes in file order: 13 rates, the date, the voltage.
using RateBoxTexts = std::array<QString, RateFileItems>;

// The default file written when an agency's file is missing: every item as
// plain text except the date, which is written as a quoted string.
QByteArray initialRateFileBytes();
// The file as the tariff window's Update writes it: each box text as one
// line, unchanged.
QByteArray rateFileBytes(const RateBoxTexts &boxes);

// Whether a box text goes into a rate file as a number that reads back as
// the same number and as one item: a finite number, on one line, that no
// blank or comma inside splits.
bool isStorableRate(const QString &text);
// The first of a slot's number boxes (the 13 rates and the voltage) whose
// text isStorableRate refuses, in file order; -1 when there is none.
int firstUnstorableRate(const RateBoxTexts &boxes);
// What Update says of that box before it writes anything.
QString unstorableRateMessage(int item);

// How a reading of a rate file ended.
struct RateFileOutcome {
    int errorNumber = 0;  // 0 complete; 62 a short or empty file; others as raised
    QString description;
    bool complete() const { return errorNumber == 0; }
};

// Reads the items of a rate file (bytes already read) into `rates` and
// `boxes`, item by item: 13 numbers, one text, one number. A number beyond
// the range of a double (error 6) is skipped: its slot keeps its previous
// value and its box shows that value, and reading goes on. Any other error
// ends the reading; what was read before it stays, the rest keeps its
// previous values. The date box and the voltage box are written together
// after the voltage was read.
RateFileOutcome readRateItems(const QByteArray &bytes, TariffRateArray &rates, RateBoxTexts &boxes);

// Rates in paise and percent become rupees and fractions: slots 0 to 5 and 7
// are divided by 100, the others are taken as they are.
BillRateValues billRatesFrom(const TariffRateArray &tariff);

// One tariff box of the bill window and its text.
struct BillTariffBox {
    int box;       // index in the bill window's Text1
    QString text;  // the value through the box's display mask
};
// The seven tariff boxes of the bill window, in the order they are written:
// 5 voltage, 19 and 20 duties, 21 energy charge, 22 interim charge, 23 meter
// rent, 43 availability compensation.
std::array<BillTariffBox, 7> billTariffBoxes(const BillRateValues &rates);

}  // namespace caldrimont
