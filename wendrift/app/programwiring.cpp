#include "wendrift/app/programwiring.h"

#include "shared/dialogs/prginfo.h"
#include "shared/ui/prompt.h"
#include "wendrift/mainwindow/maincablewindow.h"
#include "wendrift/sizing/inputsectionwindow.h"
#include "wendrift/state/cablelistwindow.h"
#include "wendrift/state/program.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>

namespace wendrift {

namespace {

const QString Hub = QStringLiteral("Main");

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

void wireProgram(MainCable *main)
{
    suite::WindowRegistry &r = windows();
    QPointer<MainCable> m(main);
    r.add(Hub, {[m]() -> QWidget * { return m.data(); }, [m]() -> QWidget * { return m.data(); }, {},
                [m] { showInFront(m); }, {}, {}});
    r.add(QStringLiteral("prginfo"),
          {[]() -> QWidget * { return suite::dialogs::prgInfoLoad(suite::dialogs::wendriftInfo()); },
           []() -> QWidget * { return suite::dialogs::prgInfoWindow(); }, {},
           [] { suite::dialogs::showPrgInfo(suite::dialogs::wendriftInfo()); }, {}, {}});
    r.add(QStringLiteral("CablesList"), suite::WindowRegistry::slotEntry(cablesListSlot()));
    r.add(QStringLiteral("InputSection"), suite::WindowRegistry::slotEntry(inputSectionSlot()));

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

}  // namespace wendrift
