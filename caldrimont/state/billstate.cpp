#include "caldrimont/state/billstate.h"

#include "shared/core/programfolder.h"

namespace caldrimont {

std::shared_ptr<BillConnectionHandle> BillConnection;
qint64 RecordCount = 0;
std::array<qint32, MaxMeters> MeterKVA{};
QStringList MeterIds;
QStringList MonthNames;
QStringList MonthAbbrevs;
double IdealPF = 0;
TariffRateArray TariffRates{};
BillRateValues BillRates;
QString SupplyCoName;
std::array<QString, 8> BillSettings;
QString RateFileName;

void resetBillState()
{
    BillConnection.reset();
    RecordCount = 0;
    MeterKVA.fill(0);
    MeterIds.clear();
    MonthNames.clear();
    MonthAbbrevs.clear();
    IdealPF = 0;
    TariffRates.fill(0);
    BillRates = BillRateValues();
    SupplyCoName.clear();
    BillSettings.fill(QString());
    RateFileName.clear();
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
