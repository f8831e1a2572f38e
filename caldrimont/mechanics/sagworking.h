#pragma once

// The worked sag-tension calculation "_SagCals.txt": every equation of the
// last Execute with the numbers put into it. Composed in memory from the
// results (which carry their own conductor and starting-option snapshot), so
// what is shown is always what was calculated.

#include "caldrimont/mechanics/sagtension.h"

#include <QByteArray>
#include <QDateTime>
#include <QStringList>

namespace caldrimont::sag {

inline constexpr int SagCalsLineCount = 257;
inline constexpr const char *SagCalsFileName = "_SagCals.txt";

// The 257 lines; `executedAt` is the moment written into line 2.
QStringList composeSagCals(const SagResults &r, const QDateTime &executedAt);

// The file's bytes: Latin-1, every line ended by CR LF.
QByteArray sagCalsBytes(const QStringList &lines);

// The text of the display pane: every line followed by CR LF and three blanks.
QString sagCalsDisplayText(const QStringList &lines);

}  // namespace caldrimont::sag
