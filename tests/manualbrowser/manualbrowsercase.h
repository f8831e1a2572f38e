#pragma once

// What a test of Kavro Technology's window starts from: a program's case
// (ProgramCase: scripted responder, the window registry recorded unless asked
// otherwise, the exit routine recorded) with the browser built, wired and
// loaded as the program starts it. Make one in init() and drop it in
// cleanup().

#include "tests/support/programcase.h"

#include <memory>

namespace manualbrowser {
class frmKavroAcrobs;
}

namespace suite::test {

class ManualBrowserCase : public ProgramCase {
public:
    explicit ManualBrowserCase(bool recordWindows = true);
    ~ManualBrowserCase() override;

    manualbrowser::frmKavroAcrobs &window() { return *m_window; }

    // The window shown and active, so that focus moves as a user sees it.
    bool showActive();
    // A topic chosen with the mouse.
    void clickTopic(int topic);

private:
    std::unique_ptr<manualbrowser::frmKavroAcrobs> m_window;
};

}  // namespace suite::test
