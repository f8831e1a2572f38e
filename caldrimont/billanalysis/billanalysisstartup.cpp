/*
 * Fills the start-up state of the bill report and bill chart windows and signals when each is
 * ready. Both records are function-local statics reached through accessors, so the loads, the
 * colour functions and the reset share one copy. The report load has to run before the chart load,
 * because it fills the month names that both append.
 */
#include "caldrimont/billanalysis/billanalysisstartup.h"

#include "caldrimont/bills/billdb.h"
#include "caldrimont/state/programevents.h"
#include "shared/core/programfolder.h"
#include "shared/core/textfile.h"

namespace caldrimont {

namespace {
QString chartSettingsPath() { return suite::folders::inProgramFolder(QLatin1String(ChartSettingsFile)); }
}  // namespace

void readPeriodMonths(BillPeriodLists &p)
{
    const qsizetype from = p.fromMonth.items.size();
    const qsizetype to = p.toMonth.items.size();
    p.fromMonth.items += BillState.MonthNames;
    p.toMonth.items += BillState.MonthNames;
    // The selection is offset by the length before appending and is set only when there are 12
    // names. On empty lists it picks entries 0 and 11.
    if (BillState.MonthNames.size() == 12) {
        p.fromMonth.current = int(from);
        p.toMonth.current = int(to) + 11;
    }
}

void readPeriodYears(BillPeriodLists &p)
{
    for (ChoiceList *list : {&p.fromYear, &p.toYear}) {
        const qsizetype first = list->items.size();
        list->items += billYears();
        list->current = int(first) + DefaultBillYearIndex;
    }
}

BillReportStartup &elBillRpt()
{
    static BillReportStartup state;
    return state;
}

BillChartStartup &elBillCht()
{
    static BillChartStartup state;
    return state;
}

void ElBillRpt_Load()
{
    BillReportStartup &r = elBillRpt();
    if (r.loaded)
        return;
    // Set before the work, so a load requested again by a listener of the signal below returns at
    // once.
    r.loaded = true;
    FillMonthNames();
    readPeriodMonths(r.period);
    FillMonthAbbreviations();
    readPeriodYears(r.period);
    emit programEvents().billReportStartupChanged();
}

void ElBillCht_Load()
{
    BillChartStartup &c = elBillCht();
    if (c.loaded)
        return;
    c.loaded = true;
    readPeriodMonths(c.period);
    FillMonthAbbreviations();
    readPeriodYears(c.period);
    c.viewSettingEnabled = false;
    LoadChartColours();
    emit programEvents().billChartStartupChanged();
}

void LoadChartColours()
{
    BillChartStartup &c = elBillCht();
    const ChartColoursRead read = readChartColours(chartSettingsPath(), c.ChartColours);
    // A missing file still counts as applied, since only Damaged clears the flag.
    c.coloursApplied = read.result != ChartColoursRead::Damaged;
}

void SaveChartColours()
{
    suite::saveWholeFile(chartSettingsPath(), chartColoursFileBytes(elBillCht().ChartColours));
}

void resetBillAnalysisStartup()
{
    elBillRpt() = BillReportStartup();
    elBillCht() = BillChartStartup();
}

}  // namespace caldrimont
