#include "caldrimont/state/billstate.h"

namespace caldrimont {

std::shared_ptr<BillConnectionHandle> BillConnection;
qint32 RecordCount = 0;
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

}  // namespace caldrimont
