#pragma once

// The form factor of a load: interpolated on the straight line between the
// two entries of the load-factor and form-factor tables around the load
// factor. The economic calculation and the regulation calculation both use it.

#include "caldrimont/state/linestate.h"

#include <array>

namespace caldrimont {

using FactorTable = std::array<double, 11>;

// A load factor equal to a table entry takes that entry's form factor.
// Below the first entry (0 < lf < 0.1, which the input checks admit) there is
// no lower bracket: such a load takes the first entry's form factor (2.3).
// Above the last entry (not admitted by any check) the last form factor.
inline double FormFactor(double loadFactor, const FactorTable &lf, const FactorTable &ff)
{
    const int count = int(lf.size());
    if (!(loadFactor >= lf[0]))  // below the table, or NaN
        return ff[0];
    // Last entry e whose load factor is at most the given one.
    int e = 0;
    while (e + 1 < count && lf[e + 1] <= loadFactor)
        ++e;
    if (lf[e] == loadFactor || e + 1 >= count)
        return ff[e];
    return ff[e] + (ff[e + 1] - ff[e]) * (loadFactor - lf[e]) / (lf[e + 1] - lf[e]);
}

// The same on the program's common tables, for the analyses' adapters.
inline double FormFactor(double loadFactor) { return FormFactor(loadFactor, CommonTables.LoadFactorTable, CommonTables.FormFactorTable); }

}  // namespace caldrimont
