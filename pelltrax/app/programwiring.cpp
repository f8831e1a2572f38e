/*
 * Fills the window registry, so that a window can be asked for by its name alone. wireProgram adds
 * the hub from the object it is given, two shared dialogs with entries of their own, and the
 * working windows through their slots. The program-information dialog takes the most care: prepare
 * either loads it at once or starts a timer, and the first load uses that timer to bring the
 * animation up to date.
 */
#include "pelltrax/app/programwiring.h"

#include "pelltrax/balance/powerbalancewindow.h"
#include "pelltrax/connections/windows/connectionswindow.h"
#include "pelltrax/factors/factorswindow.h"
#include "pelltrax/faultcurrent/windows/symmetricalcurwindow.h"
#include "pelltrax/impedance/windows/percentzwindow.h"
#include "pelltrax/mainwindow/mainwindow.h"
#include "pelltrax/stardelta/windows/stardeltawindow.h"
#include "pelltrax/standards/windows/stdsizeimpwindow.h"
#include "pelltrax/registry/program.h"
#include "pelltrax/temperature/windows/windingtemperwindow.h"
#include "shared/dialogs/prginfo.h"
#include "shared/dialogs/readme.h"

#include <QElapsedTimer>

namespace pelltrax {

namespace {

const QString Hub = windowname::Main;

// Handed to readmeEntry as a function, not as a finished value. Both callbacks look up their
// window by name when they run, so the order in which wireProgram adds the entries does not matter
// to them.
suite::dialogs::ReadmeVariant readmeVariant()
{
    suite::dialogs::ReadmeVariant v = suite::dialogs::pelltraxReadme();
    v.onHome = [] { windows().show(Hub); };
    v.onAbout = [] { windows().show(windowname::prginfo); };
    return v;
}

// The program-information dialog, which start-up loads hidden with its
// animation running. Unless its introduction video is there to be played
// (and heard) from then on, it is built when first used and its animation
// caught up with the time since start-up.
suite::WindowRegistry::Entry prgInfoEntry()
{
    // Static, because the lambdas below outlive this call and share the one timer.
    static QElapsedTimer sinceStartUp;
    auto load = []() -> suite::dialogs::PrgInfo * {
        // Must be read before prgInfoLoad, after which a new dialog could not be told from one
        // already there.
        const bool built = suite::dialogs::prgInfoWindow();
        suite::dialogs::PrgInfo *w = suite::dialogs::prgInfoLoad(suite::dialogs::pelltraxInfo());
        if (!built && sinceStartUp.isValid())
            w->catchUpAnimation(sinceStartUp.elapsed());
        // From here on isValid is false, so a dialog built again later is not moved on by the time
        // since start-up.
        sinceStartUp.invalidate();
        return w;
    };
    suite::WindowRegistry::Entry e = suite::dialogs::prgInfoEntry(suite::dialogs::pelltraxInfo());
    e.load = load;
    // load runs first, so that a dialog built here catches up before it is shown: opened 8000 ms
    // after prepare, it is moved on by about 8000 ms.
    e.show = [load] {
        load();
        suite::dialogs::showPrgInfo(suite::dialogs::pelltraxInfo());
    };
    e.prepare = [load] {
        if (suite::dialogs::introVideoPlays())
            load();
        else
            sinceStartUp.start();
    };
    return e;
}

}  // namespace

void wireProgram(MainT *main)
{
    suite::WindowRegistry &r = windows();
    r.add(Hub, suite::WindowRegistry::hubEntry(main));
    r.add(windowname::prginfo, prgInfoEntry());
    r.add(windowname::Readme, suite::dialogs::readmeEntry(readmeVariant));
    r.add(windowname::PercentZ, suite::WindowRegistry::slotEntry(percentZSlot()));
    r.add(windowname::StdSizeImp, suite::WindowRegistry::slotEntry(stdSizeImpSlot()));
    r.add(windowname::SymmetricalCur, suite::WindowRegistry::slotEntry(symmetricalCurSlot()));
    r.add(windowname::WindingTemper, suite::WindowRegistry::slotEntry(windingTemperSlot()));
    r.add(windowname::StarDelta, suite::WindowRegistry::slotEntry(starDeltaSlot()));
    // The vector groups open on Dd0 every time the hub shows them.
    suite::WindowRegistry::Entry connections = suite::WindowRegistry::slotEntry(connectionsSlot());
    // Replaces show alone; the rest of the entry stays as slotEntry made it.
    connections.show = [] { connectionsSlot().show()->openOnFirstGroup(); };
    r.add(windowname::Connections, connections);
    r.add(windowname::PowerBalance, suite::WindowRegistry::slotEntry(powerBalanceSlot()));
    r.add(windowname::Factors, suite::WindowRegistry::slotEntry(factorsSlot()));

    // Comes last, when the registry holds the entries added above.
    suite::reportUnavailableWindows(r, Hub);
}

}  // namespace pelltrax
