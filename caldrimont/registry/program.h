#pragma once

// Caldrimont's windows as the rest of the program reaches them, and its exit.

#include "caldrimont/app/windownames.h"
#include "shared/ui/registry.h"

namespace caldrimont {

// The program's windows by their names (windowname::Main, the hub, and the
// others of caldrimont/app/windownames.h). The program's wiring fills it at
// start-up; a name it does not hold says its part is not available.
suite::WindowRegistry &windows();

// The exit routine: appends the session record to "Popul.ppl", closes
// BillConnection and ends the process through suite::exitProcess. It returns
// only after a failure that leaves the program running (for example a
// read-only program folder); the hub is then shown when nothing else is.
void EndProgram();

}  // namespace caldrimont
