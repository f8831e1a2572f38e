#pragma once

// The most-economical conductor of an overhead line: the thermal and the
// economic rule, the regulation raise, losses, sag, spacing, corona and cost
// (Execute_inputs), and the annual costs of the conductors around the chosen
// one with the two result files "graphdatgen.txt" and "mecond.rpt"
// (ExecuteRepeats_inputs). Inputs come from LineCase as the input window's
// checks stored them, results go to EconomicResult.

#include "caldrimont/analyses/formfactor.h"
#include "caldrimont/conductors/modulekavro.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

class QWidget;

namespace caldrimont {

// Values the input window keeps while it is loaded; they start at zero each
// time the window loads (resetInputsValues). The calculation and the
// neighbour sweep read and write them.
struct InputsWindowValues {
    qint16 VoltageClass = 0;        // index into StandardVoltages / VoltageClassCost
    double AreaIndexGrowth = 0;     // growth of the area index since September 2003
    qint16 SelectedCondIndex = 0;   // conductor chosen by the selection rule
    double EffectiveCurrent = 0;    // LF x I x FF, the current of the losses (A)
    double SupportCount = 0;        // n/2 rounded up, for n circuits
    double ExtraSupportCost = 0;    // line cost of the supports beyond the first
};
extern InputsWindowValues InputsValues;
void resetInputsValues();

// The index of the day that the calculation divides the structure cost by.
inline double areaIndexOfTheDay() { return AreaIndexBase * InputsValues.AreaIndexGrowth; }

// Circuit counts are 16-bit and 3n is formed in 16 bits as well: no search
// goes beyond this many circuits.
inline constexpr int MaxCircuits = 10922;

enum class EconomicOutcome {
    Completed,  // EconomicResult holds the whole run
    Declined,   // the user did not want to continue with bad results
    NoResult,   // the data have no result; the reason is in the message
};

struct EconomicRun {
    EconomicOutcome outcome = EconomicOutcome::Completed;
    QStringList message;  // NoResult: the lines to show
};

// The question asked when the permitted regulation needs more circuits than
// the economic choice, built from this run's values.
QStringList badResultsQuestion(qint16 economicCircuits, double selectedArea);

// The calculation itself; `continueBadResults` answers the bad-results
// question (true to go on). Writes EconomicResult, InputsValues and the whole
// part of SpanLength.
EconomicRun runEconomicCalculation(const std::function<bool(const QStringList &question)> &continueBadResults);

// The calculation as Execute runs it: asks the question in a critical Yes/No
// box and shows a NoResult reason in a plain box. Declined and NoResult both
// end the request.
EconomicOutcome Execute_inputs(QWidget *parent = nullptr);

// The annual costs of the conductors around the selected one (four below, two
// above, within 0..19), for the same line and circuits.
struct NeighbourSweep {
    int lo = 0, hi = -1;               // conductor indexes of the sweep
    std::array<double, CondSlots> energyLoss{};   // E(i), kWh per year, whole
    std::array<double, CondSlots> conductorCost{}; // Cc(i)
    std::array<double, CondSlots> capitalCost{};   // Ck(i), whole
};

// Works out the sweep from LineCase, EconomicResult and InputsValues; sets
// InputsValues.SupportCount and ExtraSupportCost.
NeighbourSweep computeNeighbourSweep();

// The two result files as the program writes them (print zones, CR LF, Latin-1).
QByteArray graphDataBytes(const NeighbourSweep &sweep);
QByteArray meCondBytes(const NeighbourSweep &sweep);

inline constexpr const char *GraphDataFileName = "graphdatgen.txt";
inline constexpr const char *MeCondFileName = "mecond.rpt";

// The sweep and both files in Results (created when missing). A failure while
// writing shows its number and description and skips the rest.
void ExecuteRepeats_inputs(QWidget *parent = nullptr);

}  // namespace caldrimont
