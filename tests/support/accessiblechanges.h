#pragma once

// Every way Qt's accessibility interfaces offer a screen reader to change a
// control (its text or value set, text inserted, deleted or replaced, the
// caret and the selection moved, its actions done, rows, columns and items
// selected, items rewritten, and the same through its children: an editable
// combo box's line, the rows of its list, a table's or a grid's cells), and what
// the user is shown of the control, to tell whether one of them changed it.

#include <QList>
#include <QString>
#include <functional>

class QAbstractItemView;
class QWidget;

namespace suite {
class FlexGrid;
}

namespace suite::test {

struct AccessibleChange {
    QString route;  // "setText(Value)", "child 1: insertText", "doAction(Press)", ...
    std::function<void()> run;
    // Whether it changes the control while the control is on view: the
    // text, value, caret and selection routes of the control's own
    // interface and of its line. Actions and the rows of a list may leave
    // what is shown as it was.
    bool changesOnView;
};

// The routes offered through `control`'s accessible interface and its
// children's. Each picks its new text, value or place when it runs, from
// what the control then holds, so that it differs from it.
QList<AccessibleChange> accessibleChanges(QWidget *control);

// What the user is shown of `control`: its text or value, its caret and
// selection, and whether its list is open (a view's items, a grid's cells).
QString shownState(QWidget *control);

// What a list, a table or a tree shows: every item's text, its current item,
// its selected items and its ticked ones.
QString shownItems(QAbstractItemView *view);

// Where a view's check boxes are ticked ("1,0 2,0~": row 1 ticked, row 2
// partly).
QString checkedItems(QAbstractItemView *view);

// What a results grid shows: every cell's text, the active cell and the
// selected block.
QString shownGrid(const FlexGrid *grid);

}  // namespace suite::test
