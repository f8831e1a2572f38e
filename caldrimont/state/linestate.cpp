/*
 * Defines the line side's process-wide state as globals and returns them, together with the bill
 * side, to their start values on request.
 */
#include "caldrimont/state/billstate.h"
#include "caldrimont/state/linestate.h"

namespace caldrimont {

CondTableData CondTable;

ConductorSetData ConductorSet;
MaterialConstantsData MaterialConstants;
CommonTablesData CommonTables;
CostingTablesData CostingTables;
LineCaseData LineCase;
AnalysisResultsData AnalysisResults;
qint16 ResultCode = 0;
qint16 ProgramCode = 0;
SessionLogData SessionLog;

void resetModuleState()
{
    // Assignment replaces the contents but keeps the object's address, so references to it stay
    // valid; a global added above needs its own line here.
    CondTable = CondTableData{};
    ConductorSet = ConductorSetData{};
    MaterialConstants = MaterialConstantsData{};
    CommonTables = CommonTablesData{};
    CostingTables = CostingTablesData{};
    LineCase = LineCaseData{};
    AnalysisResults = AnalysisResultsData{};
    ResultCode = 0;
    ProgramCode = 0;
    SessionLog = SessionLogData{};
    resetBillState();
}


}  // namespace caldrimont
