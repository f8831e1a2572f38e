/*
 * Gives Pelltrax's tests a case that resets the module state and that writes and reads the usage
 * log in the case's own folder.
 */
#include "tests/pelltrax/pelltraxcase.h"

#include "pelltrax/state/moduletrans.h"
#include "pelltrax/registry/program.h"
#include "shared/core/textfile.h"
#include "shared/core/usagelog.h"
#include "tests/support/pointer.h"

#include <QWidget>

namespace suite::test {

PelltraxCase::PelltraxCase(bool recordWindows)
    : ProgramCase(Setup{{Clock, [] { pelltrax::resetModuleState(); }, [] { pelltrax::resetModuleState(); }}, true})
{
    // The parameter hides the base class function of the same name, hence the qualified call.
    if (recordWindows)
        ProgramCase::recordWindows(pelltrax::windows());
}

void PelltraxCase::writeLog(const QList<int> &sessions, const QByteArray &extraLine)
{
    TextFileWriter file;
    // Sessions start a day apart, the first on 4 April 2026 at 10:30.
    QDateTime start = Clock.addDays(-30);
    for (int n : sessions) {
        file.line(usagelog::recordLine(n, start, start.addSecs(1800)));
        start = start.addDays(1);
    }
    QByteArray bytes = file.bytes();
    if (!extraLine.isEmpty())
        bytes += extraLine + "\r\n";
    folder().write(QString::fromLatin1(usagelog::PelltraxLog), bytes);
}

void PelltraxCase::pointerOver(QWidget *w)
{
    // Unqualified, the name would find this member and call itself without end.
    suite::test::pointerOver(w);
}

QByteArray PelltraxCase::log() const
{
    return folder().read(QString::fromLatin1(usagelog::PelltraxLog));
}

}  // namespace suite::test
