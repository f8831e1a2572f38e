#include "pelltrax/connections/windows/vectordiagram.h"

#include "shared/ui/window.h"

#include <QPainter>
#include <QtMath>

namespace pelltrax {

namespace {

const QColor PhaseColours[3] = {QColor(0xD0, 0x20, 0x20), QColor(0xC0, 0xA0, 0x00), QColor(0x20, 0x40, 0xD0)};

// The tips of three phasors from `centre`, phase A at `angle` degrees
// (clockwise from twelve o'clock), B and C following 120° behind.
std::array<QPointF, 3> tips(const QPointF &centre, double radius, double angle)
{
    std::array<QPointF, 3> t;
    for (int i = 0; i < 3; ++i) {
        const double a = qDegreesToRadians(angle + 120.0 * i);
        t[i] = QPointF(centre.x() + radius * std::sin(a), centre.y() - radius * std::cos(a));
    }
    return t;
}

void drawWinding(QPainter &p, const QPointF &centre, double radius, double angle, bool delta, bool lowVoltage)
{
    const std::array<QPointF, 3> t = tips(centre, radius, angle);
    const char *names = lowVoltage ? "abc" : "ABC";
    for (int i = 0; i < 3; ++i) {
        p.setPen(QPen(PhaseColours[i], 3, Qt::SolidLine, Qt::RoundCap));
        if (delta)
            p.drawLine(t[i], t[(i + 1) % 3]);
        else
            p.drawLine(centre, t[i]);
    }
    p.setPen(Qt::black);
    p.setFont(suite::designFont(QStringLiteral("Arial"), 10, true));
    for (int i = 0; i < 3; ++i) {
        const QPointF out = centre + (t[i] - centre) * 1.22;
        p.drawText(QRectF(out - QPointF(10, 9), QSizeF(20, 18)), Qt::AlignCenter, QString(QLatin1Char(names[i])));
    }
}

}  // namespace

QImage vectorDiagram(const VectorGroup &group, const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const double w = size.width(), h = size.height();
    const double radius = h * 0.32;
    // A delta's phase A sits at the corner; its phasor to the neutral point
    // is drawn from the triangle's centre.
    drawWinding(p, QPointF(w * 0.2, h * 0.52), radius, 0, group.hvDelta, false);
    drawWinding(p, QPointF(w * 0.8, h * 0.52), radius, group.hour * 30.0, group.lvDelta, true);
    // The clock between them: the long hand on the HV phase A, the short
    // hand on the LV phase a.
    const QPointF clock(w * 0.5, h * 0.5);
    const double r = h * 0.26;
    p.setPen(QPen(QColor(0x60, 0x60, 0x60), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(clock, r, r);
    for (int hour = 0; hour < 12; ++hour) {
        const double a = qDegreesToRadians(hour * 30.0);
        p.drawLine(clock + QPointF(r * 0.86 * std::sin(a), -r * 0.86 * std::cos(a)),
                   clock + QPointF(r * std::sin(a), -r * std::cos(a)));
    }
    p.setPen(QPen(PhaseColours[0], 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(clock, clock + QPointF(0, -r * 0.8));
    const double a = qDegreesToRadians(group.hour * 30.0);
    p.setPen(QPen(PhaseColours[0].darker(140), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(clock, clock + QPointF(r * 0.55 * std::sin(a), -r * 0.55 * std::cos(a)));
    p.setPen(Qt::black);
    p.setFont(suite::designFont(QStringLiteral("Arial"), 14, true));
    p.drawText(QRectF(w * 0.3, h * 0.02, w * 0.4, h * 0.18), Qt::AlignCenter, group.symbol);
    p.setFont(suite::designFont(QStringLiteral("Arial"), 9, false));
    p.drawText(QRectF(0, h * 0.88, w * 0.4, h * 0.11), Qt::AlignCenter, QStringLiteral("HV winding"));
    p.drawText(QRectF(w * 0.6, h * 0.88, w * 0.4, h * 0.11), Qt::AlignCenter, QStringLiteral("LV winding"));
    return image;
}

}  // namespace pelltrax
