#pragma once

// The calculations of the conductor table editor, apart from its window:
// where a new copper-equivalent area falls in the table, the values
// interpolated between its future neighbours (and extrapolated beyond the
// largest conductor into the spare slot 20), the range checks of the typed
// values against those neighbours, and the re-sorting of the table after a
// conductor was written.

#include "caldrimont/state/linestate.h"

#include <QString>

namespace caldrimont {

// The eight numbers of a conductor.
enum class CondField { CuArea, AlArea, CurrentRating, R20, X50, Radius, UTS, WeightPerKm };

double &fieldRef(CondTableData &table, CondField field, int slot);
double fieldOf(const CondTableData &table, CondField field, int slot);
double &fieldRef(CondRow &c, CondField field);
// R20 and X50 fall along the table; the other fields rise.
bool fieldFalls(CondField field);

// The editor's boxes 2..8 and their fields.
CondField boxField(int box);
// The mask a box shows a table conductor with, and the mask of Enter's
// suggestion. The area (box 0) has neither: it is shown as a plain number.
QString tableMask(CondField field);
QString suggestionMask(CondField field);

// Where Enter places the area x.
struct AreaPlacement {
    enum Kind {
        NoArea,         // x = 0
        BelowSmallest,  // x below the area of slot 0
        AboveLargest,   // a new largest conductor: k = 19, r = (x - area 19) / x
        EqualArea,      // x is the area of slot k (the first match); r = 0
        Between,        // between slots k and k + 1
    } kind = NoArea;
    int k = 0;
    double r = 0;
};
AreaPlacement placeArea(const CondTableData &table, double x);

// The extrapolated upper neighbour of slot 19 into slot 20, each value
// rounded through its mask; `candidate` holds the values last read for the
// conductor in hand. Slot 20's name and area are left as they are.
void fillSpareSlot(CondTableData &table, double r, const CondRow &candidate);

// Enter's suggestion for a field: v[k] + (v[k+1] - v[k]) x r through the
// suggestion mask.
QString suggestionText(const CondTableData &table, CondField field, int k, double r);

// The messages of Enter.
QString noAreaMessage();
QString belowSmallestMessage(double smallest);
QString equalAreaQuestion(double area);

// Accept's check of one box value against slots k and k + 1: the message when
// it lies outside (both bounds included), empty when it lies inside.
QString rangeMessage(const CondTableData &table, CondField field, int k, double value);

// Writes the candidate into the table: over the last slot 0..19 of equal
// area when there is one (`*matched` true), otherwise over `targetSlot`.
// Returns the slot written.
int writeCandidate(CondTableData &table, const CondRow &candidate, int targetSlot, bool *matched);

// Moves the conductor in slot p to its place by CuArea; slot 20 serves as the
// spare during the move and is cleared afterwards (empty name, every field 0
// but CuArea) when something moved.
void sortArrange(CondTableData &table, int p);

}  // namespace caldrimont
