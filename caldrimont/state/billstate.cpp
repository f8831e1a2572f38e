#include "caldrimont/state/billstate.h"

#include "shared/core/programfolder.h"

namespace caldrimont {

BillStateData BillState;
TariffData Tariff;

void resetBillState()
{
    BillState = BillStateData();
    Tariff = TariffData();
}

QString SystemPath()
{
    // The tariff files live in a folder of the program's own, created when
    // missing, so the path is never empty and never the file-system root.
    QString path = suite::folders::systemPath();
    while (path.size() > 1 && (path.endsWith(QLatin1Char('/')) || path.endsWith(QLatin1Char('\\'))))
        path.chop(1);
    return path;
}

}  // namespace caldrimont
