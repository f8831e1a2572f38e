#pragma once

// The most-economical conductor of an overhead line: the thermal and the
// economic rule, the regulation raise, losses, sag, spacing, corona and cost;
// and the annual costs of the conductors around the chosen one with the two
// result files "graphdatgen.txt" and "mecond.rpt". The calculations take the
// case and the conductor table and return what they found; Execute_inputs and
// ExecuteRepeats_inputs move the program's shared variables in and out.

#include "caldrimont/analyses/formfactor.h"
#include "caldrimont/state/linestate.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>

namespace caldrimont {

// Values the input window keeps while it is loaded; they start at zero each
// time the window loads.
struct InputsWindowValues {
    qint16 VoltageClass = 0;     // index into StandardVoltages / VoltageClassCost
    double AreaIndexGrowth = 0;  // growth of the area index since September 2003
};

// Circuit counts are 16-bit and 3n is formed in 16 bits as well: no search
// goes beyond this many circuits.
inline constexpr int MaxCircuits = 10922;

// One case of the calculation.
struct EconomicInputs {
    LineCaseData Case;             // as the input checks stored it
    double AreaIndexOfTheDay = 0;  // AreaIndexBase x AreaIndexGrowth
    double VoltageClassCost = 0;   // line cost per km of the case's voltage class
};

enum class EconomicOutcome {
    Completed,   // the result holds the whole run
    BadResults,  // the permitted regulation needs more circuits than the economic
                 // choice: the message is the question; ask it, then run again
                 // going on, or end the request
    NoResult,    // the data have no result; the reason is in the message
};

// How far a run got: a run that stops keeps the values of the steps before.
enum class EconomicStep { None, Thermal, Economic, Regulation, Details };

struct EconomicRun {
    EconomicOutcome outcome = EconomicOutcome::Completed;
    QStringList message;  // NoResult: the lines to show; BadResults: the question
    EconomicStep reached = EconomicStep::None;
    EconomicResultData result;  // the fields of the steps reached
    bool receivingVoltageFound = false;  // a regulation pass had a real receiving-end voltage
    qint16 SelectedCondIndex = 0;  // conductor chosen by the selection rule
    double EffectiveCurrent = 0;   // LF x I x FF, the current of the losses (A)
    double SupportCount = 0;       // n/2 rounded up, for n circuits
    double SpanLength = 0;         // Completed: the whole part of the span
};

// The question asked when the permitted regulation needs more circuits than
// the economic choice.
QStringList badResultsQuestion(const EconomicInputs &in, const CondTableData &conductors, qint16 economicCircuits,
                               double selectedArea);

// The calculation. Without `continueBadResults` a run whose regulation needs
// more circuits than the economic choice stops with BadResults and its
// question; with it, the run goes on with the raised circuits.
EconomicRun calculateEconomicConductor(const EconomicInputs &in, const CondTableData &conductors,
                                       bool continueBadResults);

// The case the neighbour sweep and the two files describe.
struct EconomicCase {
    LineCaseData Case;
    EconomicResultData Result;
    qint16 SelectedCondIndex = 0;
    double EffectiveCurrent = 0;
    double AreaIndexOfTheDay = 0;
    double VoltageClassCost = 0;
    QString CurrencyName;
};

// The annual costs of the conductors around the selected one (four below, two
// above, within 0..19), for the same line and circuits.
struct NeighbourSweep {
    int lo = 0, hi = -1;               // conductor indexes of the sweep
    std::array<double, CondSlots> energyLoss{};   // E(i), kWh per year, whole
    std::array<double, CondSlots> conductorCost{}; // Cc(i)
    std::array<double, CondSlots> capitalCost{};   // Ck(i), whole
    double SupportCount = 0;           // n/2 rounded up
    double ExtraSupportCost = 0;       // line cost of the supports beyond the first
};
NeighbourSweep computeNeighbourSweep(const EconomicCase &c, const CondTableData &conductors);

// The two result files as the program writes them (print zones, CR LF, Latin-1).
QByteArray graphDataBytes(const EconomicCase &c, const CondTableData &conductors, const NeighbourSweep &sweep);
QByteArray meCondBytes(const EconomicCase &c, const CondTableData &conductors, const NeighbourSweep &sweep);

inline constexpr const char *GraphDataFileName = "graphdatgen.txt";
inline constexpr const char *MeCondFileName = "mecond.rpt";

// The calculation on the program's state: the case from LineCase, the money
// base and the window's values; the steps reached go to EconomicResult and a
// completed run's span to LineCase. A BadResults run stores what it found
// before the question.
EconomicRun Execute_inputs(const InputsWindowValues &window, bool continueBadResults);

// The case of `run` as the program's state holds it after Execute_inputs.
EconomicCase economicCase(const InputsWindowValues &window, const EconomicRun &run);

// The sweep of `run` and both files in Results (created when missing). A
// failure while writing raises suite::RuntimeError and skips the rest.
NeighbourSweep ExecuteRepeats_inputs(const InputsWindowValues &window, const EconomicRun &run);

}  // namespace caldrimont
