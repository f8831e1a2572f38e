#pragma once

// The conductor data of the line side: the common tables, the built-in
// conductor sets and the sets calculated from strand data.

#include "caldrimont/state/linestate.h"

namespace caldrimont {

// Fills the common tables (constants, voltages, costs, load/form factors,
// area index, currency, costing lists). Run once at start-up.
void LoadCommonData();
// The built-in sets into slots 0..19 of CondTable. The ACSR loader also sets
// slots 0..19 of ACSRAlStrandDia and ACSRSteelStrandDia to 0; the AAAC loader
// writes AAACStrandCount and sets AAACStrandDia to 0, and computes X50 with a
// fixed 700 mm spacing and Pi. Slot 20 and ConductorKind are left alone.
void LoadDefaultACSR();
void LoadDefaultAAAC();
// The same sets into a table of the caller's own (slots 0..19 only): the
// active CondTable and the strand tables stay as they are.
void LoadDefaultACSR(CondTableData &table);
void LoadDefaultAAAC(CondTableData &table);

// The folder of the tariff files, without a trailing separator; never empty.
QString SystemPath();

// Calculated sets from strand data: the loader of a kind writes CondName,
// CuArea and its strand tables; the calculation of that kind works out the
// other seven fields from them, MaterialConstants, MeanSpacing and Pi.
// The calculations throw suite::RuntimeError (11 division by zero, 5 for the
// logarithm of MeanSpacing 0, 6 overflow) instead of storing NaN or infinity.
void LoadACSRStrandData();
void LoadAAACStrandData();
void CalculateACSRData();
void CalculateAAACData();

// The text of the conductor list from slots 0..19 of a table (CR LF between
// lines, none after the last).
QString conductorListText(const CondTableData &table);

}  // namespace caldrimont
