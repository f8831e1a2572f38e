// Caldrimont: overhead lines, energy audit and the electricity-bill database.
// The program starts with its main window, which runs the start-up sequence
// and is the hub of every other window; this file ties the windows of the
// program's parts to one another.

#include "caldrimont/analyses/areaindexwindow.h"
#include "caldrimont/analyses/graph.h"
#include "caldrimont/analyses/inputs.h"
#include "caldrimont/analyses/mwkmwindow.h"
#include "caldrimont/analyses/regdropwindow.h"
#include "caldrimont/billanalysis/billstartup.h"
#include "caldrimont/bills/billdb.h"
#include "caldrimont/bills/billstartup.h"
#include "caldrimont/bills/tariffs.h"
#include "caldrimont/conductors/acsrlist.h"
#include "caldrimont/conductors/addcond.h"
#include "caldrimont/conductors/gendata.h"
#include "caldrimont/conductors/modulekavro.h"
#include "caldrimont/conductors/programexit.h"
#include "caldrimont/hub.h"
#include "caldrimont/mainwindow/mainwindow.h"
#include "caldrimont/mechanics/linecostwindow.h"
#include "caldrimont/mechanics/sagwindow.h"
#include "caldrimont/results/reportwindow.h"
#include "caldrimont/results/resultrdc.h"
#include "shared/dialogs/prginfo.h"
#include "shared/dialogs/readme.h"
#include "shared/ui/application.h"
#include "shared/ui/prompt.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>

namespace {

using namespace caldrimont;

// Windows that unload themselves when they are left (their close box or
// Home deletes them), held here while they live.
QPointer<graph> g_graph;
QPointer<OHLCosting> g_costing;

suite::dialogs::ReadmeVariant readmeVariant()
{
    suite::dialogs::ReadmeVariant v = suite::dialogs::caldrimontReadme();
    v.onExit = [] { EndProgram(); };
    v.onHome = [] { hub::call(hub::showMain); };
    v.onAbout = [] { hub::call(hub::showAbout); };
    return v;
}

template <typename W>
W *raised(W *w)
{
    w->show();
    w->raise();
    w->activateWindow();
    return w;
}

// A window whose part of the program is not in this build: say so and bring
// the hub back, so that the user is never left without a window.
void notAvailable(const QString &name)
{
    QTimer::singleShot(0, qApp, [name] {
        hub::call(hub::showMain);
        suite::prompt::message(mainWindow(),
                               QStringLiteral("This part of the program (%1) is not available in this installation.")
                                   .arg(name),
                               suite::prompt::Icon::Information);
    });
}

void loadWindow(const QString &name)
{
    if (name == QLatin1String("OHLCosting")) {
        if (!g_costing)
            g_costing = new OHLCosting;  // its load works out the default choice
    } else if (name == QLatin1String("ElectricBill")) {
        hub::call(billSide().loadElectricBill);
    } else if (name == QLatin1String("ElBillRpt")) {
        hub::call(billSide().loadElBillRpt);
    }
}

void formLoadWindow(const QString &name)
{
    if (name == QLatin1String("RegDropOHLm")) {
        // A first load runs Form_Load once by itself; the explicit call
        // re-initialises the window every time.
        regDropOHLmSlot().load()->Form_Load();
    } else if (name == QLatin1String("Readme")) {
        suite::dialogs::loadReadme(readmeVariant())->Form_Load();
    }
}

void showWindow(const QString &name)
{
    if (name == QLatin1String("Main")) {
        hub::call(hub::showMain);
    } else if (name == QLatin1String("GenData")) {
        genDataSlot().show();
    } else if (name == QLatin1String("AddCond")) {
        addCondSlot().show();
    } else if (name == QLatin1String("inputs")) {
        showInputsWindow();
    } else if (name == QLatin1String("AreaConstantC")) {
        showAreaConstantWindow();
    } else if (name == QLatin1String("RegDropOHLm")) {
        regDropOHLmSlot().show();
    } else if (name == QLatin1String("MWkmOHL")) {
        mwkmOHLSlot().show();
    } else if (name == QLatin1String("Sag")) {
        showSag();
    } else if (name == QLatin1String("OHLCosting")) {
        loadWindow(name);
        raised(g_costing.data());
    } else if (name == QLatin1String("graph")) {
        if (!g_graph)
            g_graph = new graph;
        raised(g_graph.data());
    } else if (name == QLatin1String("CreateReport")) {
        openAuditReport();
    } else if (name == QLatin1String("ResultRDC")) {
        hub::call(hub::showResultsSheet);
    } else if (name == QLatin1String("acsrList")) {
        showConductorList();
    } else if (name == QLatin1String("Readme")) {
        raised(suite::dialogs::loadReadme(readmeVariant()));
    } else if (name == QLatin1String("ElectricBill") && billSide().showElectricBill) {
        billSide().showElectricBill();
    } else if (name == QLatin1String("ElBillRpt") && billSide().showElBillRpt) {
        billSide().showElBillRpt();
    } else {
        notAvailable(name);
    }
}

void hideWindow(const QString &name)
{
    if (name == QLatin1String("Main")) {
        if (Main *m = mainWindow())
            m->hide();
    } else if (name == QLatin1String("GenData")) {
        genDataSlot().hide();
    } else if (name == QLatin1String("AddCond")) {
        addCondSlot().hide();
    } else if (name == QLatin1String("RegDropOHLm")) {
        regDropOHLmSlot().hide();
    } else if (name == QLatin1String("MWkmOHL")) {
        mwkmOHLSlot().hide();
    } else if (name == QLatin1String("Sag")) {
        sagSlot().hide();
    } else if (name == QLatin1String("OHLCosting") && g_costing) {
        g_costing->hide();
    } else if (name == QLatin1String("graph") && g_graph) {
        g_graph->hide();
    }
}

void unloadWindow(const QString &name)
{
    if (name == QLatin1String("inputs")) {
        unloadInputsWindow();
    } else if (name == QLatin1String("AreaConstantC")) {
        unloadAreaConstantWindow();
    } else if (name == QLatin1String("GenData")) {
        genDataSlot().unload();
    } else if (name == QLatin1String("AddCond")) {
        addCondSlot().unload();
    } else if (name == QLatin1String("RegDropOHLm")) {
        regDropOHLmSlot().unload();
    } else if (name == QLatin1String("MWkmOHL")) {
        mwkmOHLSlot().unload();
    } else if (name == QLatin1String("Sag")) {
        sagSlot().unload();
    } else if (name == QLatin1String("OHLCosting") && g_costing) {
        g_costing->hide();
        g_costing->deleteLater();
    } else if (name == QLatin1String("graph") && g_graph) {
        g_graph->hide();
        g_graph->deleteLater();
    }
}

void wireHub(Main *main)
{
    installMainHub(main);
    hub::showAbout = [] { suite::dialogs::showPrgInfo(suite::dialogs::caldrimontInfo()); };
    hub::showWindow = showWindow;
    hub::hideWindow = hideWindow;
    hub::unloadWindow = unloadWindow;
    installResultsSheet();
    markConductorDataLoaded = [] {
        if (Main *m = mainWindow())
            m->markConductorDataLoaded();
    };

    MainLinks &links = mainLinks();
    links.loadWindow = loadWindow;
    links.formLoadWindow = formLoadWindow;
    links.showWindow = showWindow;
    links.showAbout = [] { hub::call(hub::showAbout); };
    links.showConductorList = [] { showConductorList(); };

    // The bill side's start-up: the tariff window reads the settings and the
    // selected agency's tariff, the bill, report and chart windows load
    // hidden, and the tariff goes to all three. Their windows are not in this
    // build yet, so options 2 and 13 still say so; their loads keep what the
    // windows will show.
    BillSide &bills = billSide();
    bills.loadRatesInfo = [] { RatesInfo_Load(); };
    bills.loadElectricBill = [] { ElectricBill_Load(); };
    bills.loadElBillRpt = [] { ElBillRpt_Load(); };
    bills.loadElBillCht = [] { ElBillCht_Load(); };
    bills.loadTariffValues = [] { LoadTariffValues(); };
}

}  // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    suite::initProgram(QStringLiteral("Caldrimont"), QStringLiteral("Caldrimont"));
    // A request of the system to end the program ends it the way its own
    // exit does: the session is logged and the bill database closed. Should
    // that fail, the program still ends, since the system asked it to.
    suite::installTerminationHandler([] {
        caldrimont::EndProgram();
        if (!caldrimont::programEnding())
            QCoreApplication::exit(0);
    });

    auto *main = new caldrimont::Main;
    wireHub(main);
    main->startUp();
    const int code = app.exec();
    delete main;
    return code;
}
