#pragma once

// The list window's header under its former name, while the files outside
// this folder that include it move to acsrlistwindow.h (and to the state and
// conductor data headers they reached through it).
#include "caldrimont/conductors/acsrlistwindow.h"
#include "caldrimont/conductors/modulekavro.h"
