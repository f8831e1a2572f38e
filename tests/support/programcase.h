#pragma once

// What a test of a program's windows starts from, whichever the program: its
// starting state (ProgramState: folder, clock, program state), a scripted
// responder answering every prompt, the window registry recorded instead of
// opening windows, and the exit routine (and, where asked, the launcher)
// recorded instead of ending the test or starting a program. Each program's
// case (CaldrimontCase, PelltraxCase, WendriftCase, ManualBrowserCase) says
// only what its program adds. Make one in init() and drop it in cleanup(), so
// that no case sees another's state.

#include "shared/ui/prompt.h"
#include "tests/support/programstate.h"
#include "tests/support/registryrecorder.h"

#include <QList>
#include <QStringList>
#include <functional>
#include <memory>

namespace suite {
class WindowRegistry;
}

namespace suite::test {

// The exit codes the program's exit routine passed on, in order, instead of
// ending the test; `also` hears each one as it comes (to note it among other
// records). The real routine is back when it goes.
class ExitRecorder {
public:
    explicit ExitRecorder(std::function<void(int code)> also = {});
    ~ExitRecorder();
    ExitRecorder(const ExitRecorder &) = delete;
    ExitRecorder &operator=(const ExitRecorder &) = delete;

    const QList<int> &codes() const { return m_codes; }
    int count() const { return int(m_codes.size()); }
    void clear() { m_codes.clear(); }

private:
    QList<int> m_codes;
};

// The files the program launcher was asked to start, in order, instead of
// starting them; each start succeeds unless told otherwise. The real launcher
// is back when it goes.
class LaunchRecorder {
public:
    LaunchRecorder();
    ~LaunchRecorder();
    LaunchRecorder(const LaunchRecorder &) = delete;
    LaunchRecorder &operator=(const LaunchRecorder &) = delete;

    const QStringList &launched() const { return m_launched; }
    void setSucceeds(bool succeeds) { m_succeeds = succeeds; }

private:
    QStringList m_launched;
    bool m_succeeds = true;
};

class ProgramCase : public ProgramState {
public:
    struct Setup {
        ProgramState::Setup state;
        bool recordLaunches = false;  // the launcher records instead of starting programs
    };
    explicit ProgramCase(Setup setup);
    ~ProgramCase() override;

    prompt::ScriptedResponder &responder() { return *m_responder; }
    // What the windows asked of the registry ("show Main", ...); empty when
    // the registry is not recorded.
    QStringList windowRecords() const { return m_recorder ? m_recorder->records() : QStringList(); }
    RegistryRecorder *recorder() { return m_recorder.get(); }
    // Exit codes the exit routine passed on, in order.
    const QList<int> &exits() const { return m_exits.codes(); }
    // Files the launcher was asked to start; empty unless launches are recorded.
    QStringList launched() const { return m_launches ? m_launches->launched() : QStringList(); }

protected:
    // The program's registry recorded from now on; a program's case calls it
    // last, once its windows are built as the program builds them.
    void recordWindows(WindowRegistry &registry);
    // The registry carries out requests again, for a case that must unload
    // its windows for real before it goes.
    void stopRecording() { m_recorder.reset(); }

private:
    ExitRecorder m_exits;
    std::unique_ptr<LaunchRecorder> m_launches;
    std::unique_ptr<prompt::ScriptedResponder> m_responder;
    std::unique_ptr<RegistryRecorder> m_recorder;
};

// What a test of one work window holds: its program's case and the window,
// made by openWindow() and dropped, window first, by finish(). A test class
// derives from it beside QObject and calls start() and finish() from init()
// and cleanup().
template <typename Case, typename W>
class CaseWithWindow {
protected:
    std::unique_ptr<Case> c;
    std::unique_ptr<W> w;

    void start() { c = std::make_unique<Case>(); }
    void finish()
    {
        w.reset();
        c.reset();
    }
    W *openWindow(bool shown = true)
    {
        w = std::make_unique<W>();
        if (shown)
            w->show();
        return w.get();
    }
};

}  // namespace suite::test
