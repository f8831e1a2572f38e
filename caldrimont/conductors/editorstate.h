#pragma once

// The state of the conductor table editor that lives for the whole program
// run: it is kept while the editor is hidden or unloaded, and only the
// editor's controls start afresh when it is loaded again. The window that
// owns the editor keeps one of these beside it; everything starts as zero,
// the empty text or false, and a fresh EditorState{} puts it back there.

#include "caldrimont/state/linestate.h"

#include <QString>
#include <QtGlobal>
#include <array>

namespace caldrimont {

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

    // Record i (slot 0..20) as a conductor row, and back (its code apart).
    CondRow row(int i) const { return condRowOf(*this, i); }
    void setRow(int i, const CondRow &r) { putCondRow(*this, i, r); }
};

struct EditorState {
    // The conductor in hand: Enter sets its area, Accept the other values, a
    // one-conductor file all of them.
    CondRow CandidateConductor;
    // The slot (0..19) an inserted conductor overwrites.
    qint16 TargetSlot = 0;
    // Where Enter placed the candidate: after slot NeighbourIndex, at the
    // relative position InterpolationRatio towards the next slot.
    qint16 NeighbourIndex = 0;
    double InterpolationRatio = 0;
    // Presses of Enter in this program run; it picks the suffix of the
    // suggested names "NewCond 1" .. "NewCond 5".
    qint16 EnterCount = 0;
    FileTableData FileTable;
    // True after a one-conductor file was taken in, until a message whose
    // answer is recorded (or a replacement of a conductor of equal area)
    // clears it.
    bool FileConductorPending = false;
    // The data file last chosen for an include, and the file in the viewer.
    QString DataFilePath;
    QString EditedFilePath;

    // The suffixes of the suggested names, by Enter count.
    static const std::array<QString, 10> NameSuffixes;
};

// The suffix for an Enter count; empty from the tenth Enter on (the table has
// ten entries and the count keeps rising).
QString nameSuffix(int enterCount);

}  // namespace caldrimont
