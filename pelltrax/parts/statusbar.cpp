/*
 * Lays out a window's status panels by passing its arguments on to the shared strip builder under
 * StatusBarName.
 */
#include "pelltrax/parts/statusbar.h"

#include <QLabel>

namespace pelltrax {

QList<QLabel *> buildStatusPanels(QWidget *client, int clientWidth, int clientHeight,
                                  const QList<StatusPanel> &panels)
{
    return suite::controls::statusStrip(client, clientWidth, clientHeight, panels, QLatin1String(StatusBarName));
}

}  // namespace pelltrax
