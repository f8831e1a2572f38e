#include "pelltrax/app/programwiring.h"

#include "pelltrax/impedance/percentzwindow.h"
#include "pelltrax/mainwindow/mainwindow.h"
#include "pelltrax/state/program.h"
#include "shared/dialogs/prginfo.h"
#include "shared/dialogs/readme.h"
#include "shared/ui/prompt.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>

namespace pelltrax {

namespace {

using Entry = suite::WindowRegistry::Entry;

suite::dialogs::ReadmeVariant readmeVariant()
{
    suite::dialogs::ReadmeVariant v = suite::dialogs::pelltraxReadme();
    v.onHome = [] { windows().show(QStringLiteral("Main")); };
    v.onAbout = [] { windows().show(QStringLiteral("prginfo")); };
    return v;
}

void bringUp(QWidget *w)
{
    w->show();
    w->raise();
    w->activateWindow();
}

// A window whose part of the program is not in this build: say so and bring
// the hub back, so that the user is never left without a window.
void notAvailable(const QString &name)
{
    QTimer::singleShot(0, qApp, [name] {
        windows().show(QStringLiteral("Main"));
        suite::prompt::message(mainWindow(),
                               QStringLiteral("This part of the program (%1) is not available in this installation.")
                                   .arg(name),
                               suite::prompt::Icon::Information);
    });
}

}  // namespace

void wireProgram(MainT *main)
{
    suite::WindowRegistry &r = windows();
    QPointer<MainT> m(main);
    r.add(QStringLiteral("Main"), {[m]() -> QWidget * { return m.data(); }, [m]() -> QWidget * { return m.data(); },
                                   {},
                                   [m] {
                                       if (m)
                                           bringUp(m);
                                   },
                                   {}, {}});
    r.add(QStringLiteral("prginfo"),
          {[]() -> QWidget * { return suite::dialogs::prgInfoLoad(suite::dialogs::pelltraxInfo()); },
           []() -> QWidget * { return suite::dialogs::prgInfoWindow(); }, {},
           [] { suite::dialogs::showPrgInfo(suite::dialogs::pelltraxInfo()); }, {}, {}});
    r.add(QStringLiteral("Readme"), {[]() -> QWidget * { return suite::dialogs::loadReadme(readmeVariant()); },
                                     []() -> QWidget * { return suite::dialogs::readmeWindow(); },
                                     [] { suite::dialogs::loadReadme(readmeVariant())->Form_Load(); },
                                     [] { bringUp(suite::dialogs::loadReadme(readmeVariant())); }, {}, {}});
    r.add(QStringLiteral("PercentZ"), suite::WindowRegistry::slotEntry(percentZSlot()));

    r.setUnknownHandler([](const QString &verb, const QString &name) {
        if (verb == QLatin1String("show"))
            notAvailable(name);
    });
}

}  // namespace pelltrax
