#pragma once

// The shared state of Caldrimont's line side: the conductor set, the common
// tables, the line case in hand, the results of its analyses and the session.
// Each is one structure that outlives the windows; windows read them, the one
// adapter of each analysis writes them, and the calculations themselves never
// see them. There is one of each per process, living from start to exit. Everything starts as zero, the empty text or no object
// until start-up (LoadCommonData, LoadDefaultACSR) fills the common tables and
// the default conductor set. resetModuleState() puts everything back to those
// start values (tests use it between cases).
//
// Type conventions: Integer items are qint16, Long items qint32, Double items
// double, texts QString. Arrays are zero based with fixed bounds; reading
// outside them is the indexing code's fault (use .at() where an index comes
// from the user).

#include <QDateTime>
#include <QString>
#include <QtGlobal>
#include <array>

namespace caldrimont {

inline constexpr int CondSlots = 21;       // slots 0..19 active, 20 the spare
inline constexpr int ActiveConductors = 20;
inline constexpr int PathSlots = 11;       // paths 1..10 at slots 0..9, combined row at PathCount

using CondDoubles = std::array<double, CondSlots>;
using CondTexts = std::array<QString, CondSlots>;
using CondIntegers = std::array<qint16, CondSlots>;

// One conductor: the nine fields of a slot of the conductor table.
struct CondRow {
    QString CondName;
    double CuArea = 0;
    double CurrentRating = 0;
    double R20 = 0;
    double X50 = 0;
    double AlArea = 0;
    double UTS = 0;
    double WeightPerKm = 0;
    double Radius = 0;
};

// Row i of any table that keeps the nine fields as arrays by the same names
// (the conductor table, a file's records), and back; an index outside the
// arrays throws std::out_of_range.
template <typename Table>
CondRow condRowOf(const Table &t, int i)
{
    const auto s = std::size_t(i);
    return {t.CondName.at(s), t.CuArea.at(s), t.CurrentRating.at(s), t.R20.at(s),   t.X50.at(s),
            t.AlArea.at(s),   t.UTS.at(s),    t.WeightPerKm.at(s),   t.Radius.at(s)};
}
template <typename Table>
void putCondRow(Table &t, int i, const CondRow &r)
{
    const auto s = std::size_t(i);
    t.CondName.at(s) = r.CondName;
    t.CuArea.at(s) = r.CuArea;
    t.CurrentRating.at(s) = r.CurrentRating;
    t.R20.at(s) = r.R20;
    t.X50.at(s) = r.X50;
    t.AlArea.at(s) = r.AlArea;
    t.UTS.at(s) = r.UTS;
    t.WeightPerKm.at(s) = r.WeightPerKm;
    t.Radius.at(s) = r.Radius;
}

// The active conductor set: nine parallel arrays, code = slot + 1, slots 0..19
// ascending by CuArea. Slot 20 is a spare for the table editor's insert and
// is never listed, shown or used in a calculation.
struct CondTableData {
    CondTexts CondName{};         // stored exactly as loaded, trailing blank kept ("DOG ")
    CondDoubles CuArea{};         // mm², copper equivalent (sort key, list "CS Area")
    CondDoubles CurrentRating{};  // A
    CondDoubles R20{};            // ohm/km at 20 °C
    CondDoubles X50{};            // ohm/km at 50 Hz
    CondDoubles AlArea{};         // mm², aluminium equivalent
    CondDoubles UTS{};            // kg
    CondDoubles WeightPerKm{};    // kg/km
    CondDoubles Radius{};         // mm

    // The conductor in slot i (0..20) as one row, and back; a slot outside
    // the table is the caller's fault (std::out_of_range).
    CondRow row(int i) const { return condRowOf(*this, i); }
    void setRow(int i, const CondRow &r) { putCondRow(*this, i, r); }
};
extern CondTableData CondTable;

// The kind of the active conductor set and the strand tables of the
// calculated sets (slots 0..19 used). Set at start-up with the default ACSR
// set and rewritten whenever the user loads another set; kept until exit.
struct ConductorSetData {
    QString ConductorKind;                // "ACSR", "AAAC" or "User's Type"
    CondDoubles ACSRAlStrandDia{};        // mm
    CondDoubles ACSRSteelStrandDia{};     // mm
    CondIntegers ACSRAlStrandCount{};
    CondIntegers ACSRSteelStrandCount{};
    CondDoubles AAACStrandDia{};          // mm
    CondIntegers AAACStrandCount{};       // as shown by the setup window
    CondIntegers AAACCalcStrandCount{};   // as the calculation uses it
};
extern ConductorSetData ConductorSet;

// The constants of the conductor materials, loaded at start-up and edited by
// the conductor setup window; kept until exit.
struct MaterialConstantsData {
    double SteelUTSCalc = 0;          // kg/mm², calculated ACSR set, every slot but 9 (never shown)
    double SteelUTS = 0;              // kg/mm², shown and edited; calculated ACSR slot 9 only
    double AlUTS = 0;                 // kg/mm²
    double AlloyUTS = 0;              // kg/mm²
    double AlSpecificGravity = 0;     // aluminium and its alloy
    double SteelSpecificGravity = 0;
    double AlResistivity = 0;         // ohm·mm²/km
    double SteelResistivity = 0;      // ohm·mm²/km
    double CuResistivity = 0;         // ohm·mm²/km (shown only)
};
extern MaterialConstantsData MaterialConstants;

// The common tables LoadCommonData fills at start-up, and the money base the
// area index window may convert to another currency; kept until exit.
struct CommonTablesData {
    // 3.141592654 after LoadCommonData: ten significant digits on purpose, the
    // stored results were computed with it.
    double Pi = 0;
    std::array<double, 8> StandardVoltages{};  // kV
    std::array<double, 7> VoltageClassCost{};  // per km at the base area index, CurrencyName; slot 6 stays 0
    std::array<double, 11> LoadFactorTable{};
    std::array<double, 11> FormFactorTable{};
    double AreaIndexBase = 0;                  // base conductor area index k
    QString CurrencyName;                      // "Rupees" at start
    // Currency conversion of the money base (AreaIndexBase, VoltageClassCost).
    // While a conversion is in force the base is in the other currency and
    // its rupee values are in the backups; a second conversion is refused and
    // a return to rupees restores only then. The flag holds across reloads of
    // the area index window.
    bool CurrencyConversionInForce = false;
    double AreaIndexBaseBackup = 0;
    std::array<double, 7> VoltageClassCostBackup{};
};
extern CommonTablesData CommonTables;

// Lists and prices of the cost estimate of one km of line, loaded at
// start-up; kept until exit.
struct CostingTablesData {
    std::array<QString, 2> CircuitTypes{};
    std::array<QString, 2> ConductorTypes{};
    std::array<QString, 4> SupportTypes{};
    std::array<QString, 7> SteelPoleHeights{};
    std::array<QString, 4> PCCPoleHeights{};
    std::array<QString, 7> RailPoleHeights{};
    std::array<QString, 9> TowerHeights{};
    // SupportCost[support type 0..3][height index 0..8], cost of one support.
    std::array<std::array<double, 9>, 4> SupportCost{};
    double PinInsulatorRateLT = 0;
    double PinInsulatorRate11kV = 0;
    double DiscInsulatorRate = 0;
    double DiscStringExtraRate = 0;
    double EarthWireRate = 0;
};
extern CostingTablesData CostingTables;

// Inputs of the line analysis in hand, as the input windows of the analyses
// last stored them; kept from one opening of a window to the next, and read
// by the results sheet and the reports after a run.
struct LineCaseData {
    double CondIndex = 0;              // slot (code - 1)
    double SystemVoltage = 0;          // kV line-to-line as typed; V after the regulation solver, phase kV after MW-km
    double LoadKW = 0;                 // kW
    double PowerFactor = 0;
    double AreaIndex = 0;
    double LineLength = 0;             // km
    QString InterestRate;              // %, the text as typed
    double UnitEnergyCost = 0;         // CurrencyName per kWh
    double CondTemperature = 0;        // °C
    double LoadFactor = 0;             // 0..1
    double LoadFormFactor = 0;
    double MDRate = 0;                 // CurrencyName per kVA per month
    double PermissibleRegulation = 0;  // %
    double SpanLength = 0;             // m
    qint16 PathCount = 0;              // 1..10
    std::array<qint16, PathSlots> PathCondCodes{};  // conductor code 1..20 per path, slot = path - 1
    double MeanSpacing = 0;            // mm, equivalent spacing D between the conductors; 0 at start
    // The conductor code last read from the code box of the economic
    // conductor: a code box that is not numeric goes on with it, also after
    // the window was closed and opened again.
    double ConductorCodeRead = 0;
};
extern LineCaseData LineCase;

// Results of the most-economical conductor calculation.
struct EconomicResultData {
    double SendingPF = 0;
    double RecommendedSpacing = 0;     // mm
    double RegulationPercent = 0;      // %
    double LossesRms = 0;              // kW
    double Efficiency = 0;             // %
    double LineCurrent = 0;            // A
    double DisruptiveVoltage = 0;
    double CoronaLoss = 0;             // kW
    double AnnualEnergyLoss = 0;       // kWh
    double Capacitance = 0;
    double MaxSag = 0;                 // mm
    double CostPerKm = 0;              // CurrencyName
    qint16 CurrentCondIndex = 0;
    qint16 EconomicCondIndex = 0;
    double StandardCapacity = 0;       // kW-km
    double StdCapacityRegulation = 0;  // %, always 5
    double ReceivingVoltage = 0;       // kV
    qint16 EconomicCircuits = 0;
    qint16 RegulationCircuits = 0;
    double CurrentCircuits = 0;
    double EconomicFeeders = 0;
    double ReactancePerPhase = 0;      // ohm
    double ResistancePerPhase = 0;     // ohm
    double VoltageDrop = 0;            // V
    double EconomicRegulation = 0;     // %
};

using PathDoubles = std::array<double, PathSlots>;

// Regulation results per parallel path, slot = path - 1; slot PathCount holds
// the combined row.
struct PathResultsData {
    PathDoubles PathLoadShare{};            // kW
    PathDoubles PathReceivingVoltage{};     // V line-to-line
    PathDoubles PathRegulation{};           // %
    PathDoubles PathSendingPF{};
    PathDoubles PathLossesMax{};            // kW
    PathDoubles PathLossesRms{};            // kW
    PathDoubles PathEnergyLoss{};           // kWh
    PathDoubles PathCapacitance{};          // µF
    PathDoubles PathReactance{};            // ohm
    PathDoubles PathResistance{};           // ohm
    PathDoubles PathEfficiency{};           // %
    PathDoubles PathSurgeImpedance{};       // ohm
    PathDoubles PathVoltageDrop{};          // V
    PathDoubles PathDisruptiveVoltage{};    // V per phase
    PathDoubles PathSendingVoltage{};       // kV line-to-line
    PathDoubles PathSendingCurrent{};       // A
    PathDoubles PathReceivingCapCurrent{};  // A
    PathDoubles PathMidCapCurrent{};        // A
    PathDoubles PathSendingCapCurrent{};    // A
    PathDoubles PathCurrent{};              // A
    PathDoubles PathCapReactance{};         // ohm
    double EquivalentImpedance = 0;         // ohm per phase of the parallel paths
    double EquivalentCurrent = 0;           // A
    double TotalLosses = 0;                 // kW, sum of PathLossesMax
};

struct MWkmResultsData {
    // MWkmTable[conductor][column]: columns 0..7 at 10, 20 .. 80 °C, 8 at CondTemperature.
    std::array<std::array<double, 9>, CondSlots> MWkmTable{};
    CondDoubles MWkmMaxLimit{};    // MW-km
    CondDoubles MVArkmMaxLimit{};  // MVAr-km
    CondDoubles PFMaxLimit{};
    CondDoubles EffectiveWeight{}; // kg/m
    CondDoubles RecomSpacing{};    // mm
};

// The results of the last run of each analysis, read by the results sheet,
// the reports and the next run (rows a run does not reach keep their values);
// kept until exit.
struct AnalysisResultsData {
    EconomicResultData EconomicResult;  // most-economical conductor, and the regulation's equivalent line
    PathResultsData PathResults;        // regulation and drop
    MWkmResultsData MWkmResults;        // MW-km capability
};
extern AnalysisResultsData AnalysisResults;

// The last result produced (16..27, 0 none): the conductor data set chosen
// (20..25), which the setup window, its editor and the main window's label
// follow, or the analysis that ran last. The results sheet is asked for its
// page by its callers and only clears this on leaving page 27 or loading a
// data set. Outlives every window: the setup window's choice stands while
// the window is closed.
extern qint16 ResultCode;
// The option of the main window that opened the shared windows (310 setup,
// 311/312 regulation, 313 MW-km, 314 curves, 555 report, 0 none): the
// shared windows take their layout and their way back from it.
extern qint16 ProgramCode;

// Number and start of the current session, set at start-up and logged by
// EndProgram. The number is held in 32 bits so that a log already at 32767
// goes on counting.
struct SessionLogData {
    qint32 SessionCount = 0;
    QDateTime SessionStart;
};
extern SessionLogData SessionLog;

// Puts every item of the program's state, line side and bill side, back to
// its process-start value (zero, empty, no object); it does not run
// LoadCommonData.
void resetModuleState();

}  // namespace caldrimont
