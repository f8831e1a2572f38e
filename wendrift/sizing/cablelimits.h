#pragma once

// What every cable input of Wendrift must be, whichever window takes it: the
// cable's metal and the temperatures it allows.

#include <QString>

namespace wendrift {

// Whether a metal as typed is copper or aluminium ("cu" or "al", any case).
inline bool knownMetal(const QString &metal)
{
    const QString m = metal.toUpper();
    return m == QLatin1String("CU") || m == QLatin1String("AL");
}

// Whether a temperature in °C, of the conductor or of the air around it,
// lies outside what the cables allow (-30 to 120).
inline bool temperatureOutOfRange(double celsius)
{
    return celsius < -30 || celsius > 120;
}

}  // namespace wendrift
