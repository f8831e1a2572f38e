#pragma once

// What a screen reader is given of a results grid (FlexGrid): a table of
// the grid's movable cells, each read by its text, whose column headers are
// the cells of the fixed rows above it and whose row headers are the cells
// of the fixed columns before it, as the grid shows them. Its children are
// every cell of the grid, row by row, fixed ones included. The active cell
// is the focused one and the selected block's movable cells are the
// selected ones. The grid's cells are written by the program alone: a
// reader rewrites none. While the grid is on view and enabled it moves the
// active cell and the selection as the keyboard does (a cell made active, a
// whole row or column selected); a grid in a hidden frame or disabled is
// read but not changed, and offers no action. Each grid hands the maker in
// to the suite's factory as it is built (suite::access::serve).

#include "shared/ui/windowlayer.h"

class QAccessibleInterface;
class QWidget;

namespace suite {

// The interface of `widget` when it is a FlexGrid, or null.
QAccessibleInterface *accessibleGrid(QWidget *widget);

}  // namespace suite
