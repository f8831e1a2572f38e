#pragma once

// The itemised break-up of one km of line as the cost grid shows it, and the
// saved text of that grid. QtCore only: the window copies the cells into its
// grid and hands the grid's texts back for saving.

#include "caldrimont/mechanics/linecost.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>

namespace caldrimont {

// Captions of the input labels, also the names of the input rows of the grid.
namespace costlabels {
inline const QString Voltage = QStringLiteral("System Voltage in V");
inline const QString Circuit = QStringLiteral("Type of Circuit");
inline const QString ConductorType = QStringLiteral("Conductor Type");
inline const QString ConductorName = QStringLiteral("Conductor Name/ Size");
inline const QString Structure = QStringLiteral("Structure Type ");
inline const QString Height = QStringLiteral("Pole/Tower Height");
inline const QString Span = QStringLiteral("Ruling Span in metres");
}  // namespace costlabels

// The grid's column format: headings of row 0 and the alignment of columns
// 0..5. The first blank before "ITEM" is a no-break space.
inline const QString CostGridFormat = QStringLiteral("^S.N.|<") + QChar(0x00A0) +
                                     QStringLiteral("         ITEM   DESCRIPTION|^UNIT|^QNTY.|^UNIT RATE|^AMOUNT IN Rs.");
inline constexpr int CostGridRows = 25;
inline constexpr int CostGridCols = 20;
inline constexpr int CostCellRows = 21;  // rows 1..20 filled, 0 is the heading row
inline constexpr int CostCellCols = 6;

// The texts of the window that the break-up repeats.
struct CostBreakUpTexts {
    QString VoltageText;        // "11000"
    QString CircuitText;        // "Single Circuit"
    QString ConductorTypeText;  // "ACSR"
    QString ConductorNameText;  // "DOG " (trailing blank kept)
    QString StructureText;      // "Rail Pole (52kg/m)"
    QString HeightText;         // "9 metres"
    QString SpanText;           // the span box as it reads
    QString WordsCaption;       // the total in words as the window shows it
    QDate Today;
};

// Cells [row][column]; row 0 stays empty (the headings come from the format).
using CostCellTable = std::array<std::array<QString, CostCellCols>, CostCellRows>;
CostCellTable CostCells(const LineCostResult &result, double alArea, const CostBreakUpTexts &texts);

// The cells drawn in bold: (8,1), (10,1), (8,5), (10,5), (13,1).
bool IsBoldCostCell(int row, int column);
// Row heights in twips that differ from the grid's own (0: keep it).
int CostRowHeight(int row);

// "11 kV OVERHEAD LINES - COST BREAK-UP FOR ONE km LINE" for StandardVoltages
// value `kV`.
QString CostGridTitle(double kV);

// The saved break-up: the title in capitals, a blank line, one line per grid
// row 0..20 with the texts of columns 0..7 joined by TAB, a blank line; CR LF
// and Latin-1. `gridRows` holds rows 0..20, each a list of its column texts
// (missing columns are empty).
QByteArray SavedCostBreakUp(const QString &title, const QList<QStringList> &gridRows);

}  // namespace caldrimont
