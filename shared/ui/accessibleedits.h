#pragma once

// The accessible interfaces of the controls that take text or a value (line
// edits, combo boxes and their lists, text panes, spin boxes, sliders and
// scroll bars), served by the suite's factory (accessibility.cpp) in place
// of Qt's. A screen reader reads them as Qt presents them: name, role,
// state, text, value, caret and selection. It changes them only while they
// are on view and enabled: what stands in a hidden frame or is disabled
// keeps its text, value, caret, selection and closed list, and offers no
// action.

#include "shared/ui/windowlayer.h"

class QAccessibleInterface;
class QWidget;

namespace suite::access {

// The suite's interface for `widget` when it is one of those controls, or
// null.
QAccessibleInterface *editInterface(QWidget *widget);

}  // namespace suite::access
