#include "pelltrax/parts/statusbar.h"

#include "shared/ui/controls.h"
#include "shared/ui/window.h"

#include <QLabel>

namespace pelltrax {

QList<QLabel *> buildStatusPanels(QWidget *client, int clientWidth, int clientHeight,
                                  const QList<StatusPanel> &panels)
{
    auto *status = new QWidget(client);
    status->setObjectName(QLatin1String(StatusBarName));
    suite::setTwipsGeometry(status, 0, clientHeight - StatusBarHeight, clientWidth, StatusBarHeight);
    QList<QLabel *> labels;
    int left = 30;
    for (const StatusPanel &p : panels) {
        QLabel *panel = suite::controls::label(status, p.text, suite::twipsRect(left, 30, p.width - 30, 300));
        panel->setFont(suite::designFont(QStringLiteral("MS Sans Serif"), 8.25));
        panel->setIndent(4);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        left += p.width;
        labels << panel;
    }
    return labels;
}

}  // namespace pelltrax
