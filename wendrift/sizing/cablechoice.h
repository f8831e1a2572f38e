#pragma once

// The choice of a three-core cable for a three-phase load: the ordered check
// of the inputs, the derating factors of the laying conditions, the cables
// chosen by fault current, by RMS load current and by voltage regulation, the
// recommended one, and the electrical parameters of the one evaluated. Every
// step is a function of its inputs and of the cable tables it is given; the
// derating works on a copy of the tables.

#include "wendrift/state/cablemodule.h"

#include <QString>
#include <QStringList>
#include <array>

namespace wendrift {

// The boxes Text1(0) to Text1(17) (12 and 13 do not exist).
inline constexpr int CableBoxSlots = 18;
using CableBoxTexts = std::array<QString, CableBoxSlots>;
inline constexpr int CableBoxes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 14, 15, 16, 17};

// The caption of box i.
QString cableBoxCaption(int box);
// The texts of the boxes when the window loads, and of the three test sets
// (1 to 3), in the order in which they are written into the boxes.
CableBoxTexts cableDefaults();
CableBoxTexts cableTestData(int set);

// The most cables in parallel that any answer may need.
inline constexpr int MaxParallelCables = 5;

// The values the last check took from the boxes.
struct CableInputs {
    int maxSizeIndex = 0;  // row of the largest allowed size
    double voltageKV = 0, regulationPct = 0, loadKW = 0, powerFactor = 0, loadFactor = 0, lengthM = 0;
    QString metal;  // "CU" or "AL"
    double conductorC = 0, faultKA = 0, breakerS = 0, groundC = 0, ambientC = 0, depthCm = 0, soil = 0,
           protection = 0;
    bool copper() const { return metal == QLatin1String("CU"); }
};

// A failed check: its message, and the box it resets (-1 none).
struct CableCheck {
    CableInputs inputs;  // as taken, also when a later check failed
    bool valid = false;
    QString message;
    bool information = false;  // the information icon instead of the warning
    int resetBox = -1;
    QString resetText;
    double faultAreaMM2 = 0;  // the area the fault current needs
};

// The checks in their fixed order; the first that fails ends them. A box
// whose text is not a number leaves the value of `previous` in place.
CableCheck checkCableInputs(const CableBoxTexts &texts, const CableInputs &previous, const CableTables &tables);

// The standard regulation of a voltage class, %.
double standardRegulation(double voltageKV);

struct Derating {
    double ambient = 1, ground = 1, depth = 1, soil = 1;
    double combined() const { return ambient * ground * depth * soil; }
};
Derating deratingFactors(const CableInputs &inputs);
// The tables with both current ratings scaled by `factor`.
CableTables deratedTables(const CableTables &tables, double factor);

// The cable choice's form factor of a load factor, interpolated between the
// tabled points with crossed weights. It brackets the load factor from above
// only, so the first point takes the next one's form factor (0.1 gives 1.93);
// the regulation has a rule of its own (vdrop::FormFactor).
double choiceFormFactor(double loadFactor, const CableTables &tables);

struct CableAnswer {
    int index = 0;  // row of the size
    int count = 1;  // cables in parallel
    double size = 0;
    double total() const { return count * size; }
};

struct CableSelections {
    CableAnswer fault, rms, regulation;
    double loadCurrentA = 0, rmsCurrentA = 0, formFactor = 0;
    bool done = false;
    QString message;  // why nothing could be chosen
};

// The three answers; `derated` holds the derated ratings.
CableSelections selectCables(const CableInputs &inputs, double faultAreaMM2, const CableTables &derated);
// "2 Cable(s) of 50 sq.mm."
QString answerCaption(const CableAnswer &answer);

enum class CableChoice { Fault, Rms, Regulation, Recommended };

struct CableParameters {
    double count = 0, size = 0;
    double r = 0, x = 0, c = 0;  // one cable over the whole length: ohm, ohm, uF
    double activeA = 0, reactiveA = 0, a = 0, b = 0, dropV = 0;
    double vrKV = 0, vsInPhase = 0, vsQuadrature = 0, vsKV = 0, regulationPct = 0;
    double phiR = 0, delta = 0, phiS = 0, sendingPF = 0, sendingLineKV = 0;
    double averageLossKW = 0, maximumLossKW = 0, dielectricKW = 0, sheathKW = 0, totalAverageKW = 0,
           annualKWh = 0, efficiencyPct = 0;
    double loadCurrentA = 0, rmsCurrentA = 0;
};

struct CableEvaluation {
    bool valid = false;
    QString message;  // the recommended cable needs too many in parallel
    CableAnswer answer;
    CableParameters parameters;
};

// The parameters of the answer chosen (the recommended one: the largest total
// cross-section of the three).
CableEvaluation evaluateCable(const CableInputs &inputs, const CableSelections &selections, CableChoice choice,
                              const CableTables &tables);

// The 21 rows of the results grid: description and value as shown.
struct ResultRow {
    QString description, value;
};
QList<ResultRow> cableResultRows(const CableParameters &p, const Derating &d);

}  // namespace wendrift
