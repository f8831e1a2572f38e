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


// Calculated sets from strand data. The strand tables of each kind (slots
// 0..19 used):
struct ACSRStrands {
    CondDoubles AlStrandDia{};     // mm
    CondDoubles SteelStrandDia{};  // mm
    CondIntegers AlStrandCount{};
    CondIntegers SteelStrandCount{};
};
struct AAACStrands {
    CondDoubles StrandDia{};  // mm
    CondIntegers StrandCount{};      // as shown by the setup window
    CondIntegers CalcStrandCount{};  // as the calculation uses it
};

// The built-in strand data of a kind: the names and areas of its 20
// conductors with their strand tables.
template <typename KindStrands>
struct StrandSet {
    CondTexts CondName{};
    CondDoubles CuArea{};
    KindStrands Strands;
};
using ACSRStrandSet = StrandSet<ACSRStrands>;
using AAACStrandSet = StrandSet<AAACStrands>;
ACSRStrandSet acsrStrandSet();
AAACStrandSet aaacStrandSet();

// What a calculated set is worked out from. `Table` is the set as it stands:
// its names and areas are kept, and so are Radius and CurrentRating of a
// conductor whose strand count has no rule of its own.
template <typename KindStrands>
struct SetInput {
    KindStrands Strands;
    MaterialConstantsData Constants;
    double MeanSpacing = 0;  // mm
    double Pi = 0;
    CondTableData Table;
};
using ACSRSetInput = SetInput<ACSRStrands>;
using AAACSetInput = SetInput<AAACStrands>;

// The seven fields a calculation works out (slots 0..19; slot 20 as in the
// input's table).
struct CalculatedFields {
    CondDoubles R20{};
    CondDoubles UTS{};
    CondDoubles AlArea{};
    CondDoubles WeightPerKm{};
    CondDoubles Radius{};
    CondDoubles CurrentRating{};
    CondDoubles X50{};
};

// Throw suite::RuntimeError (11 division by zero, 5 for the logarithm of
// MeanSpacing 0, 6 overflow) instead of giving NaN or infinity.
CalculatedFields calculateACSRSet(const ACSRSetInput &input);
CalculatedFields calculateAAACSet(const AAACSetInput &input);

// The program's entry points on the shared state: the loader of a kind
// writes CondName, CuArea and its strand tables; the calculation of that
// kind works out the other seven fields of CondTable from them,
// MaterialConstants, MeanSpacing and Pi. A calculation that fails leaves
// CondTable as it was.
void LoadACSRStrandData();
void LoadAAACStrandData();
void CalculateACSRData();
void CalculateAAACData();

// The text of the conductor list from slots 0..19 of a table (CR LF between
// lines, none after the last).
QString conductorListText(const CondTableData &table);

}  // namespace caldrimont
