/*
 * Holds the one window registry, built on the first call, and ends the program with this session's
 * count and start time.
 */
#include "pelltrax/registry/program.h"

#include "pelltrax/state/moduletrans.h"
#include "shared/exit/programexit.h"

namespace pelltrax {

suite::WindowRegistry &windows()
{
    static suite::WindowRegistry registry;
    return registry;
}

void EndProgram()
{
    suite::endSession(suite::pelltraxExit(),
                      suite::SessionFacts{ThisSession.SessionCount, ThisSession.SessionStart}, nullptr);
}

}  // namespace pelltrax
