#pragma once

// The form factor of a load: interpolated on the straight line between the
// two entries of LoadFactorTable / FormFactorTable around the load factor.
// The economic calculation and the regulation calculation both use it.

#include "caldrimont/conductors/modulekavro.h"

namespace caldrimont {

// A load factor equal to a table entry takes that entry's form factor.
// Below the first entry (0 < lf < 0.1, which the input checks admit) there is
// no lower bracket: such a load takes the first entry's form factor (2.3).
// Above the last entry (not admitted by any check) the last form factor.
inline double FormFactor(double loadFactor)
{
    const auto &lf = LoadFactorTable;
    const auto &ff = FormFactorTable;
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

}  // namespace caldrimont
