#include "shared/ui/pictures.h"

#include "shared/ui/window.h"

#include <QPainter>
#include <QPixmap>

namespace suite::pictures {

QIcon calculatorKey()
{
    QPixmap pm(56, 40);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 0, 128), 2));
    p.setBrush(QColor(255, 255, 192));
    p.drawRoundedRect(QRectF(3, 3, 30, 34), 4, 4);
    p.setFont(designFont(QStringLiteral("Times New Roman"), 14, true));
    p.drawText(QRectF(3, 3, 30, 34), Qt::AlignCenter, QStringLiteral("="));
    p.setBrush(QColor(0, 160, 0));
    p.setPen(Qt::NoPen);
    p.drawPolygon(QPolygonF({QPointF(37, 10), QPointF(53, 20), QPointF(37, 30)}));
    return QIcon(pm);
}

QIcon letterDisc(const QColor &disc, const QString &letter, bool italic)
{
    QPixmap pm(20, 20);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(disc);
    p.drawEllipse(QRectF(1, 1, 18, 18));
    p.setPen(Qt::white);
    p.setFont(designFont(QStringLiteral("Times New Roman"), 11, true, italic));
    p.drawText(QRectF(1, 1, 18, 18), Qt::AlignCenter, letter);
    return QIcon(pm);
}

}  // namespace suite::pictures
