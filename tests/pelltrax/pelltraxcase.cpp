#include "tests/pelltrax/pelltraxcase.h"

#include "pelltrax/state/moduletrans.h"
#include "pelltrax/state/program.h"
#include "shared/core/dates.h"
#include "shared/core/textfile.h"
#include "shared/core/usagelog.h"
#include "shared/exit/programexit.h"
#include "shared/ui/application.h"
#include "tests/support/pointer.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

namespace suite::test {

PelltraxCase::PelltraxCase(bool recordWindows)
{
    pelltrax::resetModuleState();
    suite::clock::setFixed(Clock);
    suite::setDefaultExitProcess();
    suite::exitProcess = [this](int code) { m_exits << code; };
    suite::setProgramLauncher([this](const QString &file) {
        m_launched << file;
        return true;
    });
    m_responder = std::make_unique<prompt::ScriptedResponder>();
    if (recordWindows)
        m_recorder = std::make_unique<RegistryRecorder>(pelltrax::windows());
}

PelltraxCase::~PelltraxCase()
{
    m_recorder.reset();
    m_responder.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    suite::setProgramLauncher({});
    suite::setDefaultExitProcess();
    suite::clock::setFixed(QDateTime());
    pelltrax::resetModuleState();
}

void PelltraxCase::writeLog(const QList<int> &sessions, const QByteArray &extraLine)
{
    TextFileWriter file;
    QDateTime start = Clock.addDays(-30);
    for (int n : sessions) {
        file.line(usagelog::recordLine(n, start, start.addSecs(1800)));
        start = start.addDays(1);
    }
    QByteArray bytes = file.bytes();
    if (!extraLine.isEmpty())
        bytes += extraLine + "\r\n";
    m_folder.write(QString::fromLatin1(usagelog::PelltraxLog), bytes);
}

void PelltraxCase::pointerOver(QWidget *w)
{
    suite::test::pointerOver(w);
}

QByteArray PelltraxCase::log() const
{
    return m_folder.read(QString::fromLatin1(usagelog::PelltraxLog));
}

}  // namespace suite::test
