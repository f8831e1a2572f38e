/*
 * Draws the hub's pictures with QPainter at whatever size is asked for, so no image file is read.
 * startPictures ties each name to its size and drawing function, and startPicture in the header
 * looks a picture up through that list. Shapes scale with the smaller side of the size, while pen
 * widths stay fixed in pixels.
 */
#include "wendrift/mainwindow/mainpictures.h"

#include "shared/ui/window.h"

#include <QPainter>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace wendrift::mainpictures {

// Three cores in their sheath: the picture beside the options.
QPixmap cablePicture(const QSize &size)
{
    QPixmap pm(size);
    pm.fill(QColor(0xE8, 0xF0, 0xF8));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(size.width() / 2.0, size.height() / 2.0);
    const double r = std::min(size.width(), size.height()) * 0.42;
    p.setPen(QPen(Qt::black, 2));
    // Filled circles go down largest first, each covering the middle of the last; another order
    // would hide the inner rings.
    p.setBrush(QColor(0x30, 0x30, 0x30));  // outer sheath
    p.drawEllipse(c, r, r);
    p.setBrush(QColor(0xA0, 0xA0, 0xA0));  // armour
    p.drawEllipse(c, r * 0.9, r * 0.9);
    p.setBrush(QColor(0xF0, 0xF0, 0xE0));  // filler
    p.drawEllipse(c, r * 0.82, r * 0.82);
    const QColor insulation[] = {QColor(0xD0, 0x20, 0x20), QColor(0xE0, 0xC0, 0x20), QColor(0x20, 0x40, 0xC0)};
    for (int k = 0; k < 3; ++k) {
        // The cores sit at 90, 210 and 330 degrees. The sine is subtracted because y grows
        // downwards, which puts the first core on top; 0.4 r plus 0.36 r reaches 0.76 r, within
        // the filler's 0.82 r.
        const double a = qDegreesToRadians(90.0 + 120.0 * k);
        const QPointF core(c.x() + r * 0.4 * std::cos(a), c.y() - r * 0.4 * std::sin(a));
        p.setBrush(insulation[k]);
        p.drawEllipse(core, r * 0.36, r * 0.36);
        p.setBrush(QColor(0xC8, 0x70, 0x30));  // copper
        p.drawEllipse(core, r * 0.22, r * 0.22);
    }
    return pm;
}

// One frame of the turning icon: a phasor at 36 degrees a frame.
QPixmap iconFrame(int frame, const QSize &size)
{
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(size.width() / 2.0, size.height() / 2.0);
    const double r = std::min(size.width(), size.height()) / 2.0 - 2;
    p.setPen(QPen(QColor(0, 0, 0x80), 2));
    p.setBrush(QColor(0xFF, 0xFF, 0xC0));
    p.drawEllipse(c, r, r);
    // Frame 10 stands at 360 degrees and so points the same way as frame 0.
    const double a = qDegreesToRadians(36.0 * frame);
    p.setPen(QPen(Qt::red, 3));
    p.drawLine(c, QPointF(c.x() + r * 0.8 * std::cos(a), c.y() - r * 0.8 * std::sin(a)));
    return pm;
}
QList<suite::controls::PictureRecipe> startPictures()
{
    QList<suite::controls::PictureRecipe> recipes = {
        {"cable", suite::twipsRect(5880, 420, 5460, 4080).size(), cablePicture},
    };
    const QSize spot = suite::twipsRect(10800, 6480, 480, 480).size();
    // The lambda holds i by value, as the recipe outlives the loop.
    for (int i = 0; i < IconFrames; ++i)
        recipes.append({iconFrameNames[i], spot, [i](const QSize &size) { return iconFrame(i, size); }});
    return recipes;
}

}  // namespace wendrift::mainpictures
