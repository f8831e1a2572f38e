#pragma once

// The accessible interfaces of lists, tables and trees (list widgets, list
// views, table views and widgets, tree views), served by the suite's factory
// (accessibility.cpp) in place of Qt's. A screen reader reads them as Qt
// presents them: the view's rows and columns, its header cells, each item's
// text, and which items are current and selected; their children are
// numbered as Qt numbers them in what it announces. While the view is on
// view and enabled a reader moves the current item and the selection as the
// keyboard does, within the view's selection mode, ticks an item's check
// box as Space does, and rewrites an item's text only where the user could
// edit it in place. A view that stands in a
// hidden frame or is disabled is read but not changed, and offers no action.

#include "shared/ui/windowlayer.h"

class QAccessibleInterface;
class QWidget;

namespace suite::access {

// The suite's interface for `widget` when it is a list, a table or a tree
// (not a combo box's list, which editInterface() serves), or null.
QAccessibleInterface *viewInterface(QWidget *widget);

}  // namespace suite::access
