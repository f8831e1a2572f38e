#pragma once

// What the bill report window ElBillRpt and the bill chart window ElBillCht
// hold once their loads have run at start-up: the FROM and TO month and year
// lists of each selection panel, the month abbreviations and the chart
// window's stored colours. Until the windows have widgets of their
// own the state is kept here; the windows take it over when they are built.

#include "caldrimont/billanalysis/billhelptexts.h"
#include "caldrimont/billanalysis/chartcolours.h"
#include "caldrimont/bills/billwindowstartup.h"

namespace caldrimont {

// The period of a selection panel: FROM month and year, TO month and year.
struct BillPeriodLists {
    ChoiceList fromMonth;  // Combo1
    ChoiceList fromYear;   // Combo2
    ChoiceList toMonth;    // Combo3
    ChoiceList toYear;     // Combo4
};
// Read_months: the 12 MonthNames into both month lists, "January" selected
// in FROM and "December" in TO.
void readPeriodMonths(BillPeriodLists &period);
// Read_Years: 1980 to 2079 into both year lists, "2004" selected in both.
void readPeriodYears(BillPeriodLists &period);

struct BillReportStartup {
    bool loaded = false;
    BillPeriodLists period;
};
BillReportStartup &elBillRpt();

struct BillChartStartup {
    bool loaded = false;
    BillPeriodLists period;
    bool viewSettingEnabled = true;     // the menu "&View Setting"
    ChartColourRecord ChartColours{};  // 0 until LoadChartColours
    // Whether ChartColours has been given to the chart; a damaged file is
    // not, and the chart keeps the colours of its design.
    bool coloursApplied = false;
    qint16 ViewAngle = 0;
};
BillChartStartup &elBillCht();

// The report window's load: its month lists (filling MonthNames first), the
// month abbreviations and its year lists, then
// programEvents().billReportStartupChanged. Runs once.
void ElBillRpt_Load();
// The chart window's load: the same steps (its month lists rely on
// MonthNames being filled), "&View Setting" disabled, then the chart colours
// and programEvents().billChartStartupChanged.
void ElBillCht_Load();

// Settings.stt into ChartColours: the defaults when the file is missing
// (without creating it); a damaged file keeps what was read and is not applied.
void LoadChartColours();
// ChartColours into Settings.stt.
void SaveChartColours();

// Everything above back to its process-start value (tests).
void resetBillAnalysisStartup();

}  // namespace caldrimont
