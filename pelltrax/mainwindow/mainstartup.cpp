// MainT: the start-up sequence and the probes of the sibling programs.

#include "pelltrax/mainwindow/mainwindow.h"

#include "pelltrax/state/moduletrans.h"
#include "pelltrax/registry/program.h"
#include "shared/core/dates.h"
#include "shared/core/programfolder.h"
#include "shared/core/usagelog.h"
#include "shared/ui/application.h"

#include <QAction>
#include <QLabel>
#include <QToolButton>
#include <QPushButton>

namespace pelltrax {

void MainT::readSessionCount()
{
    // A missing or damaged log numbers the session after the last record
    // read, without a message.
    ThisSession.SessionCount = nextSession(
        lastLoggedSession(suite::folders::inProgramFolder(QString::fromLatin1(suite::usagelog::PelltraxLog))));
    ThisSession.SessionStart = suite::clock::now();
    Label3->setText(QString::number(ThisSession.SessionCount));
}

void MainT::startUp()
{
    if (!beginStartUp())
        return;

    show();
    Label20->show();
    progress(QStringLiteral("Checking popularity of the Software..."));
    readSessionCount();
    progress(QStringLiteral("Loading program informations..."));
    // Prepared rather than built: the dialog is built when first shown, its
    // animation where it would have been had it run from here on.
    windows().prepare(windowname::prginfo);
    probeSiblings();
    progress(QStringLiteral("Reading common data for use..."));
    LoadStandardData();
    Label20->hide();
    Label20->setText(disclaimerTitle());
}

}  // namespace pelltrax
