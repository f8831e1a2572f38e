#pragma once

// The regulation, drop, losses and efficiency of one to five three-core
// cables in parallel feeding one three-phase load: the cable-count rule, the
// ordered check of the inputs, the path constants and load shares, the two
// solvers (receiving-end voltage known with the cable's capacitance, or
// sending-end voltage known without it) and the equivalent path of all the
// cables together. Every step is a function of the case, the results as they
// stood and the cable tables; the messages a step raises come back as notices
// for the window to show.

#include "wendrift/sizing/cablelimits.h"
#include "wendrift/state/cablemodule.h"

#include <QList>
#include <QString>
#include <array>

namespace wendrift::vdrop {

inline constexpr int MaxCables = 5;
inline constexpr int PathSlots = 11;
using PathValues = std::array<double, PathSlots>;

// The boxes Text1(0) to Text1(13); box 2 does not exist. Boxes 9 to 13 hold
// the codes of cables 1 to 5.
inline constexpr int BoxSlots = 14;
using RegulationBoxes = std::array<QString, BoxSlots>;
inline constexpr int InputBoxes[] = {0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
inline constexpr int FirstCodeBox = 9;
// The order the window and the results table show the boxes in: the count,
// the codes, then the others.
inline constexpr int ShownBoxes[] = {0, FirstCodeBox, 1, 3, 4, 5, 6, 7, 8};

enum class Mode { ReceivingEnd, SendingEnd };

// The inputs of one Execute. CaseVoltage is in kV as checked and in volts
// once a solver has run.
struct CableCase {
    int CableCount = 0;
    PathValues CableCodes{};
    double CaseVoltage = 0, CaseLoadKW = 0, CasePF = 0, CaseLF = 0, CaseLengthM = 0;
    QString CaseMetal;
    double CaseTempC = 0, CaseFormFactor = 0;
    bool copper() const { return CaseMetal.toUpper() == QLatin1String("CU"); }
};

// Slot i for cable i + 1 and slot CableCount for the equivalent path; slots
// above it keep older values.
struct CableResults {
    PathValues ShareKW{}, PathR{}, PathX{}, PathZ{}, PathC{}, PathXc{}, SendKV{}, SendAmps{}, SendPF{}, EffPct{},
        LossKW{}, RmsLossKW{}, EnergyLossKWh{}, RegPct{}, LoadAmps{}, DropVolts{}, CapAmpsRecv{}, CapAmpsMid{},
        CapAmpsSend{}, RecvVolts{};
    double EquivalentZ = 0, EquivalentXc = 0, TotalRatingA = 0, TotalLossKW = 0, TotalRmsLossKW = 0;
};

// The table row of a cable code: code - 1, rounded half to even.
int tableRow(double code);

// The caption of box i, and the voltage caption of a mode.
QString boxCaption(int box, Mode mode = Mode::ReceivingEnd);
// The box texts of a fresh window.
RegulationBoxes loadValues();
// The caption of each mode's option button.
QString modeCaption(Mode mode);

// The count box: a whole number from 1 to 5, or the count kept when the text
// is not a number. Anything else is refused and the count becomes 1.
struct CountRule {
    int count = 1;
    bool refused = false;
};
CountRule cableCountRule(const QString &text, int current);
inline constexpr const char *CountRefusal = "Restrict your parallel paths to 5 only.";

// The ordered check of an Execute. A box whose text is not a number leaves
// the value of `previous` in place; the metal is taken as typed.
struct RegulationCheck {
    CableCase taken;  // as taken, also when a later check failed
    bool valid = false;
    int codeBox = -1;  // a code outside 1 to 20: empty this box and show the code list
    QString message;   // warning
    int resetBox = -1;
    QString resetText;
};
RegulationCheck checkRegulationInputs(const RegulationBoxes &boxes, const CableCase &previous, Mode mode);

// A message the calculation raises, in the order raised.
struct Notice {
    QString text;
    bool critical = false;
};

// The regulation's form factor of a load factor from 0.1 up to below 1: a
// load factor equal to a tabled one takes that point's form factor (0.1 gives
// 2.3), one between two points lies on their line with crossed weights (0.51
// gives 1.178). From the last point up it is the last point's form factor.
double FormFactor(double loadFactor, const CableTables &tables);

// Constants of each path over the cable length, the load shares, the
// equivalent impedance and capacitive reactance, and the summed rating.
CableResults Find_RXZP(const CableCase &c, const CableTables &tables, CableResults results);

// The totals of the losses and the resistance and reactance of the
// equivalent path (slot CableCount). When the resistance worked back from
// the losses exceeds the equivalent impedance it fails: slot CableCount keeps
// its values.
struct TotalsOutcome {
    bool failed = false;
    QList<Notice> notices;
};
TotalsOutcome EquivalentValues(const CableCase &c, CableResults &results);
QString totalsFailureText();

struct SolveOutcome {
    enum class Kind {
        Solved,
        TotalsFailed,  // the equivalent path could not be found: no results
        Failed,        // an error with its number: no results
        EndProgram,    // the load cannot be carried: the program ends
    } kind = Kind::Solved;
    QList<Notice> notices;
};

// Receiving-end voltage known, each cable a ladder of three capacitors.
SolveOutcome Execute_RegDropCablerm(CableCase &c, CableResults &results, const CableTables &tables);
// Sending-end voltage known, no capacitance.
SolveOutcome Execute_RegDropCablesm(CableCase &c, CableResults &results, const CableTables &tables);
QString seriousCalculationText();
inline constexpr const char *SeriousErrorText = "Serious error during calculation, check your input data, QUITTING.";

// The solver of a mode.
SolveOutcome solveRegulation(Mode mode, CableCase &c, CableResults &results, const CableTables &tables);

}  // namespace wendrift::vdrop
