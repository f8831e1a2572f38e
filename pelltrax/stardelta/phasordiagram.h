#pragma once

// The phasor diagram of the three elements of one side of the star-delta
// conversion: three lines from one origin at 0°, −120° and +120°, each as
// long as its element's magnitude on a common scale, the magnitude written
// at its tip. The angles are those of a balanced three-phase set, not of the
// impedances. Units are twips in the picture's own coordinates, y down.

#include "pelltrax/stardelta/stardelta.h"

#include <QPointF>
#include <QString>
#include <array>
#include <optional>

namespace pelltrax {

// The window's own value of π, which the diagram's angles use.
inline constexpr double WindowPi = 3.141592654;

enum class PhasorSide { Delta, Star };

struct PhasorLine {
    QPointF end;     // from the origin
    QPointF textAt;  // top-left corner of the text
    QString text;    // "A (3.15)"
    quint32 rgb = 0;  // 0xRRGGBB
};

struct PhasorDiagram {
    int scale = 0;  // twips per unit of impedance, a 16-bit integer
    QString heading;
    QPointF headingAt;
    QPointF origin{2500, 2000};
    std::array<PhasorLine, 3> lines;
};

// The picture heights the scale is taken from.
int phasorPictureHeight(PhasorSide side);

// The diagram of three elements; nothing when the scale, or any length or
// text of it, overflows (the largest magnitude too small, 0 or not finite).
std::optional<PhasorDiagram> phasorDiagram(const Elements &elements, PhasorSide side);

}  // namespace pelltrax
