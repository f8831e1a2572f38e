// The one-path case file "regdrop.rpt" of the results sheet, from any bytes.

#include "tests/fuzz/fuzzsupport.h"

#include "caldrimont/results/resultfiles.h"
#include "shared/core/errors.h"

SUITE_FUZZ_ENTRY
{
    try {
        caldrimont::results::readRegDrop(suite::fuzz::input(data, size));
    } catch (const suite::RuntimeError &) {
    }
    return 0;
}
