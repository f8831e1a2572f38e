#include "caldrimont/app/programwiring.h"

#include "caldrimont/analyses/windows/areaindexwindow.h"
#include "caldrimont/analyses/windows/curvewindow.h"
#include "caldrimont/analyses/windows/inputswindow.h"
#include "caldrimont/analyses/windows/mwkmwindow.h"
#include "caldrimont/analyses/windows/regdropwindow.h"
#include "caldrimont/billanalysis/billanalysisstartup.h"
#include "caldrimont/billanalysis/windows/billchartwindow.h"
#include "caldrimont/billanalysis/windows/billreportwindow.h"
#include "caldrimont/bills/windows/billsideloads.h"
#include "caldrimont/bills/windows/electricbillwindow.h"
#include "caldrimont/bills/windows/ratesinfowindow.h"
#include "caldrimont/conductors/windows/acsrlistwindow.h"
#include "caldrimont/conductors/windows/addcondwindow.h"
#include "caldrimont/conductors/windows/gendatawindow.h"
#include "caldrimont/mainwindow/mainwindow.h"
#include "caldrimont/mechanics/windows/linecostwindow.h"
#include "caldrimont/mechanics/windows/sagwindow.h"
#include "caldrimont/results/windows/reportwindow.h"
#include "caldrimont/results/windows/resultrdcwindow.h"
#include "caldrimont/registry/program.h"
#include "caldrimont/state/programevents.h"
#include "shared/dialogs/prginfo.h"
#include "shared/dialogs/readme.h"
#include "shared/ui/prompt.h"

#include <QApplication>
#include <QTabWidget>
#include <QPointer>

namespace caldrimont {

namespace {

using Entry = suite::WindowRegistry::Entry;

suite::dialogs::ReadmeVariant readmeVariant()
{
    suite::dialogs::ReadmeVariant v = suite::dialogs::caldrimontReadme();
    v.onExit = [] { EndProgram(); };
    v.onHome = [] { windows().show(windowname::Main); };
    v.onAbout = [] { windows().show(windowname::prginfo); };
    return v;
}

}  // namespace

void wireProgram(Main *main)
{
    suite::WindowRegistry &r = windows();
    r.add(windowname::Main, suite::WindowRegistry::hubEntry(main));
    r.add(windowname::prginfo, suite::dialogs::prgInfoEntry(suite::dialogs::caldrimontInfo()));
    r.add(windowname::GenData, genDataEntry());
    r.add(windowname::AddCond, addCondEntry());
    r.add(windowname::inputs, inputsEntry());
    r.add(windowname::AreaConstantC, suite::WindowRegistry::slotEntry(areaConstantSlot()));

    Entry regDrop = suite::WindowRegistry::slotEntry(regDropOHLmSlot());
    // A first load runs Form_Load once by itself; the explicit call
    // re-initialises the window every time.
    regDrop.formLoad = [] { regDropOHLmSlot().load()->Form_Load(); };
    r.add(windowname::RegDropOHLm, regDrop);
    r.add(windowname::MWkmOHL, suite::WindowRegistry::slotEntry(mwkmOHLSlot()));

    Entry sag = suite::WindowRegistry::slotEntry(sagSlot());
    sag.show = [] { showSag(); };
    r.add(windowname::Sag, sag);

    // Windows that unload themselves when they are left.
    static suite::WindowSlot<OHLCosting> costing;  // its load works out the default choice
    r.add(windowname::OHLCosting, suite::WindowRegistry::slotEntry(costing));
    static suite::WindowSlot<graph> curves;
    r.add(windowname::graph, suite::WindowRegistry::slotEntry(curves));

    r.add(windowname::CreateReport, auditReportEntry());
    r.add(windowname::ResultRDC, resultRDCEntry());
    r.add(windowname::acsrList, acsrListEntry());
    r.add(windowname::Readme, suite::dialogs::readmeEntry(readmeVariant));

    // The bill side: start-up prepares what each window's load reads (rate
    // values, lists, settings); the window itself is built when first shown.
    const struct {
        QString name;
        Entry (*entry)();
        void (*prepare)();
    } billSide[] = {
        {windowname::ElectricBill, electricBillEntry, ElectricBill_Load},
        {windowname::ElBillRpt, elBillRptEntry, ElBillRpt_Load},
        {windowname::ElBillCht, elBillChtEntry, ElBillCht_Load},
    };
    for (const auto &w : billSide) {
        Entry e = w.entry();
        e.prepare = w.prepare;
        r.add(w.name, std::move(e));
    }
    // The tariff window's own load disables every agency's tab while it
    // reads the rates, which moves its tab bar on to INFO; built on a load
    // that has already run, it goes through the same step and opens there.
    Entry rates = ratesInfoEntry();
    rates.prepare = RatesInfo_Load;
    rates.load = [] {
        const bool built = ratesInfoSlot().get();
        RatesInfo *w = ratesInfoSlot().load();
        if (!built && w) {
            for (int s = 0; s < AgencyCount; ++s)
                w->SSTab1->setTabEnabled(s, false);
            for (int s = 0; s < AgencyCount; ++s)
                w->SSTab1->setTabEnabled(s, ratesInfo().tabEnabled[size_t(s)]);
        }
        return w;
    };
    r.add(windowname::RatesInfo, std::move(rates));

    suite::reportUnavailableWindows(r, windowname::Main);
}

}  // namespace caldrimont
