#pragma once

// Temporary: the bill window's start-up under its earlier header name, for
// the code that still includes it. New code includes billwindowstartup.h
// (the data) or billsideloads.h (the loads that tell their problems).

#include "caldrimont/bills/billsideloads.h"
#include "caldrimont/bills/billwindowstartup.h"
