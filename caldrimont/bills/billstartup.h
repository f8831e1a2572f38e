#pragma once

// What the bill window ElectricBill holds once its load has run: the ideal
// power factor and its month, year and payment lists. The main window loads
// the bill window hidden at start-up; until the window has widgets of its
// own its lists are kept in electricBillLists(), which it takes over when it
// is built. The month tables of the bill side are here too.

#include <QString>
#include <QStringList>
#include <functional>

namespace caldrimont {

// MonthAbbrevs of the bill side: "Jan" to "Dec" after FillMonthAbbreviations
// (the report and chart windows fill it when they load). MonthNames and
// FillMonthNames are in billdb.h.
extern QStringList MonthAbbrevs;
void FillMonthAbbreviations();

// The ideal (maximum) power factor of the bill window; 0.96 from its load.
extern double IdealPF;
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
// it is not, LoadTariffValues, the month, year and payment lists. Runs once;
// a later call finds the window loaded and does nothing.
void ElectricBill_Load();
bool electricBillLoaded();
// Set by the bill window when it exists: the lists changed.
extern std::function<void()> electricBillListsChanged;

// Everything above back to its process-start value (tests).
void resetBillStartup();

}  // namespace caldrimont
