#include "caldrimont/state/billstate.h"
#include "caldrimont/state/linestate.h"

namespace caldrimont {

CondTableData CondTable;

CondDoubles ACSRAlStrandDia{};
CondDoubles ACSRSteelStrandDia{};
CondIntegers ACSRAlStrandCount{};
CondIntegers ACSRSteelStrandCount{};
CondDoubles AAACStrandDia{};
CondIntegers AAACStrandCount{};
CondIntegers AAACCalcStrandCount{};

QString ConductorKind;
MaterialConstantsData MaterialConstants;
double Pi = 0;
double MeanSpacing = 0;
std::array<double, 8> StandardVoltages{};
std::array<double, 7> VoltageClassCost{};
std::array<double, 11> LoadFactorTable{};
std::array<double, 11> FormFactorTable{};
double AreaIndexBase = 0;
QString CurrencyName;
double AreaIndexBaseBackup = 0;
std::array<double, 7> VoltageClassCostBackup{};
CostingTablesData CostingTables;
LineCaseData LineCase;
EconomicResultData EconomicResult;
PathResultsData PathResults;
double &EquivalentImpedance = PathResults.EquivalentImpedance;
double &EquivalentCurrent = PathResults.EquivalentCurrent;
double &TotalLosses = PathResults.TotalLosses;
MWkmResultsData MWkmResults;
qint16 ResultCode = 0;
qint16 ProgramCode = 0;
qint32 SessionCount = 0;
QDateTime SessionStart;

void resetModuleState()
{
    CondTable = CondTableData{};
    ACSRAlStrandDia = {};
    ACSRSteelStrandDia = {};
    ACSRAlStrandCount = {};
    ACSRSteelStrandCount = {};
    AAACStrandDia = {};
    AAACStrandCount = {};
    AAACCalcStrandCount = {};
    ConductorKind.clear();
    MaterialConstants = MaterialConstantsData{};
    Pi = 0;
    MeanSpacing = 0;
    StandardVoltages = {};
    VoltageClassCost = {};
    LoadFactorTable = {};
    FormFactorTable = {};
    AreaIndexBase = 0;
    CurrencyName.clear();
    AreaIndexBaseBackup = 0;
    VoltageClassCostBackup = {};
    CostingTables = CostingTablesData{};
    LineCase = LineCaseData{};
    EconomicResult = EconomicResultData{};
    PathResults = PathResultsData{};
    MWkmResults = MWkmResultsData{};
    ResultCode = 0;
    ProgramCode = 0;
    SessionCount = 0;
    SessionStart = QDateTime();
    resetBillState();
}


}  // namespace caldrimont
