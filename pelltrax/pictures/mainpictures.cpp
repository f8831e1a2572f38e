/*
 * Draws the program's pictures with QPainter, each function returning a new pixmap of the
 * requested size. Most of them open a filled canvas, turn on antialiasing and then lay shapes and
 * text in fractions of the width and height, so that they scale, while fonts and pen widths stay
 * fixed. The helpers at the top draw the shared motifs: winding, core, arrow, badge and lettered
 * disc. They leave their own pen and brush set on the painter, so callers choose these again
 * before drawing on. startPictures ties names and sizes to the drawing functions for the main
 * window.
 */
#include "pelltrax/pictures/mainpictures.h"

#include "shared/ui/window.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace pelltrax::mainpictures {

namespace {

// A new QPixmap has undefined content, so the ground is filled before a painter is opened on it.
QPixmap canvas(const QSize &size, const QColor &ground)
{
    QPixmap pm(size);
    pm.fill(ground);
    return pm;
}

void antialiased(QPainter &p)
{
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
}

// A winding: turns drawn as a column of flat ellipses.
void drawWinding(QPainter &p, const QRectF &r, int turns, const QColor &copper)
{
    // The outline is a darker shade of the copper, which keeps neighbouring turns apart. Pen and
    // brush stay set on return.
    p.setPen(QPen(copper.darker(150), 1));
    p.setBrush(copper);
    // turns must be above zero. A height of 90 with 9 turns gives slots of 10: each turn is 9 high
    // with a corner radius of 4.5, so its ends are half circles, and a gap of 1 follows.
    const double h = r.height() / turns;
    for (int i = 0; i < turns; ++i)
        p.drawRoundedRect(QRectF(r.left(), r.top() + i * h, r.width(), h * 0.9), h * 0.45, h * 0.45);
}

// A core with two limbs and a winding pair on each.
void drawCore(QPainter &p, const QRectF &r)
{
    const QColor steel(0x70, 0x78, 0x88);
    p.setPen(QPen(steel.darker(160), 1));
    p.setBrush(steel);
    // Limbs take 16% of the width and yokes 14% of the height: a core of 100 x 100 has limbs 16
    // wide, yokes 14 high and a window of 68 x 72.
    const double limb = r.width() * 0.16;
    const double yoke = r.height() * 0.14;
    QPainterPath core;
    core.addRect(r);
    core.addRect(r.adjusted(limb, yoke, -limb, -yoke));
    // Under the odd-even rule the inner rectangle is a hole. With winding fill it would be painted
    // as steel and the core would be a solid block.
    core.setFillRule(Qt::OddEvenFill);
    p.drawPath(core);
    for (double x : {r.left(), r.right() - limb}) {
        // The outer coil is centred on its limb and 1.9 limbs wide, so it sticks out of r by 0.45
        // limb at the side. For a core 100 wide that is 7.2, which callers must leave free beside
        // r. The factors 1.1 and 2.2 keep the coil just clear of both yokes.
        const QRectF outer(x - limb * 0.45, r.top() + yoke * 1.1, limb * 1.9, r.height() - yoke * 2.2);
        drawWinding(p, outer, 9, QColor(0xC8, 0x7A, 0x30));
        // The inner coil is painted second, so it lies over the middle of the outer one and leaves
        // that one visible as a border.
        drawWinding(p, outer.adjusted(limb * 0.3, outer.height() * 0.08, -limb * 0.3, -outer.height() * 0.08), 7,
                    QColor(0xE0, 0xA0, 0x50));
    }
}

// Angles run anticlockwise from the right, with 90 pointing up; the sines are subtracted because y
// grows downwards in the painter.
void drawArrow(QPainter &p, QPointF from, double angleDeg, double length, const QColor &colour, double width)
{
    const double a = qDegreesToRadians(angleDeg);
    const QPointF tip(from.x() + length * std::cos(a), from.y() - length * std::sin(a));
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, tip);
    const double head = length * 0.22;
    // Each half of the head runs back from the tip at 30 degrees to the shaft. From (9, 10) at
    // angle 0 with length 9 the tip is (18, 10), and the two strokes of 1.98 end near (16.3, 9)
    // and (16.3, 11).
    for (double side : {150.0, -150.0}) {
        const double b = a + qDegreesToRadians(side);
        p.drawLine(tip, QPointF(tip.x() + head * std::cos(b), tip.y() - head * std::sin(b)));
    }
}

// A rounded plate shaded from left to right with centred white text. The corners outside the
// rounding keep the white ground, and the outline is derived from the left colour.
QPixmap badge(const QSize &size, const QColor &from, const QColor &to, const QString &text)
{
    QPixmap pm = canvas(size, Qt::white);
    QPainter p(&pm);
    antialiased(p);
    QLinearGradient g(0, 0, size.width(), 0);
    g.setColorAt(0, from);
    g.setColorAt(1, to);
    p.setBrush(g);
    p.setPen(QPen(from.darker(170), 1));
    // The half pixel inset puts the one pixel outline on pixel centres and inside the pixmap.
    p.drawRoundedRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1), 6, 6);
    p.setPen(Qt::white);
    p.setFont(suite::designFont(QStringLiteral("Arial"), 8.25, true));
    p.drawText(pm.rect(), Qt::AlignCenter, text);
    return pm;
}

// A letter in white on a coloured disc.
QPixmap discPicture(const QSize &size, const QColor &disc, const QString &letter, const QFont &font)
{
    QPixmap pm = canvas(size, QColor(0xE8, 0xE8, 0xE8));
    QPainter p(&pm);
    antialiased(p);
    // The shorter side sets the disc, so it stays round on an oblong picture: 40 x 60 gives a
    // diameter of 32 placed at (4, 14).
    const double d = qMin(size.width(), size.height()) * 0.8;
    const QRectF round((size.width() - d) / 2, (size.height() - d) / 2, d, d);
    p.setBrush(disc);
    p.setPen(Qt::NoPen);
    p.drawEllipse(round);
    p.setPen(Qt::white);
    p.setFont(font);
    p.drawText(round, Qt::AlignCenter, letter);
    return pm;
}

}  // namespace

QPixmap titlePicture(const QSize &size)
{
    // No ground is filled first because the gradient below covers the whole pixmap.
    QPixmap pm(size);
    QPainter p(&pm);
    antialiased(p);
    QLinearGradient g(0, 0, size.width(), size.height());
    g.setColorAt(0, QColor(0x08, 0x20, 0x48));
    g.setColorAt(1, QColor(0x1C, 0x50, 0x80));
    p.fillRect(pm.rect(), g);
    const double h = size.height();
    drawCore(p, QRectF(size.width() * 0.08, h * 0.1, size.width() * 0.26, h * 0.52));
    p.setPen(QColor(0xFF, 0xE8, 0x90));
    p.setFont(suite::designFont(QStringLiteral("Times New Roman"), 14.25, true));
    // Both captions use this box, the second moved down by 26% of the height. At a height of 100
    // they span 14 to 44 and 40 to 70; the text is centred in each, so the small overlap of the
    // boxes does no harm to short lines.
    const QRectF text(size.width() * 0.4, h * 0.14, size.width() * 0.58, h * 0.3);
    p.drawText(text, Qt::AlignCenter, QStringLiteral("POWER TRANSFORMERS"));
    p.setPen(QColor(0xD8, 0xE8, 0xFF));
    p.setFont(suite::designFont(QStringLiteral("Comic Sans MS"), 11.25, true, true));
    p.drawText(text.translated(0, h * 0.26), Qt::AlignCenter,
               QStringLiteral("Impedance, losses, fault levels\nand temperature rise"));
    p.setPen(QPen(QColor(0xFF, 0xFF, 0xFF, 0x50), 1));
    // drawCore leaves its copper brush set; without this reset the frame would be filled and cover
    // the picture.
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1));
    return pm;
}

QPixmap windingsPicture(const QSize &size)
{
    QPixmap pm = canvas(size, QColor(0xF4, 0xF0, 0xE4));
    QPainter p(&pm);
    antialiased(p);
    const double w = size.width(), h = size.height();
    // The core spans 30% to 70% of the width and its coils overhang to about 27% and 73%. The
    // captions end at 26% and start at 74%, so a wider core would run into them.
    drawCore(p, QRectF(w * 0.3, h * 0.1, w * 0.4, h * 0.8));
    p.setPen(QColor(0x40, 0x30, 0x20));
    p.setFont(suite::designFont(QStringLiteral("Arial"), 9.75, true));
    p.drawText(QRectF(0, h * 0.4, w * 0.26, h * 0.2), Qt::AlignCenter, QStringLiteral("HV winding"));
    p.drawText(QRectF(w * 0.74, h * 0.4, w * 0.26, h * 0.2), Qt::AlignCenter, QStringLiteral("LV winding"));
    return pm;
}

QPixmap phasorPicture(const QSize &size)
{
    QPixmap pm = canvas(size, QColor(0x10, 0x18, 0x28));
    QPainter p(&pm);
    antialiased(p);
    const double w = size.width(), h = size.height();
    const QColor phases[] = {QColor(0xFF, 0x50, 0x50), QColor(0xFF, 0xE0, 0x40), QColor(0x50, 0x90, 0xFF)};
    // Delta on the left: a triangle with its corners named.
    const QPointF c(w * 0.27, h * 0.55);
    // The radius keeps the figures below the captions: the top corner lies at 0.55 - 0.34 = 0.21
    // of the height, and the captions end at 0.18.
    const double r = h * 0.34;
    QPointF corners[3];
    // Corners lie at 90, -30 and -150 degrees: top, lower right, lower left. The star's arrows
    // below point to 60, -60 and -180, each 30 degrees clockwise of the corner with the same
    // number.
    for (int i = 0; i < 3; ++i) {
        const double a = qDegreesToRadians(90.0 - 120.0 * i);
        corners[i] = QPointF(c.x() + r * std::cos(a), c.y() - r * std::sin(a));
    }
    // Side i runs from corner i to the next; the remainder joins corner 2 back to corner 0 and
    // closes the triangle.
    for (int i = 0; i < 3; ++i) {
        p.setPen(QPen(phases[i], 2.5));
        p.drawLine(corners[i], corners[(i + 1) % 3]);
    }
    // Star on the right: three phasors 120 degrees apart.
    for (int i = 0; i < 3; ++i)
        drawArrow(p, QPointF(w * 0.72, h * 0.55), 90.0 - 120.0 * i - 30.0, r, phases[i], 2.5);
    p.setPen(QColor(0xE0, 0xE0, 0xE0));
    p.setFont(suite::designFont(QStringLiteral("Arial"), 9.75, true));
    p.drawText(QRectF(0, h * 0.04, w * 0.54, h * 0.14), Qt::AlignCenter, QStringLiteral("Delta"));
    p.drawText(QRectF(w * 0.46, h * 0.04, w * 0.54, h * 0.14), Qt::AlignCenter, QStringLiteral("Star"));
    return pm;
}

QPixmap panelBackground(const QSize &size, int panel)
{
    QPixmap pm = canvas(size, Qt::black);
    QPainter p(&pm);
    antialiased(p);
    // Panel 0 gets the green grid; any other number gets the blue one and the second caption.
    p.setPen(QPen(panel == 0 ? QColor(0x20, 0x60, 0x30) : QColor(0x30, 0x30, 0x70), 1));
    for (int x = 0; x < size.width(); x += 12)
        p.drawLine(x, 0, x, size.height());
    for (int y = 0; y < size.height(); y += 12)
        p.drawLine(0, y, size.width(), y);
    p.setPen(QColor(0xC0, 0xC0, 0xC0));
    p.setFont(suite::designFont(QStringLiteral("Arial"), 8.25, true));
    p.drawText(pm.rect(), Qt::AlignCenter, panel == 0 ? QStringLiteral("HV  |  LV") : QStringLiteral("R  |  X"));
    return pm;
}

// The ground stays transparent, so whatever lies behind the icon shows through around the ring and
// the arrow.
QPixmap stackIcon(int stack, int step, const QSize &size)
{
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    antialiased(p);
    const QColor colours[] = {QColor(0xFF, 0x60, 0x60), QColor(0x60, 0xFF, 0x80), QColor(0x60, 0xC0, 0xFF),
                              QColor(0xFF, 0xD0, 0x50)};
    const QPointF c(size.width() / 2.0, size.height() / 2.0);
    // The ring is sized from the width alone, which suits square icons. At 40 x 40 the radius is
    // 16.8 and the arrow 15.12 long, so it ends inside the ring.
    const double r = size.width() * 0.42;
    p.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r, r);
    // Steps 0, 1 and 2 point to 90, -30 and -150 degrees, and step 3 would look like step 0. The
    // stack number picks the colour and must not be negative, since the remainder would then be
    // negative too.
    drawArrow(p, c, 90.0 - 120.0 * step, r * 0.9, colours[stack % 4], 2);
    return pm;
}

QPixmap coilPicture(const QSize &size)
{
    QPixmap pm = canvas(size, QColor(0xE8, 0xE8, 0xE8));
    QPainter p(&pm);
    antialiased(p);
    // Six turns share 80% of the height: at 60 pixels that is 48, so each slot is 8 and each turn
    // 7.2.
    drawWinding(p, QRectF(size.width() * 0.2, size.height() * 0.1, size.width() * 0.6, size.height() * 0.8), 6,
                QColor(0xC8, 0x7A, 0x30));
    return pm;
}

// The letter's font is fixed while the disc follows the size, so the letter fills more of the disc
// in a small picture.
QPixmap infoPicture(const QSize &size)
{
    return discPicture(size, QColor(0x20, 0x60, 0xC0), QStringLiteral("i"),
                       suite::designFont(QStringLiteral("Times New Roman"), 18, true, true));
}

QPixmap releaseBadge(const QSize &size)
{
    return badge(size, QColor(0x60, 0x20, 0x20), QColor(0xC0, 0x50, 0x30), QStringLiteral("Release 2.00"));
}

QPixmap aboutBadge(const QSize &size)
{
    return badge(size, QColor(0x10, 0x40, 0x80), QColor(0x30, 0x80, 0xC0), QStringLiteral("About Pelltrax"));
}

// Draws on a transparent 20 x 20 ground. Numbers 1 to 4 have pictures of their own, and the
// default branch serves 5 to 7.
QPixmap toolbarIcon(int index)
{
    QPixmap pm(20, 20);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    antialiased(p);
    const QRectF box(2, 2, 16, 16);
    switch (index) {
    case 1:  // exit: a door with an arrow
        // No brush is set yet, so the door is an outline with the ground showing through.
        p.setPen(QPen(QColor(0x60, 0x40, 0x20), 1.5));
        p.drawRect(QRectF(3, 2, 9, 16));
        drawArrow(p, QPointF(9, 10), 0, 9, QColor(0xC0, 0x20, 0x20), 1.8);
        break;
    case 2:  // check data: a sheet with lines
        p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4, 2, 12, 16));
        // Gives three lines, at y = 6, 10 and 14.
        for (int y = 6; y <= 14; y += 4)
            p.drawLine(6, y, 14, y);
        break;
    case 3:  // screen
        p.setPen(QPen(QColor(0x30, 0x30, 0x30), 1.2));
        p.setBrush(QColor(0x40, 0x90, 0xE0));
        p.drawRect(QRectF(2, 3, 16, 11));
        p.drawLine(QPointF(10, 14), QPointF(10, 17));
        p.drawLine(QPointF(6, 17.5), QPointF(14, 17.5));
        break;
    case 4:
        // This picture brings its own grey ground, so it covers the transparent canvas and the
        // icon is opaque.
        p.drawPixmap(0, 0, infoPicture(QSize(20, 20)).scaled(20, 20));
        break;
    default: {  // the three launchers: a lettered disc each
        // Colour and letter are picked by the same remainder: 5 gives W, 6 gives T and 7 gives C,
        // and 8 would start again at W. The index must be at least 1, because 0 would give the
        // negative remainder -2.
        const QColor colours[] = {QColor(0x20, 0x80, 0x40), QColor(0x80, 0x40, 0xA0), QColor(0xC0, 0x60, 0x10)};
        const char *letters[] = {"W", "T", "C"};
        p.setPen(Qt::NoPen);
        p.setBrush(colours[(index - 5) % 3]);
        p.drawEllipse(box);
        p.setPen(Qt::white);
        p.setFont(suite::designFont(QStringLiteral("Arial"), 8.25, true));
        p.drawText(box, Qt::AlignCenter, QString::fromLatin1(letters[(index - 5) % 3]));
        break;
    }
    }
    return pm;
}

QPixmap helpPicture(const QSize &size)
{
    return discPicture(size, QColor(0x20, 0x90, 0x40), QStringLiteral("?"),
                       suite::designFont(QStringLiteral("Arial"), 14.25, true));
}

QPixmap transformerPicture(const QSize &size)
{
    QPixmap pm = canvas(size, QColor(0xF4, 0xF0, 0xE4));
    QPainter p(&pm);
    antialiased(p);
    // With a core 56% of the width the coils overhang by about 4% on each side, so the drawing
    // spans roughly 18% to 82%.
    drawCore(p, QRectF(size.width() * 0.22, size.height() * 0.12, size.width() * 0.56, size.height() * 0.76));
    return pm;
}

// The geometry is the same in each frame and only the colours move, so showing steps 0, 1, 2 in
// turn makes the phases appear to travel round.
QPixmap deltaStarFrame(const QSize &size, int step)
{
    QPixmap pm = canvas(size, Qt::black);
    QPainter p(&pm);
    antialiased(p);
    const double w = size.width(), h = size.height();
    const QColor phases[] = {QColor(0xFF, 0x30, 0x30), QColor(0xFF, 0xE0, 0x30), QColor(0x40, 0x70, 0xFF)};
    const double r = h * 0.36;
    const QPointF dc(w * 0.27, h * 0.52), sc(w * 0.73, h * 0.52);
    QPointF corners[3];
    for (int i = 0; i < 3; ++i) {
        const double a = qDegreesToRadians(90.0 - 120.0 * i);
        corners[i] = QPointF(dc.x() + r * std::cos(a), dc.y() - r * std::sin(a));
    }
    for (int i = 0; i < 3; ++i) {
        // At step 1 side 0 turns yellow, side 1 blue and side 2 red. step must not be negative, as
        // the sum is used as an index after the remainder.
        const QColor &c = phases[(i + step) % 3];
        p.setPen(QPen(c, 3));
        p.drawLine(corners[i], corners[(i + 1) % 3]);
        const double a = qDegreesToRadians(90.0 - 120.0 * i);
        // Leg i of the star is drawn with the pen of side i and points the same way as delta
        // corner i, so both figures change colour together.
        p.drawLine(sc, QPointF(sc.x() + r * std::cos(a), sc.y() - r * std::sin(a)));
    }
    return pm;
}

QPixmap turnArrow(const QSize &size, bool clockwise)
{
    QPixmap pm = canvas(size, QColor(0xE0, 0xE0, 0xE0));
    QPainter p(&pm);
    antialiased(p);
    // The inset takes 10 pixels off the width and 8 off the height, so the picture must be larger
    // than that.
    const QRectF ring = QRectF(pm.rect()).adjusted(5, 4, -5, -4);
    const QColor colour(0x20, 0x40, 0xA0);
    p.setPen(QPen(colour, 2));
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from the right. The arc runs
    // from 30 to 330 degrees and leaves a 60 degree gap on the right.
    p.drawArc(ring, 30 * 16, 300 * 16);
    // The head at the open end the arrow turns to.
    const double a = qDegreesToRadians(clockwise ? 30.0 : 330.0);
    const QPointF end(ring.center().x() + ring.width() / 2 * std::cos(a),
                      ring.center().y() - ring.height() / 2 * std::sin(a));
    // The arrow starts 4 pixels before the end of the arc and is 4 long, so its tip lands exactly
    // on that end: downwards at the upper end for clockwise, upwards at the lower end otherwise.
    drawArrow(p, end + QPointF(0, clockwise ? -4 : 4), clockwise ? -90 : 90, 4, colour, 2);
    return pm;
}

QPixmap sideArrow(const QSize &size, bool right)
{
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    antialiased(p);
    const double w = size.width(), h = size.height();
    // The outline points right: a shaft 30% of the height, then from 60% of the width a head 80%
    // high that narrows to the tip at mid height.
    QPolygonF arrow{QPointF(0, h * 0.35), QPointF(w * 0.6, h * 0.35), QPointF(w * 0.6, h * 0.1), QPointF(w, h * 0.5),
                    QPointF(w * 0.6, h * 0.9), QPointF(w * 0.6, h * 0.65), QPointF(0, h * 0.65)};
    // The left arrow is the right one mirrored. At a width of 20 the tip moves from 20 to 0 and
    // the neck from 12 to 8.
    if (!right)
        for (QPointF &pt : arrow)
            pt.setX(w - pt.x());
    p.setPen(QPen(QColor(0x00, 0x00, 0x80), 1));
    p.setBrush(QColor(0x20, 0x60, 0xE0));
    p.drawPolygon(arrow);
    return pm;
}

QPixmap markerPicture(const QSize &size)
{
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    antialiased(p);
    p.setPen(QPen(Qt::white, 1.5));
    p.setBrush(QColor(0xE0, 0x20, 0x20));
    // The inset of 1 leaves room for the outer half of the 1.5 pixel outline, which the pixmap's
    // edge would otherwise cut.
    p.drawEllipse(QRectF(pm.rect()).adjusted(1, 1, -1, -1));
    return pm;
}

QPixmap resultPanel(const QSize &size, const QStringList &words)
{
    QPixmap pm = canvas(size, QColor(0x00, 0x80, 0x80));
    QPainter p(&pm);
    antialiased(p);
    const double w = size.width(), h = size.height();
    p.setPen(Qt::white);
    // y is the top of the next row and moves down 16% of the height per word. After four words the
    // request starts at 69%. Five words still fit, with the closing rule at 98%; a sixth would
    // push the rest past the foot. An empty list puts the request at the top.
    double y = h * 0.05;
    for (const QString &word : words) {
        p.setFont(suite::designFont(QStringLiteral("Arial"), 12, true));
        const QRectF line(w * 0.05, y, w * 0.9, h * 0.16);
        p.drawText(line, Qt::AlignCenter | Qt::TextWordWrap, word);
        y += h * 0.16;
    }
    p.setFont(suite::designFont(QStringLiteral("Arial"), 8.25, false, true));
    p.drawText(QRectF(w * 0.05, y, w * 0.9, h * 0.12), Qt::AlignCenter | Qt::TextWordWrap,
               QStringLiteral("Press Execute after filling in the data"));
    p.setPen(QPen(QColor(0xFF, 0xFF, 0xFF, 0x60), 1));
    p.drawLine(QPointF(w * 0.1, y + h * 0.13), QPointF(w * 0.9, y + h * 0.13));
    return pm;
}

// Only shows the formula; nothing is calculated here. As an example of its use, a resistance ratio
// of 1.2 for copper at an ambient of 20 gives 1.2 x 255 - 235 = 71 °C.
QPixmap windingFormula(const QSize &size)
{
    QPixmap pm = canvas(size, Qt::white);
    QPainter p(&pm);
    antialiased(p);
    const double w = size.width(), h = size.height();
    p.setPen(QColor(0x80, 0x00, 0x00));
    p.setFont(suite::designFont(QStringLiteral("Arial"), 12, true));
    p.drawText(QRectF(w * 0.05, h * 0.04, w * 0.9, h * 0.08), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Formula:"));
    p.setPen(Qt::black);
    p.setFont(suite::designFont(QStringLiteral("Times New Roman"), 14.25, false, true));
    const QRectF left(w * 0.05, h * 0.16, w * 0.18, h * 0.14);
    p.drawText(left, Qt::AlignCenter, QStringLiteral("θh ="));
    // The numerator's box ends where the denominator's begins, at 23% of the height, and the
    // fraction bar is drawn on that shared edge. The text on either side is centred on the same
    // height, so the three boxes must move together.
    const QRectF top(w * 0.23, h * 0.16, w * 0.2, h * 0.07), bottom(w * 0.23, h * 0.23, w * 0.2, h * 0.07);
    p.drawText(top, Qt::AlignCenter, QStringLiteral("Rh"));
    p.drawLine(QPointF(top.left(), top.bottom()), QPointF(top.right(), top.bottom()));
    p.drawText(bottom, Qt::AlignCenter, QStringLiteral("Rc"));
    p.drawText(QRectF(w * 0.43, h * 0.16, w * 0.55, h * 0.14), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("(K + θa) − K"));
    p.setFont(suite::designFont(QStringLiteral("Arial"), 9.75));
    // The legend holds Greek letters and degree signs as UTF-8 bytes, so it is read with fromUtf8;
    // Latin-1 would garble them.
    const char *legend[] = {"θh  winding temperature in °C", "Rh  hot resistance in ohms",
                            "Rc  cold resistance in ohms", "θa  ambient temperature in °C",
                            "K   225 for aluminium,", "      235 for copper"};
    // Six rows, 8% of the height apart, start at 38%, so the last ends at 85%.
    double y = h * 0.38;
    for (const char *line : legend) {
        p.drawText(QRectF(w * 0.06, y, w * 0.9, h * 0.07), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::fromUtf8(line));
        y += h * 0.08;
    }
    return pm;
}

QPixmap networkPicture(const QSize &size, bool delta)
{
    QPixmap pm = canvas(size, Qt::black);
    QPainter p(&pm);
    antialiased(p);
    const double w = size.width(), h = size.height();
    const QColor red(0xFF, 0x30, 0x30), yellow(0xFF, 0xE0, 0x30), blue(0x40, 0x70, 0xFF);
    p.setFont(suite::designFont(QStringLiteral("Arial"), 12, true));
    // Draws a dot of radius 4 and a letter in a 24 x 20 box centred at textOffset from it. The
    // offset (0, -16) puts the box from 26 to 6 pixels above the point. It is called after the
    // lines so that the dots cover their ends.
    auto node = [&](QPointF at, const QString &name, QPointF textOffset) {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(at, 4, 4);
        p.setPen(Qt::white);
        p.drawText(QRectF(at + textOffset - QPointF(12, 10), QSizeF(24, 20)), Qt::AlignCenter, name);
    };
    if (delta) {
        const QPointF a(w * 0.5, h * 0.12), b(w * 0.82, h * 0.72), c(w * 0.18, h * 0.72);
        p.setPen(QPen(red, 4));
        p.drawLine(c, b);
        p.setPen(QPen(yellow, 4));
        p.drawLine(a, b);
        p.setPen(QPen(blue, 4));
        p.drawLine(a, c);
        node(a, QStringLiteral("A"), QPointF(0, -16));
        node(b, QStringLiteral("B"), QPointF(16, 8));
        node(c, QStringLiteral("C"), QPointF(-16, 8));
    } else {
        const QPointF n(w * 0.5, h * 0.45), a(w * 0.5, h * 0.08), b(w * 0.82, h * 0.8), c(w * 0.18, h * 0.8);
        p.setPen(QPen(red, 4));
        p.drawLine(n, a);
        p.setPen(QPen(blue, 4));
        p.drawLine(n, b);
        p.setPen(QPen(yellow, 4));
        p.drawLine(n, c);
        node(n, QStringLiteral("N"), QPointF(-18, 0));
        node(a, QStringLiteral("a"), QPointF(16, 0));
        node(b, QStringLiteral("b"), QPointF(16, 8));
        node(c, QStringLiteral("c"), QPointF(-16, 8));
    }
    return pm;
}

QList<suite::controls::PictureRecipe> startPictures()
{
    // Only the sizes of these rectangles are used; their positions have no effect here.
    const QSize small = suite::twipsRect(10620, 4890, 660, 750).size();
    const QSize badge = suite::twipsRect(9930, 6030, 1605, 480).size();
    const QSize panel(suite::px(3045), suite::px(1080));
    QList<suite::controls::PictureRecipe> recipes = {
        {"title", suite::twipsRect(5280, 900, 6210, 2700).size(), titlePicture},
        {"panel0", panel, [](const QSize &size) { return panelBackground(size, 0); }},
        {"panel1", panel, [](const QSize &size) { return panelBackground(size, 1); }},
        {"coil", small, coilPicture},
        {"info", small, infoPicture},
        {"aboutBadge", badge, aboutBadge},
        {"releaseBadge", badge, releaseBadge},
    };
    static const char *const stacks[4][3] = {{"stack00", "stack01", "stack02"},
                                             {"stack10", "stack11", "stack12"},
                                             {"stack20", "stack21", "stack22"},
                                             {"stack30", "stack31", "stack32"}};
    // The loop variables are captured by value because the recipes are called after the loops have
    // ended. Name and capture use the same pair, so "stack21" draws stack 2 at step 1.
    for (int s = 0; s < 4; ++s)
        for (int k = 0; k < 3; ++k)
            recipes.append({stacks[s][k], QSize(40, 40), [s, k](const QSize &size) { return stackIcon(s, k, size); }});
    static const char *const toolbar[] = {"toolbar1", "toolbar2", "toolbar3", "toolbar4",
                                          "toolbar5", "toolbar6", "toolbar7"};
    // Names start at 1 and the array at 0, hence i + 1: the last entry, "toolbar7", draws the
    // letter C. The size argument is ignored because toolbarIcon has a fixed size, so the size
    // given here must stay 20 x 20.
    for (int i = 0; i < 7; ++i)
        recipes.append({toolbar[i], QSize(20, 20), [i](const QSize &) { return toolbarIcon(i + 1); }});
    return recipes;
}

}  // namespace pelltrax::mainpictures
