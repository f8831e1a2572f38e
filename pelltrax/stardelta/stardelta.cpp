#include "pelltrax/stardelta/stardelta.h"

#include "shared/core/errors.h"
#include "shared/core/numtext.h"

#include <cmath>

namespace pelltrax {

namespace {

Impedance plus(const Impedance &p, const Impedance &q) { return {p.r + q.r, p.x + q.x}; }

Impedance times(const Impedance &p, const Impedance &q) { return {p.r * q.r - p.x * q.x, p.x * q.r + q.x * p.r}; }

// P / Q; a Q of 0 is a division by zero (0 / 0 in the original arithmetic).
Impedance over(const Impedance &p, const Impedance &q)
{
    const double e = q.r * q.r + q.x * q.x;
    return {suite::checkedDivide(p.r * q.r + p.x * q.x, e), suite::checkedDivide(p.x * q.r - p.r * q.x, e)};
}

// Every result a finite number, else an overflow.
Elements finite(const Elements &e)
{
    for (const Impedance &z : e) {
        suite::checkedFinite(z.r);
        suite::checkedFinite(z.x);
    }
    return e;
}

}  // namespace

Conversion deltaToStar(const Elements &d)
{
    Conversion c;
    try {
        const Impedance sum = plus(plus(d[0], d[1]), d[2]);
        const double e = sum.r * sum.r + sum.x * sum.x;
        if (e == 0 && sum.r == 0 && sum.x == 0) {
            c.message = QString::fromLatin1(ZeroSumMessage);
            return c;
        }
        c.elements = finite({over(times(d[1], d[2]), sum), over(times(d[0], d[2]), sum), over(times(d[0], d[1]), sum)});
    } catch (const suite::RuntimeError &) {
        // Squares too large or too small for a double.
        c.message = QString::fromLatin1(DeltaMessage);
    }
    return c;
}

Conversion starToDelta(const Elements &s)
{
    Conversion c;
    try {
        for (int i = 0; i < 3; ++i) {
            const Impedance &sj = s[(i + 1) % 3], &sk = s[(i + 2) % 3];
            c.elements[i] = plus(plus(sj, sk), over(times(sj, sk), s[i]));
        }
        finite(c.elements);
    } catch (const suite::RuntimeError &) {
        c.elements = {};
        c.message = QString::fromLatin1(StarMessage);
    }
    return c;
}

QString componentText(double value) { return suite::formatMask(value, QStringLiteral("###0.00")); }

QString elementText(const Impedance &z) { return componentText(z.r) + QStringLiteral(" + j ") + componentText(z.x); }

double boxNumber(const QString &text) { return suite::leadingNumber(text); }

}  // namespace pelltrax
