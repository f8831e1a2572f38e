#pragma once

// The state of the conductor table editor that lives for the whole program
// run: it is kept while the editor is hidden or unloaded, and only the
// editor's controls start afresh when it is loaded again. Everything starts
// as zero, the empty text or false; resetEditorState() puts it back there
// (tests use it between cases).

#include "caldrimont/conductors/modulekavro.h"

#include <QString>
#include <QtGlobal>
#include <array>

namespace caldrimont {

// One conductor outside the table: a name and the eight numbers of a row of
// CondTable.
struct ConductorValues {
    QString name;
    double CuArea = 0;
    double AlArea = 0;
    double CurrentRating = 0;
    double R20 = 0;
    double X50 = 0;
    double Radius = 0;
    double UTS = 0;
    double WeightPerKm = 0;
};

// The conductor in hand: Enter sets its area, Accept the other values, a
// one-conductor file all of them.
extern ConductorValues CandidateConductor;
// The slot (0..19) an inserted conductor overwrites.
extern qint16 TargetSlot;
// Where Enter placed the candidate: after slot NeighbourIndex, at the
// relative position InterpolationRatio towards the next slot.
extern qint16 NeighbourIndex;
extern double InterpolationRatio;
// Presses of Enter in this program run, and the suffixes of the suggested
// names "NewCond 1" .. "NewCond 5".
extern qint16 EnterCount;
extern const std::array<QString, 10> NameSuffixes;
// The suffix for an Enter count; empty from the tenth Enter on (the table has
// ten entries and the count keeps rising).
QString nameSuffix(int enterCount);

// The records of a 20-conductor file. Records fill slots 0..19; the slots
// behind them stay 0.
struct FileTableData {
    std::array<qint16, 21> Code{};
    std::array<QString, 21> CondName{};
    std::array<double, 21> CuArea{};
    std::array<double, 21> AlArea{};
    std::array<double, 21> CurrentRating{};
    std::array<double, 22> R20{};
    std::array<double, 22> X50{};
    std::array<double, 21> UTS{};
    std::array<double, 21> WeightPerKm{};
    std::array<double, 21> Radius{};
};
extern FileTableData FileTable;

// True after a one-conductor file was taken in, until a message whose answer
// is recorded (or a replacement of a conductor of equal area) clears it.
extern bool FileConductorPending;
// The data file last chosen for an include, and the file in the viewer.
extern QString DataFilePath;
extern QString EditedFilePath;

void resetEditorState();

// A row of a table as one conductor, and back (slot 0..20).
ConductorValues conductorAt(const CondTableData &table, int slot);
void putConductor(CondTableData &table, int slot, const ConductorValues &c);

}  // namespace caldrimont
