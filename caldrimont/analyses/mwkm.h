#pragma once

// MW-km capability of the 20 conductors of a conductor table: at 10 to 80 °C
// and at the typed conductor temperature, the maximum-power limit, the
// effective weight under wind and a recommended spacing. Plain data in,
// plain data out. QtCore only.

#include "caldrimont/state/linestate.h"

#include <QString>
#include <QStringList>
#include <array>

namespace caldrimont {

// The values of the line as the MW-km window checked them.
struct MWkmInput {
    double SystemVoltage = 0;          // kV line-to-line as typed
    double SpanLength = 0;             // m
    double PermissibleRegulation = 0;  // %
    double PowerFactor = 0;
    double CondTemperature = 0;        // °C
};

// Which results of a run have no value. A quotient whose divisor is zero (an
// MW-km column whose impedance drop is zero, a limit of a conductor without
// impedance, a spacing of a conductor without strength) leaves 0 in the
// results and is marked here, so that it can be reported as not defined
// instead of a number.
struct MWkmUndefinedData {
    std::array<std::array<bool, 9>, CondSlots> MWkmTable{};
    std::array<bool, CondSlots> MWkmMaxLimit{};
    std::array<bool, CondSlots> MVArkmMaxLimit{};
    std::array<bool, CondSlots> PFMaxLimit{};
    std::array<bool, CondSlots> RecomSpacing{};
    bool any() const;
};

struct MWkmResult {
    MWkmResultsData Table;       // slots 0..19 worked out, the spare 0
    MWkmUndefinedData Undefined;
    double PhaseVoltage = 0;     // kV, the line voltage over √3
    double CondTemperature = 0;  // °C, of column 8
};

// The calculation on slots 0..19 of the table. Never fails: undefined cells
// are marked.
MWkmResult executez_mwkm(const MWkmInput &input, const CondTableData &table);

// A note listing the conductors with undefined values, or empty when every
// value of the run is defined. Lines joined by CR LF by the caller.
QStringList mwkmUndefinedNote(const MWkmResult &result);

// The inputs as LineCase holds them.
MWkmInput currentMWkmInput();

// The run on the program's line state: reads LineCase and CondTable, writes
// slots 0..19 of MWkmResults and leaves LineCase.SystemVoltage holding the
// phase voltage in kV. Returns the run for its note.
MWkmResult runMWkm();

}  // namespace caldrimont
