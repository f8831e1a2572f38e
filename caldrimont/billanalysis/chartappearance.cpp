/*
 * Turns typed answers, click counts, packed colours and series numbers into plain values for the
 * chart window; the functions share no state and do not call one another.
 */
#include "caldrimont/billanalysis/chartappearance.h"

#include "shared/core/errors.h"
#include "shared/core/numtext.h"

namespace caldrimont {

std::optional<int> chartFontSize(const QString &answer)
{
    const std::optional<double> value = suite::numericValue(answer.trimmed());
    if (!value)
        return std::nullopt;
    int points = 0;
    try {
        points = suite::toInt16(*value);
    } catch (const suite::RuntimeError &) {
        return std::nullopt;  // beyond a 16-bit whole number
    }
    if (points <= 0 || points > LargestFontSize)
        return std::nullopt;
    return points;
}

ViewStep viewStep(qint16 angle)
{
    constexpr qint16 Step = 5, Turn = 100;
    // A count of 95 shows 95 degrees and leaves 100; the next click lands here, turns nothing and
    // sets the count back to 0.
    if (angle >= Turn)
        return {false, 0, 0};
    return {true, angle, qint16(angle + Step)};
}

qint16 RedFromRGB(qint32 colour) { return qint16(colour & 0xFF); }
qint16 GreenFromRGB(qint32 colour) { return qint16((colour >> 8) & 0xFF); }
qint16 BlueFromRGB(qint32 colour) { return qint16((colour >> 16) & 0xFF); }

QString seriesColourCaption(int index)
{
    // The index is used unchecked, so callers must keep it from 0 to 5.
    static const char *const Ordinals[SeriesColourEntries] = {"1st", "2nd", "3rd", "4th", "5th", "6th"};
    return QStringLiteral("Change %1 Series Color").arg(QLatin1String(Ordinals[index]));
}

}  // namespace caldrimont
