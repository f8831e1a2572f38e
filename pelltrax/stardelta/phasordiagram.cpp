/*
 * Works out a phasor diagram as plain numbers and texts, without painting. The magnitudes give one
 * common scale, the scale gives each line's end, and an arithmetic error on the way yields no
 * diagram at all instead of a partial one.
 */
#include "pelltrax/stardelta/phasordiagram.h"

#include "shared/core/errors.h"
#include "shared/core/numtext.h"

#include <algorithm>
#include <cmath>

namespace pelltrax {

int phasorPictureHeight(PhasorSide side) { return side == PhasorSide::Star ? 4245 : 4230; }

std::optional<PhasorDiagram> phasorDiagram(const Elements &elements, PhasorSide side)
{
    try {
        std::array<double, 3> squares{}, m{};
        for (int i = 0; i < 3; ++i) {
            squares[i] = elements[i].r * elements[i].r + elements[i].x * elements[i].x;
            m[i] = suite::checkedFinite(std::sqrt(squares[i]));
        }
        const double largest = std::sqrt(*std::max_element(squares.begin(), squares.end()));
        // In double precision, then rounded half to even into 16 bits.
        PhasorDiagram d;
        // The longest line gets about 95% of half the picture's height. For a delta element of
        // 5.01 + j 8.01 the magnitude is 9.448, and 4018.5 / 18.896 = 212.67 rounds to 213.
        d.scale = suite::toInt16(suite::checkedDivide(phasorPictureHeight(side) * 0.95, 2 * largest));
        const bool star = side == PhasorSide::Star;
        d.heading = star ? QStringLiteral("STAR COMPONENTS") : QStringLiteral("DELTA COMPONENTS");
        d.headingAt = QPointF(star ? 2900 : 2800, 3700);
        // With y running down, the negative angle points up: B lies upper left, C lower left.
        const double angles[3] = {0, WindowPi * -2 / 3, WindowPi * 2 / 3};
        const char *names[3] = {"A", "B", "C"};
        const quint32 colours[3] = {0xFF0000, 0xFFFF00, 0x0000FF};
        for (int i = 0; i < 3; ++i) {
            const double length = d.scale * m[i];
            PhasorLine &l = d.lines[i];
            l.end = d.origin + QPointF(length * std::cos(angles[i]), length * std::sin(angles[i]));
            // B's text stands 70 to the right of and 100 above its tip.
            l.textAt = i == 1 ? l.end + QPointF(70, -100) : l.end;
            l.text = QString::fromLatin1(names[i]) + QStringLiteral(" (") +
                     suite::formatMask(m[i], QStringLiteral("###0.00")) + QLatin1Char(')');
            l.rgb = colours[i];
        }
        return d;
    } catch (const suite::RuntimeError &) {
        return std::nullopt;
    }
}

}  // namespace pelltrax
