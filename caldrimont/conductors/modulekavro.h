#pragma once

// The program's state and conductor data under their old common name, while
// the files that include it move to the headers they need.
#include "caldrimont/conductors/conductordata.h"
#include "caldrimont/state/billstate.h"
#include "caldrimont/state/linestate.h"
