#include "caldrimont/registry/program.h"

#include "caldrimont/state/billstate.h"
#include "caldrimont/state/linestate.h"
#include "shared/exit/programexit.h"
#include "shared/ui/workwindow.h"

namespace caldrimont {

suite::WindowRegistry &windows()
{
    static suite::WindowRegistry registry;
    return registry;
}

void EndProgram()
{
    suite::endSession(suite::caldrimontExit(), suite::SessionFacts{SessionLog.SessionCount, SessionLog.SessionStart}, BillState.BillConnection.get(),
                      [] { windows().show(QString::fromLatin1(suite::WorkWindow::HubName)); });
}

}  // namespace caldrimont
