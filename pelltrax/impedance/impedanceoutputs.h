#pragma once

// The three outputs of the percentage-impedance window, as texts: the cells
// of its results grid, the results-with-inputs file made from those cells and
// the calculation sheet, a worked calculation with the numbers put into each
// formula. They read what the window holds and change none of it.

#include "pelltrax/impedance/impedance.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace pelltrax {

// What the outputs are made from: the held readings, the texts the boxes hold
// as they stand (a box emptied by a failed check shows empty), the results
// last calculated.
struct ImpedanceOutputInputs {
    ImpedanceReadings readings{};
    QStringList boxTexts;
    ImpedanceResults results;
};

// A value that has no real number (the reactance when the loss exceeds the
// impedance) in the grid and the sheet.
inline constexpr const char *NotDefinedText = "undefined";

inline constexpr int ImpedanceGridRows = 40;
inline constexpr int ImpedanceGridCols = 5;
inline constexpr const char *ImpedanceGridFormat =
    "^  Sl.  |<.      D E S C R I P T I O N |^Result|^Unit|^ Remarks ";

// The texts of the grid's 40 rows of five cells (row 0 is the format
// string's); `generated` is the date of the line under the inputs.
QList<QStringList> impedanceGridTexts(const ImpedanceOutputInputs &in, const QDate &generated);

// The 35 lines of the results-with-inputs file from the grid's cells.
QStringList resultsWithInputsLines(const QList<QStringList> &grid);

// The calculation sheet "_PCZCals.txt": 104 lines, made at `executed`.
inline constexpr const char *CalculationSheetFile = "_PCZCals.txt";
QStringList calculationSheetLines(const ImpedanceOutputInputs &in, const QDateTime &executed);

// The sheet as the calculation pane shows it: each line after three blanks
// and before a line break, three blanks after the last break.
QString calculationPaneText(const QStringList &sheet);

}  // namespace pelltrax
