#include "tests/support/caldrimontcase.h"

#include "caldrimont/state/program.h"
#include "shared/exit/programexit.h"

#include <QCoreApplication>
#include <QEvent>

namespace suite::test {

CaldrimontCase::CaldrimontCase() : CaldrimontCase(Options{}) {}

CaldrimontCase::CaldrimontCase(const Options &options) : m_state(options.state)
{
    suite::setDefaultExitProcess();
    suite::exitProcess = [this](int code) { m_exits << code; };
    m_responder = std::make_unique<prompt::ScriptedResponder>();
    if (options.recordWindows)
        m_recorder = std::make_unique<RegistryRecorder>(caldrimont::windows());
}

CaldrimontCase::~CaldrimontCase()
{
    m_recorder.reset();
    m_responder.reset();
    // Windows unloaded during the case go now, before the next case.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    suite::setDefaultExitProcess();
}

}  // namespace suite::test
