/*
 * Paints the explanatory pictures straight onto the widget, scaled to its current size, so nothing
 * but the kind is kept between repaints. paintEvent sets up one painter, branches on m_kind into a
 * circuit or a phasor drawing, and hands that painter to the small drawing helpers. Colour carries
 * the meaning: the known voltage is green, the sought one red and the current purple.
 */
#include "caldrimont/analyses/windows/regdropdiagram.h"

#include "shared/ui/window.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace caldrimont {

namespace {

const QColor kLine(0, 0, 128);
const QColor kKnown(0, 128, 0);
const QColor kSought(192, 0, 0);
const QColor kCurrent(128, 0, 128);

// The box is centred on height y and filled to hide the line behind it, so the line has to be
// drawn first. The brush is put back to none because the painter is shared and not saved here.
void impedance(QPainter &p, double x, double y, double w, const QString &label)
{
    p.setBrush(QColor(255, 255, 224));
    p.drawRect(QRectF(x, y - 7, w, 14));
    p.setBrush(Qt::NoBrush);
    p.drawText(QRectF(x - 10, y - 24, w + 20, 16), Qt::AlignCenter, label);
}

// A shunt capacitor from the line at (x, y) down to the earth line at yEarth.
void capacitor(QPainter &p, double x, double y, double yEarth, const QString &label)
{
    const double mid = (y + yEarth) / 2;
    p.drawLine(QPointF(x, y), QPointF(x, mid - 3));
    p.drawLine(QPointF(x - 9, mid - 3), QPointF(x + 9, mid - 3));
    p.drawLine(QPointF(x - 9, mid + 3), QPointF(x + 9, mid + 3));
    p.drawLine(QPointF(x, mid + 3), QPointF(x, yEarth));
    p.drawText(QRectF(x + 11, mid - 8, 40, 16), Qt::AlignLeft | Qt::AlignVCenter, label);
}

// One end of the circuit: two white-filled circles that cover the line ends, so they too come
// after the lines. Save and restore keep the brush and label colour from the caller.
void terminal(QPainter &p, double x, double y, double yEarth, const QString &label, const QColor &colour)
{
    p.save();
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(x, y), 3, 3);
    p.drawEllipse(QPointF(x, yEarth), 3, 3);
    p.setPen(colour);
    // The name beside the terminal pair, on the outer side.
    const bool leftEnd = x < p.device()->width() / 2;
    // Both ends get the same room: with x 40 pixels in from its edge, either label box is 36
    // pixels wide.
    const QRectF box = leftEnd ? QRectF(0, (y + yEarth) / 2 - 8, x - 4, 16)
                               : QRectF(x + 4, (y + yEarth) / 2 - 8, p.device()->width() - x - 4, 16);
    p.drawText(box, (leftEnd ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter, label);
    p.restore();
}

void arrow(QPainter &p, QPointF from, QPointF to, const QColor &colour, const QString &label, QPointF labelOffset)
{
    p.save();
    QPen pen(colour, 2);
    p.setPen(pen);
    p.drawLine(from, to);
    const double angle = std::atan2(to.y() - from.y(), to.x() - from.x());
    // Each back corner of the head lies 8 pixels from the tip, 0.4 radian to one side of the
    // shaft, whatever direction atan2 gave.
    const QPointF a = to - QPointF(std::cos(angle - 0.4) * 8, std::sin(angle - 0.4) * 8);
    const QPointF b = to - QPointF(std::cos(angle + 0.4) * 8, std::sin(angle + 0.4) * 8);
    p.setBrush(colour);
    p.drawPolygon(QPolygonF({to, a, b}));
    p.drawText(to + labelOffset, label);
    p.restore();
}

}  // namespace

RegDropDiagram::RegDropDiagram(Kind kind, QWidget *parent) : QWidget(parent), m_kind(kind)
{
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
}

void RegDropDiagram::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(suite::designFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    p.setPen(QPen(QColor(128, 128, 128), 1));
    // The outline falls one pixel beyond the rectangle at the right and bottom, where the widget
    // would clip it, hence the -1.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    p.setPen(QPen(kLine, 1.5));
    const double w = width(), h = height();

    switch (m_kind) {
    case SendingCircuit:
    case ReceivingCircuit: {
        const bool sending = m_kind == SendingCircuit;
        const double top = h * 0.40, earth = h * 0.82, left = 40, right = w - 40;
        p.drawText(QRectF(0, 2, w, 16), Qt::AlignCenter,
                   sending ? QStringLiteral("Equivalent circuit: sending end voltage known")
                           : QStringLiteral("Equivalent circuit: receiving end voltage known"));
        p.drawLine(QPointF(left, top), QPointF(right, top));
        p.drawLine(QPointF(left, earth), QPointF(right, earth));
        if (sending) {
            impedance(p, w / 2 - 45, top, 90, QStringLiteral("R + jX"));
        } else {
            const double a = left + (right - left) * 0.30, b = left + (right - left) * 0.70;
            impedance(p, left + (right - left) * 0.24, top, (right - left) * 0.14, QStringLiteral("(R+jX)/2"));
            impedance(p, left + (right - left) * 0.62, top, (right - left) * 0.14, QStringLiteral("(R+jX)/2"));
            // The three shares add up to the whole: 1/6 + 2/3 + 1/6 = 1. a and b lie
            // symmetrically, so the middle capacitor stands at the centre of the line.
            capacitor(p, left + 22, top, earth, QStringLiteral("C/6"));
            capacitor(p, (a + b) / 2, top, earth, QStringLiteral("2C/3"));
            capacitor(p, right - 50, top, earth, QStringLiteral("C/6"));
        }
        terminal(p, left, top, earth, sending ? QStringLiteral("Vs") : QStringLiteral("Vs ?"),
                 sending ? kKnown : kSought);
        terminal(p, right, top, earth, sending ? QStringLiteral("Vr ?") : QStringLiteral("Vr"),
                 sending ? kSought : kKnown);
        p.setPen(kCurrent);
        p.drawText(QRectF(0, h - 16, w, 14), Qt::AlignCenter,
                   QStringLiteral("Load P kW at power factor cos \u03C6, per phase of each path"));
        break;
    }
    case SendingPhasors:
    case ReceivingPhasors: {
        const bool sending = m_kind == SendingPhasors;
        p.drawText(QRectF(0, 2, w, 16), Qt::AlignCenter, QStringLiteral("Phasor diagram (lagging load)"));
        const QPointF o(30, h * 0.52);
        const double len = w * 0.48, phi = 0.5;
        const QPointF vr = o + QPointF(len, 0);
        // I lags Vr by phi (below the axis on screen); I R lies along I and
        // I X leads it by a right angle.
        const QPointF along(std::cos(phi), std::sin(phi));
        const QPointF across(std::sin(phi), -std::cos(phi));
        // With phi = 0.5, along is about (0.88, 0.48) and across (0.48, -0.88). The drops of 22
        // and 44 pixels then put the tip of Vs about 40 right of and 28 above that of Vr, so Vs
        // comes out longer and leading.
        const QPointF irDrop = vr + along * 22.0;
        const QPointF vs = irDrop + across * 44.0;
        arrow(p, o, vr, sending ? kSought : kKnown, QStringLiteral("Vr"), QPointF(-6, 16));
        arrow(p, o, vs, sending ? kKnown : kSought, QStringLiteral("Vs"), QPointF(6, 0));
        arrow(p, o, o + along * (h * 0.36), kCurrent, QStringLiteral("I"), QPointF(6, 4));
        p.setPen(QPen(kLine, 1, Qt::DashLine));
        p.drawLine(vr, irDrop);
        p.drawLine(irDrop, vs);
        p.setPen(kLine);
        p.drawText(QRectF(w * 0.40, h - 22, w * 0.58, 18), Qt::AlignRight | Qt::AlignVCenter,
                   sending ? QStringLiteral("Vs = Vr + I (R + jX)") : QStringLiteral("Vs = Vr + I1 Z/2 + I2 Z/2"));
        break;
    }
    }
}

}  // namespace caldrimont
