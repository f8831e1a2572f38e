#include "pelltrax/stardelta/stardelta.h"

#include "shared/core/errors.h"
#include "shared/core/numtext.h"

#include <algorithm>
#include <cmath>

namespace pelltrax {

namespace {

Impedance plus(const Impedance &p, const Impedance &q) { return {p.r + q.r, p.x + q.x}; }

Impedance times(const Impedance &p, const Impedance &q) { return {p.r * q.r - p.x * q.x, p.x * q.r + q.x * p.r}; }

// P / Q with the denominator scaled by its larger component, so that no
// square of it is formed: the quotient is found wherever it is a double. A Q
// of 0 is a division by zero (0 / 0 in the original arithmetic).
Impedance over(const Impedance &p, const Impedance &q)
{
    if (std::fabs(q.r) >= std::fabs(q.x)) {
        const double ratio = suite::checkedDivide(q.x, q.r);
        const double den = q.r + q.x * ratio;
        return {(p.r + p.x * ratio) / den, (p.x - p.r * ratio) / den};
    }
    const double ratio = q.r / q.x;
    const double den = q.r * ratio + q.x;
    return {(p.r * ratio + p.x) / den, (p.x * ratio - p.r) / den};
}

// P·Q / S as P·(Q / S), so that the product of two large or two small
// elements does not leave the range on the way.
Impedance productOver(const Impedance &p, const Impedance &q, const Impedance &s) { return times(p, over(q, s)); }

bool isFinite(const Impedance &z) { return std::isfinite(z.r) && std::isfinite(z.x); }

bool allFinite(const Elements &e) { return std::all_of(e.begin(), e.end(), isFinite); }

}  // namespace

Conversion deltaToStar(const Elements &d)
{
    Conversion c;
    if (!allFinite(d)) {
        // A number too large for a double in a box.
        c.message = QString::fromLatin1(DeltaMessage);
        return c;
    }
    const Impedance sum = plus(plus(d[0], d[1]), d[2]);
    if (!isFinite(sum)) {
        c.message = QString::fromLatin1(DeltaMessage);
        return c;
    }
    if (sum.r == 0 && sum.x == 0) {
        c.message = QString::fromLatin1(ZeroSumMessage);
        return c;
    }
    const Elements star{productOver(d[1], d[2], sum), productOver(d[0], d[2], sum), productOver(d[0], d[1], sum)};
    if (!allFinite(star)) {
        // The sum is too small against the elements: for the arithmetic of
        // a double it is zero.
        c.message = QString::fromLatin1(ZeroSumMessage);
        return c;
    }
    c.elements = star;
    return c;
}

Conversion starToDelta(const Elements &s)
{
    Conversion c;
    try {
        if (!allFinite(s))
            throw suite::RuntimeError(suite::err::Overflow);
        Elements delta;
        for (int i = 0; i < 3; ++i) {
            const Impedance &sj = s[(i + 1) % 3], &sk = s[(i + 2) % 3];
            delta[i] = plus(plus(sj, sk), productOver(sj, sk, s[i]));
        }
        if (!allFinite(delta))
            throw suite::RuntimeError(suite::err::Overflow);
        c.elements = delta;
    } catch (const suite::RuntimeError &) {
        c.message = QString::fromLatin1(StarMessage);
    }
    return c;
}

QString componentText(double value) { return suite::formatMask(value, QStringLiteral("###0.00")); }

QString elementText(const Impedance &z) { return componentText(z.r) + QStringLiteral(" + j ") + componentText(z.x); }

double boxNumber(const QString &text) { return suite::leadingNumber(text); }

}  // namespace pelltrax
