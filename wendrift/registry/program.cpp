/*
 * Gives the program one shared window registry, one exit path and one test before saving.
 */
#include "wendrift/registry/program.h"

#include "shared/exit/programexit.h"
#include "shared/ui/prompt.h"
#include "wendrift/state/cablemodule.h"

namespace wendrift {

suite::WindowRegistry &windows()
{
    // Built on the first call and returned by every later one, so all callers share it.
    static suite::WindowRegistry registry;
    return registry;
}

void EndProgram()
{
    suite::endSession(suite::wendriftExit(), suite::SessionFacts{ThisSession.SessionCount, ThisSession.SessionStart}, nullptr);
}

bool saveAllowed(QWidget *parent, bool fileShown, bool executed)
{
    // A shown file is refused first, so only one message appears even when nothing was executed
    // either.
    if (fileShown) {
        suite::prompt::message(parent, QStringLiteral("Can not save files opened in this mode"),
                               suite::prompt::Icon::Warning);
        return false;
    }
    if (!executed) {
        suite::prompt::message(parent, QStringLiteral("Check whether you have executed the input data."),
                               suite::prompt::Icon::Warning);
        return false;
    }
    return true;
}

}  // namespace wendrift
