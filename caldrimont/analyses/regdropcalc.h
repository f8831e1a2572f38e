#pragma once

// Line constants and the two regulation solvers of a three-phase overhead line
// whose phase is made of 1 to 10 parallel conductor paths. They work on the
// shared line state (LineCase, CondTable, PathResults, EconomicResult) the way
// the regulation window leaves it after its checks. QtCore only.
//
// Every quotient, root and logarithm is checked before it is taken: a case
// that has no real answer raises suite::RuntimeError (5 an invalid argument
// such as the root of a negative number, 11 a division by zero, 6 a result
// too large to hold), so NaN or infinity never reaches the result blocks.

#include "caldrimont/analyses/formfactor.h"
#include "caldrimont/conductors/modulekavro.h"
#include "shared/core/errors.h"

#include <QStringList>
#include <optional>

namespace caldrimont {

// Per-path working values of the calculation; slot i is path i + 1 and slot
// PathCount the line of all paths together. Nothing outside this code reads
// them.
struct RegDropWorkingData {
    PathDoubles PathRT{};         // ohm, resistance at the conductor temperature; slot n the equivalent
    PathDoubles PathXL{};         // ohm, inductive reactance; slot n the equivalent
    PathDoubles PathImpedance{};  // ohm, |R + jX| of each path (slots 0..n-1)
    double SendingPhaseVolts = 0; // V, sending-end phase voltage (sending end known)
    double ImpedanceProduct = 1;  // running product of the path impedances
    double WeightSum = 0;         // running sum of prod / |Z(i)|
};
extern RegDropWorkingData RegDropWorking;

// Constants of each path (resistance at CondTemperature, reactance,
// capacitance, capacitive reactance), the equivalent impedance of the paths in
// parallel and the share of the load each path carries (inverse to its
// impedance). Raises error 5 when MeanSpacing is not larger than a conductor
// radius (no capacitance), 11 for a path without impedance.
void Find_RXZP();

// Summed losses over the paths and the equivalent line: TotalLosses,
// LossesRms, EquivalentCurrent, ResistancePerPhase, ReactancePerPhase and the
// combined slot of the working resistance and reactance. SystemVoltage must
// be in volts. Raises EquivalentValuesError(5) when the resistance worked back
// from the losses exceeds the equivalent impedance (the line cannot carry the
// load); other arithmetic failures as EquivalentValuesError too.
void EquivalentValues();

// Sending-end voltage known: the receiving voltage of each path and of the
// combined line is the larger root of Vr⁴ − A·Vr² + B = 0. Turns
// SystemVoltage into volts, sets LoadFormFactor and PathCondCodes[n] = 10.
// Error 5 when the biquadratic has no real root (the load is too large for
// the line) or a later root is of a negative number.
void Execute_RegDropOHLsm();

// Receiving-end voltage known: each path's capacitance split C/6 – 2C/3 – C/6
// and the sending end worked out with complex phasors referred to the
// receiving-end current. Turns SystemVoltage into volts, sets
// ReceivingVoltage (kV), LoadFormFactor and PathCondCodes[n] = 10.
void Execute_RegDropOHLrm();

// A failure that EquivalentValues itself raised (as against the solver that
// called it); its error 5 has a message of its own.
class EquivalentValuesError : public suite::RuntimeError {
public:
    using suite::RuntimeError::RuntimeError;
};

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

// The whole calculation as Execute runs it after its checks: LoadFormFactor,
// Find_RXZP, the case's solver and EquivalentValues once more. On a failure
// LineCase, PathResults, EconomicResult and the working values are put back
// as they were before the call, and the failure is returned for the caller to
// report; nothing of the failed case is left behind.
std::optional<RegulationFailure> runRegulation(RegulationCase which);

}  // namespace caldrimont
