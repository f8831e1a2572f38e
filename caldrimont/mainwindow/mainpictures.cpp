#include "caldrimont/mainwindow/mainpictures.h"

#include "shared/ui/window.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

namespace caldrimont::mainpictures {

namespace {

QPainter &smooth(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    return p;
}

// A lattice tower standing on `base`, its top at `top`, with cross arms.
void drawTower(QPainter &p, double x, double base, double top, const QColor &colour, double width = 1.4)
{
    const double h = base - top;
    const double halfBase = h * 0.18;
    p.setPen(QPen(colour, width));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(x - halfBase, base), QPointF(x - h * 0.04, top));
    p.drawLine(QPointF(x + halfBase, base), QPointF(x + h * 0.04, top));
    // Bracing.
    const int bays = 5;
    for (int i = 0; i < bays; ++i) {
        const double y1 = base - h * i / bays, y2 = base - h * (i + 1) / bays;
        const double w1 = halfBase - (halfBase - h * 0.04) * i / bays;
        const double w2 = halfBase - (halfBase - h * 0.04) * (i + 1) / bays;
        p.drawLine(QPointF(x - w1, y1), QPointF(x + w2, y2));
        p.drawLine(QPointF(x + w1, y1), QPointF(x - w2, y2));
    }
    // Cross arms.
    for (double f : {0.12, 0.3}) {
        const double y = top + h * f;
        p.drawLine(QPointF(x - h * 0.22, y), QPointF(x + h * 0.22, y));
    }
}

// A sagging wire between two points.
void drawWire(QPainter &p, QPointF a, QPointF b, double sag)
{
    QPainterPath path(a);
    path.quadTo(QPointF((a.x() + b.x()) / 2, (a.y() + b.y()) / 2 + 2 * sag), b);
    p.drawPath(path);
}

}  // namespace

QPixmap titleBackground(const QSize &size)
{
    QPixmap pm(size);
    QPainter p(&pm);
    smooth(p);
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, QColor(0x10, 0x30, 0x70));
    g.setColorAt(1, QColor(0x20, 0x70, 0xA0));
    p.fillRect(pm.rect(), g);
    // A quiet row of towers along the bottom under the captions.
    const double base = size.height() - 6;
    const QColor towerColour(0x90, 0xB8, 0xD8);
    const double spacing = size.width() / 4.0;
    for (int i = 0; i < 5; ++i)
        drawTower(p, i * spacing, base, base - 44, towerColour, 1.0);
    p.setPen(QPen(towerColour, 0.8));
    for (int i = 0; i < 4; ++i)
        for (double arm : {0.12, 0.3}) {
            const double y = base - 44 + 44 * arm;
            drawWire(p, QPointF(i * spacing + 44 * 0.22, y), QPointF((i + 1) * spacing - 44 * 0.22, y), 5);
        }
    p.setPen(QPen(QColor(0xFF, 0xFF, 0xFF, 0x60), 1));
    p.drawRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1));
    return pm;
}

QPixmap linePicture(const QSize &size)
{
    QPixmap pm(size);
    QPainter p(&pm);
    smooth(p);
    const double w = size.width(), h = size.height();
    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0, QColor(0x7F, 0xB8, 0xE8));
    sky.setColorAt(0.75, QColor(0xE0, 0xF0, 0xFF));
    p.fillRect(pm.rect(), sky);
    // Hills.
    QPainterPath hills;
    hills.moveTo(0, h * 0.78);
    hills.cubicTo(w * 0.25, h * 0.68, w * 0.45, h * 0.86, w * 0.7, h * 0.74);
    hills.cubicTo(w * 0.85, h * 0.68, w * 0.95, h * 0.76, w, h * 0.72);
    hills.lineTo(w, h);
    hills.lineTo(0, h);
    hills.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x6A, 0xA8, 0x50));
    p.drawPath(hills);
    // Three towers getting smaller into the distance, with their wires.
    struct T {
        double x, base, height;
    };
    const T towers[] = {{w * 0.14, h * 0.95, h * 0.78}, {w * 0.52, h * 0.84, h * 0.5}, {w * 0.82, h * 0.77, h * 0.32}};
    const QColor steel(0x40, 0x48, 0x58);
    for (const T &t : towers)
        drawTower(p, t.x, t.base, t.base - t.height, steel, t.height > h * 0.6 ? 1.8 : 1.2);
    p.setPen(QPen(QColor(0x20, 0x20, 0x20), 1.1));
    for (int i = 0; i < 2; ++i) {
        const T &a = towers[i], &b = towers[i + 1];
        for (double arm : {0.12, 0.3})
            for (int side : {-1, 1}) {
                const QPointF pa(a.x + side * a.height * 0.22, a.base - a.height + a.height * arm);
                const QPointF pb(b.x + side * b.height * 0.22, b.base - b.height + b.height * arm);
                drawWire(p, pa, pb, h * 0.04);
            }
    }
    p.setPen(QColor(0x10, 0x30, 0x60));
    p.setFont(suite::designFont(QStringLiteral("Comic Sans MS"), 11.25, true));
    p.drawText(QRectF(0, 6, w - 10, 24), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Overhead Lines"));
    return pm;
}

QPixmap conductorPicture(const QSize &size)
{
    QPixmap pm(size);
    QPainter p(&pm);
    smooth(p);
    const double w = size.width(), h = size.height();
    QRadialGradient g(QPointF(w * 0.32, h * 0.5), h * 0.9);
    g.setColorAt(0, QColor(0xF4, 0xF4, 0xF0));
    g.setColorAt(1, QColor(0xB8, 0xC4, 0xD0));
    p.fillRect(pm.rect(), g);
    // 7 steel strands inside 2 layers of aluminium (6 + 12 = 18) is not a
    // standard lay; 7 steel + 12 + 18 aluminium (a 30/7 look) reads well.
    const QPointF c(w * 0.3, h * 0.5);
    const double r = h * 0.055;
    auto strand = [&](QPointF at, const QColor &fill) {
        QRadialGradient s(at - QPointF(r * 0.3, r * 0.3), r * 1.2);
        s.setColorAt(0, fill.lighter(140));
        s.setColorAt(1, fill.darker(120));
        p.setBrush(s);
        p.setPen(QPen(fill.darker(170), 0.8));
        p.drawEllipse(at, r, r);
    };
    const QColor steel(0x70, 0x78, 0x88), alu(0xC8, 0xCC, 0xD4);
    strand(c, steel);
    for (int i = 0; i < 6; ++i) {
        const double a = i * M_PI / 3;
        strand(c + QPointF(std::cos(a), std::sin(a)) * 2 * r, steel);
    }
    for (int layer = 0; layer < 2; ++layer) {
        const int n = layer == 0 ? 12 : 18;
        const double radius = (4 + 2 * layer) * r;
        for (int i = 0; i < n; ++i) {
            const double a = (i + 0.5 * layer) * 2 * M_PI / n;
            strand(c + QPointF(std::cos(a), std::sin(a)) * radius, alu);
        }
    }
    p.setPen(QColor(0x20, 0x30, 0x50));
    p.setFont(suite::designFont(QStringLiteral("Comic Sans MS"), 12, true));
    const QRectF text(w * 0.58, h * 0.22, w * 0.4, h * 0.56);
    p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
               QStringLiteral("ACSR\nAluminium Conductor\nSteel Reinforced"));
    return pm;
}

QPixmap towerPicture(const QSize &size)
{
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    smooth(p);
    drawTower(p, size.width() / 2.0, size.height() - 2, 3, QColor(0x30, 0x40, 0x70), 1.2);
    return pm;
}

QPixmap infoPicture(const QSize &size)
{
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    smooth(p);
    const double d = std::min(size.width(), size.height()) - 4;
    const QRectF circle((size.width() - d) / 2, (size.height() - d) / 2, d, d);
    p.setBrush(QColor(0x20, 0x60, 0xC0));
    p.setPen(QPen(QColor(0x10, 0x30, 0x70), 1.2));
    p.drawEllipse(circle);
    p.setPen(Qt::white);
    p.setFont(suite::designFont(QStringLiteral("Times New Roman"), 16, true, true));
    p.drawText(circle, Qt::AlignCenter, QStringLiteral("i"));
    return pm;
}

namespace {
// A rounded badge with a vertical gradient and one centred caption.
QPixmap badge(const QSize &size, const QColor &top, const QColor &bottom, const QColor &border, const QColor &ink,
              double points, const QString &caption)
{
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    smooth(p);
    const QRectF r(1, 1, size.width() - 2, size.height() - 2);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.setBrush(g);
    p.setPen(QPen(border, 1));
    p.drawRoundedRect(r, 6, 6);
    p.setPen(ink);
    p.setFont(suite::designFont(QStringLiteral("Verdana"), points, true));
    p.drawText(r, Qt::AlignCenter, caption);
    return pm;
}
}  // namespace

QPixmap releaseBadge(const QSize &size)
{
    return badge(size, QColor(0x30, 0x50, 0x90), QColor(0x10, 0x20, 0x50), QColor(0x90, 0xA8, 0xD0), Qt::white, 9,
                 QStringLiteral("Kavro 7.07"));
}

QPixmap aboutBadge(const QSize &size)
{
    return badge(size, QColor(0xFF, 0xE8, 0x90), QColor(0xF0, 0xB0, 0x30), QColor(0x90, 0x60, 0x10),
                 QColor(0x50, 0x30, 0x00), 8, QStringLiteral("About Kavro"));
}

QPixmap marqueeTrack(const QSize &size)
{
    QPixmap pm(size);
    QPainter p(&pm);
    smooth(p);
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, QColor(0xF8, 0xF8, 0xE8));
    g.setColorAt(1, QColor(0xE0, 0xE0, 0xC8));
    p.fillRect(pm.rect(), g);
    p.setPen(QColor(0xB0, 0xB0, 0x98));
    p.drawRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1));
    return pm;
}

QPixmap marqueeCover(const QSize &size)
{
    QPixmap pm(size);
    QPainter p(&pm);
    smooth(p);
    QLinearGradient g(0, 0, size.width(), 0);
    g.setColorAt(0, QColor(0x30, 0x50, 0x90));
    g.setColorAt(1, QColor(0x60, 0x90, 0xC8));
    p.fillRect(pm.rect(), g);
    p.setPen(Qt::white);
    p.setFont(suite::designFont(QStringLiteral("Times New Roman"), 9, true, true));
    p.drawText(QRectF(8, 0, size.width() - 16, size.height()), Qt::AlignVCenter | Qt::AlignLeft,
               QStringLiteral("Save Energy ! Save Money !!"));
    return pm;
}

QPixmap toolbarIcon(int index)
{
    QPixmap pm(20, 20);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    smooth(p);
    const QColor ink(0x20, 0x30, 0x60);
    switch (index) {
    case 1: {  // exit: a door with an arrow
        p.setPen(QPen(ink, 1.4));
        p.setBrush(QColor(0xC0, 0x80, 0x40));
        p.drawRect(QRectF(3, 2, 9, 16));
        p.setPen(QPen(QColor(0xC0, 0x10, 0x10), 2));
        p.drawLine(QPointF(9, 10), QPointF(18, 10));
        p.drawLine(QPointF(15, 7), QPointF(18, 10));
        p.drawLine(QPointF(15, 13), QPointF(18, 10));
        break;
    }
    case 2: {  // the conductor list: lines of a table
        p.setPen(QPen(ink, 1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(2.5, 2.5, 15, 15));
        for (int i = 0; i < 4; ++i)
            p.drawLine(QPointF(5, 6 + i * 3), QPointF(15, 6 + i * 3));
        break;
    }
    case 3: {  // screen
        p.setPen(QPen(ink, 1.2));
        p.setBrush(QColor(0x60, 0xA0, 0xE0));
        p.drawRect(QRectF(2, 3, 16, 11));
        p.drawLine(QPointF(10, 14), QPointF(10, 17));
        p.drawLine(QPointF(6, 17.5), QPointF(14, 17.5));
        break;
    }
    case 4: {  // about
        p.setBrush(QColor(0x20, 0x60, 0xC0));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QRectF(2, 2, 16, 16));
        p.setPen(Qt::white);
        p.setFont(suite::designFont(QStringLiteral("Times New Roman"), 10, true, true));
        p.drawText(QRectF(2, 2, 16, 16), Qt::AlignCenter, QStringLiteral("i"));
        break;
    }
    case 5: {  // cable: a section with three cores
        p.setPen(QPen(ink, 1));
        p.setBrush(QColor(0x30, 0x30, 0x30));
        p.drawEllipse(QRectF(2, 2, 16, 16));
        const QColor cores[] = {QColor(0xE0, 0x30, 0x30), QColor(0xF0, 0xD0, 0x20), QColor(0x30, 0x60, 0xE0)};
        for (int i = 0; i < 3; ++i) {
            const double a = -M_PI / 2 + i * 2 * M_PI / 3;
            p.setBrush(cores[i]);
            p.drawEllipse(QPointF(10 + 3.6 * std::cos(a), 10 + 3.6 * std::sin(a)), 3, 3);
        }
        break;
    }
    case 6: {  // manual: a book
        p.setPen(QPen(ink, 1));
        p.setBrush(QColor(0x20, 0x80, 0x40));
        p.drawRect(QRectF(4, 2, 12, 16));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(6, 4, 8, 3));
        break;
    }
    default: {  // transformer: two coils on a core
        p.setPen(QPen(ink, 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(3, 3, 14, 14));
        p.setPen(QPen(QColor(0xC0, 0x60, 0x10), 2));
        for (int i = 0; i < 3; ++i) {
            p.drawLine(QPointF(1.5, 6 + i * 4), QPointF(5.5, 6 + i * 4));
            p.drawLine(QPointF(14.5, 6 + i * 4), QPointF(18.5, 6 + i * 4));
        }
        break;
    }
    }
    return pm;
}

QList<suite::controls::PictureRecipe> startPictures()
{
    const QSize small(36, 50), badge(107, 32), strip(suite::px(4620), suite::px(360));
    QList<suite::controls::PictureRecipe> recipes = {
        {"title", QSize(suite::px(6255), suite::px(2895)), titleBackground},
        {"info", small, infoPicture},
        {"tower", small, towerPicture},
        {"aboutBadge", badge, aboutBadge},
        {"releaseBadge", badge, releaseBadge},
        {"marqueeTrack", strip, marqueeTrack},
        {"marqueeCover", strip, marqueeCover},
    };
    static const char *const toolbar[] = {"toolbar1", "toolbar2", "toolbar3", "toolbar4",
                                          "toolbar5", "toolbar6", "toolbar7"};
    for (int i = 0; i < 7; ++i)
        recipes.append({toolbar[i], QSize(20, 20), [i](const QSize &) { return toolbarIcon(i + 1); }});
    return recipes;
}

}  // namespace caldrimont::mainpictures
