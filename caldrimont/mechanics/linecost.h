#pragma once

// The cost of one km of overhead line, item by item, in whole Rupees at the
// prices of the current month. Plain functions on plain data: the window
// gathers the list positions and calls them.
//
// Whole amounts and counts are 32-bit signed integers, as the saved break-ups
// have always held them: a product or sum of whole amounts that leaves the
// 32-bit range, or a rounded value that does not fit, is an overflow
// (suite::RuntimeError, error 6), never a wrapped figure.

#include "caldrimont/state/linestate.h"

#include <QDate>
#include <QString>
#include <QtGlobal>

namespace caldrimont {

// The ruling span as the span box gives it.
struct SpanCheck {
    qint32 SpanMetres = 100;
    bool Accepted = true;  // false: out of 5..500 m, no number or too large; 100 m is used
};
// Takes the box's leading number ("120m" is 120), rounded to whole metres with
// halves to the even one, when it lies from 5 to 500; otherwise 100.
SpanCheck CheckRulingSpan(const QString &boxText);

inline constexpr qint32 DefaultSpanMetres = 100;
inline constexpr double EscalationPerMonth = 0.005;  // 0.5 % of the table price a month, simple
inline const QDate EscalationBase{2003, 9, 1};       // the month the table prices stand for

struct SupportCounts {
    qint32 SupportCount = 0;    // supports per km
    qint32 InsulatorCount = 0;  // insulators or disc strings per km
};
// Supports per km = 1000 / span + 0.5 rounded half to even (100 m gives 10,
// not 11); three insulators per support and circuit.
SupportCounts CountSupports(qint32 spanMetres, qint32 circuitCount);

// Calendar months from September 2003 to `today` (the day does not count;
// negative before it).
qint32 MonthsSinceBase(const QDate &today);

// The choices of one estimate, as list positions.
struct LineCostInput {
    int VoltageIndex = 4;          // position in StandardVoltages (0..7)
    QString VoltageText;           // the voltage entry as listed ("33000"); disc strings count from it
    qint32 CircuitCount = 1;       // 1 or 2
    double AlArea = 0;             // mm², aluminium equivalent of the chosen conductor
    int StructureIndex = 2;        // 0..3
    int HeightIndex = 0;           // 0..8
    SupportCounts Counts;
    double AreaIndexBase = 2000;   // as it stands when the estimate runs
    QDate Today;
};

struct LineCostResult {
    qint32 MonthsSinceBase = 0;
    double EscalationFactor = 1;
    qint32 SupportCount = 0;
    qint32 InsulatorCount = 0;
    double ConductorKm = 0;        // 3.3 km of conductor per circuit and km of line
    double SupportUnitCost = 0;    // SupportCost of the chosen type and height, unescalated
    QString InsulatorText;         // "650V Pin", "11kV Pin", "11kV Disc", "String of 3 numbers of 11kV Disc "
    qint32 InsulatorUnitPrice = 0;
    qint32 DiscsPerString = 0;     // 33 kV and above only
    QString EarthWireText;         // "1x3.15 mm", "7x2.59 mm", "7x3.15 mm", "7x3.55 mm"
    qint32 ConductorCost = 0;
    qint32 SupportsCost = 0;
    qint32 InsulatorsCost = 0;
    qint32 HardwareCost = 0;
    qint32 PccWorkCost = 0;
    qint32 EarthWireCost = 0;
    qint32 EarthingCost = 0;
    qint32 SubTotal = 0;
    qint32 TransportCost = 0;      // 25 % of the sub-total
    qint32 GrandTotal = 0;
};

// The whole estimate. Throws suite::RuntimeError 6 on an overflow (a tower
// line with a 5 m span overflows in the hardware product) and 9 when a list
// position lies outside its table.
LineCostResult ComputeLineCost(const LineCostInput &input, const CostingTablesData &tables);

}  // namespace caldrimont
