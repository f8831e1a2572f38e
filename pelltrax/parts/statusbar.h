#pragma once

// The status bar along the foot of a Pelltrax window: sunken panels side by
// side, each with its width in twips and its text.

#include <QList>
#include <QString>

class QLabel;
class QWidget;

namespace pelltrax {

struct StatusPanel {
    int width = 0;  // twips
    QString text;
};

inline constexpr int StatusBarHeight = 345;
// The object name of the bar that holds the panels.
inline constexpr const char *StatusBarName = "StatusBar";

// The panels at the foot of `client` (its height in twips), left to right.
QList<QLabel *> buildStatusPanels(QWidget *client, int clientWidth, int clientHeight,
                                  const QList<StatusPanel> &panels);

}  // namespace pelltrax
