// The curve file "graphdatgen.txt" from any bytes, and the plot worked out
// from what was read.

#include "tests/fuzz/fuzzsupport.h"

#include "caldrimont/analyses/curvedata.h"
#include "shared/core/errors.h"

using namespace caldrimont;

SUITE_FUZZ_ENTRY
{
    const QString path = suite::fuzz::scratchFile(QStringLiteral("graphdatgen.txt"), suite::fuzz::input(data, size));
    CurveData curve;
    if (loadCurveFile(path, curve) != 0)
        return 0;
    try {
        const CurveGeometry g = curveGeometry(curve, 1, 1);
        curveReadout(g, 1000, 1000);
    } catch (const suite::RuntimeError &) {
    }
    return 0;
}
