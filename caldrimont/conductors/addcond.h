#pragma once

// The window's header under its former name, while the files outside this
// folder that include it move to addcondwindow.h.
#include "caldrimont/conductors/addcondwindow.h"
