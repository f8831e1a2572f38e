#include "tests/wendrift/wendriftcase.h"

#include "shared/core/dates.h"
#include "shared/core/textfile.h"
#include "shared/core/usagelog.h"
#include "shared/exit/programexit.h"
#include "wendrift/state/cablemodule.h"
#include "wendrift/state/program.h"

#include <QCoreApplication>
#include <QEvent>

namespace suite::test {

WendriftCase::WendriftCase(bool recordWindows)
{
    wendrift::resetModuleState();
    wendrift::InitCableTables();
    suite::clock::setFixed(Clock);
    suite::setDefaultExitProcess();
    suite::exitProcess = [this](int code) { m_exits << code; };
    m_responder = std::make_unique<prompt::ScriptedResponder>();
    if (recordWindows)
        m_recorder = std::make_unique<RegistryRecorder>(wendrift::windows());
}

WendriftCase::~WendriftCase()
{
    m_recorder.reset();
    m_responder.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    suite::setDefaultExitProcess();
    suite::clock::setFixed(QDateTime());
    wendrift::resetModuleState();
}

void WendriftCase::writeLog(const QList<int> &sessions, int seconds)
{
    TextFileWriter file;
    QDateTime start = Clock.addDays(-30);
    for (int n : sessions) {
        file.line(usagelog::recordLine(n, start, start.addSecs(seconds)));
        start = start.addDays(1);
    }
    m_folder.write(QString::fromLatin1(usagelog::WendriftLog), file.bytes());
}

QByteArray WendriftCase::log() const
{
    return m_folder.read(QString::fromLatin1(usagelog::WendriftLog));
}

}  // namespace suite::test
