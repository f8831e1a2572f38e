/*
 * Keeps the program's single window registry, built on the first call and shared by reference, and
 * ends the session.
 */
#include "wendrift/state/program.h"

#include "shared/exit/programexit.h"
#include "wendrift/state/cablemodule.h"

namespace wendrift {

suite::WindowRegistry &windows()
{
    static suite::WindowRegistry registry;
    return registry;
}

void EndProgram()
{
    suite::endSession(suite::wendriftExit(), suite::SessionFacts{SessionCount, SessionStart}, nullptr);
}

}  // namespace wendrift
