#pragma once

// Pelltrax's windows as the rest of the program reaches them, and its exit.

#include "pelltrax/app/windownames.h"
#include "shared/ui/registry.h"

namespace pelltrax {

// The program's windows by their names (windowname::Main, MainT, the hub to
// which every work window returns, and the others of
// pelltrax/app/windownames.h). The program's wiring fills it at start-up; a
// name it does not hold says its part is not available.
suite::WindowRegistry &windows();

// The exit routine: appends the session record to "Vivizaz.ppl" and ends the
// process through suite::exitProcess. A failure is shown and the process
// ends all the same, so no caller gets control back.
void EndProgram();

}  // namespace pelltrax
