#pragma once

// The usage help of the bill report and bill chart windows: how to obtain
// the four kinds of report and how to use the five chart options, in two
// tables of slots; the windows' Quick Help joins a table's slots and lays the
// text over the display. Every line ends with CR LF, the last line of a slot
// too, so slots are joined with nothing between them.

#include <QString>
#include <array>

namespace caldrimont {

// Slots 0, 1, 3, 4 and 5 hold the report help; slot 2 stays empty.
using ReportHelpSlots = std::array<QString, 6>;
// Slots 0 to 14; 8, 11 and 14 are copies of slot 4 (the chart fields).
using ChartHelpSlots = std::array<QString, 15>;

// The two tables; every call builds the same texts anew.
ReportHelpSlots reportHelpSlots();
ChartHelpSlots chartHelpSlots();

// The texts the two Quick Help commands show: report slots 0, 1, 3, 4, 5
// and chart slots 0 to 14, joined in order.
QString reportHelpText();
QString chartHelpText();

}  // namespace caldrimont
