#pragma once

// Temporary: the report and chart windows' start-up under its earlier header
// name, for the code that still includes it. New code includes
// billanalysisstartup.h.

#include "caldrimont/billanalysis/billanalysisstartup.h"
