#pragma once

// Line constants and the two regulation solvers of a three-phase overhead line
// whose phase is made of 1 to 10 parallel conductor paths. Plain data in,
// plain data out: the inputs as the regulation window leaves them after its
// checks, the conductor table, and the result blocks as they stood before
// (rows and fields a case does not reach keep their values). QtCore only.
//
// Every quotient, root and logarithm is checked before it is taken: a case
// that has no real answer raises suite::RuntimeError (5 an invalid argument
// such as the root of a negative number, 11 a division by zero, 6 a result
// too large to hold), so NaN or infinity never reaches the result blocks.

#include "caldrimont/state/linestate.h"
#include "shared/core/errors.h"

#include <QStringList>
#include <optional>

namespace caldrimont {

// The line case of one regulation run.
struct RegulationInput {
    double SystemVoltage = 0;    // kV line-to-line as typed
    double LoadKW = 0;           // kW at the receiving end
    double PowerFactor = 0;
    double LoadFactor = 0;       // 0..1
    double LoadFormFactor = 0;   // the form factor of LoadFactor
    double LineLength = 0;       // km
    double CondTemperature = 0;  // °C
    double MeanSpacing = 0;      // mm
    double Pi = 0;
    qint16 PathCount = 0;        // 1..10
    std::array<qint16, PathSlots> PathCondCodes{};  // conductor code 1..20 per path
};

// Constants of each path; slot i is path i + 1 and slot PathCount the line of
// all paths together.
struct LineConstants {
    PathDoubles PathRT{};            // ohm, resistance at the conductor temperature
    PathDoubles PathXL{};            // ohm, inductive reactance
    PathDoubles PathImpedance{};     // ohm, |R + jX| of each path (slots 0..n-1)
    PathDoubles PathCapacitance{};   // µF; slot n the sum
    PathDoubles PathCapReactance{};  // ohm (slots 0..n-1)
    PathDoubles PathLoadShare{};     // kW (slots 0..n-1)
    double ImpedanceProduct = 1;     // product of the path impedances
    double WeightSum = 0;            // sum of product / |Z(i)|
    double EquivalentImpedance = 0;  // ohm, the paths in parallel
};

// Constants of each path (resistance at CondTemperature, reactance,
// capacitance, capacitive reactance), the equivalent impedance of the paths in
// parallel and the share of the load each path carries (inverse to its
// impedance). Raises error 5 when MeanSpacing is not larger than a conductor
// radius (no capacitance), 11 for a path without impedance, 9 for a code
// outside the table.
LineConstants Find_RXZP(const RegulationInput &input, const CondTableData &table);

// What the equivalent line is worked out from.
struct EquivalentInput {
    qint16 PathCount = 0;
    PathDoubles PathLossesMax{};     // kW, slots 0..n-1
    PathDoubles PathLossesRms{};     // kW, slots 0..n-1
    double SystemVoltage = 0;        // V line-to-line
    double LoadKW = 0;
    double PowerFactor = 0;
    double EquivalentImpedance = 0;  // ohm
};

struct EquivalentResult {
    double LossesRms = 0;            // kW
    double TotalLosses = 0;          // kW
    double EquivalentCurrent = 0;    // A
    double ResistancePerPhase = 0;   // ohm, also the working resistance of the combined row
    double ReactancePerPhase = 0;    // ohm, also the working reactance of the combined row
};

// Summed losses over the paths and the equivalent line. Raises
// EquivalentValuesError(5) when the resistance worked back from the losses
// exceeds the equivalent impedance (the line cannot carry the load); other
// arithmetic failures as EquivalentValuesError too.
EquivalentResult EquivalentValues(const EquivalentInput &input);

// A failure that EquivalentValues itself raised (as against the solver that
// called it); its error 5 has a message of its own.
class EquivalentValuesError : public suite::RuntimeError {
public:
    using suite::RuntimeError::RuntimeError;
};

// Everything a solver works out.
struct RegulationResult {
    LineConstants Constants;         // PathRT / PathXL slot n: the combined row's
    PathResultsData Paths;           // the result blocks with rows 0..n rewritten
    EquivalentResult Equivalent;
    double SystemVoltage = 0;        // V line-to-line
    double SendingPhaseVolts = 0;    // V, sending end known only
    double ReceivingVoltage = 0;     // kV, receiving end known only
    double LoadFormFactor = 0;
    std::array<qint16, PathSlots> PathCondCodes{};  // as given, the combined row's slot 10
};

// Sending-end voltage known: the receiving voltage of each path and of the
// combined line is the larger root of Vr⁴ − A·Vr² + B = 0. Error 5 when the
// biquadratic has no real root (the load is too large for the line) or a
// later root is of a negative number.
RegulationResult Execute_RegDropOHLsm(const RegulationInput &input, const CondTableData &table,
                                      const PathResultsData &before);

// Receiving-end voltage known: each path's capacitance split C/6 – 2C/3 – C/6
// and the sending end worked out with complex phasors referred to the
// receiving-end current.
RegulationResult Execute_RegDropOHLrm(const RegulationInput &input, const CondTableData &table,
                                      const PathResultsData &before);

enum class RegulationCase { SendingEndKnown, ReceivingEndKnown };

// How a failed calculation is reported: the message box lines, whether it
// carries the critical icon, and whether a second, plain message follows
// (the sending-end handler goes on to its general message when the exit
// routine returns).
struct RegulationFailure {
    int number = 0;
    QStringList lines;
    bool critical = false;
    QStringList followUpLines;  // empty: none
};

// The four-line message of EquivalentValues' error 5.
QStringList inadequateCapacityLines();
// The three-line message of the solver's error 5.
QStringList seriousCalculationLines();
// The one-line message of any other solver error.
QStringList seriousErrorLines();
// The message(s) for an error number raised during the calculation.
RegulationFailure regulationFailure(const suite::RuntimeError &error, bool fromEquivalentValues);

// A whole run: the results, or the failure to report.
struct RegulationOutcome {
    std::optional<RegulationFailure> failure;
    RegulationResult result;  // meaningful only without a failure
};

// The whole calculation as Execute runs it after its checks: the case's
// solver and EquivalentValues once more.
RegulationOutcome calculateRegulation(RegulationCase which, const RegulationInput &input,
                                      const CondTableData &table, const PathResultsData &before);

// The inputs as the program's line state holds them (LineCase, MeanSpacing,
// Pi, the form factor of the load from its tables).
RegulationInput currentRegulationInput();

// The run on the program's line state: takes LineCase, MeanSpacing, Pi, the
// form-factor tables and the conductor table, and on success writes LineCase,
// PathResults and EconomicResult back. On a failure nothing is written and the
// failure is returned for the caller to report.
std::optional<RegulationFailure> runRegulation(RegulationCase which);

}  // namespace caldrimont
