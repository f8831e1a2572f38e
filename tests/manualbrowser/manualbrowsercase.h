#pragma once

// What a test of Kavro Technology's window starts from: a scripted responder
// answering every prompt, the window registry recorded instead of opening
// windows (unless asked otherwise), and the browser built, wired and loaded
// as the program starts it. Make one in init() and drop it in cleanup().

#include "shared/ui/prompt.h"
#include "tests/support/registryrecorder.h"

#include <QStringList>
#include <memory>

namespace manualbrowser {
class frmKavroAcrobs;
}

namespace suite::test {

class ManualBrowserCase {
public:
    explicit ManualBrowserCase(bool recordWindows = true);
    ~ManualBrowserCase();
    ManualBrowserCase(const ManualBrowserCase &) = delete;
    ManualBrowserCase &operator=(const ManualBrowserCase &) = delete;

    manualbrowser::frmKavroAcrobs &window() { return *m_window; }
    prompt::ScriptedResponder &responder() { return *m_responder; }
    QStringList windowRecords() const { return m_recorder ? m_recorder->records() : QStringList(); }

    // The window shown and active, so that focus moves as a user sees it.
    bool showActive();
    // A topic chosen with the mouse.
    void clickTopic(int topic);

private:
    std::unique_ptr<prompt::ScriptedResponder> m_responder;
    std::unique_ptr<manualbrowser::frmKavroAcrobs> m_window;
    std::unique_ptr<RegistryRecorder> m_recorder;
};

}  // namespace suite::test
