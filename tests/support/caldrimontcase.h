#pragma once

// What a test of Caldrimont's windows starts from: the calculation tests'
// starting state (CaldrimontState), a scripted responder answering every
// prompt, the window registry recorded instead of opening windows, and the
// exit routine recorded instead of ending the test. Make one in init() and
// drop it in cleanup(), so that no case sees another's state.

#include "shared/ui/prompt.h"
#include "tests/support/registryrecorder.h"
#include "tests/support/caldrimontstate.h"

#include <QDateTime>
#include <QStringList>
#include <memory>

namespace suite::test {

class CaldrimontCase {
public:
    struct Options {
        CaldrimontState::Options state;
        bool recordWindows = true;  // the registry records instead of opening
    };
    CaldrimontCase();
    explicit CaldrimontCase(const Options &options);
    ~CaldrimontCase();
    CaldrimontCase(const CaldrimontCase &) = delete;
    CaldrimontCase &operator=(const CaldrimontCase &) = delete;

    prompt::ScriptedResponder &responder() { return *m_responder; }
    ProgramFolderFixture &folder() { return m_state.folder(); }
    // What the windows asked of the registry ("show Main", ...); empty when
    // the registry is not recorded.
    QStringList windowRecords() const { return m_recorder ? m_recorder->records() : QStringList(); }
    RegistryRecorder *recorder() { return m_recorder.get(); }
    // Exit codes the exit routine passed on, in order.
    const QList<int> &exits() const { return m_exits; }

private:
    CaldrimontState m_state;
    std::unique_ptr<prompt::ScriptedResponder> m_responder;
    std::unique_ptr<RegistryRecorder> m_recorder;
    QList<int> m_exits;
};

}  // namespace suite::test
