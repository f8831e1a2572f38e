/*
 * Swaps the program's global exit routine and launcher for functions that record into an object,
 * and puts the defaults back when that object goes. ProgramCase joins these recorders with the
 * scripted responder and takes most of them down in a fixed order.
 */
#include "tests/support/programcase.h"

#include "shared/exit/programexit.h"
#include "shared/ui/application.h"

#include <QCoreApplication>
#include <QEvent>

namespace suite::test {

ExitRecorder::ExitRecorder(std::function<void(int)> also)
{
    suite::setDefaultExitProcess();
    suite::exitProcess = [this, also = std::move(also)](int code) {
        m_codes << code;
        if (also)
            also(code);
    };
}

ExitRecorder::~ExitRecorder() { suite::setDefaultExitProcess(); }

LaunchRecorder::LaunchRecorder()
{
    suite::setProgramLauncher([this](const QString &file) {
        m_launched << file;
        return m_succeeds;
    });
}

LaunchRecorder::~LaunchRecorder() { suite::setProgramLauncher({}); }

ProgramCase::ProgramCase(Setup setup) : ProgramState(std::move(setup.state))
{
    if (setup.recordLaunches)
        m_launches = std::make_unique<LaunchRecorder>();
    m_responder = std::make_unique<prompt::ScriptedResponder>();
}

ProgramCase::~ProgramCase()
{
    m_recorder.reset();
    m_responder.reset();
    // Windows unloaded during the case go now, before the next case.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Goes after the deferred deletions, so that a start requested by a window on its way out is
    // still recorded.
    m_launches.reset();
}

void ProgramCase::recordWindows(WindowRegistry &registry) { m_recorder = std::make_unique<RegistryRecorder>(registry); }

}  // namespace suite::test
