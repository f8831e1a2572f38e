#pragma once

// What the bill window ElectricBill holds once its load has run: the ideal
// power factor and its month, year and payment lists. The main window loads
// the bill window hidden at start-up; until the window has widgets of its
// own its lists are kept in electricBillLists(), which it takes over when it
// is built. MonthAbbrevs and IdealPF are program state (billstate.h).

#include "caldrimont/bills/tariffs.h"
#include "caldrimont/state/billstate.h"

#include <QString>
#include <QStringList>

namespace caldrimont {

// MonthAbbrevs: "Jan" to "Dec". FillMonthNames is in billdb.h.
void FillMonthAbbreviations();

// IdealPF as the bill window's load sets it.
inline constexpr double DefaultIdealPF = 0.96;

// A drop-down list: its entries and the selected one (-1 none).
struct ChoiceList {
    QStringList items;
    int current = -1;
    QString currentText() const { return current >= 0 && current < items.size() ? items.at(current) : QString(); }
};

// The bill years 1980 to 2079, as text; 2004 (entry 24) is selected at load.
inline constexpr int FirstBillYear = 1980;
inline constexpr int BillYearCount = 100;
inline constexpr int DefaultBillYearIndex = 24;
QStringList billYears();

// The bill window's lists: Combo1 month, Combo2 year, Combo3 payment.
struct ElectricBillLists {
    ChoiceList month;
    ChoiceList year;
    ChoiceList payment;
};
ElectricBillLists &electricBillLists();

// Read_months: the 12 MonthNames appended to the list, "January" selected.
void readBillMonths(ChoiceList &list);
// Read_Years: 1980 to 2079 appended, "2004" selected.
void readBillYears(ChoiceList &list);
// Pay_Date: the list emptied, "Before due Date" and "After due Date", the first selected.
void payDateList(ChoiceList &list);

// The bill window's load as far as it is data, each step attempted even when
// an earlier one fails: IdealPF 0.96, the tariff window loaded (hidden) when
// it is not, LoadTariffValues, the month, year and payment lists, then
// programEvents().electricBillListsChanged. Runs once; a later call finds the
// window loaded and does nothing. What the tariff window's load left to be
// told comes back; ElectricBill_Load of billsideloads.h tells it.
TariffReport loadElectricBill();
bool electricBillLoaded();

// Everything above back to its process-start value (tests).
void resetBillStartup();

}  // namespace caldrimont
