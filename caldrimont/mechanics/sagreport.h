#pragma once

// The saved sag-tension report: the inputs and rows 0 to 16 of the results
// grid, as plain text lines.

#include "caldrimont/mechanics/sagtension.h"

#include <QByteArray>
#include <QStringList>
#include <functional>

namespace caldrimont::sag {

// `gridText(row, col)` gives the text of a results-grid cell as shown.
QStringList composeSagReport(const SagResults &r, const std::function<QString(int, int)> &gridText);

// Latin-1, every line ended by CR LF.
QByteArray sagReportBytes(const QStringList &lines);

}  // namespace caldrimont::sag
