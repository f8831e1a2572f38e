/*
 * Prepares a Wendrift test by giving the base case a clock and two callbacks: one resets the
 * module state and then fills the cable tables, the other resets it again.
 */
#include "tests/wendrift/wendriftcase.h"

#include "shared/core/textfile.h"
#include "shared/core/usagelog.h"
#include "wendrift/state/cablemodule.h"
#include "wendrift/registry/program.h"

namespace suite::test {

WendriftCase::WendriftCase(bool recordWindows)
    : ProgramCase(Setup{{Clock,
                    [] {
                        wendrift::resetModuleState();
                        wendrift::InitCableTables();
                    },
                    [] { wendrift::resetModuleState(); }}})
{
    if (recordWindows)
        ProgramCase::recordWindows(wendrift::windows());
}

void WendriftCase::writeLog(const QList<int> &sessions, int seconds)
{
    TextFileWriter file;
    // From the clock's 4 May 10:30 this gives 4 April 10:30; each further session starts a day
    // later.
    QDateTime start = Clock.addDays(-30);
    for (int n : sessions) {
        file.line(usagelog::recordLine(n, start, start.addSecs(seconds)));
        start = start.addDays(1);
    }
    folder().write(QString::fromLatin1(usagelog::WendriftLog), file.bytes());
}

QByteArray WendriftCase::log() const
{
    return folder().read(QString::fromLatin1(usagelog::WendriftLog));
}

}  // namespace suite::test
