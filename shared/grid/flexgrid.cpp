/*
 * Lays out, paints and drives a scrolling grid of text cells whose leading rows and columns stay
 * put as headings. Cells lie row by row in one flat vector; sizes are kept in twips and turned
 * into pixels for layout. A change of shape or size ends in changed(), which settles the scroll
 * bars and repaints. The bars count rows and columns, and their values give m_topRow and
 * m_leftCol, where painting and hit testing start. Mouse, keys and setters move the selection
 * through setSelectionInternal. A helper class widens the window around a grid until its columns
 * fit, as far as the screen has room.
 */
#include "shared/grid/flexgrid.h"

#include "shared/core/numtext.h"
#include "shared/core/gridtext.h"
#include "shared/grid/accessiblegrid.h"
#include "shared/ui/accessibility.h"
#include "shared/ui/window.h"

#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMainWindow>
#include <QScreen>
#include <QWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace suite {

namespace {
// The width a column reports while its stored width is -1, which means that none was ever set.
constexpr int DefaultColTwips = 975;
// Blank space between a cell's text and its left and right edges.
constexpr int TextMarginPx = 3;
// Rows scrolled for one step of the vertical wheel; sideways a step moves one column.
constexpr int WheelRows = 3;
}  // namespace

// Two rows and columns with one of each fixed leave a single movable cell, (1, 1), which becomes
// the active one.
FlexGrid::FlexGrid(QWidget *parent) : FlexGrid(2, 2, 1, 1, parent) {}

FlexGrid::FlexGrid(int rows, int cols, int fixedRows, int fixedCols, QWidget *parent)
    : QAbstractScrollArea(parent),
      m_backColor(Qt::white),
      m_foreColor(Qt::black),
      m_backColorFixed(0xD4, 0xD0, 0xC8),
      m_foreColorFixed(Qt::black),
      m_gridColor(0xC0, 0xC0, 0xC0),
      m_gridColorFixed(0x80, 0x80, 0x80),
      m_backColorSel(0x31, 0x6A, 0xC5),
      m_foreColorSel(Qt::white),
      m_backColorBkg(0x80, 0x80, 0x80)
{
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Qt no longer clears the viewport before a paint, so paintEvent has to cover every pixel
    // itself; it does so by filling the background first.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    // The shape comes first, since the fixed counts and the starting cell below are clamped
    // against m_rows and m_cols.
    reshape(std::max(0, rows), std::max(0, cols));
    m_fixedRows = std::clamp(fixedRows, 0, m_rows);
    m_fixedCols = std::clamp(fixedCols, 0, m_cols);
    m_topRow = m_fixedRows;
    m_leftCol = m_fixedCols;
    // The active cell starts at the first movable row. With 5 rows and 1 fixed that is row 1; with
    // all 5 fixed it is the last, row 4; with no rows it is 0, which then names no cell.
    m_row = m_rowSel = std::max(0, std::min(m_fixedRows, m_rows - 1));
    m_col = m_colSel = std::max(0, std::min(m_fixedCols, m_cols - 1));
    updateScrollBars();
    access::serve(accessibleGrid, this);
}

FlexGrid::~FlexGrid() = default;

// --- Shape ---------------------------------------------------------------

void FlexGrid::reshape(int rows, int cols)
{
    // The product is taken in qsizetype so that a large grid does not overflow int.
    QVector<Cell> cells(qsizetype(rows) * cols);
    const int keepRows = std::min(rows, m_rows), keepCols = std::min(cols, m_cols);
    // Cells move one by one because a row's offset depends on the column count: cell (1, 0) is at
    // index 2 in a grid of two columns but at index 3 in one of three.
    for (int r = 0; r < keepRows; ++r)
        for (int c = 0; c < keepCols; ++c)
            cells[qsizetype(r) * cols + c] = std::move(m_cells[qsizetype(r) * m_cols + c]);
    m_cells = std::move(cells);
    // Columns and rows that stay keep their sizes and alignment. New ones get -1 for a size never
    // set, and a wrap height of 0.
    m_colWidth.resize(cols, -1);
    m_colAlign.resize(cols, GridAlign::General);
    m_rowHeight.resize(rows, -1);
    m_wrapHeight.resize(rows, 0);
    m_rows = rows;
    m_cols = cols;
    m_fixedRows = std::min(m_fixedRows, m_rows);
    m_fixedCols = std::min(m_fixedCols, m_cols);
    // Runs last because it clamps against the new counts. The scroll bars are not touched here, so
    // callers follow up with changed().
    clampSelection();
}

// Pulls the active cell, the far corner of the selection and the scroll position back inside the
// grid. It clamps to the whole grid, not to the movable part, so an active cell in a fixed row
// stays there. In a grid without rows the index is 0, and callers must check the counts before
// using it. The signal goes out only if the selection really moved, and it never counts as the
// user's doing.
void FlexGrid::clampSelection()
{
    const int oldRow = m_row, oldCol = m_col, oldRowSel = m_rowSel, oldColSel = m_colSel;
    const int lastRow = std::max(0, m_rows - 1), lastCol = std::max(0, m_cols - 1);
    m_row = std::clamp(m_row, 0, lastRow);
    m_rowSel = std::clamp(m_rowSel, 0, lastRow);
    m_col = std::clamp(m_col, 0, lastCol);
    m_colSel = std::clamp(m_colSel, 0, lastCol);
    // The upper bound is raised to m_fixedRows because std::clamp needs its bounds in order: with
    // 3 rows, all fixed, they are 3 and 3 rather than 3 and 2.
    m_topRow = std::clamp(m_topRow, m_fixedRows, std::max(m_fixedRows, m_rows - 1));
    m_leftCol = std::clamp(m_leftCol, m_fixedCols, std::max(m_fixedCols, m_cols - 1));
    if (oldRow != m_row || oldCol != m_col || oldRowSel != m_rowSel || oldColSel != m_colSel)
        emit selectionChanged();
}

// A negative count is taken as 0, and an unchanged one returns before any relayout.
void FlexGrid::setRows(int rows)
{
    rows = std::max(0, rows);
    if (rows == m_rows)
        return;
    reshape(rows, m_cols);
    changed();
}

void FlexGrid::setCols(int cols)
{
    cols = std::max(0, cols);
    if (cols == m_cols)
        return;
    reshape(m_rows, cols);
    changed();
}

// An active cell caught in the fixed rows drops to the first movable row and the row range
// collapses onto it, while the column range stays. When every row is fixed there is no row to go
// to, and the active cell remains where it was.
void FlexGrid::setFixedRows(int fixedRows)
{
    m_fixedRows = std::clamp(fixedRows, 0, m_rows);
    // The active cell moves out of the fixed rows, as a click would put it.
    if (m_row < m_fixedRows && m_fixedRows < m_rows)
        setSelectionInternal(m_fixedRows, m_col, m_fixedRows, m_colSel, false);
    // Raises m_topRow to the new first movable row before changed() works out the scroll range.
    clampSelection();
    changed();
}

// The counterpart for columns: here the row range is kept and the column range collapses.
void FlexGrid::setFixedCols(int fixedCols)
{
    m_fixedCols = std::clamp(fixedCols, 0, m_cols);
    if (m_col < m_fixedCols && m_fixedCols < m_cols)
        setSelectionInternal(m_row, m_fixedCols, m_rowSel, m_fixedCols, false);
    clampSelection();
    changed();
}

// --- Texts ---------------------------------------------------------------

QString FlexGrid::textMatrix(int row, int col) const
{
    return inGrid(row, col) ? cell(row, col).text : QString();
}

// Cells outside the grid are ignored and an equal text costs no repaint. Wrap heights stay as the
// last fit left them until fitColumns works them out again.
void FlexGrid::setTextMatrix(int row, int col, const QString &text)
{
    if (!inGrid(row, col))
        return;
    Cell &c = cell(row, col);
    if (c.text == text)
        return;
    c.text = text;
    viewport()->update();
}

// Never grows the grid, as setTextMatrix drops what falls outside: three texts from column 2 on in
// a grid of four columns fill columns 2 and 3, and the third is lost.
void FlexGrid::setRowTexts(int row, const QStringList &texts, int firstCol)
{
    for (int i = 0; i < texts.size(); ++i)
        setTextMatrix(row, firstCol + i, texts.at(i));
}

// Resets texts together with the cells' own colours, bold and alignment. The shape, the set sizes,
// the column alignments and the selection stay.
void FlexGrid::clear()
{
    for (Cell &c : m_cells)
        c = Cell();
    // Wrap heights belong to the texts just removed; left alone they would keep the emptied rows
    // high.
    std::fill(m_wrapHeight.begin(), m_wrapHeight.end(), 0);
    changed();
}

// Unlike clear(), leaves each cell's colours, bold and alignment in place for the texts to come.
void FlexGrid::clearTexts()
{
    for (Cell &c : m_cells)
        c.text.clear();
    std::fill(m_wrapHeight.begin(), m_wrapHeight.end(), 0);
    changed();
}

// --- Header string -------------------------------------------------------

namespace {
// One heading of a format string, split from its alignment mark. The alignment counts only while
// hasAlign is true, so that a heading without a mark leaves the column's alignment alone.
struct Caption {
    QString text;
    bool hasAlign = false;
    GridAlign align = GridAlign::General;
};

// Takes at most one leading mark: ">Sum" gives "Sum" aligned right, "Sum" gives no alignment, and
// a lone "^" gives an empty text that still centres the column.
Caption parseCaption(const QString &raw)
{
    Caption cap;
    cap.text = raw;
    if (!raw.isEmpty()) {
        const QChar mark = raw.at(0);
        if (mark == u'^' || mark == u'<' || mark == u'>') {
            cap.hasAlign = true;
            cap.align = mark == u'^' ? GridAlign::Centre : mark == u'<' ? GridAlign::Left : GridAlign::Right;
            cap.text = raw.mid(1);
        }
    }
    return cap;
}
}  // namespace

// Headings of the columns stand before the first semicolon, those of the rows after it, each list
// split at "|". Column headings go into row 0 and row headings into column 0. The rows are written
// second, so where both lists are given the first row heading is what cell (0, 0) keeps.
void FlexGrid::setFormatString(const QString &format)
{
    m_formatString = format;
    const qsizetype semi = format.indexOf(u';');
    const QString colPart = semi < 0 ? format : format.left(semi);
    const QString rowPart = semi < 0 ? QString() : format.mid(semi + 1);
    const QStringList colCaps = colPart.isEmpty() ? QStringList() : colPart.split(u'|');
    const QStringList rowCaps = rowPart.isEmpty() ? QStringList() : rowPart.split(u'|');

    // The grid grows to hold the headings but never shrinks. Row headings alone still need one
    // column to stand in, and column headings one row.
    const int needCols = std::max<int>(m_cols, std::max<int>(int(colCaps.size()), rowCaps.isEmpty() ? 0 : 1));
    const int needRows = std::max<int>(m_rows, std::max<int>(int(rowCaps.size()), colCaps.isEmpty() ? 0 : 1));
    if (needCols != m_cols || needRows != m_rows)
        reshape(needRows, needCols);

    // A margin on either side and one pixel for the grid line, 2 * 3 + 1 = 7 pixels: the space
    // that textPlace keeps clear of text.
    const int marginsTwips = twips(2 * TextMarginPx + 1);
    for (int c = 0; c < colCaps.size(); ++c) {
        const Caption cap = parseCaption(colCaps.at(c));
        cell(0, c).text = cap.text;
        if (cap.hasAlign)
            m_colAlign[c] = cap.align;
        // An empty heading leaves the column's width as it was.
        if (!cap.text.isEmpty())
            m_colWidth[c] = textWidthTwips(cap.text, font()) + marginsTwips;
    }
    // Stays -1 when no row heading has any text, and column 0 then keeps its width.
    int widest = -1;
    for (int r = 0; r < rowCaps.size(); ++r) {
        const Caption cap = parseCaption(rowCaps.at(r));
        cell(r, 0).text = cap.text;
        // Column 0 has a single alignment, taken from the first row heading; marks on the later
        // ones are cut off without effect.
        if (cap.hasAlign && r == 0)
            m_colAlign[0] = cap.align;
        if (!cap.text.isEmpty())
            widest = std::max(widest, textWidthTwips(cap.text, font()) + marginsTwips);
    }
    // With column headings present, column 0 takes the larger of the width it has by now and the
    // widest row heading. Without them the row headings alone decide, even if that makes it
    // narrower.
    if (widest >= 0)
        m_colWidth[0] = std::max(widest, colCaps.isEmpty() ? 0 : m_colWidth[0]);
    changed();
}

// --- Widths and heights --------------------------------------------------

int FlexGrid::colWidth(int col) const
{
    if (col < 0 || col >= m_cols)
        return 0;
    // Only -1 falls back to the default. A stored 0 is a real width, and it hides the column.
    return m_colWidth[col] < 0 ? DefaultColTwips : m_colWidth[col];
}

// Column -1 stands for all columns, and any other index outside the grid does nothing. Negative
// widths become 0, so a column cannot be put back to its unset state here.
void FlexGrid::setColWidth(int col, int twipsWidth)
{
    twipsWidth = std::max(0, twipsWidth);
    if (col == -1)
        std::fill(m_colWidth.begin(), m_colWidth.end(), twipsWidth);
    else if (col >= 0 && col < m_cols)
        m_colWidth[col] = twipsWidth;
    else
        return;
    changed();
}

void FlexGrid::setColWidthFor(int col, const QString &sizing) { setColWidthFor(col, sizing, font()); }

// Sets the bare width of the sizing text, without the margins that fitColumns and setFormatString
// add.
void FlexGrid::setColWidthFor(int col, const QString &sizing, const QFont &f)
{
    setColWidth(col, textWidthTwips(sizing, f));
}

// The widest text of a column with its margins; with RunOn::IntoEmptyCells
// only of the texts that have no empty cell to run on into.
int FlexGrid::textNeedTwips(int c, RunOn runOn) const
{
    int need = 0;
    for (int r = 0; r < m_rows; ++r) {
        const Cell &cl = cell(r, c);
        // An empty text needs no room, and one that can run on is left out when the caller asks
        // for the texts confined to this column.
        if (cl.text.isEmpty() || (runOn == RunOn::IntoEmptyCells && runOnEnd(r, c) > c))
            continue;
        need = std::max(need, textWidthTwips(cl.text, cellFont(cl)));
    }
    // A result of 0 tells fitWidths that no text of the column counted, so no margins are added to
    // it.
    return need == 0 ? 0 : need + twips(2 * TextMarginPx + 1);
}

// Compares with the frame's contents rather than the viewport, so the answer rests on row heights
// and the widget's size and not on which scroll bars happen to be showing.
bool FlexGrid::rowsOverflow() const
{
    int h = 0;
    for (int r = 0; r < m_rows; ++r)
        h += rowPx(r);
    return h > contentsRect().height();
}

void FlexGrid::fitColumns(RunOn runOn)
{
    // Heights from an earlier fit would make rowsOverflow() reserve room for a scroll bar that the
    // new widths may not need.
    std::fill(m_wrapHeight.begin(), m_wrapHeight.end(), 0);
    // A row made higher for a wrapped text may bring the vertical scroll bar,
    // which narrows the room the columns and the wrapped texts have: a
    // second round fits them to that.
    for (int round = 0; round < 2; ++round) {
        fitWidths(runOn);
        // Without running on no text is wrapped, so row heights stay the same and one round is
        // enough.
        if (runOn == RunOn::None)
            return;
        // fitWidths has just left room for the scroll bar, or not, by this same answer. If
        // wrapping does not change it, the widths hold; if it does, the next round starts with the
        // new row heights in place.
        const bool overflowed = rowsOverflow();
        fitWrappedRows();
        if (rowsOverflow() == overflowed)
            return;
    }
}

// Each visible column starts at the larger of its present width and its texts' need, in twips.
// What exceeds the room is taken first from the slack above those needs, then from texts that can
// run on, and at last each column is capped and rounded to whole pixels. Columns may still exceed
// the room together; the horizontal scroll bar then covers the rest.
void FlexGrid::fitWidths(RunOn runOn)
{
    // Worked out from the row heights, so that the bar's width is reserved even before the bar is
    // shown.
    const int bar = rowsOverflow() ? verticalScrollBar()->sizeHint().width() : 0;
    const int room = twips(std::max(0, contentsRect().width() - bar));
    QVector<int> width(m_cols), need(m_cols);
    qint64 total = 0, surplus = 0;
    for (int c = 0; c < m_cols; ++c) {
        // Hidden columns keep the 0 they start with in both lists, so they neither give nor take
        // room.
        if (colWidth(c) == 0)
            continue;  // hidden
        need[c] = textNeedTwips(c, RunOn::None);
        width[c] = std::max(colWidth(c), need[c]);
        total += width[c];
        surplus += width[c] - need[c];
    }
    // Each column gives in proportion to its slack. With room for 1000, widths 700 and 500 and
    // needs of 400 each, the excess is 200 and the slack 400: the first gives 300 * 200 / 400 =
    // 150, the second 50, which leaves 550 and 450. The test for slack also keeps the division
    // from being by zero.
    if (total > room && surplus > 0) {
        const qint64 giveBack = std::min<qint64>(total - room, surplus);
        // Counted afresh, since the division rounds down and the columns may give back slightly
        // less than was asked.
        total = 0;
        for (int c = 0; c < m_cols; ++c) {
            width[c] -= int((width[c] - need[c]) * giveBack / surplus);
            total += width[c];
        }
    }
    // Still too wide: the texts that can run on into empty cells give up
    // the room they alone take in their columns, down to what the column's
    // other texts need (a column holding no other text, to its set width).
    if (total > room && runOn == RunOn::IntoEmptyCells) {
        QVector<int> floor(m_cols);
        qint64 spare = 0;
        for (int c = 0; c < m_cols; ++c) {
            if (colWidth(c) == 0)
                continue;
            const int own = textNeedTwips(c, RunOn::IntoEmptyCells);
            // Bounded by the present width so that no column counts as negative spare.
            floor[c] = std::min(own > 0 ? own : colWidth(c), width[c]);
            spare += width[c] - floor[c];
        }
        if (spare > 0) {
            const qint64 giveBack = std::min<qint64>(total - room, spare);
            for (int c = 0; c < m_cols; ++c) {
                width[c] -= int((width[c] - floor[c]) * giveBack / spare);
                // The lowered floor replaces the need, so that the final trimming may go down to
                // it as well.
                need[c] = floor[c];
            }
        }
    }
    int fixedTwips = 0;
    for (int c = 0; c < m_fixedCols; ++c)
        fixedTwips += std::min(width[c], room);
    for (int c = 0; c < m_cols; ++c) {
        if (colWidth(c) == 0)
            continue;
        // A movable column gets no wider than the room the fixed ones leave, so it can be scrolled
        // into view whole. At least one pixel remains even when the fixed columns fill everything.
        const int limit = c < m_fixedCols ? room : std::max(twips(1), room - fixedTwips);
        // Whole pixels: up, so that a text keeps its last one, but never
        // past the limit.
        const int w = std::min(width[c], limit);
        // Were a pixel 15 twips, a width of 100 would go up to 105; with a limit of 100 it would
        // go down to 90 instead.
        const int up = (w + TwipsPerPixel - 1) / TwipsPerPixel * TwipsPerPixel;
        m_colWidth[c] = up <= limit ? up : limit / TwipsPerPixel * TwipsPerPixel;
    }
    // Whole pixels up may overshoot the room by a pixel a column: taken
    // back from the last columns that hold more than their texts need.
    qint64 shown = 0;
    for (int c = 0; c < m_cols; ++c)
        shown += m_colWidth[c];
    for (int c = m_cols - 1; c >= 0 && shown > room; --c) {
        // What the column holds beyond its need, rounded down to whole pixels so that its texts
        // stay uncut.
        const int spare = std::max(0, m_colWidth[c] - need[c]) / TwipsPerPixel * TwipsPerPixel;
        // The overshoot is rounded up to whole pixels. At 15 twips a pixel, 20 too many ask for
        // 30; a column with 60 to spare gives 30 and the loop ends.
        const int take = int(std::min<qint64>(spare, (shown - room + TwipsPerPixel - 1) / TwipsPerPixel * TwipsPerPixel));
        m_colWidth[c] -= take;
        shown -= take;
    }
    changed();
}

// Has to follow fitWidths, because the heights are measured against the column widths and the
// viewport it has just settled.
void FlexGrid::fitWrappedRows()
{
    for (int r = 0; r < m_rows; ++r) {
        int high = 0;
        for (int c = 0; c < m_cols && m_rowHeight[r] != 0; ++c)  // a row set to 0 stays so
            if (colWidth(c) > 0)
                high = std::max(high, wrappedTwips(r, c));
        // Kept apart from m_rowHeight, so a height set by the program survives and rowHeight()
        // takes the larger of the two.
        m_wrapHeight[r] = high;
    }
    changed();
}

// The width in pixels the whole widget needs to show every column without scrolling: the columns,
// a vertical scroll bar if the rows need one, and the frame on both sides.
int FlexGrid::widthForAllColumns() const
{
    int w = 0;
    for (int c = 0; c < m_cols; ++c)
        w += colPx(c);
    const int bar = rowsOverflow() ? verticalScrollBar()->sizeHint().width() : 0;
    return w + bar + width() - contentsRect().width();
}

// Rounds up to a full pixel before converting, since a dropped fraction would cut the end of the
// text.
int FlexGrid::textWidthTwips(const QString &text, const QFont &f)
{
    return twips(int(std::ceil(QFontMetricsF(f).horizontalAdvance(text))));
}

int FlexGrid::defaultRowTwips() const { return twips(fontMetrics().height() + 3); }

int FlexGrid::rowHeight(int row) const
{
    if (row < 0 || row >= m_rows)
        return 0;
    // The largest of the three wins: a set height of 200 with a minimum of 250 and no wrapping
    // gives 250. A row set to 0 is therefore hidden only while the minimum is 0 too.
    return std::max({m_rowHeight[row] < 0 ? defaultRowTwips() : m_rowHeight[row], m_rowHeightMin, m_wrapHeight[row]});
}

// Row -1 stands for all rows, other rows outside the grid are ignored, and a negative height
// becomes 0.
void FlexGrid::setRowHeight(int row, int twipsHeight)
{
    twipsHeight = std::max(0, twipsHeight);
    if (row == -1)
        std::fill(m_rowHeight.begin(), m_rowHeight.end(), twipsHeight);
    else if (row >= 0 && row < m_rows)
        m_rowHeight[row] = twipsHeight;
    else
        return;
    changed();
}

void FlexGrid::setRowHeightMin(int twipsHeight)
{
    m_rowHeightMin = std::max(0, twipsHeight);
    changed();
}

// Painting, hit testing and scrolling all add up these pixel values column by column. Converting a
// sum of twips instead could round differently and put the edges out of step.
int FlexGrid::colPx(int c) const { return px(colWidth(c)); }
int FlexGrid::rowPx(int r) const { return px(rowHeight(r)); }

// --- Alignment -----------------------------------------------------------

GridAlign FlexGrid::colAlignment(int col) const
{
    return col >= 0 && col < m_cols ? m_colAlign[col] : GridAlign::General;
}

void FlexGrid::setColAlignment(int col, GridAlign align)
{
    if (col == -1)
        std::fill(m_colAlign.begin(), m_colAlign.end(), align);
    else if (col >= 0 && col < m_cols)
        m_colAlign[col] = align;
    viewport()->update();
}

void FlexGrid::setCellAlignment(int row, int col, GridAlign align)
{
    if (!inGrid(row, col))
        return;
    // Marks the cell as having its own alignment, even when that is General: the cell is then
    // aligned by its content and no longer follows its column.
    cell(row, col).hasAlign = true;
    cell(row, col).align = align;
    viewport()->update();
}

// --- Selection -----------------------------------------------------------

void FlexGrid::setSelectionInternal(int row, int col, int rowSel, int colSel, bool byUser)
{
    // Keeps a drag within one cell, or a repeated key at the edge, from sending signals for
    // nothing. Indices are not checked here; callers have to pass valid ones.
    if (row == m_row && col == m_col && rowSel == m_rowSel && colSel == m_colSel)
        return;
    m_row = row;
    m_col = col;
    m_rowSel = rowSel;
    m_colSel = colSel;
    viewport()->update();
    // All four fields are set by now, so a handler sees the finished selection. The user's signal
    // comes second, and only for mouse and keyboard.
    emit selectionChanged();
    if (byUser)
        emit userSelectionChanged();
}

// Collapses the row range and keeps the column range: with (1, 0) to (2, 4) selected, moving to
// row 3 gives (3, 0) to (3, 4). Returns false and changes nothing for a row outside the grid.
bool FlexGrid::setRow(int row)
{
    if (row < 0 || row >= m_rows)
        return false;
    setSelectionInternal(row, m_col, row, m_colSel, false);
    return true;
}

bool FlexGrid::setCol(int col)
{
    if (col < 0 || col >= m_cols)
        return false;
    setSelectionInternal(m_row, col, m_rowSel, col, false);
    return true;
}

// Moves only the far corner of the block; the active cell stays.
bool FlexGrid::setRowSel(int rowSel)
{
    if (rowSel < 0 || rowSel >= m_rows)
        return false;
    setSelectionInternal(m_row, m_col, rowSel, m_colSel, false);
    return true;
}

bool FlexGrid::setColSel(int colSel)
{
    if (colSel < 0 || colSel >= m_cols)
        return false;
    setSelectionInternal(m_row, m_col, m_rowSel, colSel, false);
    return true;
}

// Both corners are checked before either is set, so a refused call leaves the selection whole.
// Fixed cells are accepted.
bool FlexGrid::select(int row, int col, int rowSel, int colSel)
{
    if (!inGrid(row, col) || !inGrid(rowSel, colSel))
        return false;
    setSelectionInternal(row, col, rowSel, colSel, false);
    return true;
}

// Takes in the fixed rows and columns too, which makes (0, 0) the active cell.
void FlexGrid::selectAll()
{
    if (m_rows > 0 && m_cols > 0)
        setSelectionInternal(0, 0, m_rows - 1, m_cols - 1, false);
}

void FlexGrid::setHighlight(bool on)
{
    m_highlight = on;
    viewport()->update();
}

// --- Grid text -----------------------------------------------------------

QString FlexGrid::clip() const { return gridText(selection()); }

void FlexGrid::setClip(const QString &text) { setGridText(selection(), text); }

QString FlexGrid::gridText() const
{
    if (m_rows == 0 || m_cols == 0)
        return QString();
    return gridText(CellBlock{0, 0, m_rows - 1, m_cols - 1});
}

QString FlexGrid::gridText(const CellBlock &block) const
{
    // The block is cut to the grid, and nothing is returned when no cell of it remains. Columns
    // and rows of size 0 are read like the others.
    const int top = std::max(0, block.top()), bottom = std::min(m_rows - 1, block.bottom());
    const int left = std::max(0, block.left()), right = std::min(m_cols - 1, block.right());
    if (top > bottom || left > right)
        return QString();
    QList<QStringList> rows;
    rows.reserve(bottom - top + 1);
    for (int r = top; r <= bottom; ++r) {
        QStringList cells;
        cells.reserve(right - left + 1);
        for (int c = left; c <= right; ++c)
            cells << cell(r, c).text;
        rows << cells;
    }
    return gridtext::join(rows);
}

void FlexGrid::setGridText(const CellBlock &block, const QString &text)
{
    // The start is left unclamped on purpose of alignment between text and grid: with a top of -1
    // the first line of the text is skipped and the second lands in row 0.
    const int top = block.top(), left = block.left();
    const int bottom = std::min(m_rows - 1, block.bottom()), right = std::min(m_cols - 1, block.right());
    const QList<QStringList> rows = gridtext::split(text);
    // The block and the grid both bound the writing, so surplus lines and cells are dropped. Cells
    // for which the text has nothing keep what they held.
    for (int i = 0; i < rows.size() && top + i <= bottom; ++i) {
        const int r = top + i;
        if (r < 0)
            continue;
        const QStringList &cells = rows.at(i);
        for (int j = 0; j < cells.size() && left + j <= right; ++j) {
            const int c = left + j;
            if (c >= 0)
                cell(r, c).text = cells.at(j);
        }
    }
    viewport()->update();
}

// Clears texts alone; colours, bold and alignment remain.
void FlexGrid::emptyCells(const CellBlock &block)
{
    const int top = std::max(0, block.top()), bottom = std::min(m_rows - 1, block.bottom());
    const int left = std::max(0, block.left()), right = std::min(m_cols - 1, block.right());
    for (int r = top; r <= bottom; ++r)
        for (int c = left; c <= right; ++c)
            cell(r, c).text.clear();
    viewport()->update();
}

// --- Cell formats --------------------------------------------------------

QColor FlexGrid::cellBackColor(int row, int col) const { return inGrid(row, col) ? cell(row, col).back : QColor(); }
QColor FlexGrid::cellForeColor(int row, int col) const { return inGrid(row, col) ? cell(row, col).fore : QColor(); }
bool FlexGrid::cellFontBold(int row, int col) const { return inGrid(row, col) && cell(row, col).bold; }

void FlexGrid::setCellBackColor(int row, int col, const QColor &colour)
{
    // Written as a block of one cell, so the bounds check is the block's clipping and a cell
    // outside the grid changes nothing.
    setBlockBackColor(CellBlock{row, col, row, col}, colour);
}

void FlexGrid::setCellForeColor(int row, int col, const QColor &colour)
{
    setBlockForeColor(CellBlock{row, col, row, col}, colour);
}

void FlexGrid::setCellFontBold(int row, int col, bool bold) { setBlockFontBold(CellBlock{row, col, row, col}, bold); }

// An invalid QColor takes a cell's own colour away again, since drawCell uses only valid ones and
// otherwise falls back to the grid's.
void FlexGrid::setBlockBackColor(const CellBlock &b, const QColor &colour)
{
    for (int r = std::max(0, b.top()); r <= std::min(m_rows - 1, b.bottom()); ++r)
        for (int c = std::max(0, b.left()); c <= std::min(m_cols - 1, b.right()); ++c)
            cell(r, c).back = colour;
    viewport()->update();
}

void FlexGrid::setBlockForeColor(const CellBlock &b, const QColor &colour)
{
    for (int r = std::max(0, b.top()); r <= std::min(m_rows - 1, b.bottom()); ++r)
        for (int c = std::max(0, b.left()); c <= std::min(m_cols - 1, b.right()); ++c)
            cell(r, c).fore = colour;
    viewport()->update();
}

void FlexGrid::setBlockFontBold(const CellBlock &b, bool bold)
{
    for (int r = std::max(0, b.top()); r <= std::min(m_rows - 1, b.bottom()); ++r)
        for (int c = std::max(0, b.left()); c <= std::min(m_cols - 1, b.right()); ++c)
            cell(r, c).bold = bold;
    viewport()->update();
}

// --- Grid colours --------------------------------------------------------

void FlexGrid::setBackColor(const QColor &c) { m_backColor = c; viewport()->update(); }
void FlexGrid::setForeColor(const QColor &c) { m_foreColor = c; viewport()->update(); }
void FlexGrid::setBackColorFixed(const QColor &c) { m_backColorFixed = c; viewport()->update(); }
void FlexGrid::setForeColorFixed(const QColor &c) { m_foreColorFixed = c; viewport()->update(); }
void FlexGrid::setGridColor(const QColor &c) { m_gridColor = c; viewport()->update(); }
void FlexGrid::setGridColorFixed(const QColor &c) { m_gridColorFixed = c; viewport()->update(); }
void FlexGrid::setBackColorSel(const QColor &c) { m_backColorSel = c; viewport()->update(); }
void FlexGrid::setForeColorSel(const QColor &c) { m_foreColorSel = c; viewport()->update(); }
void FlexGrid::setBackColorBkg(const QColor &c) { m_backColorBkg = c; viewport()->update(); }
// While this is on no text runs on into its neighbours: runOnEnd stops at the cell itself and
// wrappedTwips asks for no extra height.
void FlexGrid::setWordWrap(bool on) { m_wordWrap = on; viewport()->update(); }

// --- Sorting -------------------------------------------------------------

void FlexGrid::sortSelection(bool ascending)
{
    // The selected columns, left to right, are the sort keys, but whole rows move, so cells
    // outside the selection stay with their row.
    const CellBlock sel = selection();
    // Headings never sort in among the data.
    const int top = std::max(sel.top(), m_fixedRows), bottom = std::min(sel.bottom(), m_rows - 1);
    const int left = std::max(0, sel.left()), right = std::min(sel.right(), m_cols - 1);
    if (top >= bottom || left > right)
        return;
    // order[i] will name the old row that ends up at top + i. Texts "b", "c", "a" in rows 1 to 3
    // give 3, 1, 2.
    QVector<int> order;
    for (int r = top; r <= bottom; ++r)
        order << r;
    // Rows equal in every key keep their order in both directions, because descending turns the
    // comparison round instead of reversing the result. Texts compare as text, so "10" comes
    // before "9".
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        for (int c = left; c <= right; ++c) {
            const int cmp = QString::compare(cell(a, c).text, cell(b, c).text, Qt::CaseInsensitive);
            if (cmp != 0)
                return ascending ? cmp < 0 : cmp > 0;
        }
        return false;
    });
    // The rows are copied out first; writing them straight to their new places would overwrite
    // rows still to be read.
    QVector<Cell> moved;
    QVector<int> heights, wrapHeights;
    for (int r : order) {
        for (int c = 0; c < m_cols; ++c)
            moved << cell(r, c);
        heights << m_rowHeight[r];
        wrapHeights << m_wrapHeight[r];
    }
    for (int i = 0; i < order.size(); ++i) {
        for (int c = 0; c < m_cols; ++c)
            cell(top + i, c) = std::move(moved[qsizetype(i) * m_cols + c]);
        // Heights travel with their rows, so a hidden or wrapped row stays so at its new place.
        m_rowHeight[top + i] = heights[i];
        m_wrapHeight[top + i] = wrapHeights[i];
    }
    changed();
}

// --- Geometry and scrolling ----------------------------------------------

int FlexGrid::fixedWidthPx() const
{
    int w = 0;
    for (int c = 0; c < m_fixedCols; ++c)
        w += colPx(c);
    return w;
}

int FlexGrid::fixedHeightPx() const
{
    int h = 0;
    for (int r = 0; r < m_fixedRows; ++r)
        h += rowPx(r);
    return h;
}

// Returns -1 for a column that is outside the grid or scrolled out to the left. One beyond the
// right edge still gets its position.
int FlexGrid::colLeftPx(int c) const
{
    if (c < 0 || c >= m_cols || (!fixedRegion(c) && c < m_leftCol))
        return -1;
    return colXPx(c);
}

int FlexGrid::rowTopPx(int r) const
{
    if (r < 0 || r >= m_rows)
        return -1;
    int y = 0;
    if (r < m_fixedRows) {
        for (int i = 0; i < r; ++i)
            y += rowPx(i);
        return y;
    }
    // Scrolled out above the view, where the row has no place of its own.
    if (r < m_topRow)
        return -1;
    y = fixedHeightPx();
    for (int i = m_topRow; i < r; ++i)
        y += rowPx(i);
    return y;
}

// The furthest the view can scroll while the last row is still fully shown. It counts back from
// the end: with 100 pixels free and ten rows of 30, rows 9, 8 and 7 take 90 and a fourth would not
// fit, so the result is 7.
int FlexGrid::maxTopRow() const
{
    const int avail = viewport()->height() - fixedHeightPx();
    int used = 0, top = m_rows;
    while (top > m_fixedRows && used + rowPx(top - 1) <= avail) {
        used += rowPx(top - 1);
        --top;
    }
    if (top == m_rows && top > m_fixedRows)
        top = m_rows - 1;  // not even one row fits: scroll row by row
    return std::max(m_fixedRows, top);
}

int FlexGrid::maxLeftCol() const
{
    const int avail = viewport()->width() - fixedWidthPx();
    int used = 0, left = m_cols;
    while (left > m_fixedCols && used + colPx(left - 1) <= avail) {
        used += colPx(left - 1);
        --left;
    }
    if (left == m_cols && left > m_fixedCols)
        left = m_cols - 1;
    return std::max(m_fixedCols, left);
}

void FlexGrid::updateScrollBars()
{
    // Laying out the bars below can bring a resizeEvent, which calls back into this method; the
    // flag ends that loop.
    if (m_updatingBars)
        return;
    m_updatingBars = true;
    // Showing one bar narrows the room for the other; three rounds settle it.
    for (int round = 0; round < 3; ++round) {
        const int maxTop = maxTopRow(), maxLeft = maxLeftCol();
        // The bars count rows and columns past the fixed ones, so value 0 means the first movable
        // row is on top.
        verticalScrollBar()->setRange(0, maxTop - m_fixedRows);
        horizontalScrollBar()->setRange(0, maxLeft - m_fixedCols);
        int visibleRows = 0, h = viewport()->height() - fixedHeightPx();
        // Counts the rows shown whole, which become the page step. That is at least 1, so that
        // paging moves on even when a row is taller than the view.
        for (int r = m_topRow; r < m_rows && h >= rowPx(r); ++r, ++visibleRows)
            h -= rowPx(r);
        int visibleCols = 0, w = viewport()->width() - fixedWidthPx();
        for (int c = m_leftCol; c < m_cols && w >= colPx(c); ++c, ++visibleCols)
            w -= colPx(c);
        verticalScrollBar()->setPageStep(std::max(1, visibleRows));
        horizontalScrollBar()->setPageStep(std::max(1, visibleCols));
        verticalScrollBar()->setSingleStep(1);
        horizontalScrollBar()->setSingleStep(1);
        // Lay the bars out now rather than at the next turn of the event
        // loop, so the room computed above is the room there is.
        setViewportMargins(0, 0, 0, 0);
    }
    m_updatingBars = false;
    // A narrowed range may have pulled the bars' values in, so the first shown row and column are
    // read back from them.
    m_topRow = m_fixedRows + verticalScrollBar()->value();
    m_leftCol = m_fixedCols + horizontalScrollBar()->value();
}

// Belongs after each change of shape, size or font. The bars come first because the repaint starts
// from the m_topRow and m_leftCol they yield.
void FlexGrid::changed()
{
    updateScrollBars();
    viewport()->update();
}

// The distances are in rows and columns, not pixels, so the view is redrawn from its new start
// rather than shifted.
void FlexGrid::scrollContentsBy(int, int)
{
    m_topRow = m_fixedRows + verticalScrollBar()->value();
    m_leftCol = m_fixedCols + horizontalScrollBar()->value();
    viewport()->update();
}

// Goes through the scroll bar, whose range limits the row; m_topRow follows in scrollContentsBy.
void FlexGrid::setTopRow(int row)
{
    verticalScrollBar()->setValue(std::max(0, row - m_fixedRows));
}

void FlexGrid::setLeftCol(int col)
{
    horizontalScrollBar()->setValue(std::max(0, col - m_fixedCols));
}

// Scrolls by the least that brings the cell fully into view. Fixed rows and columns need no
// scrolling, and a cell above or left of the view becomes the first one shown.
void FlexGrid::showCell(int row, int col)
{
    if (row >= m_fixedRows && row < m_rows) {
        if (row < m_topRow) {
            setTopRow(row);
        } else {
            const int avail = viewport()->height() - fixedHeightPx();
            int top = m_topRow;
            // The height from row t down to the end of the wanted row, as if t were the top one.
            // With 100 pixels free, rows of 30 and row 6 wanted, starting at row 2 takes 150, at 3
            // takes 120 and at 4 takes 90, so the top becomes 4.
            auto bottomOf = [&](int t) {
                int y = 0;
                for (int i = t; i <= row; ++i)
                    y += rowPx(i);
                return y;
            };
            // Stops at the row itself, so a row taller than the view is shown from its start.
            while (top < row && bottomOf(top) > avail)
                ++top;
            setTopRow(top);
        }
    }
    if (col >= m_fixedCols && col < m_cols) {
        if (col < m_leftCol) {
            setLeftCol(col);
        } else {
            const int avail = viewport()->width() - fixedWidthPx();
            int left = m_leftCol;
            auto rightOf = [&](int l) {
                int x = 0;
                for (int i = l; i <= col; ++i)
                    x += colPx(i);
                return x;
            };
            while (left < col && rightOf(left) > avail)
                ++left;
            setLeftCol(left);
        }
    }
}

// Walks the fixed columns and then those from m_leftCol on, just as they are painted. A column of
// width 0 is never hit, and a point past the last column gives -1.
int FlexGrid::colAtX(int px) const
{
    if (px < 0)
        return -1;
    int x = 0;
    for (int c = 0; c < m_fixedCols; ++c) {
        x += colPx(c);
        if (px < x)
            return c;
    }
    for (int c = m_leftCol; c < m_cols; ++c) {
        x += colPx(c);
        if (px < x)
            return c;
    }
    return -1;
}

int FlexGrid::rowAtY(int py) const
{
    if (py < 0)
        return -1;
    int y = 0;
    for (int r = 0; r < m_fixedRows; ++r) {
        y += rowPx(r);
        if (py < y)
            return r;
    }
    for (int r = m_topRow; r < m_rows; ++r) {
        y += rowPx(r);
        if (py < y)
            return r;
    }
    return -1;
}

QPoint FlexGrid::cellAt(const QPoint &pos) const
{
    const int col = colAtX(pos.x()), row = rowAtY(pos.y());
    if (row < 0 || col < 0)
        return {-1, -1};
    // The column is in x and the row in y, so callers swap them when they pass row and column on.
    return {col, row};
}

QRect FlexGrid::cellRect(int row, int col) const
{
    const int x = colLeftPx(col), y = rowTopPx(row);
    if (x < 0 || y < 0)
        return QRect();
    return QRect(x, y, colPx(col), rowPx(row));
}

QSize FlexGrid::sizeHint() const
{
    int w = 0, h = 0;
    // The loops stop at the cap, so a long grid does not add up all its rows for a hint.
    for (int c = 0; c < m_cols && w < 800; ++c)
        w += colPx(c);
    for (int r = 0; r < m_rows && h < 500; ++r)
        h += rowPx(r);
    const int frame = 2 * frameWidth();
    return QSize(std::min(w, 800) + frame, std::min(h, 500) + frame);
}

// --- Texts that run on ---------------------------------------------------

QFont FlexGrid::cellFont(const Cell &cl) const
{
    QFont f = font();
    if (cl.bold)
        f.setBold(true);
    return f;
}

// A cell's own alignment goes before its column's. If the outcome is General, the text decides:
// numbers to the right, others to the left.
GridAlign FlexGrid::alignOf(int r, int c) const
{
    const Cell &cl = cell(r, c);
    const GridAlign align = cl.hasAlign ? cl.align : m_colAlign[c];
    if (align != GridAlign::General)
        return align;
    return isNumericText(cl.text) ? GridAlign::Right : GridAlign::Left;
}

// The width a text may cover: the fixed columns for a fixed cell, the rest of the viewport for a
// movable one. It does not depend on m_leftCol, so scrolling sideways does not rewrap texts.
int FlexGrid::regionRoomPx(int c) const
{
    const int fixed = fixedWidthPx();
    return fixedRegion(c) ? std::min(fixed, viewport()->width()) : std::max(0, viewport()->width() - fixed);
}

// Unlike colLeftPx, gives a column scrolled out to the left its true, often negative, place, which
// is needed to draw the rest of a text that starts there. With 40 fixed pixels, m_leftCol 3 and
// columns of 50, column 1 lies at 40 - 100 = -60.
int FlexGrid::colXPx(int c) const
{
    int x = 0;
    if (fixedRegion(c)) {
        for (int i = 0; i < c; ++i)
            x += colPx(i);
        return x;
    }
    x = fixedWidthPx();
    for (int i = m_leftCol; i < c; ++i)
        x += colPx(i);
    for (int i = c; i < m_leftCol; ++i)
        x -= colPx(i);
    return x;
}

// The last visible column a text may reach, or its own when it cannot run on. Text in column 1
// with columns 2 and 3 empty and text in 4 gives 3. Right-aligned and centred texts stay in their
// cell, and hidden columns are passed over without ending the run.
int FlexGrid::runOnEnd(int r, int c) const
{
    if (m_wordWrap || cell(r, c).text.isEmpty() || alignOf(r, c) != GridAlign::Left)
        return c;
    int end = c;
    for (int k = c + 1; k < regionEnd(c); ++k) {
        if (colWidth(k) == 0)
            continue;
        if (!cell(r, k).text.isEmpty())
            break;
        end = k;
    }
    return end;
}

// How wide the text of a cell is laid out from the cell's left edge: its
// own width when it fits there or cannot run on; else as far into the empty
// cells beside it as it takes on one line, where those and the visible area
// hold it; else as far as they reach within the visible area, wrapped.
FlexGrid::RunOnWidth FlexGrid::runOnWidth(int r, int c) const
{
    const Cell &cl = cell(r, c);
    const int own = colPx(c);
    const int need = int(std::ceil(QFontMetricsF(cellFont(cl)).horizontalAdvance(cl.text))) + 2 * TextMarginPx + 1;
    const int end = runOnEnd(r, c);
    // A text with nowhere to go counts as one line even if its cell cuts it off, so it adds no
    // wrap height.
    if (need <= own || end == c)
        return {own, true};
    const int room = std::max(own, regionRoomPx(c));
    // Grows by whole columns so that the text ends at a grid line: own width 50, need 120 and
    // neighbours of 40 give 90, then 130.
    int reach = own;
    for (int k = c + 1; k <= end && reach < need; ++k)
        reach += colPx(k);
    // A line longer than the room could not be seen whole at any scroll position, so it is wrapped
    // even if enough empty cells follow.
    if (reach >= need && need <= room)
        return {reach, true};
    int all = own;
    for (int k = c + 1; k <= end; ++k)
        all += colPx(k);
    return {std::max(own, std::min(all, room)), false};
}

// The row height a wrapped text asks for, or 0 when it fits on one line, which leaves the row at
// its normal height.
int FlexGrid::wrappedTwips(int r, int c) const
{
    const Cell &cl = cell(r, c);
    if (cl.text.isEmpty() || m_wordWrap)
        return 0;
    const RunOnWidth w = runOnWidth(r, c);
    if (w.oneLine)
        return 0;
    // The width matches the one textPlace lays out, 93 pixels for 100, so measuring and drawing
    // break lines alike. The huge height leaves the width as the only limit.
    const QRect room(0, 0, std::max(1, w.px - 2 * TextMarginPx - 1), 1 << 20);
    const int high = QFontMetrics(cellFont(cl)).boundingRect(room, Qt::AlignLeft | Qt::TextWordWrap, cl.text).height();
    return twips(high + 3);
}

// The cell (r, k) an empty cell's left neighbours run on into: the column
// whose text covers it, or -1.
int FlexGrid::runOnOwner(int r, int k) const
{
    if (!inGrid(r, k) || !cell(r, k).text.isEmpty() || colWidth(k) == 0)
        return -1;
    // A text does not run from the fixed columns into the movable ones, so the search stays on
    // this cell's side.
    const int first = fixedRegion(k) ? 0 : m_fixedCols;
    int before = 0;  // pixels between the owner's left edge and this cell's
    // The nearest visible text to the left decides, since it would stop any text from further
    // away.
    for (int c = k - 1; c >= first; --c) {
        before += colPx(c);
        if (colWidth(c) == 0 || cell(r, c).text.isEmpty())
            continue;
        // The empty cells must reach this far and the laid-out text must pass this cell's left
        // edge. A text laid out 90 pixels wide over columns of 50 and 40 does not touch the third,
        // where the distance is 90 as well.
        return runOnEnd(r, c) >= k && runOnWidth(r, c).px > before ? c : -1;
    }
    return -1;
}

// Whether a text runs on over the grid line at the cell's right edge.
bool FlexGrid::rightLineHidden(int r, int c) const
{
    // The next visible column answers for the line, as hidden ones take no space. At the end of
    // the region none is left, and the line is drawn.
    for (int k = c + 1; k < regionEnd(c); ++k)
        if (colWidth(k) > 0)
            return runOnOwner(r, k) >= 0;
    return false;
}

FlexGrid::TextPlace FlexGrid::textPlace(int row, int col) const
{
    if (!inGrid(row, col) || cell(row, col).text.isEmpty() || colWidth(col) == 0)
        return {};
    // Only the row must be in view. The column may be scrolled out to the left, since the text can
    // still show in the cells beside it.
    const int y = rowTopPx(row);
    if (y < 0)
        return {};
    const Cell &cl = cell(row, col);
    const GridAlign align = alignOf(row, col);
    int flags = Qt::AlignVCenter | (m_wordWrap ? Qt::TextWordWrap : Qt::TextSingleLine);
    flags |= align == GridAlign::Left ? Qt::AlignLeft : align == GridAlign::Right ? Qt::AlignRight : Qt::AlignHCenter;
    const RunOnWidth width = runOnWidth(row, col);
    // Wrapped only where the row holds two lines: a single one shows the
    // text's start rather than the middle of its lines.
    if (!width.oneLine && rowPx(row) - 1 >= 2 * QFontMetrics(cellFont(cl)).height())
        flags = (flags & ~Qt::TextSingleLine) | Qt::TextWordWrap;
    const QRect rect(colXPx(col), y, width.px, rowPx(row));
    // The right and bottom sides lose one pixel more for the grid lines: a cell at x 40 and 100
    // wide gives a text area from 43 on, 93 wide.
    return {rect.adjusted(TextMarginPx, 0, -TextMarginPx - 1, -1), flags};
}

// --- Painting ------------------------------------------------------------

void FlexGrid::drawCell(QPainter &p, int r, int c, const QRect &rect) const
{
    const Cell &cl = cell(r, c);
    const bool fixed = r < m_fixedRows || c < m_fixedCols;
    const bool active = r == m_row && c == m_col;
    // The active cell keeps its normal colours within a highlighted block, which sets it apart,
    // and fixed cells are not highlighted.
    const bool selected = !fixed && m_highlight && !active && selection().contains(r, c);

    // Later choices override earlier ones: the grid's colour, the cell's own, then the
    // selection's.
    QColor back = fixed ? m_backColorFixed : m_backColor;
    if (cl.back.isValid())
        back = cl.back;
    if (selected)
        back = m_backColorSel;
    p.fillRect(rect, back);

    // Grid lines along the right and bottom edge of each cell, but for a
    // text running on over the right one; fixed cells also get a light
    // inner edge so they read as raised headings.
    const bool lineRight = !rightLineHidden(r, c);
    const int x2 = rect.right(), y2 = rect.bottom();
    if (fixed) {
        p.setPen(QColor(Qt::white));
        p.drawLine(rect.left(), rect.top(), x2 - 1, rect.top());
        p.drawLine(rect.left(), rect.top(), rect.left(), y2 - 1);
        p.setPen(m_gridColorFixed);
    } else {
        p.setPen(m_gridColor);
    }
    if (lineRight)
        p.drawLine(x2, rect.top(), x2, y2);
    p.drawLine(rect.left(), y2, x2, y2);

    // The cell's own text, or its part of a text running on from the left,
    // in the colours of this cell's selection and the text's own cell.
    const int owner = cl.text.isEmpty() ? runOnOwner(r, c) : c;
    if (owner >= 0) {
        const Cell &from = cell(r, owner);
        QColor fore = fixed ? m_foreColorFixed : m_foreColor;
        if (from.fore.isValid())
            fore = from.fore;
        if (selected)
            fore = m_foreColorSel;
        // Each cell a text covers draws the whole text from its owner's position and clips it to
        // itself, so the pieces join up and each takes its own cell's selection colour.
        const TextPlace place = textPlace(r, owner);
        p.setFont(cellFont(from));
        p.setPen(fore);
        p.save();
        // Leaves out the grid lines, except the right one where the text crosses it; keeping that
        // pixel back would cut a gap into the text.
        p.setClipRect(rect.adjusted(0, 0, lineRight ? -1 : 0, -1));
        p.drawText(place.rect, place.flags, from.text);
        p.restore();
    }

    if (active && hasFocus()) {
        QPen pen(selected ? m_foreColorSel : cl.fore.isValid() ? cl.fore : fixed ? m_foreColorFixed : m_foreColor);
        pen.setStyle(Qt::DotLine);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        // An outline covers one pixel more than its rectangle's size, so taking off 3 leaves one
        // free pixel before the grid line.
        p.drawRect(rect.adjusted(1, 1, -3, -3));
    }
}

void FlexGrid::paintEvent(QPaintEvent *)
{
    QPainter p(viewport());
    const int width = viewport()->width(), height = viewport()->height();
    p.fillRect(viewport()->rect(), m_backColorBkg);

    // Gathered once for all rows. The loops go on until the edge is passed, so the last column and
    // row are included even when partly shown.
    QVector<int> visCols, visRows;
    int x = 0;
    for (int c = 0; c < m_fixedCols && x < width; ++c)
        x += colPx(c), visCols << c;
    for (int c = m_leftCol; c < m_cols && x < width; ++c)
        x += colPx(c), visCols << c;
    int y = 0;
    for (int r = 0; r < m_fixedRows && y < height; ++r)
        y += rowPx(r), visRows << r;
    for (int r = m_topRow; r < m_rows && y < height; ++r)
        y += rowPx(r), visRows << r;

    y = 0;
    for (int r : visRows) {
        const int h = rowPx(r);
        if (h > 0) {
            x = 0;
            for (int c : visCols) {
                const int w = colPx(c);
                if (w > 0)
                    drawCell(p, r, c, QRect(x, y, w, h));
                x += w;
            }
        }
        y += h;
    }
}

void FlexGrid::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
}

void FlexGrid::changeEvent(QEvent *event)
{
    QAbstractScrollArea::changeEvent(event);
    // Rows without a set height take theirs from the font, which moves the scroll range as well.
    if (event->type() == QEvent::FontChange)
        changed();
}

// --- Mouse and keyboard --------------------------------------------------

void FlexGrid::pressAt(const QPoint &pos, bool extend)
{
    const QPoint at = cellAt(pos);
    const int r = at.y(), c = at.x();
    m_pressCell = at;
    if (r < 0 || c < 0) {
        m_drag = Drag::None;
        return;
    }
    const bool headRow = r < m_fixedRows, headCol = c < m_fixedCols;
    // The corner where fixed rows and columns meet selects nothing and starts no drag.
    if (headRow && headCol) {
        m_drag = Drag::None;
    } else if (headRow) {
        // A column heading selects its whole column below the headings.
        if (m_rows > m_fixedRows) {
            // Shift extends only from whole columns already selected, from the first movable row
            // to the last. With column 2 selected so, Shift on heading 5 selects 2 to 5; otherwise
            // column 5 is selected alone.
            const int anchor = extend && m_rowSel == m_rows - 1 && m_row == m_fixedRows ? m_col : c;
            setSelectionInternal(m_fixedRows, anchor, m_rows - 1, c, true);
        }
        m_drag = Drag::Columns;
    } else if (headCol) {
        if (m_cols > m_fixedCols) {
            const int anchor = extend && m_colSel == m_cols - 1 && m_col == m_fixedCols ? m_row : r;
            setSelectionInternal(anchor, m_fixedCols, r, m_cols - 1, true);
        }
        m_drag = Drag::Rows;
    } else {
        // With Shift the active cell stays as the anchor and only the far corner moves.
        if (extend)
            setSelectionInternal(m_row, m_col, r, c, true);
        else
            setSelectionInternal(r, c, r, c, true);
        m_drag = Drag::Cells;
    }
}

void FlexGrid::dragTo(const QPoint &pos)
{
    if (m_drag == Drag::None)
        return;
    // Dragging past the edge of the view scrolls one row or column on.
    if (m_drag != Drag::Columns) {
        // A dragged column heading is excluded above because the pointer then sits in the fixed
        // rows, and each move would scroll the view up.
        if (pos.y() < fixedHeightPx())
            setTopRow(m_topRow - 1);
        else if (pos.y() >= viewport()->height())
            setTopRow(m_topRow + 1);
    }
    if (m_drag != Drag::Rows) {
        if (pos.x() < fixedWidthPx())
            setLeftCol(m_leftCol - 1);
        else if (pos.x() >= viewport()->width())
            setLeftCol(m_leftCol + 1);
    }
    // Taken after the scrolling, so the hit test sees the new first row and column. Pulling the
    // point into the movable area keeps a drag from ending on a heading.
    const QPoint clamped(std::clamp(pos.x(), fixedWidthPx(), std::max(0, viewport()->width() - 1)),
                         std::clamp(pos.y(), fixedHeightPx(), std::max(0, viewport()->height() - 1)));
    // Past the last column or row the pointer still means the last one.
    const int atCol = colAtX(clamped.x()), atRow = rowAtY(clamped.y());
    const int c = atCol < 0 ? m_cols - 1 : std::max(atCol, m_fixedCols);
    const int r = atRow < 0 ? m_rows - 1 : std::max(atRow, m_fixedRows);
    // Catches a grid with no movable cell, where the last row or column is itself a fixed one.
    if (r < m_fixedRows || c < m_fixedCols || r >= m_rows || c >= m_cols)
        return;
    switch (m_drag) {
    case Drag::Cells:
        setSelectionInternal(m_row, m_col, r, c, true);
        break;
    case Drag::Columns:
        // Rows stay as pressAt set them, down to the last, so the block remains one of whole
        // columns.
        setSelectionInternal(m_row, m_col, m_rowSel, c, true);
        break;
    case Drag::Rows:
        setSelectionInternal(m_row, m_col, r, m_colSel, true);
        break;
    case Drag::None:
        break;
    }
}

void FlexGrid::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        setFocus(Qt::MouseFocusReason);
        pressAt(event->position().toPoint(), event->modifiers() & Qt::ShiftModifier);
    }
    event->accept();
}

void FlexGrid::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() & Qt::LeftButton)
        dragTo(event->position().toPoint());
    event->accept();
}

void FlexGrid::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_drag = Drag::None;
        // The cell under the pointer at release is reported, which after a drag may differ from
        // the one pressed.
        const QPoint at = cellAt(event->position().toPoint());
        if (at.x() >= 0 && at.y() >= 0)
            emit cellClicked(at.y(), at.x());
    } else if (event->button() == Qt::RightButton) {
        emit rightReleased(event->globalPosition().toPoint(), event->modifiers());
    }
    event->accept();
}

void FlexGrid::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Qt sends this in place of the second press, so the selection made by the first click is left
    // as it is.
    if (event->button() == Qt::LeftButton) {
        const QPoint at = cellAt(event->position().toPoint());
        if (at.x() >= 0 && at.y() >= 0)
            emit cellDoubleClicked(at.y(), at.x());
    }
    event->accept();
}

void FlexGrid::contextMenuEvent(QContextMenuEvent *event)
{
    // The mouse opens pop-up menus on the button's release (above); only the
    // keyboard's menu key comes here.
    if (event->reason() == QContextMenuEvent::Keyboard) {
        QRect r = cellRect(m_row, m_col);
        // An active cell scrolled out above or to the left has no rectangle, and the menu then
        // opens at the view's top left corner.
        const QPoint local = r.isValid() ? r.center() : QPoint(0, 0);
        emit rightReleased(viewport()->mapToGlobal(local), event->modifiers());
    }
    event->accept();
}

void FlexGrid::wheelEvent(QWheelEvent *event)
{
    // One notch is 120 units, positive when turned away from the user, hence the subtraction: 240
    // goes back 2 * 3 = 6 rows, or 2 columns with Shift.
    const int steps = event->angleDelta().y() / 120;
    if (steps != 0) {
        if (event->modifiers() & Qt::ShiftModifier)
            horizontalScrollBar()->setValue(horizontalScrollBar()->value() - steps);
        else
            verticalScrollBar()->setValue(verticalScrollBar()->value() - steps * WheelRows);
    }
    const int hsteps = event->angleDelta().x() / 120;
    if (hsteps != 0)
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() - hsteps);
    event->accept();
}

void FlexGrid::moveByKey(int dRow, int dCol, bool extend, bool toEdge, bool page)
{
    if (m_rows <= m_fixedRows || m_cols <= m_fixedCols)
        return;
    // With Shift the far corner travels and the active cell stays behind as the anchor.
    int r = extend ? m_rowSel : m_row;
    int c = extend ? m_colSel : m_col;
    // The corner may lie among the headings, for instance after selectAll(), so it is brought into
    // the movable part before the step is added.
    r = std::max(r, m_fixedRows);
    c = std::max(c, m_fixedCols);
    // Only a direction that is not 0 jumps: Home passes no row direction and stays in its row,
    // while Ctrl adds one and goes to the first movable cell.
    if (toEdge) {
        if (dRow != 0)
            r = dRow < 0 ? m_fixedRows : m_rows - 1;
        if (dCol != 0)
            c = dCol < 0 ? m_fixedCols : m_cols - 1;
    } else if (page) {
        // The page step is the number of rows shown whole, as updateScrollBars last counted them.
        r += dRow * std::max(1, verticalScrollBar()->pageStep());
    } else {
        r += dRow;
        c += dCol;
    }
    r = std::clamp(r, m_fixedRows, m_rows - 1);
    c = std::clamp(c, m_fixedCols, m_cols - 1);
    if (extend)
        setSelectionInternal(m_row, m_col, r, c, true);
    else
        setSelectionInternal(r, c, r, c, true);
    // Follows the corner that moved, which with Shift is not the active cell.
    showCell(r, c);
}

void FlexGrid::keyPressEvent(QKeyEvent *event)
{
    const bool extend = event->modifiers() & Qt::ShiftModifier;
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    switch (event->key()) {
    case Qt::Key_Up: moveByKey(-1, 0, extend, false, false); break;
    case Qt::Key_Down: moveByKey(1, 0, extend, false, false); break;
    case Qt::Key_Left: moveByKey(0, -1, extend, false, false); break;
    case Qt::Key_Right: moveByKey(0, 1, extend, false, false); break;
    case Qt::Key_PageUp: moveByKey(-1, 0, extend, false, true); break;
    case Qt::Key_PageDown: moveByKey(1, 0, extend, false, true); break;
    case Qt::Key_Home: moveByKey(ctrl ? -1 : 0, -1, extend, true, false); break;
    case Qt::Key_End: moveByKey(ctrl ? 1 : 0, 1, extend, true, false); break;
    // Returns before accept(), so keys the grid has no use for keep the base class's treatment.
    default: QAbstractScrollArea::keyPressEvent(event); return;
    }
    event->accept();
}

// Records the present widths as the design that widen() starts from, so it has to be built once
// the widgets have their intended sizes and the main window its central widget. The grid owns it,
// and m_widgets and m_design run in parallel.
GridWidening::GridWidening(FlexGrid *grid, const QList<QWidget *> &alongside) : QObject(grid), m_grid(grid)
{
    QWidget *window = grid->window();
    window->installEventFilter(this);
    m_widgets << grid << alongside;
    if (auto *main = qobject_cast<QMainWindow *>(window); main && main->centralWidget())
        m_widgets << main->centralWidget();
    m_widgets << window;
    for (QWidget *w : m_widgets)
        m_design << w->width();
}

// Works from the design widths, so calls do not add up: 400 with a growth of 60 is 460 however
// often it is asked for, and widen(0) restores the design.
void GridWidening::widen(int grow)
{
    for (int i = 0; i < m_widgets.size(); ++i) {
        QWidget *w = m_widgets[i];
        const int width = m_design[i] + grow;
        // A widget with equal minimum and maximum width would not follow resize(), so its fixed
        // width is moved instead.
        if (w->minimumWidth() == w->maximumWidth())
            w->setFixedWidth(width);
        else
            w->resize(width, w->height());
    }
}

bool GridWidening::eventFilter(QObject *watched, QEvent *event)
{
    QWidget *window = m_grid->window();
    // Expose events go to the native window rather than the widget, so that is watched as well
    // once showing has created it. Installing the same filter again does not double its calls.
    if (event->type() == QEvent::Show && watched == window && window->windowHandle())
        window->windowHandle()->installEventFilter(this);
    // Exposed or moved by the window manager: the frame is known now.
    const bool framed = event->type() == QEvent::Expose || (watched == window && event->type() == QEvent::Move);
    if (framed && window->isVisible()) {
        // Refits only when the window with its frame is wider than the screen's work area; with no
        // frame known yet nothing happens.
        if (const std::optional<QRect> frame = drawnFrame(window);
            frame && frame->width() > window->screen()->availableGeometry().width())
            fit();
    }
    // The filter only looks on, so each event continues to its receiver.
    return false;
}

void GridWidening::fit()
{
    // Starts from the design widths, so that growth from an earlier fit is not counted again.
    widen(0);
    // The window grows for every text in its own cell; only what the screen
    // cannot give runs on into empty cells.
    m_grid->fitColumns(FlexGrid::RunOn::None);
    QWidget *window = m_grid->window();
    // If a grid 400 wide needs 520 and the screen can give 80, it grows to 480, and the fit below
    // shares out the missing 40.
    const int grow = std::min(m_grid->widthForAllColumns() - m_grid->width(), roomToGrow(window));
    if (grow > 0)
        widen(grow);
    // The grid's width may have changed since the first fit, so the columns are fitted to what it
    // has now.
    m_grid->fitColumns();
    if (grow > 0 && window->isVisible())
        keepInsideWorkArea(window);
}

}  // namespace suite
