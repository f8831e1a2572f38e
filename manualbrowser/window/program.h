#pragma once

// Kavro Technology's windows as the rest of the program reaches them.

#include "manualbrowser/app/windownames.h"
#include "shared/ui/registry.h"

namespace manualbrowser {

// The program's windows by their names (manualbrowser/app/windownames.h).
// The program's wiring fills it at start-up.
suite::WindowRegistry &windows();

}  // namespace manualbrowser
