#pragma once

// The bill report as a table of cells: the selected-fields report and the
// all-fields report built from the chosen bills, the sorting of a block of
// rows, and the two files a report is saved as (the report table "*.krf" and
// the report text "*.txt"). QtCore only; the report window shows the table
// through a model of its own.

#include "caldrimont/billanalysis/billselection.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>
#include <optional>
#include <utility>

namespace caldrimont {

// The look of a cell beyond its text.
enum class CellShade : quint8 { None, Total, Average };
struct CellStyle {
    bool bold = false;
    CellShade shade = CellShade::None;
};

// A block of cells, corners included.
struct CellRange {
    int top = 0, left = 0, bottom = 0, right = 0;
};

// Rows of values (texts, numbers, dates); a cell never written is empty. A
// row of the bills keeps the values the data source gave, so a large report
// holds no text per cell until it is shown.
class ReportTable {
public:
    int rowCount() const { return m_rows; }
    int columnCount() const { return m_cols; }
    // New rows and columns are empty; cells outside the new extent go.
    void resize(int rows, int cols);
    // Every cell empty and plain; the extent stays.
    void clear();

    QVariant value(int row, int col) const;
    QString text(int row, int col) const;
    void setValue(int row, int col, const QVariant &value);
    // A whole row at once (its values from column 0 on).
    void setRow(int row, QList<QVariant> values);

    CellStyle style(int row, int col) const;
    void setStyle(int row, int col, CellStyle style);

    // The grid text of a block (cells by TAB, rows by CR).
    QString gridText(const CellRange &range) const;
    // Lays grid text into the table from (0, 0); what lies outside the table
    // is dropped.
    void putGridText(const QString &text);

    // The text a value is shown as: numbers as they convert to text, dates
    // in the short-date form, a NULL empty.
    static QString textOf(const QVariant &value);

private:
    static quint64 key(int row, int col) { return (quint64(quint32(row)) << 32) | quint32(col); }
    int m_rows = 0, m_cols = 0;
    QList<QList<QVariant>> m_cells;  // a row shorter than m_cols is empty beyond its end
    QHash<quint64, CellStyle> m_styles;
};

// A finished report: its table, the heading line, the extent the save
// commands write, and whether any bill matched.
struct BillReport {
    ReportTable table;
    QString heading;
    int rowCount = 0;  // ReportRowCount
    int colCount = 0;  // ReportColCount
    bool found = false;
};

inline constexpr const char *NoRecordMessage = "No record found to display";

// The selected-fields report of the chosen fields (FieldPositions) for
// MeterCount meters: S.N., meter, bill month, bill number, the fields, the
// GRAND TOTAL row with totals and averages and the two legends. An empty
// column shows empty and counts as 0.
BillReport selectedFieldsReport(BillRows bills, const QList<int> &fieldPositions, int meterCount);
// The Table1 positions that report reads of each bill (meter, bill month,
// bill number and the fields): the columns its query needs.
QList<int> selectedFieldsColumns(const QList<int> &fieldPositions);
// The all-fields report: every column of every bill, totals, averages and
// the average monthly load factor of the period.
BillReport allFieldsReport(BillRows bills, int meterCount);
// The empty grid a report without bills leaves: 8 columns, 3 rows.
BillReport emptyReport();

// The average monthly load factor in percent: 100 units / ((hours -
// interrupted hours) x the largest demand); 0 when there are no hours or no
// demand to divide by.
double averageMonthlyLoadFactor(qint64 units, qint64 hours, qint64 interruptedHours, qint64 largestDemand);

// Sorts the rows of the block by its columns, leftmost first, comparing the
// cells as text without regard to case; whole rows move.
void sortRows(ReportTable &table, const CellRange &block, bool descending);

// The report table file: the grid text of the whole table as one quoted item.
QByteArray reportTableFileBytes(const ReportTable &table);
// The first cell, by rows, whose text that file cannot give back: a double
// quote ends the item, a TAB or a line break splits the cell, and the file
// holds Windows-1252 characters only. Nothing when every cell reads back.
std::optional<std::pair<int, int>> firstCellNotKept(const ReportTable &table);
// Why the save refuses that cell, naming it by its row and column as the
// grid counts them from its top-left cell (1, 1).
QString cellNotKeptMessage(const ReportTable &table, int row, int col);
// Reads a report table file into a table of `rows` by `cols` (600 by 53 for
// the window): error 62 when the file holds no item.
ReportTable readReportTableFile(const QString &path, int rows, int cols);
inline constexpr int OpenedTableRows = 600;
inline constexpr int OpenedTableColumns = 53;
inline constexpr const char *OpenedTableHeading = "YOU HAVE OPENED A SAVED .KRF FILE";

// The report text file: the heading, an empty line, then rows 1 to
// rowCount - 1: cell 0, two blanks and cells 1 to colCount - 1 each with a TAB.
QByteArray reportTextFileBytes(const ReportTable &table, const QString &heading, int rowCount, int colCount);

}  // namespace caldrimont
