#pragma once

// MW-km capability of the 20 conductors of the active CondTable: at 10 to
// 80 °C and at the typed conductor temperature, the maximum-power limit, the
// effective weight under wind and a recommended spacing. QtCore only.

#include "caldrimont/conductors/modulekavro.h"

#include <QString>
#include <QStringList>
#include <array>

namespace caldrimont {

// Which results of the last MW-km run have no value. A quotient whose
// divisor is zero (an MW-km column whose impedance drop is zero, a limit of a
// conductor without impedance, a spacing of a conductor without strength)
// leaves 0 in MWkmResults and is marked here, so that the results page can
// show the cell as not defined instead of a number.
struct MWkmUndefinedData {
    std::array<std::array<bool, 9>, CondSlots> MWkmTable{};
    std::array<bool, CondSlots> MWkmMaxLimit{};
    std::array<bool, CondSlots> MVArkmMaxLimit{};
    std::array<bool, CondSlots> PFMaxLimit{};
    std::array<bool, CondSlots> RecomSpacing{};
    bool any() const;
};
extern MWkmUndefinedData MWkmUndefined;

// The calculation on the values already stored in LineCase (SystemVoltage in
// line kV as typed, SpanLength, PermissibleRegulation, PowerFactor,
// CondTemperature) and CondTable slots 0..19. SystemVoltage is left holding
// the phase voltage in kV. Never fails: undefined cells are marked.
void executez_mwkm();

// A note listing the conductors with undefined values, or empty when every
// value of the last run is defined. Lines joined by CR LF by the caller.
QStringList mwkmUndefinedNote();

}  // namespace caldrimont
