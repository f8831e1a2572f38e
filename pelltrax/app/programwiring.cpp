#include "pelltrax/app/programwiring.h"

#include "pelltrax/balance/powerbalancewindow.h"
#include "pelltrax/connections/connectionswindow.h"
#include "pelltrax/factors/factorswindow.h"
#include "pelltrax/faultcurrent/symmetricalcurwindow.h"
#include "pelltrax/impedance/percentzwindow.h"
#include "pelltrax/mainwindow/mainwindow.h"
#include "pelltrax/stardelta/stardeltawindow.h"
#include "pelltrax/standards/stdsizeimpwindow.h"
#include "pelltrax/state/program.h"
#include "pelltrax/temperature/windingtemperwindow.h"
#include "shared/dialogs/prginfo.h"
#include "shared/dialogs/readme.h"
#include "shared/ui/prompt.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>

namespace pelltrax {

namespace {

using Entry = suite::WindowRegistry::Entry;

const QString Hub = QStringLiteral("Main");

suite::dialogs::ReadmeVariant readmeVariant()
{
    suite::dialogs::ReadmeVariant v = suite::dialogs::pelltraxReadme();
    v.onHome = [] { windows().show(Hub); };
    v.onAbout = [] { windows().show(QStringLiteral("prginfo")); };
    return v;
}

// Shown modeless, in front.
void showInFront(QWidget *w)
{
    if (!w)
        return;
    w->show();
    w->raise();
    w->activateWindow();
}

}  // namespace

void wireProgram(MainT *main)
{
    suite::WindowRegistry &r = windows();
    QPointer<MainT> m(main);
    r.add(Hub, {[m]() -> QWidget * { return m.data(); }, [m]() -> QWidget * { return m.data(); }, {},
                [m] { showInFront(m); }, {}, {}});
    r.add(QStringLiteral("prginfo"),
          {[]() -> QWidget * { return suite::dialogs::prgInfoLoad(suite::dialogs::pelltraxInfo()); },
           []() -> QWidget * { return suite::dialogs::prgInfoWindow(); }, {},
           [] { suite::dialogs::showPrgInfo(suite::dialogs::pelltraxInfo()); }, {}, {}});
    r.add(QStringLiteral("Readme"), {[]() -> QWidget * { return suite::dialogs::loadReadme(readmeVariant()); },
                                     []() -> QWidget * { return suite::dialogs::readmeWindow(); },
                                     [] { suite::dialogs::loadReadme(readmeVariant())->Form_Load(); },
                                     [] { showInFront(suite::dialogs::loadReadme(readmeVariant())); }, {}, {}});
    r.add(QStringLiteral("PercentZ"), suite::WindowRegistry::slotEntry(percentZSlot()));
    r.add(QStringLiteral("StdSizeImp"), suite::WindowRegistry::slotEntry(stdSizeImpSlot()));
    r.add(QStringLiteral("SymmetricalCur"), suite::WindowRegistry::slotEntry(symmetricalCurSlot()));
    r.add(QStringLiteral("WindingTemper"), suite::WindowRegistry::slotEntry(windingTemperSlot()));
    r.add(QStringLiteral("StarDelta"), suite::WindowRegistry::slotEntry(starDeltaSlot()));
    // The vector groups open on Dd0 every time the hub shows them.
    Entry connections = suite::WindowRegistry::slotEntry(connectionsSlot());
    connections.show = [] { connectionsSlot().show()->openOnFirstGroup(); };
    r.add(QStringLiteral("Connections"), connections);
    r.add(QStringLiteral("PowerBalance"), suite::WindowRegistry::slotEntry(powerBalanceSlot()));
    r.add(QStringLiteral("Factors"), suite::WindowRegistry::slotEntry(factorsSlot()));

    // A work window of a part not in this build: the hub, which hid itself
    // for it, comes back once the option's handler is done, and says so.
    r.setUnknownHandler([](const QString &verb, const QString &name) {
        if (verb != QLatin1String("show"))
            return;
        QTimer::singleShot(0, qApp, [name] {
            windows().show(Hub);
            suite::prompt::message(
                mainWindow(),
                QStringLiteral("This part of the program (%1) is not available in this installation.").arg(name),
                suite::prompt::Icon::Information);
        });
    });
}

}  // namespace pelltrax
