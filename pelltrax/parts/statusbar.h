#pragma once

// The status bar along the foot of a Pelltrax window: sunken panels side by
// side, each with its width in twips and its text.

#include "shared/ui/controls.h"

#include <QList>
#include <QString>

class QLabel;
class QWidget;

namespace pelltrax {

using suite::controls::StatusPanel;

inline constexpr int StatusBarHeight = suite::controls::StatusStripHeight;
// The object name of the bar that holds the panels.
inline constexpr const char *StatusBarName = "StatusBar";

// The panels at the foot of `client` (its height in twips), left to right.
QList<QLabel *> buildStatusPanels(QWidget *client, int clientWidth, int clientHeight,
                                  const QList<StatusPanel> &panels);

}  // namespace pelltrax
