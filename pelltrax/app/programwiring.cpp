#include "pelltrax/app/programwiring.h"

#include "pelltrax/impedance/percentzwindow.h"
#include "pelltrax/mainwindow/mainwindow.h"
#include "pelltrax/state/program.h"
#include "shared/dialogs/prginfo.h"
#include "shared/dialogs/readme.h"

namespace pelltrax {

namespace {

const QString Hub = QStringLiteral("Main");

suite::dialogs::ReadmeVariant readmeVariant()
{
    suite::dialogs::ReadmeVariant v = suite::dialogs::pelltraxReadme();
    v.onHome = [] { windows().show(Hub); };
    v.onAbout = [] { windows().show(QStringLiteral("prginfo")); };
    return v;
}

}  // namespace

void wireProgram(MainT *main)
{
    suite::WindowRegistry &r = windows();
    r.add(Hub, suite::WindowRegistry::hubEntry(main));
    r.add(QStringLiteral("prginfo"), suite::dialogs::prgInfoEntry(suite::dialogs::pelltraxInfo()));
    r.add(QStringLiteral("Readme"), {[]() -> QWidget * { return suite::dialogs::loadReadme(readmeVariant()); },
                                     []() -> QWidget * { return suite::dialogs::readmeWindow(); },
                                     [] { suite::dialogs::loadReadme(readmeVariant())->Form_Load(); },
                                     [] { suite::showInFront(suite::dialogs::loadReadme(readmeVariant())); }, {}, {}});
    r.add(QStringLiteral("PercentZ"), suite::WindowRegistry::slotEntry(percentZSlot()));

    suite::reportUnavailableWindows(r, Hub);
}

}  // namespace pelltrax
