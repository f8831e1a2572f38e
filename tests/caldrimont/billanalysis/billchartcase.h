#pragma once

// What a test of the bill chart window starts from: the bill side's window
// case, the chart window's start-up state emptied, and, when a test asks
// for bills, an ODBC data source "Brindacore" holding them. begin() in
// init(), end() in cleanup().

#include "caldrimont/billanalysis/billanalysisstartup.h"
#include "caldrimont/billanalysis/windows/billchartwindow.h"
#include "caldrimont/bills/billdb.h"
#include "caldrimont/state/billstate.h"
#include "tests/caldrimont/bills/billsidecase.h"
#include "tests/support/odbcfixture.h"

#include <QChartView>
#include <memory>

namespace suite::test {

// The chart the window's 2-D view shows.
inline QChart *shownChart(const caldrimont::ElBillCht &window)
{
    return qobject_cast<QChartView *>(window.MSChart1)->chart();
}

struct BillChartCase {
    std::unique_ptr<CaldrimontCase> testCase;
    std::unique_ptr<caldrimont::ElBillCht> window;
    std::unique_ptr<OdbcFixture> odbc;

    void begin()
    {
        testCase = billSideWindowCase(true);
        caldrimont::resetBillAnalysisStartup();
    }
    void end()
    {
        window.reset();
        if (caldrimont::billConnectionCreated())
            caldrimont::CloseBillConnection();
        odbc.reset();
        testCase.reset();
    }
    void openBills(const QStringList &rows)
    {
        odbc = std::make_unique<OdbcFixture>();
        odbc->addDataSource("Brindacore", odbc->createDatabase("bills.db", rows));
        caldrimont::OpenBillDatabase();
    }
    // The chart window as the main window's start-up leaves it, with these
    // meters in its list.
    void start(const QStringList &meters)
    {
        caldrimont::FillMonthNames();
        caldrimont::BillState.MeterIds = meters;
        caldrimont::ElBillCht_Load();
        window = std::make_unique<caldrimont::ElBillCht>();
    }
};

}  // namespace suite::test
