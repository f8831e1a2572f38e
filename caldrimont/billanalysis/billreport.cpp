/*
 * Turns fetched bill rows into a grid with column names, a grand total row and a title, and sorts,
 * saves and reads such grids. The two report functions add up values while they copy the bills,
 * then write the summary under a blank row. Bill columns are addressed by position number, so the
 * constants, the summary rules and the order of the fetched columns have to agree. ReportTable
 * stores what has been written and treats other cells as empty. The file functions work on cell
 * texts, so a table read back holds texts in place of numbers and dates.
 */
#include "caldrimont/billanalysis/billreport.h"

#include "shared/core/dates.h"
#include "shared/core/errors.h"
#include "shared/core/gridtext.h"
#include "shared/core/numtext.h"
#include "shared/core/textfile.h"

#include <QDateTime>
#include <algorithm>

namespace caldrimont {

// ---------------------------------------------------------------- the table

void ReportTable::resize(int rows, int cols)
{
    // Negative sizes count as 0. Growing allocates nothing, because rows and cells come into being
    // when they are written.
    m_rows = std::max(rows, 0);
    m_cols = std::max(cols, 0);
    if (m_cells.size() > m_rows)
        m_cells.resize(m_rows);
    for (QList<QVariant> &row : m_cells)
        if (row.size() > m_cols)
            row.resize(m_cols);
    // Styles are held apart from the cells, under a key with the row in the upper 32 bits and the
    // column in the lower 32. Those outside the new size must go, or they would reappear when the
    // table grows again. erase() returns the next entry, so the loop must not step on after it.
    for (auto it = m_styles.begin(); it != m_styles.end();) {
        const int r = int(it.key() >> 32), c = int(it.key() & 0xFFFFFFFFu);
        it = (r >= m_rows || c >= m_cols) ? m_styles.erase(it) : std::next(it);
    }
}

void ReportTable::clear()
{
    m_cells.clear();
    m_styles.clear();
}

QVariant ReportTable::value(int row, int col) const
{
    // Checks against the rows in store, not m_rows: a row that was never written may have no entry
    // yet and reads as empty, as does a column past the end of a short row.
    if (row < 0 || row >= m_cells.size() || col < 0 || col >= m_cols)
        return {};
    const QList<QVariant> &r = m_cells[row];
    return col < r.size() ? r[col] : QVariant();
}

QString ReportTable::text(int row, int col) const { return textOf(value(row, col)); }

void ReportTable::setValue(int row, int col, const QVariant &value)
{
    if (row < 0 || row >= m_rows || col < 0 || col >= m_cols)
        return;
    if (m_cells.size() <= row)
        m_cells.resize(row + 1);
    QList<QVariant> &r = m_cells[row];
    if (r.size() <= col)
        r.resize(col + 1);
    r[col] = value;
}

// Replaces a whole row: surplus values are cut, and a shorter list leaves the cells after it
// empty. Styles stay at their grid position, so moving a row means moving its styles separately.
void ReportTable::setRow(int row, QList<QVariant> values)
{
    if (row < 0 || row >= m_rows)
        return;
    if (values.size() > m_cols)
        values.resize(m_cols);
    if (m_cells.size() <= row)
        m_cells.resize(row + 1);
    m_cells[row] = std::move(values);
}

CellStyle ReportTable::style(int row, int col) const { return m_styles.value(key(row, col)); }

void ReportTable::setStyle(int row, int col, CellStyle style)
{
    if (row >= 0 && row < m_rows && col >= 0 && col < m_cols)
        m_styles.insert(key(row, col), style);
}

QString ReportTable::gridText(const CellRange &range) const
{
    QList<QStringList> rows;
    for (int r = range.top; r <= range.bottom; ++r) {
        QStringList cells;
        for (int c = range.left; c <= range.right; ++c)
            cells.append(text(r, c));
        rows.append(std::move(cells));
    }
    return suite::gridtext::join(rows);
}

void ReportTable::putGridText(const QString &text)
{
    const QList<QStringList> rows = suite::gridtext::split(text);
    // Clips to the table's size. Cells that the text does not reach keep what they held.
    for (int r = 0; r < rows.size() && r < m_rows; ++r)
        for (int c = 0; c < rows[r].size() && c < m_cols; ++c)
            setValue(r, c, rows[r][c]);
}

QString ReportTable::textOf(const QVariant &value)
{
    // Sorting and saving both go through this conversion, so a change of format here also changes
    // the sort order and the files.
    if (value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return suite::plainNumber(value.toDouble());
    case QMetaType::QDate:
        return suite::dates::shortDate(value.toDate());
    case QMetaType::QDateTime:
        return suite::dates::shortDate(value.toDateTime().date());
    default:
        return value.toString();
    }
}

// ---------------------------------------------------------------- the reports

namespace {

// Positions in a fetched bill row, where 0 is the bill's ID. A column inserted among the fetched
// ones would shift these and the numbers in the summary rules below.
constexpr int MeterPosition = 1, CyclePosition = 2, NumberPosition = 3;
constexpr int HoursPosition = 15, InterruptedPosition = 16, UnitsPosition = 22, DemandPosition = 13;

// A value of a bill as a number; an empty column counts as 0.
double number(const QVariant &v) { return v.isNull() ? 0.0 : v.toDouble(); }

// A running total: value plus total, rounded to the whole number, halves to even.
qint64 addToTotal(qint64 total, double value) { return suite::toInt64(suite::roundHalfEven(double(total) + value)); }

const CellStyle Bold{true, CellShade::None};
const CellStyle TotalCell{true, CellShade::Total};
const CellStyle AverageCell{true, CellShade::Average};

void grandTotalLabels(ReportTable &t, int row)
{
    t.setValue(row, 1, QStringLiteral("   G R A N D"));
    t.setStyle(row, 1, Bold);
    t.setValue(row, 2, QStringLiteral("T O T A L"));
    t.setStyle(row, 2, Bold);
}

void legends(ReportTable &t, int row, int col)
{
    t.setValue(row, col, QStringLiteral("T O T A L"));
    t.setStyle(row, col, TotalCell);
    t.setValue(row, col + 1, QStringLiteral("AVERAGE"));
    t.setStyle(row, col + 1, AverageCell);
}

void putTotal(ReportTable &t, int row, int col, qint64 total)
{
    t.setValue(row, col, QString::number(total));
    t.setStyle(row, col, TotalCell);
}

void putAverage(ReportTable &t, int row, int col, double average, const char *mask)
{
    t.setValue(row, col, suite::formatMask(average, QLatin1String(mask)));
    t.setStyle(row, col, AverageCell);
}

// What the GRAND TOTAL row of the selected-fields report gives a field.
struct FieldSummary {
    int position;
    const char *averageMask;  // nullptr: a total
};
constexpr FieldSummary SelectedSummaries[] = {
    {15, nullptr}, {19, nullptr}, {20, nullptr}, {22, nullptr}, {48, nullptr}, {49, nullptr}, {52, nullptr},
    // The demand penalty is an amount like the bill, so it is totalled too.
    {32, nullptr},
    {12, "#####"}, {14, "#####"}, {28, "0.00"}, {29, "##0.00"}, {50, "###0.0"}, {51, "###0.0"},
};
const FieldSummary *selectedSummary(int position)
{
    for (const FieldSummary &s : SelectedSummaries)
        if (s.position == position)
            return &s;
    return nullptr;
}

bool isAllFieldsAverage(int p) { return p == 12 || p == 13 || p == 14 || p == 28 || p == 29 || p == 50 || p == 51; }
// Overlaps with the average rule at 50 and 51, which fall in 30 to 54. allFieldsReport tests the
// average first, so those two show an average although a total is run for them as well. Positions
// 8 to 11, 18 and 24 to 27 get neither.
bool isAllFieldsTotal(int p)
{
    return p == 7 || (p >= 15 && p <= 17) || (p >= 19 && p <= 23) || (p >= 30 && p <= 54);
}

QString name(const BillRows &bills, int position) { return bills.names.value(position); }

}  // namespace

BillReport emptyReport()
{
    BillReport r;
    r.table.resize(3, 8);
    return r;
}

// Matches the columns of selectedFieldsReport from grid column 1 on: fields {22, 12} give {1, 2,
// 3, 22, 12}.
QList<int> selectedFieldsColumns(const QList<int> &fieldPositions)
{
    return QList<int>{MeterPosition, CyclePosition, NumberPosition} + fieldPositions;
}

// Row 0 holds the column names, rows 1 to n the bills, row n + 1 stays blank and row n + 2 is the
// grand total. The fields start at column 4 and two legend cells follow them. With 5 bills and 2
// fields that makes 9 rows by 8 columns, the total in row 7 and the legends in columns 6 and 7.
BillReport selectedFieldsReport(BillRows bills, const QList<int> &fields, int meterCount)
{
    const int n = int(bills.rows.size());
    const int f = int(fields.size());
    if (n == 0) {
        BillReport empty = emptyReport();
        empty.colCount = f + 6;
        empty.rowCount = 0;
        return empty;
    }
    BillReport r;
    r.found = true;
    ReportTable &t = r.table;
    t.resize(n + 4, f + 6);
    r.colCount = f + 6;
    r.rowCount = n + 4;
    t.setValue(0, 0, QStringLiteral("S.N."));
    for (int c = 1; c <= 3; ++c)
        t.setValue(0, c, name(bills, c));
    for (int k = 0; k < f; ++k)
        t.setValue(0, 4 + k, name(bills, fields[k]));

    // Indexed by the place in fields, not by position, so a field given twice has its own sum for
    // each column.
    QList<qint64> totals(f, 0);
    QList<double> sums(f, 0.0);
    for (int i = 0; i < n; ++i) {
        const QList<QVariant> &bill = bills.rows[i];
        QList<QVariant> row;
        row.reserve(f + 4);
        row.append(QString::number(i + 1));
        row.append(bill.value(MeterPosition));
        row.append(bill.value(CyclePosition));
        row.append(bill.value(NumberPosition));
        for (int k = 0; k < f; ++k) {
            const QVariant v = bill.value(fields[k]);
            row.append(v);
            // Averages sum the unrounded values, while a total is rounded after each bill: 2.5 and
            // 2.5 run 0, 2, 4, since 4.5 rounds to the even 4.
            if (const FieldSummary *s = selectedSummary(fields[k])) {
                if (s->averageMask)
                    sums[k] += number(v);
                else
                    totals[k] = addToTotal(totals[k], number(v));
            }
        }
        t.setRow(i + 1, std::move(row));
    }

    const int g = n + 2;
    grandTotalLabels(t, g);
    for (int k = 0; k < f; ++k)
        if (const FieldSummary *s = selectedSummary(fields[k])) {
            // Every bill counts in the divisor, even one whose field is empty: 10 and an empty
            // value average 5. The early return above keeps n from being 0.
            if (s->averageMask)
                putAverage(t, g, 4 + k, sums[k] / n, s->averageMask);
            else
                putTotal(t, g, 4 + k, totals[k]);
        }
    legends(t, g, f + 4);
    r.heading = QStringLiteral("Display of %1 Selected Field(s) Data of %2 Meter(s) - (%3 Found)")
                    .arg(f)
                    .arg(meterCount)
                    .arg(n);
    return r;
}

// With 35000 units, 720 hours, 20 of them interrupted, and a demand of 100, the divisor is 70000
// and the result 50 percent. Both factors become double before they are multiplied, so the product
// can't overflow a 64-bit integer. A divisor of 0 gives 0 instead of a division by zero.
double averageMonthlyLoadFactor(qint64 units, qint64 hours, qint64 interruptedHours, qint64 largestDemand)
{
    const double divisor = double(hours - interruptedHours) * double(largestDemand);
    if (divisor == 0.0)
        return 0.0;
    return 100.0 * double(units) / divisor;
}

// Takes the bills by value because it overwrites position 0 and moves each row into the grid.
BillReport allFieldsReport(BillRows bills, int meterCount)
{
    constexpr int Positions = 54, GridColumns = 63;
    const int n = int(bills.rows.size());
    if (n == 0) {
        BillReport empty = emptyReport();
        empty.colCount = 61;
        return empty;
    }
    BillReport r;
    r.found = true;
    ReportTable &t = r.table;
    t.resize(n + 4, GridColumns);
    r.colCount = 61;
    r.rowCount = n + 4;
    t.setValue(0, 0, QStringLiteral("S.N."));
    for (int p = 1; p <= Positions; ++p)
        t.setValue(0, p, name(bills, p));

    // One slot more than Positions, so that a position number is the index; slot 0 stays unused.
    std::array<qint64, Positions + 1> totals{};
    std::array<double, Positions + 1> sums{};
    qint64 largestDemand = 0;
    for (int i = 0; i < n; ++i) {
        QList<QVariant> &bill = bills.rows[i];
        for (int p = 7; p <= Positions; ++p) {
            const double v = number(bill.value(p));
            if (isAllFieldsTotal(p))
                totals[size_t(p)] = addToTotal(totals[size_t(p)], v);
            if (isAllFieldsAverage(p))
                sums[size_t(p)] += v;
        }
        // The load factor needs the highest demand of all bills, so it is tracked apart from the
        // average of the same position.
        const double demand = number(bill.value(DemandPosition));
        if (double(largestDemand) < demand)
            largestDemand = suite::toInt64(suite::roundHalfEven(demand));
        // The bill's own ID gives way to its serial number; positions 1 to
        // 54 are the report's columns 1 to 54.
        if (bill.isEmpty())
            bill.append(QVariant());
        bill[0] = QString::number(i + 1);
        t.setRow(i + 1, std::move(bill));
    }

    const int g = n + 2;
    grandTotalLabels(t, g);
    // Relies on positions 22, 15 and 16 lying within isAllFieldsTotal; taken out there, their
    // totals would stay 0 and the load factor would come out as 0.
    const double lf = averageMonthlyLoadFactor(totals[UnitsPosition], totals[HoursPosition],
                                               totals[InterruptedPosition], largestDemand);
    t.setValue(n + 3, 1, QStringLiteral("Avg. Monthly LF= ") + suite::formatMask(lf, QStringLiteral("#0.0")) +
                             QStringLiteral("%"));
    for (int p = 7; p <= Positions; ++p) {
        if (isAllFieldsAverage(p))
            putAverage(t, g, p, sums[size_t(p)] / n, "####0.00");
        else if (isAllFieldsTotal(p))
            putTotal(t, g, p, totals[size_t(p)]);
    }
    legends(t, g, 55);
    r.heading = QStringLiteral("Display of ALL Field(s) Data of %1 Meter(s) - (%2 Found)").arg(meterCount).arg(n);
    return r;
}

// ---------------------------------------------------------------- sorting

void sortRows(ReportTable &table, const CellRange &block, bool descending)
{
    // The block's columns give the sort keys, but whole rows move, so cells outside the block stay
    // with their record. Fewer than two rows leave nothing to do.
    const int top = std::max(block.top, 0), bottom = std::min(block.bottom, table.rowCount() - 1);
    if (bottom <= top)
        return;
    struct Row {
        QStringList keys;
        QList<QVariant> values;
        QList<CellStyle> styles;
    };
    QList<Row> rows;
    for (int r = top; r <= bottom; ++r) {
        Row row;
        for (int c = block.left; c <= block.right; ++c)
            row.keys.append(table.text(r, c));
        for (int c = 0; c < table.columnCount(); ++c) {
            row.values.append(table.value(r, c));
            row.styles.append(table.style(r, c));
        }
        rows.append(std::move(row));
    }
    // Compares column by column from the left, going on at a tie. Keys are texts, so "10" comes
    // before "9". Rows with equal keys keep their order in both directions, because descending
    // turns the test round and does not reverse the result.
    std::stable_sort(rows.begin(), rows.end(), [descending](const Row &a, const Row &b) {
        for (qsizetype k = 0; k < a.keys.size(); ++k) {
            const int c = a.keys[k].compare(b.keys[k], Qt::CaseInsensitive);
            if (c != 0)
                return descending ? c > 0 : c < 0;
        }
        return false;
    });
    for (int i = 0; i < rows.size(); ++i) {
        const int r = top + i;
        table.setRow(r, rows[i].values);
        // Default styles are written too; skipping them would leave the shade of the row that
        // stood there before.
        for (int c = 0; c < table.columnCount(); ++c)
            table.setStyle(r, c, rows[i].styles[c]);
    }
}

// ---------------------------------------------------------------- files

QByteArray reportTableFileBytes(const ReportTable &table)
{
    // The whole grid becomes one quoted item. Quotes inside are not escaped, so firstCellNotKept
    // has to be consulted before saving.
    const QString text =
        table.gridText({0, 0, table.rowCount() - 1, table.columnCount() - 1});
    return suite::TextFileWriter().line(QLatin1Char('"') + text + QLatin1Char('"')).bytes();
}

std::optional<std::pair<int, int>> firstCellNotKept(const ReportTable &table)
{
    for (int r = 0; r < table.rowCount(); ++r)
        for (int c = 0; c < table.columnCount(); ++c) {
            const QVariant v = table.value(r, c);
            // Numbers and dates are written in digits, points, signs and
            // slashes: only a text can hold what the file cannot.
            switch (v.typeId()) {
            // Here continue goes to the next column, while the break below merely leaves the
            // switch and goes on to the text check.
            case QMetaType::UnknownType:
            case QMetaType::Double:
            case QMetaType::Float:
            case QMetaType::Int:
            case QMetaType::UInt:
            case QMetaType::LongLong:
            case QMetaType::ULongLong:
            case QMetaType::QDate:
            case QMetaType::QDateTime:
                continue;
            default:
                break;
            }
            const QString text = ReportTable::textOf(v);
            // A quote would end the item early, and separators or line breaks would split the
            // cell. The last test turns the text into bytes and back, which shows up characters
            // that don't survive.
            if (text.contains(QLatin1Char('"')) || text.contains(suite::gridtext::CellSeparator)
                || text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'))
                || suite::fromWindows1252(suite::toLatin1Bytes(text)) != text)
                return std::pair{r, c};
        }
    return std::nullopt;
}

QString cellNotKeptMessage(const ReportTable &table, int row, int col)
{
    QString heading = table.text(0, col).trimmed();
    heading = heading.isEmpty() || row == 0 ? QString() : QStringLiteral(" (") + heading + QLatin1Char(')');
    // The heading goes in last, so that one containing "%1" is not filled in by a later arg().
    return QStringLiteral("The cell in row %1, column %2%3 holds a double quote, a TAB, a line break or a character "
                          "outside the Western European set, which a Kavro report (*.krf) can not keep. "
                          "Nothing was saved.")
        .arg(row + 1)
        .arg(col + 1)
        .arg(heading);
}

ReportTable readReportTableFile(const QString &path, int rows, int cols)
{
    const QByteArray bytes = suite::readWholeFile(path);
    const QString all = suite::fromWindows1252(bytes);
    qsizetype i = 0;
    while (i < all.size() && (all[i] == u' ' || all[i] == u'\t' || all[i] == u'\r' || all[i] == u'\n'))
        ++i;
    QString item;
    if (i < all.size() && all[i] == u'"') {
        // The quoted grid text runs over its CR row ends up to the closing quote.
        const qsizetype end = all.indexOf(QLatin1Char('"'), i + 1);
        // Without a closing quote the length is -1, which makes mid() take the rest of the file.
        item = all.mid(i + 1, end < 0 ? -1 : end - i - 1);
    } else {
        item = suite::ItemReader(bytes).readText();  // error 62 when the file holds nothing
    }
    ReportTable t;
    // The size comes from the caller, not the file; putGridText drops what lies beyond it.
    t.resize(rows, cols);
    t.putGridText(item);
    return t;
}

QByteArray reportTextFileBytes(const ReportTable &table, const QString &heading, int rowCount, int colCount)
{
    suite::TextFileWriter w;
    w.line(heading).line();
    // Starts at 1, so the column names of row 0 are not written. With a rowCount of 0 the output
    // is just the heading and a blank line.
    for (int r = 1; r < rowCount; ++r) {
        QString line = table.text(r, 0) + QStringLiteral("  ");
        for (int c = 1; c < colCount; ++c)
            line += table.text(r, c) + QLatin1Char('\t');
        w.line(line);
    }
    return w.bytes();
}

}  // namespace caldrimont
