#pragma once

#include "shared/ui/windowlayer.h"

// FlexGrid: the results grid of every window of the suite.
//
// The grid is a matrix of text cells, rows 0 to rows() - 1 and columns 0 to
// cols() - 1. The first fixedRows() rows and fixedCols() columns are fixed
// cells: real cells with texts of their own (headings, units, serial numbers),
// drawn grey and kept in view while the rest of the grid scrolls. Select-all
// and the grid text of a selection include them like any other cell.
//
// The selection is the grid's active cell (row(), col()) and the far corner
// (rowSel(), colSel()). The far corner may lie above or left of the active
// cell: the selected block is the rectangle between the two whatever their
// order. Setting the active row (column) collapses the selection onto it in
// that direction, so setRow(r); setCol(c) selects the one cell (r, c).
//
// Sizes are in twips (15 to a pixel), as the windows are designed. Cells are
// not edited in place; only code and the pop-up commands change them.
//
// A screen reader reads the grid as a table (accessiblegrid.h).

#include <QAbstractScrollArea>
#include <QColor>
#include <QFont>
#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QVector>

class QPainter;

namespace suite {

// Alignment of the texts of a column or a cell. General: a numeric text is
// aligned right, any other text left. Texts are centred vertically.
enum class GridAlign { General, Left, Centre, Right };

// A block of cells by its corners in any order; top() <= bottom() and
// left() <= right() give it in order.
struct CellBlock {
    int row1 = 0, col1 = 0, row2 = 0, col2 = 0;
    int top() const { return row1 < row2 ? row1 : row2; }
    int bottom() const { return row1 < row2 ? row2 : row1; }
    int left() const { return col1 < col2 ? col1 : col2; }
    int right() const { return col1 < col2 ? col2 : col1; }
    int rowCount() const { return bottom() - top() + 1; }
    int colCount() const { return right() - left() + 1; }
    bool contains(int r, int c) const { return r >= top() && r <= bottom() && c >= left() && c <= right(); }
    bool operator==(const CellBlock &) const = default;
};

class FlexGrid : public QAbstractScrollArea {
    Q_OBJECT
public:
    // A new grid has 2 rows and 2 columns, one of each fixed, like the grids
    // the windows were designed with before their own settings.
    explicit FlexGrid(QWidget *parent = nullptr);
    FlexGrid(int rows, int cols, int fixedRows, int fixedCols, QWidget *parent = nullptr);
    ~FlexGrid() override;

    // --- Shape -----------------------------------------------------------
    // Changing the number of rows or columns keeps the texts and formats of
    // the cells that remain; new cells are empty. Fewer rows (columns) than
    // fixed rows (columns) lowers the fixed count; the selection is moved
    // inside the grid. More fixed rows (columns) than the active cell's row
    // (column) move the active cell onto the first movable row (column).
    int rows() const { return m_rows; }
    void setRows(int rows);
    int cols() const { return m_cols; }
    void setCols(int cols);
    int fixedRows() const { return m_fixedRows; }
    void setFixedRows(int fixedRows);  // at most rows()
    int fixedCols() const { return m_fixedCols; }
    void setFixedCols(int fixedCols);  // at most cols()

    // --- Texts -----------------------------------------------------------
    // Cells outside the grid read as empty; writing them is ignored.
    QString textMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString &text);
    // Texts of one row from a column on (cells beyond the grid are dropped).
    void setRowTexts(int row, const QStringList &texts, int firstCol = 0);
    // The text of the active cell.
    QString text() const { return textMatrix(m_row, m_col); }
    void setText(const QString &text) { setTextMatrix(m_row, m_col, text); }
    // Every cell's text and format (colours, bold, cell alignment) back to
    // empty and default; the shape, widths, heights, column alignments and
    // the selection stay.
    void clear();
    // Only the texts of every cell.
    void clearTexts();

    // --- Header string ---------------------------------------------------
    // "cap0|cap1|...;rcap0|rcap1|...". Before ";" the captions of columns 0,
    // 1, ... go into row 0; after it the captions of rows 0, 1, ... go into
    // column 0. A caption may start with "^" (centred), "<" (left) or ">"
    // (right), which sets its column's alignment; without a mark the column
    // keeps its alignment. Each column named by a non-empty caption takes the
    // caption's width in the grid's font, so blanks inside a caption widen
    // its column; the row captions set the width of column 0 to the widest of
    // them. The grid grows to hold every caption it is given and never
    // shrinks.
    void setFormatString(const QString &format);
    QString formatString() const { return m_formatString; }

    // --- Widths and heights ---------------------------------------------
    // Column widths in twips; column -1 means every column. A width of 0
    // hides the column.
    int colWidth(int col) const;
    void setColWidth(int col, int twips);
    // The column as wide as a sizing string ("ZZZZZZZZ") in the grid's font,
    // or in the given font (the window's, where that is what it is measured
    // in). The width is exactly the string's; the cell's own margins come out
    // of it, as on the grids the windows were designed with.
    void setColWidthFor(int col, const QString &sizing);
    void setColWidthFor(int col, const QString &sizing, const QFont &font);
    // The width in twips of a text in a font.
    static int textWidthTwips(const QString &text, const QFont &font);
    // Sizes the columns from what they hold, once the texts are in: a shown
    // column narrower than its widest text (headings included, bold cells
    // in bold) widens to it; where the columns together are wider than the
    // grid's visible area, each gives back part of what its texts do not
    // need, so that the set widths stay the design wherever they fit. No
    // column comes out wider than the visible area.
    // Where that is still too wide, a column gives back what only its texts
    // that run on into empty cells need (see textPlace()), and a row whose
    // text then has less room than it takes is made as high as the text
    // wrapped in that room. RunOn::None keeps every text to its own cell,
    // as the measure of what the grid takes to show them so.
    enum class RunOn { IntoEmptyCells, None };
    void fitColumns(RunOn runOn = RunOn::IntoEmptyCells);
    // The width in pixels the grid takes, frame and a vertical scroll bar
    // included, to show every column without scrolling sideways.
    int widthForAllColumns() const;
    // Row heights in twips; row -1 means every row. The default height fits
    // one line of the grid's font; no row is drawn lower than rowHeightMin(),
    // nor lower than fitColumns() made it for a wrapped text (until the
    // texts are cleared or fitted again).
    int rowHeight(int row) const;
    void setRowHeight(int row, int twips);
    int rowHeightMin() const { return m_rowHeightMin; }
    void setRowHeightMin(int twips);

    // --- Alignment -------------------------------------------------------
    // Column -1 means every column.
    GridAlign colAlignment(int col) const;
    void setColAlignment(int col, GridAlign align);
    // A cell's own alignment overrides its column's until clear().
    void setCellAlignment(int row, int col, GridAlign align);

    // --- Selection -------------------------------------------------------
    // Each setter returns false, changing nothing, when the value lies
    // outside the grid (0 to rows() - 1 or cols() - 1).
    int row() const { return m_row; }
    int col() const { return m_col; }
    int rowSel() const { return m_rowSel; }
    int colSel() const { return m_colSel; }
    bool setRow(int row);        // also rowSel := row
    bool setCol(int col);        // also colSel := col
    bool setRowSel(int rowSel);  // keeps the active cell
    bool setColSel(int colSel);
    // Active cell (row, col) and far corner (rowSel, colSel) at once; false,
    // changing nothing, when any of them lies outside the grid.
    bool select(int row, int col, int rowSel, int colSel);
    // Active cell (0, 0), far corner the last row and column: every cell,
    // fixed ones included.
    void selectAll();
    // The selected block.
    CellBlock selection() const { return {m_row, m_col, m_rowSel, m_colSel}; }
    // Whether the selection shows in the colours of a selection (on by
    // default; the active cell itself is drawn with a frame, not filled).
    void setHighlight(bool on);

    // --- Grid text -------------------------------------------------------
    // The grid text of the selected block, read top to bottom, left to right
    // whatever the selection's direction.
    QString clip() const;
    // Lays grid text into the selected block from its top-left cell: a TAB
    // moves to the next cell of the row, a row break to the first cell of
    // the next row. Text beyond the block (and so beyond the grid) is
    // dropped; cells of the block that the text does not reach keep their
    // texts.
    void setClip(const QString &text);
    // The grid text of the whole grid, and of any block (corners in any
    // order, clipped to the grid).
    QString gridText() const;
    QString gridText(const CellBlock &block) const;
    // Lays grid text into a block as setClip() does into the selection.
    void setGridText(const CellBlock &block, const QString &text);
    // Empties the texts of the cells of a block (corners in any order).
    void emptyCells(const CellBlock &block);

    // --- Cell formats ----------------------------------------------------
    // An invalid colour means the grid's own colour for that cell.
    QColor cellBackColor(int row, int col) const;
    void setCellBackColor(int row, int col, const QColor &colour);
    QColor cellForeColor(int row, int col) const;
    void setCellForeColor(int row, int col, const QColor &colour);
    bool cellFontBold(int row, int col) const;
    void setCellFontBold(int row, int col, bool bold);
    // The same for every cell of a block.
    void setBlockBackColor(const CellBlock &block, const QColor &colour);
    void setBlockForeColor(const CellBlock &block, const QColor &colour);
    void setBlockFontBold(const CellBlock &block, bool bold);

    // --- Grid colours ----------------------------------------------------
    // The movable cells' ground and text, the fixed cells' ground and text,
    // the grid lines between movable and between fixed cells, the selection.
    QColor backColor() const { return m_backColor; }
    void setBackColor(const QColor &c);
    QColor foreColor() const { return m_foreColor; }
    void setForeColor(const QColor &c);
    QColor backColorFixed() const { return m_backColorFixed; }
    void setBackColorFixed(const QColor &c);
    QColor foreColorFixed() const { return m_foreColorFixed; }
    void setForeColorFixed(const QColor &c);
    QColor gridColor() const { return m_gridColor; }
    void setGridColor(const QColor &c);
    QColor gridColorFixed() const { return m_gridColorFixed; }
    void setGridColorFixed(const QColor &c);
    QColor backColorSel() const { return m_backColorSel; }
    void setBackColorSel(const QColor &c);
    QColor foreColorSel() const { return m_foreColorSel; }
    void setForeColorSel(const QColor &c);
    // The ground beyond the last row and column.
    QColor backColorBkg() const { return m_backColorBkg; }
    void setBackColorBkg(const QColor &c);
    // Texts longer than their cell run onto further lines of a high row.
    bool wordWrap() const { return m_wordWrap; }
    void setWordWrap(bool on);

    // --- Sorting ---------------------------------------------------------
    // Sorts the selected rows by the selected columns, leftmost first,
    // comparing cell texts as text without regard to case ("100" before
    // "20"); rows that compare equal keep their order. Whole rows move,
    // formats included.
    void sortSelection(bool ascending);

    // --- Scrolling -------------------------------------------------------
    // The first movable row and column in view.
    int topRow() const { return m_topRow; }
    void setTopRow(int row);
    int leftCol() const { return m_leftCol; }
    void setLeftCol(int col);
    // Scrolls so that the cell is in view.
    void showCell(int row, int col);

    // The cell under a point of viewport(), as (column, row), or (-1, -1).
    QPoint cellAt(const QPoint &viewportPos) const;
    // A cell's rectangle in viewport() coordinates (empty when out of view).
    QRect cellRect(int row, int col) const;

    // Where the text of a cell is drawn: the rectangle it is laid out in,
    // in viewport() coordinates, inside the cell's margins, and the
    // Qt::AlignmentFlag and Qt::TextFlag values it is drawn with; empty
    // when the cell holds no text or its row is out of view. As in a
    // spreadsheet, a text aligned left that is wider than its cell runs on
    // into the empty cells to its right, up to the first cell that holds a
    // text, within the fixed or the movable columns; hidden columns do not
    // stop it. A text that does not fit there, or not in the visible area,
    // wraps in a row high enough for two lines or more. In a grid with
    // wordWrap() every text stays in its own cell. The rectangle may reach
    // out of view, and out of the cell's own column when it is scrolled
    // away: the visible cells it covers show their part of the text.
    struct TextPlace {
        QRect rect;
        int flags = 0;
    };
    TextPlace textPlace(int row, int col) const;

    QSize sizeHint() const override;

signals:
    // The active cell or the far corner changed, by code or by the user.
    void selectionChanged();
    // The user changed the selection with the mouse or the keyboard.
    void userSelectionChanged();
    // The user clicked a cell with the left button (after the selection
    // followed the click): the cell under the pointer.
    void cellClicked(int row, int col);
    void cellDoubleClicked(int row, int col);
    // The right button was released over the grid (or the menu key pressed):
    // where a pop-up menu opens, in global coordinates. The selection is not
    // changed by the right button.
    void rightReleased(const QPoint &globalPos, Qt::KeyboardModifiers modifiers);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void changeEvent(QEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    friend class GridAccess;  // a screen reader's selections, made as the user's

    struct Cell {
        QString text;
        QColor back, fore;
        bool bold = false;
        bool hasAlign = false;
        GridAlign align = GridAlign::General;
    };

    bool inGrid(int r, int c) const { return r >= 0 && r < m_rows && c >= 0 && c < m_cols; }
    Cell &cell(int r, int c) { return m_cells[r * m_cols + c]; }
    const Cell &cell(int r, int c) const { return m_cells[r * m_cols + c]; }
    void reshape(int rows, int cols);
    void clampSelection();
    void changed();           // repaint and scroll bars
    void updateScrollBars();
    int colPx(int c) const;
    int textNeedTwips(int c, RunOn runOn) const;
    QFont cellFont(const Cell &cl) const;
    GridAlign alignOf(int r, int c) const;
    bool fixedRegion(int c) const { return c < m_fixedCols; }
    int regionEnd(int c) const { return fixedRegion(c) ? m_fixedCols : m_cols; }
    int regionRoomPx(int c) const;
    int colXPx(int c) const;  // left edge, also when scrolled out of view
    int runOnEnd(int r, int c) const;
    int runOnOwner(int r, int c) const;
    struct RunOnWidth {
        int px = 0;
        bool oneLine = true;
    };
    RunOnWidth runOnWidth(int r, int c) const;
    int wrappedTwips(int r, int c) const;
    void fitWidths(RunOn runOn);
    void fitWrappedRows();
    bool rightLineHidden(int r, int c) const;
    bool rowsOverflow() const;
    int rowPx(int r) const;
    int defaultRowTwips() const;
    int fixedWidthPx() const;
    int fixedHeightPx() const;
    int colLeftPx(int c) const;  // -1 when scrolled out of view
    int rowTopPx(int r) const;
    int colAtX(int x) const;
    int rowAtY(int y) const;
    int maxTopRow() const;
    int maxLeftCol() const;
    void setSelectionInternal(int row, int col, int rowSel, int colSel, bool byUser);
    void moveByKey(int dRow, int dCol, bool extend, bool toEdge, bool page);
    void pressAt(const QPoint &pos, bool extend);
    void dragTo(const QPoint &pos);
    void drawCell(QPainter &p, int r, int c, const QRect &rect) const;

    int m_rows = 0, m_cols = 0, m_fixedRows = 0, m_fixedCols = 0;
    QVector<Cell> m_cells;
    QVector<int> m_colWidth;   // twips, -1 default
    QVector<int> m_rowHeight;  // twips, -1 default
    QVector<int> m_wrapHeight; // twips fitColumns() gave a wrapped text, 0 none
    QVector<GridAlign> m_colAlign;
    int m_rowHeightMin = 0;
    QString m_formatString;

    int m_row = 0, m_col = 0, m_rowSel = 0, m_colSel = 0;
    int m_topRow = 0, m_leftCol = 0;
    bool m_highlight = true;
    bool m_updatingBars = false;

    enum class Drag { None, Cells, Columns, Rows };
    Drag m_drag = Drag::None;
    QPoint m_pressCell{-1, -1};

    QColor m_backColor, m_foreColor, m_backColorFixed, m_foreColorFixed;
    QColor m_gridColor, m_gridColorFixed, m_backColorSel, m_foreColorSel, m_backColorBkg;
    bool m_wordWrap = false;
};

// Widens a grid, the widgets that stretch with it and its window, as far as
// the screen lets the window grow, so that every column of the grid shows
// whole. Each fit starts again from the widths they had when the widening
// was made (the design), so that fewer or narrower columns give the room
// back; a widget of fixed width keeps it fixed at its new width.
class GridWidening : public QObject {
public:
    GridWidening(FlexGrid *grid, const QList<QWidget *> &alongside);
    // After the texts are in: fitColumns, then the widening it needs. A
    // window widened before its frame was known fits again once framed.
    void fit();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void widen(int grow);
    FlexGrid *m_grid;
    QList<QWidget *> m_widgets;
    QList<int> m_design;
};

}  // namespace suite
