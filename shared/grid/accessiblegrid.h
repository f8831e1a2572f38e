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
// read but not changed, and offers no action. Each move of the active cell
// is announced as the focus moving to it while the grid has the focus, and
// each change of the selected block while the grid is shown. Each grid
// hands the maker in to the suite's factory as it is built
// (suite::access::serve).

#include "shared/ui/windowlayer.h"

class QAccessibleEvent;
class QAccessibleInterface;
class QWidget;

namespace suite {

// The interface of `widget` when it is a FlexGrid, or null.
QAccessibleInterface *accessibleGrid(QWidget *widget);

// Where the grids' announcements go: to Qt, which passes them on while a
// reader listens (QAccessible::updateAccessibility), unless `announcer`
// takes them in its place (null: to Qt again). Returns the one before.
// Qt offers no public way to have a reader listen, so a test listens here.
using GridAnnouncer = void (*)(QAccessibleEvent *event);
GridAnnouncer announceGridsTo(GridAnnouncer announcer);

}  // namespace suite
