/*
 * Tests FlexGrid and the gridtext functions, which use the same text form as the grid's clip:
 * cells parted by tabs, rows by CR. A _data function supplies named cases, and the function of the
 * same name builds a small grid, drives it through its setters or through sent mouse and key
 * events, and compares cells, selection, widths or pixels. The constructor takes rows, columns,
 * fixed rows and fixed columns. Set widths and heights are in twips, 15 to the pixel, while
 * cellRect and the viewport work in pixels, so tests that ask for cell rectangles size the grid
 * first.
 */
#include "shared/grid/flexgrid.h"
#include "tests/support/testfolder.h"
#include "shared/core/gridtext.h"
#include "shared/ui/application.h"
#include "shared/ui/window.h"

#include <QApplication>
#include <QImage>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <cmath>

using namespace suite;

namespace {

// A grid whose every cell holds "r,c".
void fillCoordinates(FlexGrid &g)
{
    // Fixed cells are filled as well, so a block that reaches into the headings can be told from
    // one that stops short of them.
    for (int r = 0; r < g.rows(); ++r)
        for (int c = 0; c < g.cols(); ++c)
            g.setTextMatrix(r, c, QStringLiteral("%1,%2").arg(r).arg(c));
}

// A braced list cannot stand as an operand of <<, so the data rows pass through this function to
// get their type.
QList<QStringList> rowsOf(std::initializer_list<QStringList> rows) { return QList<QStringList>(rows); }

}  // namespace

class TestFlexGrid : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { installFontSubstitutions(); }

    void gridTextSplit_data();
    void gridTextSplit();
    void gridTextJoinIsSplitsInverse();

    void clipOfSelection_data();
    void clipOfSelection();
    void clipRoundTrip_data();
    void clipRoundTrip();
    void setClipDropsWhatLiesBeyond_data();
    void setClipDropsWhatLiesBeyond();
    void selectAllTakesFixedCells();

    void selectionSetters();
    void shapeKeepsCells();
    void clearResetsFormats();

    void formatString_data();
    void formatString();
    void formatStringWidensByCaption();
    void formatStringRowCaptions();

    void sizingStringWidths_data();
    void sizingStringWidths();
    void twipsWidthsAndHeights();
    void fitColumns_data();
    void fitColumns();
    void textRunsOnIntoEmptyCells_data();
    void textRunsOnIntoEmptyCells();
    void captionRowFitsTheVisibleArea_data();
    void captionRowFitsTheVisibleArea();

    void sortSelection_data();
    void sortSelection();

    void mouseSelects();
    void headingClickSelectsColumn();
    void rightButtonKeepsSelection();
    void keyboardExtends();
    void fixedCellsStayInView();

    void rendersTidyGrid();
    void rendersScrolledGrid();
};

void TestFlexGrid::gridTextSplit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<QStringList>>("rows");
    QTest::newRow("block") << QStringLiteral("a\tb\rc\td") << rowsOf({{"a", "b"}, {"c", "d"}});
    // An empty text still makes one row with one cell, so pasting it has a cell to write: the
    // split never comes out without rows here.
    QTest::newRow("empty is one empty cell") << QString() << rowsOf({{""}});
    QTest::newRow("empty cells kept") << QStringLiteral("\t\r\t") << rowsOf({{"", ""}, {"", ""}});
    // A lone CR at the end parts two rows, the second of them empty. The next two cases differ: a
    // closing CR LF or LF only ends the last row, so no empty row follows.
    QTest::newRow("final CR starts an empty row") << QStringLiteral("a\r") << rowsOf({{"a"}, {""}});
    QTest::newRow("CR LF from other programs") << QStringLiteral("a\tb\r\nc\td\r\n")
                                               << rowsOf({{"a", "b"}, {"c", "d"}});
    QTest::newRow("LF from other programs") << QStringLiteral("1\t2\n3\t4\n") << rowsOf({{"1", "2"}, {"3", "4"}});
    QTest::newRow("blanks kept") << QStringLiteral("  Sl.  \t x ") << rowsOf({{"  Sl.  ", " x "}});
}

void TestFlexGrid::gridTextSplit()
{
    QFETCH(QString, text);
    QFETCH(QList<QStringList>, rows);
    QCOMPARE(gridtext::split(text), rows);
}

void TestFlexGrid::gridTextJoinIsSplitsInverse()
{
    // Empty cells sit at the end of a row, inside a row and across the whole last row, the places
    // where a join could lose them. Three empty cells become two tabs, and no CR follows the last
    // row, since split would read it as one more row.
    const QList<QStringList> rows = rowsOf({{"S.N.", "ITEM", ""}, {"1", "", "12.50"}, {"", "", ""}});
    const QString text = gridtext::join(rows);
    QCOMPARE(text, QStringLiteral("S.N.\tITEM\t\r1\t\t12.50\r\t\t"));
    QCOMPARE(gridtext::split(text), rows);
}

void TestFlexGrid::clipOfSelection_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("rowSel");
    QTest::addColumn<int>("colSel");
    QTest::addColumn<QString>("clip");
    QTest::newRow("one cell") << 2 << 3 << 2 << 3 << QStringLiteral("2,3");
    QTest::newRow("downward") << 1 << 1 << 2 << 2 << QStringLiteral("1,1\t1,2\r2,1\t2,2");
    // The active cell is the lower right corner here, yet the text still runs from top left to
    // bottom right. The direction of a selection shows in row and rowSel, not in the clip.
    QTest::newRow("upward and leftward") << 2 << 2 << 1 << 1 << QStringLiteral("1,1\t1,2\r2,1\t2,2");
    QTest::newRow("upward only") << 3 << 1 << 1 << 1 << QStringLiteral("1,1\r2,1\r3,1");
    QTest::newRow("leftward into fixed column") << 1 << 2 << 1 << 0 << QStringLiteral("1,0\t1,1\t1,2");
    QTest::newRow("corner of fixed cells") << 0 << 0 << 1 << 1 << QStringLiteral("0,0\t0,1\r1,0\t1,1");
}

void TestFlexGrid::clipOfSelection()
{
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(int, rowSel);
    QFETCH(int, colSel);
    QFETCH(QString, clip);
    FlexGrid g(5, 4, 1, 1);
    fillCoordinates(g);
    QVERIFY(g.select(row, col, rowSel, colSel));
    QCOMPARE(g.row(), row);
    QCOMPARE(g.rowSel(), rowSel);
    QCOMPARE(g.clip(), clip);
    // The same block is given with its corners exchanged, so gridText has to put them in order
    // itself.
    QCOMPARE(g.gridText(CellBlock{rowSel, colSel, row, col}), clip);
}

void TestFlexGrid::clipRoundTrip_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("rowSel");
    QTest::addColumn<int>("colSel");
    QTest::newRow("body") << 1 << 1 << 4 << 3;
    QTest::newRow("negative spans") << 4 << 3 << 2 << 1;
    QTest::newRow("fixed cells included") << 0 << 0 << 3 << 2;
    QTest::newRow("negative through fixed") << 3 << 3 << 0 << 0;
    QTest::newRow("single column upward") << 4 << 2 << 0 << 2;
}

void TestFlexGrid::clipRoundTrip()
{
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(int, rowSel);
    QFETCH(int, colSel);
    FlexGrid source(5, 4, 1, 1);
    fillCoordinates(source);
    // An emptied cell inside the block must overwrite the x in the target. If the paste skipped
    // empty cells, the x would stay at (2, 2) wherever the block covers it.
    source.setTextMatrix(2, 2, QString());  // an empty cell travels as well
    QVERIFY(source.select(row, col, rowSel, colSel));
    const QString text = source.clip();

    FlexGrid target(5, 4, 1, 1);
    // The x filler marks the cells that the paste must leave alone, so a block laid one row or
    // column off shows up both inside and outside the selection.
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 4; ++c)
            target.setTextMatrix(r, c, QStringLiteral("x"));
    QVERIFY(target.select(row, col, rowSel, colSel));
    target.setClip(text);
    // The block keeps the direction in which it was selected, for example from (4, 3) to (2, 1),
    // so contains has to accept corners in either order.
    const CellBlock block = source.selection();
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 4; ++c) {
            const QString expected = block.contains(r, c) ? source.textMatrix(r, c) : QStringLiteral("x");
            QCOMPARE(target.textMatrix(r, c), expected);
        }
    QCOMPARE(target.clip(), text);
}

void TestFlexGrid::setClipDropsWhatLiesBeyond_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("rowSel");
    QTest::addColumn<int>("colSel");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("gridAfter");
    const QString block = QStringLiteral("a\tb\tc\rd\te\tf\rg\th\ti");
    // The 3 by 3 text starts at (2, 2) of a 4 by 4 grid. Only a, b, d and e have a cell to go to;
    // the grid does not grow to take c, f and the last row.
    QTest::newRow("bottom-right edge") << 2 << 2 << 3 << 3 << block
                                       << QStringLiteral("0\t0\t0\t0\r0\t0\t0\t0\r0\t0\ta\tb\r0\t0\td\te");
    // Here the grid has room but the selection is one row of two cells, so only a and b are
    // written. The selection limits the paste just as the edge of the grid does.
    QTest::newRow("block smaller than text") << 1 << 0 << 1 << 1 << block
                                             << QStringLiteral("0\t0\t0\t0\ra\tb\t0\t0\r0\t0\t0\t0\r0\t0\t0\t0");
    // The second text row has only one cell, so (1, 1) keeps its 0. A missing cell leaves the grid
    // as it was, unlike a cell that is present and empty.
    QTest::newRow("text smaller than block keeps the rest")
        << 0 << 0 << 3 << 3 << QStringLiteral("a\tb\rc")
        << QStringLiteral("a\tb\t0\t0\rc\t0\t0\t0\r0\t0\t0\t0\r0\t0\t0\t0");
    // Selected from (3, 3) back to (2, 2), the block gives the same result as the first case,
    // since pasting starts at the upper left corner and not at the active cell.
    QTest::newRow("upward selection lays from its top-left")
        << 3 << 3 << 2 << 2 << block << QStringLiteral("0\t0\t0\t0\r0\t0\t0\t0\r0\t0\ta\tb\r0\t0\td\te");
}

void TestFlexGrid::setClipDropsWhatLiesBeyond()
{
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(int, rowSel);
    QFETCH(int, colSel);
    QFETCH(QString, text);
    QFETCH(QString, gridAfter);
    FlexGrid g(4, 4, 1, 1);
    // Fills all 16 cells, the fixed ones included, so any cell still reading 0 afterwards was not
    // written.
    g.setGridText(CellBlock{0, 0, 3, 3}, QStringLiteral("0\t0\t0\t0\r0\t0\t0\t0\r0\t0\t0\t0\r0\t0\t0\t0"));
    QVERIFY(g.select(row, col, rowSel, colSel));
    g.setClip(text);
    QCOMPARE(g.gridText(), gridAfter);
}

void TestFlexGrid::selectAllTakesFixedCells()
{
    FlexGrid g(3, 3, 1, 1);
    g.setFormatString(QStringLiteral("^S.N.|<Item|>Amount"));
    g.setTextMatrix(1, 0, QStringLiteral("1"));
    g.setTextMatrix(1, 1, QStringLiteral("Conductor"));
    g.setTextMatrix(1, 2, QStringLiteral("12.50"));
    g.setTextMatrix(2, 0, QStringLiteral("2"));
    // The active cell moves to (0, 0), inside the headings, which is how the clip comes to include
    // the captions. The last row holds only its number, so its text ends in two tabs for the two
    // empty cells.
    g.selectAll();
    QCOMPARE(g.row(), 0);
    QCOMPARE(g.col(), 0);
    QCOMPARE(g.rowSel(), 2);
    QCOMPARE(g.colSel(), 2);
    const QString whole = QStringLiteral("S.N.\tItem\tAmount\r1\tConductor\t12.50\r2\t\t");
    QCOMPARE(g.clip(), whole);
    QCOMPARE(g.gridText(), whole);
}

void TestFlexGrid::selectionSetters()
{
    FlexGrid g(6, 5, 1, 1);
    // A new grid starts on the first cell past the fixed row and column, here (1, 1).
    QCOMPARE(g.row(), 1);
    QCOMPARE(g.col(), 1);
    QSignalSpy changed(&g, &FlexGrid::selectionChanged);
    QSignalSpy byUser(&g, &FlexGrid::userSelectionChanged);
    QVERIFY(g.select(2, 1, 4, 3));
    QVERIFY(g.setRow(3));  // collapses the rows only
    // setRow moves both row and rowSel to 3 while columns 1 to 3 stay selected; setCol then does
    // the same for the columns. Code that wants a block must therefore call setRow and setCol
    // before setRowSel and setColSel.
    QCOMPARE(g.selection(), (CellBlock{3, 1, 3, 3}));
    QVERIFY(g.setCol(2));
    QCOMPARE(g.selection(), (CellBlock{3, 2, 3, 2}));
    // The far end of a selection may lie in the fixed rows, so 0 is accepted here.
    QVERIFY(g.setRowSel(0));
    QVERIFY(g.setColSel(4));
    QCOMPARE(g.selection(), (CellBlock{3, 2, 0, 4}));
    // Outside the grid nothing changes.
    QVERIFY(!g.setRowSel(6));
    QVERIFY(!g.setColSel(-1));
    QVERIFY(!g.setRow(-1));
    QVERIFY(!g.setCol(5));
    // One bad index out of four refuses the whole call: the valid 1, 1 and 1 are not taken over,
    // as the unchanged selection shows.
    QVERIFY(!g.select(1, 1, 6, 1));
    QCOMPARE(g.selection(), (CellBlock{3, 2, 0, 4}));
    // Setters emit selectionChanged but not userSelectionChanged, so a slot on the latter is not
    // set off by code that moves the selection. The first count is a lower bound, so the exact
    // number of signals is left open.
    QVERIFY(changed.count() >= 4);
    QCOMPARE(byUser.count(), 0);
    // The active cell's own text.
    g.setText(QStringLiteral("here"));
    QCOMPARE(g.textMatrix(3, 2), QStringLiteral("here"));
    QCOMPARE(g.text(), QStringLiteral("here"));
    // Cells outside the grid read empty and ignore writes.
    g.setTextMatrix(9, 9, QStringLiteral("lost"));
    QCOMPARE(g.textMatrix(9, 9), QString());
}

void TestFlexGrid::shapeKeepsCells()
{
    FlexGrid g(4, 4, 1, 1);
    fillCoordinates(g);
    g.setCellFontBold(2, 2, true);
    // Puts the active cell in the last row, which setRows(3) is about to remove.
    QVERIFY(g.select(3, 3, 3, 3));
    g.setRows(3);
    g.setCols(6);
    QCOMPARE(g.rows(), 3);
    QCOMPARE(g.cols(), 6);
    QCOMPARE(g.textMatrix(2, 3), QStringLiteral("2,3"));
    QCOMPARE(g.textMatrix(2, 5), QString());
    QVERIFY(g.cellFontBold(2, 2));
    QCOMPARE(g.row(), 2);  // moved inside the grid
    g.setFixedRows(2);
    QCOMPARE(g.fixedRows(), 2);
    // A single row is left, so the two fixed rows set above shrink to one.
    g.setRows(1);
    QCOMPARE(g.fixedRows(), 1);
    // 9 is more than the 6 columns, so the count of fixed columns is cut to 6.
    g.setFixedCols(9);
    QCOMPARE(g.fixedCols(), 6);
    // Writing starts at column 3, which leaves columns 3, 4 and 5 for four texts. The fourth,
    // Seconds, is dropped and no column is added.
    g.setRowTexts(0, {"Number", "Date & Time", "Date & Time", "Seconds"}, 3);
    QCOMPARE(g.gridText(), QStringLiteral("0,0\t0,1\t0,2\tNumber\tDate & Time\tDate & Time"));
}

void TestFlexGrid::clearResetsFormats()
{
    FlexGrid g(3, 3, 1, 1);
    fillCoordinates(g);
    g.setColWidth(1, 1500);
    g.setColAlignment(1, GridAlign::Right);
    g.setCellBackColor(1, 1, vbColor(0xC0FFC0));
    g.setCellForeColor(1, 1, vbColor(0x80));
    g.setCellFontBold(1, 1, true);
    QCOMPARE(g.cellBackColor(1, 1), QColor(192, 255, 192));
    // vbColor takes the red part from the lowest byte, so 0x80 becomes (128, 0, 0). The other
    // value, 0xC0FFC0, reads the same in both directions and could not show the order.
    QCOMPARE(g.cellForeColor(1, 1), QColor(128, 0, 0));
    g.clear();
    QCOMPARE(g.textMatrix(1, 1), QString());
    QCOMPARE(g.textMatrix(0, 0), QString());
    // An invalid colour stands for a cell without one of its own.
    QVERIFY(!g.cellBackColor(1, 1).isValid());
    QVERIFY(!g.cellForeColor(1, 1).isValid());
    QVERIFY(!g.cellFontBold(1, 1));
    // clear() takes texts and cell formats away, but width and alignment belong to the column and
    // stay, as does the number of rows.
    QCOMPARE(g.colWidth(1), 1500);
    QCOMPARE(g.colAlignment(1), GridAlign::Right);
    QCOMPARE(g.rows(), 3);

    fillCoordinates(g);
    g.setCellFontBold(2, 2, true);
    // clearTexts() empties the cells only, so the bold set just before is still there, unlike
    // after clear().
    g.clearTexts();
    QCOMPARE(g.textMatrix(2, 2), QString());
    QVERIFY(g.cellFontBold(2, 2));
}

void TestFlexGrid::formatString_data()
{
    QTest::addColumn<int>("colsBefore");
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("colsAfter");
    QTest::addColumn<QStringList>("heads");
    QTest::addColumn<QList<int>>("aligns");  // GridAlign per named column
    const int G = int(GridAlign::General), L = int(GridAlign::Left), C = int(GridAlign::Centre),
              R = int(GridAlign::Right);
    // The mark before a caption sets the alignment of its column: ^ centres, < aligns left and >
    // aligns right. Three captions widen the grid from 2 columns to 3; the next case shows that
    // five do not shrink one of 16.
    QTest::newRow("three marks") << 2 << QStringLiteral("^Sl|<Name|>Value") << 3
                                 << QStringList{"Sl", "Name", "Value"} << QList<int>{C, L, R};
    QTest::newRow("grid keeps its wider shape")
        << 16 << QStringLiteral("^S.N.|<Description|^Unit|^OUTPUT|^Remarks") << 16
        << QStringList{"S.N.", "Description", "Unit", "OUTPUT", "Remarks"} << QList<int>{C, L, C, C, C};
    // Blanks around a caption are part of it. They must not be trimmed, because the column takes
    // its width from the caption.
    QTest::newRow("blanks of captions kept")
        << 2 << QStringLiteral("^  Sl.  |<.      D E S C R I P T I O N |^Result|^Unit|^ Remarks ") << 5
        << QStringList{"  Sl.  ", ".      D E S C R I P T I O N ", "Result", "Unit", " Remarks "}
        << QList<int>{C, L, C, C, C};
    QTest::newRow("unmarked keeps default") << 3 << QStringLiteral("Code|^Name") << 3
                                            << QStringList{"Code", "Name"} << QList<int>{G, C};
}

void TestFlexGrid::formatString()
{
    QFETCH(int, colsBefore);
    QFETCH(QString, format);
    QFETCH(int, colsAfter);
    QFETCH(QStringList, heads);
    QFETCH(QList<int>, aligns);
    // The formats used here have no part after a semicolon, so the 40 rows must come out
    // unchanged.
    FlexGrid g(40, colsBefore, 1, 1);
    g.setFormatString(format);
    QCOMPARE(g.cols(), colsAfter);
    QCOMPARE(g.rows(), 40);
    QCOMPARE(g.formatString(), format);
    for (int c = 0; c < heads.size(); ++c) {
        QCOMPARE(g.textMatrix(0, c), heads.at(c));
        QCOMPARE(int(g.colAlignment(c)), aligns.at(c));
    }
    // Columns beyond the last named one keep an empty heading.
    for (int c = heads.size(); c < g.cols(); ++c)
        QCOMPARE(g.textMatrix(0, c), QString());
    QCOMPARE(g.textMatrix(1, 0), QString());
}

void TestFlexGrid::formatStringWidensByCaption()
{
    FlexGrid g(3, 4, 1, 1);
    g.setFormatString(QStringLiteral("^Sl.|^Sl.     |^|x"));
    // Each named column is as wide as its caption (and its margins); blanks
    // inside a caption widen it; an empty caption leaves the width alone.
    QVERIFY(g.colWidth(1) > g.colWidth(0));
    // Holds the width of the bare text, so the next check shows that the column is wider than its
    // caption by some margin.
    const int margins = FlexGrid::textWidthTwips(QStringLiteral("Sl."), g.font()) ;
    QVERIFY(g.colWidth(0) > margins);
    // Subtracting one column from the other cancels their equal margins, so the difference is
    // exactly the width of the five blanks.
    QCOMPARE(g.colWidth(1) - g.colWidth(0), FlexGrid::textWidthTwips(QStringLiteral("Sl.     "), g.font())
                                                 - FlexGrid::textWidthTwips(QStringLiteral("Sl."), g.font()));
    // Column 2 has a mark but no caption, so it keeps the standard width, which is read here from
    // a grid that nothing was set on.
    QCOMPARE(g.colWidth(2), FlexGrid().colWidth(0));
    // Every caption fits its column.
    for (int c : {0, 1, 3})
        QVERIFY(FlexGrid::textWidthTwips(g.textMatrix(0, c), g.font()) + twips(6) < g.colWidth(c));
}

void TestFlexGrid::formatStringRowCaptions()
{
    FlexGrid g(2, 2, 1, 1);
    // Captions after the semicolon go down column 0. The bar in front of Voltage leaves (0, 0)
    // empty, so the names fill rows 1 to 3 and the grid grows from 2 rows to 4.
    g.setFormatString(QStringLiteral("|>Name|Value;|Voltage|Current|Power factor"));
    QCOMPARE(g.rows(), 4);
    QCOMPARE(g.cols(), 3);
    QCOMPARE(g.textMatrix(0, 0), QString());
    QCOMPARE(g.textMatrix(0, 1), QStringLiteral("Name"));
    QCOMPARE(g.textMatrix(1, 0), QStringLiteral("Voltage"));
    QCOMPARE(g.textMatrix(3, 0), QStringLiteral("Power factor"));
    QCOMPARE(g.colAlignment(1), GridAlign::Right);
    // Column 0 has no heading, so its width comes from the longest of its row captions.
    QVERIFY(g.colWidth(0) > FlexGrid::textWidthTwips(QStringLiteral("Power factor"), g.font()));
}

void TestFlexGrid::sizingStringWidths_data()
{
    QTest::addColumn<QString>("shorter");
    QTest::addColumn<QString>("longer");
    QTest::newRow("ZZZZ, ZZZZZZZZ") << QStringLiteral("ZZZZ") << QStringLiteral("ZZZZZZZZ");
    QTest::newRow("blanks count") << QStringLiteral("ZZZ ZZZ") << QStringLiteral("ZZZ ZZZZ ZZZZZ ZZZZZ");
    QTest::newRow("53 letters") << QString(20, u'Z') << QString(53, u'Z');
}

void TestFlexGrid::sizingStringWidths()
{
    QFETCH(QString, shorter);
    QFETCH(QString, longer);
    FlexGrid g(2, 3, 1, 1);
    g.setColWidthFor(0, shorter);
    g.setColWidthFor(1, longer);
    QVERIFY(g.colWidth(1) > g.colWidth(0));
    // The width is that of the text alone. Unlike setFormatString, setColWidthFor adds no margin.
    QCOMPARE(g.colWidth(0), FlexGrid::textWidthTwips(shorter, g.font()));
    // Widths are rounded to whole pixels, so turning them from twips into pixels and back loses
    // nothing.
    QCOMPARE(g.colWidth(0) % TwipsPerPixel, 0);
    // Measured in another font (the window's, say) the width follows that font.
    const QFont big = designFont(QStringLiteral("Comic Sans MS"), 14.25, true);
    g.setColWidthFor(2, shorter, big);
    QCOMPARE(g.colWidth(2), FlexGrid::textWidthTwips(shorter, big));
    QVERIFY(g.colWidth(2) > g.colWidth(0));
}

void TestFlexGrid::twipsWidthsAndHeights()
{
    FlexGrid g(5, 3, 1, 1);
    g.setColWidth(1, 1500);
    QCOMPARE(g.colWidth(1), 1500);
    // A column of -1 means all columns, and it also replaces the 1500 set for column 1: the 60 px
    // checked at the end are 900 twips at 15 to the pixel.
    g.setColWidth(-1, 900);
    QCOMPARE(g.colWidth(0), 900);
    QCOMPARE(g.colWidth(2), 900);
    const int standard = g.rowHeight(1);
    QVERIFY(standard > 0);
    g.setRowHeight(2, 600);
    QCOMPARE(g.rowHeight(2), 600);
    g.setRowHeightMin(300);
    // Row 1 had no height set, so it takes the larger of the standard height and the new minimum.
    QCOMPARE(g.rowHeight(1), std::max(standard, 300));
    // 100 lies below the minimum of 300 and is raised to it.
    g.setRowHeight(3, 100);
    QCOMPARE(g.rowHeight(3), 300);
    g.resize(400, 300);
    // 600 twips at 15 to the pixel are 40 px.
    QCOMPARE(g.cellRect(2, 1).height(), 40);
    QCOMPARE(g.cellRect(2, 1).width(), 60);
}

void TestFlexGrid::fitColumns_data()
{
    // Three columns, the first fixed, with the widths set in pixels and one
    // text each in row 1; what each column comes out as (where the texts
    // cannot all fit, every column gives back all it can): "set" (its set
    // width), "need" (its text's width and margins), "within" (between the
    // two), "room" (the visible area, or what the fixed column leaves of
    // it), "hidden" (0).
    QTest::addColumn<QList<int>>("setPx");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<bool>("bold");  // cell (1, 1) in bold
    QTest::addColumn<int>("gridPx");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QStringList>("expect");
    const QStringList shortTexts{"1", "Load", "5.2"};
    const QString description = QStringLiteral("Percentage Impedance at 75°C");
    // 40 + 200 + 80 = 320 px fit in 400, so the set widths stay even though the texts need less.
    QTest::newRow("set widths fit") << QList<int>{40, 200, 80} << shortTexts << false << 400 << 3
                                    << QStringList{"set", "set", "set"};
    QTest::newRow("narrow column widens to its text") << QList<int>{40, 20, 80} << QStringList{"1", description, "5.2"}
                                                      << false << 600 << 3 << QStringList{"set", "need", "set"};
    QTest::newRow("bold text measured bold") << QList<int>{40, 20, 80} << QStringList{"1", description, "5.2"} << true
                                             << 600 << 3 << QStringList{"set", "need", "set"};
    // 100 + 200 + 200 = 500 px do not fit in 300, so the columns shrink, though none below what
    // its text needs.
    QTest::newRow("surplus given back to fit") << QList<int>{100, 200, 200} << shortTexts << false << 300 << 3
                                               << QStringList{"within", "within", "within"};
    // A width of 0 hides a column. It must not be widened to its text, long as that is, or hidden
    // columns would come back.
    QTest::newRow("hidden column stays hidden") << QList<int>{40, 0, 80} << QStringList{"1", description, "5.2"} << false
                                                << 400 << 3 << QStringList{"set", "hidden", "set"};
    // Sixty letters W exceed the grid by themselves. The other two columns go down to what they
    // need, and the middle one gets the room beside the fixed column rather than its full need.
    QTest::newRow("text wider than the grid") << QList<int>{40, 20, 80} << QStringList{"1", QString(60, u'W'), "5.2"}
                                              << false << 200 << 3 << QStringList{"need", "room", "need"};
    // The columns are 260 px wide in a grid of 262, but 60 rows call for a vertical scroll bar,
    // and its width has to be given back as well.
    QTest::newRow("room left for the scroll bar") << QList<int>{40, 120, 100} << QStringList{"1", "Load", "5.2"} << false
                                                  << 262 << 60 << QStringList{"within", "within", "within"};
}

void TestFlexGrid::fitColumns()
{
    QFETCH(QList<int>, setPx);
    QFETCH(QStringList, texts);
    QFETCH(bool, bold);
    QFETCH(int, gridPx);
    QFETCH(int, rows);
    QFETCH(QStringList, expect);
    FlexGrid g(rows, 3, 1, 1);
    g.resize(gridPx, 200);
    for (int c = 0; c < 3; ++c)
        g.setColWidth(c, twips(setPx[c]));
    g.setRowTexts(1, texts);
    g.setCellFontBold(1, 1, bold);
    g.fitColumns();
    // Works out on its own whether the rows overflow the height, so that the room checked against
    // does not come from the function under test.
    const bool scrolls = rows * px(g.rowHeight(1)) > g.contentsRect().height();
    // What is left for the columns. The grid's width less this room is the frame and any scroll
    // bar, the amount widthForAllColumns is expected to add to the columns.
    const int room = g.contentsRect().width() - (scrolls ? g.verticalScrollBar()->sizeHint().width() : 0);
    int total = 0;
    for (int c = 0; c < 3; ++c) {
        QFont f = g.font();
        f.setBold(c == 1 && bold);
        // A cell needs its text's width and 7 px of margins. Only cell (1, 1) may be bold, so only
        // column 1 is measured in the bold font.
        const int need = px(FlexGrid::textWidthTwips(texts[c], f)) + 7;
        const int w = px(g.colWidth(c));
        QCOMPARE(g.colWidth(c) % TwipsPerPixel, 0);
        total += w;
        if (expect[c] == "set")
            QCOMPARE(w, setPx[c]);
        else if (expect[c] == "need")
            QCOMPARE(w, need);
        else if (expect[c] == "hidden")
            QCOMPARE(w, 0);
        else if (expect[c] == "room")
            QCOMPARE(w, room - px(g.colWidth(0)));
        else
            QVERIFY2(w >= need && w < setPx[c], qPrintable(QStringLiteral("column %1: %2 px").arg(c).arg(w)));
    }
    // The loop has shown that no single column is too narrow; this shows that together they really
    // fit.
    if (expect.contains(QStringLiteral("within")))
        QVERIFY2(total <= room, qPrintable(QStringLiteral("%1 px in %2").arg(total).arg(room)));
    // What the grid takes to show every column is what they are wide.
    if (!expect.contains(QStringLiteral("room")))
        QCOMPARE(g.widthForAllColumns(), total + g.width() - room);
}

void TestFlexGrid::textRunsOnIntoEmptyCells_data()
{
    // Row 1 of a grid of four columns, the first fixed, each 60 % as wide
    // as the caption takes, so that the caption runs on over one more shown
    // column where it may. "covers": how many shown columns the text of the
    // first cell that holds one is drawn across.
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("hiddenCol");
    QTest::addColumn<bool>("wordWrap");
    QTest::addColumn<int>("covers");
    const QString caption = QStringLiteral("Input for Receiving end voltage");
    QTest::newRow("fits its own cell") << QStringList{"1", "Load", "", ""} << -1 << false << 1;
    // One column takes 60 % of the caption's need and two take 120 %, so the text ends inside the
    // second cell.
    QTest::newRow("runs on into the empty cell") << QStringList{"1", caption, "", ""} << -1 << false << 2;
    QTest::newRow("stops at a cell with a text") << QStringList{"1", caption, "kW", ""} << -1 << false << 1;
    // The hidden column 2 holds kW, which would stop the text if the column were shown. It is
    // passed over and the caption ends in column 3, so two shown columns are covered.
    QTest::newRow("runs on over a hidden column") << QStringList{"1", caption, "kW", ""} << 2 << false << 2;
    // The 22 digits are kept in their own cell although the cell beside it is empty, since a
    // number running on could be read as belonging to the next column.
    QTest::newRow("a number stays in its cell") << QStringList{"1", "1234567890123456789012", "", ""} << -1 << false << 1;
    // The > is a mark for this test alone: it is cut off below and turned into right alignment
    // before the text reaches the grid.
    QTest::newRow("aligned right stays in its cell") << QStringList{"1", ">" + caption, "", ""} << -1 << false << 1;
    QTest::newRow("word-wrap grid keeps texts in cells") << QStringList{"1", caption, "", ""} << -1 << true << 1;
    QTest::newRow("fixed cell stays in the fixed columns") << QStringList{caption, "", "", ""} << -1 << false << 1;
}

void TestFlexGrid::textRunsOnIntoEmptyCells()
{
    QFETCH(QStringList, texts);
    QFETCH(int, hiddenCol);
    QFETCH(bool, wordWrap);
    QFETCH(int, covers);
    FlexGrid g(3, 4, 1, 1);
    g.setFont(designFont(QStringLiteral("MS Sans Serif"), 8.25));
    g.resize(600, 200);
    g.setWordWrap(wordWrap);
    // Column 1 is the cell under test unless it is empty and column 0 is not: {"1", caption, "",
    // ""} gives 1, {caption, "", "", ""} gives 0.
    const int owner = texts.at(0).isEmpty() ? 1 : texts.at(1).isEmpty() ? 0 : 1;
    QString text = texts.at(owner);
    if (text.startsWith(u'>')) {
        text = text.mid(1);
        g.setCellAlignment(1, owner, GridAlign::Right);
    }
    texts[owner] = text;
    g.setRowTexts(1, texts);
    // The 7 px of margins count as part of the need. If the text were 153 px wide, the column
    // would be 160 * 6 / 10 = 96 px: too narrow alone, while two make 192.
    const int colPx = (g.fontMetrics().horizontalAdvance(QStringLiteral("Input for Receiving end voltage")) + 7) * 6 / 10;
    g.setColWidth(-1, twips(colPx));
    // Must come after the call with -1, which would give the hidden column a width again.
    if (hiddenCol >= 0)
        g.setColWidth(hiddenCol, 0);
    g.show();
    QVERIFY(QTest::qWaitForWindowExposed(&g));

    // Drawn across the covered columns, their margins taken out, on one line.
    const FlexGrid::TextPlace place = g.textPlace(1, owner);
    QCOMPARE(place.rect.left(), g.cellRect(1, owner).left() + 3);
    // The margins are taken off once for the whole run and not once per cell, 3 px of them at the
    // left. A hidden column adds nothing, so covers counts shown ones only.
    QCOMPARE(place.rect.width(), covers * colPx - 7);
    QVERIFY(place.flags & (wordWrap ? Qt::TextWordWrap : Qt::TextSingleLine));
    // The grid line at the owner's right edge gives way only to a text
    // running on over it; the text's part shows in the next shown cell.
    const QImage grid = g.viewport()->grab().toImage();
    const QRect own = g.cellRect(1, owner);
    // Fixed cells draw their lines in a colour of their own, which matters for the case with the
    // caption in column 0.
    const QColor lineColour = owner < g.fixedCols() ? g.gridColorFixed() : g.gridColor();
    QCOMPARE(grid.pixelColor(own.right(), own.top() + 1) == lineColour, covers == 1);
    if (covers > 1) {
        // Steps over column 2 where it is hidden, since the text then shows in column 3.
        const QRect next = g.cellRect(1, hiddenCol == owner + 1 ? owner + 2 : owner + 1);
        // Looks for one dark pixel as proof that part of the text is drawn here. The edges are
        // left out of the search so that grid lines are not taken for letters.
        bool inked = false;
        for (int x = next.left(); x < next.right() && !inked; ++x)
            for (int y = next.top() + 2; y < next.bottom() - 1 && !inked; ++y)
                inked = grid.pixelColor(x, y).lightness() < 128;
        QVERIFY(inked);
    }
}

void TestFlexGrid::captionRowFitsTheVisibleArea_data()
{
    // A results grid: headings, one value row and a caption row with empty
    // cells beside it. "room": the visible area holds every text in its own
    // cell, the caption on one line across the empty cells, or only the
    // other texts, so that the caption wraps.
    QTest::addColumn<QString>("room");
    QTest::addColumn<QString>("caption");  // "own cell", "runs on", "wraps"
    QTest::newRow("wide") << "all" << "own cell";
    QTest::newRow("caption's width") << "caption" << "runs on";
    QTest::newRow("narrow") << "others" << "wraps";
}

void TestFlexGrid::captionRowFitsTheVisibleArea()
{
    QFETCH(QString, room);
    QFETCH(QString, caption);
    const QString text = QStringLiteral("Input for Receiving end voltage known - With Capacitance.");
    // Both the probe and the grid under test are built by this one function, so widths measured on
    // the first hold for the second.
    auto makeGrid = [&](FlexGrid &g) {
        g.setFont(designFont(QStringLiteral("MS Sans Serif"), 8.25));
        g.setRowTexts(0, {"S.N.", "Description", "Unit", "OUTPUT"});
        g.setRowTexts(1, {"1", "Load", "kW", "150.0"});
        g.setRowTexts(2, {"", text, "", ""});
        g.setColWidthFor(-1, QStringLiteral("ZZZZ"));
        for (int c = 0; c < 4; ++c)
            g.setColWidthFor(c, QStringLiteral("ZZZZ"));
    };
    FlexGrid probe(3, 4, 1, 1);
    makeGrid(probe);
    // As the grid measures: to the pixel above the text's advance.
    auto need = [&](const QString &t) { return int(std::ceil(QFontMetricsF(probe.font()).horizontalAdvance(t))) + 7; };
    int others = 0;
    // Adds up the four columns without the caption, each as wide as ZZZZ or its heading, whichever
    // is more.
    for (const QString t : {"S.N.", "Description", "Unit", "OUTPUT"})
        others += std::max(px(probe.colWidth(0)), need(t));
    const int frame = 2 * probe.frameWidth();
    const int fixed = std::max(px(probe.colWidth(0)), need(QStringLiteral("S.N.")));
    // The first width exchanges the need of Description for that of the caption, with 10 px to
    // spare. The second holds the fixed column and the caption on one line, which then has to run
    // on over the cells beside it. The third holds the headings only.
    const int gridPx = frame + (room == "all" ? others - need("Description") + need(text) + 10
                                : room == "caption" ? fixed + need(text) + 4
                                                    : others + 10);

    FlexGrid g(3, 4, 1, 1);
    makeGrid(g);
    g.resize(gridPx, 200);
    g.show();
    QVERIFY(QTest::qWaitForWindowExposed(&g));
    // Taken before fitColumns, which may raise the caption's row, so the later checks have a
    // height of one line to compare with.
    const int oneLine = g.rowHeight(1);
    // Called after the grid is resized and shown, since the fit depends on the visible area.
    g.fitColumns();
    QVERIFY(suite::test::saveScreenshot(g.grab().toImage(), QStringLiteral("flexgrid-caption-%1.png").arg(room)));

    const FlexGrid::TextPlace place = g.textPlace(2, 1);
    // Lays the text out with the flags the grid itself uses, so a wrapped caption is measured as
    // several lines. A row that is too low would make this rectangle stick out of the cell.
    const QRect drawn = QFontMetrics(g.font()).boundingRect(place.rect, place.flags, text);
    // The caption shows whole, inside the visible area, and every column too.
    QVERIFY2(place.rect.contains(drawn), qPrintable(QStringLiteral("%1 px wide, %2 high in %3x%4")
                                                          .arg(drawn.width())
                                                          .arg(drawn.height())
                                                          .arg(place.rect.width())
                                                          .arg(place.rect.height())));
    QVERIFY(g.viewport()->rect().contains(place.rect));
    int total = 0;
    for (int c = 0; c < 4; ++c)
        total += px(g.colWidth(c));
    QVERIFY2(total <= g.viewport()->width(), qPrintable(QStringLiteral("%1 px in %2").arg(total).arg(g.viewport()->width())));
    if (caption == "own cell") {
        // With room for everything the column takes the caption's full need, and the text is
        // placed in that width less the 7 px of margins.
        QCOMPARE(px(g.colWidth(1)), need(text));
        QCOMPARE(place.rect.width(), need(text) - 7);
    } else {
        // The description column gives back what only the caption takes.
        QVERIFY(px(g.colWidth(1)) < need(text));
        // The column gives way for the caption but not for its own heading, which must still fit
        // on one line.
        QVERIFY(px(g.colWidth(1)) >= need(QStringLiteral("Description")));
    }
    QCOMPARE(bool(place.flags & Qt::TextWordWrap), caption == "wraps");
    // Only the caption's own row grows, and only when the text wraps; the value row keeps its
    // height.
    QCOMPARE(g.rowHeight(2) > oneLine, caption == "wraps");
    QCOMPARE(g.rowHeight(1), oneLine);
    // Emptied, the grid's rows are one line high again.
    g.clearTexts();
    QCOMPARE(g.rowHeight(2), oneLine);
}

void TestFlexGrid::sortSelection_data()
{
    QTest::addColumn<bool>("ascending");
    QTest::addColumn<QStringList>("firstColumn");
    // Values are compared as text, so 100 comes before 20 and 9 after both. Letter case is
    // ignored, or B would stand before abc.
    QTest::newRow("ascending as text") << true << QStringList{"No.", "10", "100", "20", "9", "abc", "B"};
    QTest::newRow("descending") << false << QStringList{"No.", "B", "abc", "9", "20", "100", "10"};
}

void TestFlexGrid::sortSelection()
{
    QFETCH(bool, ascending);
    QFETCH(QStringList, firstColumn);
    FlexGrid g(7, 2, 1, 0);
    const QStringList values{"No.", "20", "B", "9", "100", "abc", "10"};
    for (int r = 0; r < 7; ++r) {
        // The second column repeats the value, which shows whether whole rows move or only the
        // cells of the first column.
        g.setTextMatrix(r, 0, values.at(r));
        g.setTextMatrix(r, 1, QStringLiteral("row of ") + values.at(r));
    }
    g.setCellFontBold(3, 1, true);  // the "9" row
    g.selectAll();                  // the heading row does not move
    g.sortSelection(ascending);
    for (int r = 0; r < 7; ++r) {
        QCOMPARE(g.textMatrix(r, 0), firstColumn.at(r));
        QCOMPARE(g.textMatrix(r, 1), QStringLiteral("row of ") + firstColumn.at(r));
        // The bold was set at row 3, where the 9 started. It has to travel with its row: ascending
        // the 9 ends at row 4, descending at row 3.
        QCOMPARE(g.cellFontBold(r, 1), firstColumn.at(r) == QStringLiteral("9"));
    }
}

void TestFlexGrid::mouseSelects()
{
    FlexGrid g(10, 5, 1, 1);
    g.resize(400, 300);
    g.show();
    QSignalSpy byUser(&g, &FlexGrid::userSelectionChanged);
    QSignalSpy clicked(&g, &FlexGrid::cellClicked);
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, g.cellRect(3, 2).center());
    QCOMPARE(g.selection(), (CellBlock{3, 2, 3, 2}));
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).toInt(), 3);
    QCOMPARE(clicked.at(0).at(1).toInt(), 2);
    QVERIFY(byUser.count() >= 1);
    // Shift-click extends upward and leftward.
    QTest::mouseClick(g.viewport(), Qt::LeftButton, Qt::ShiftModifier, g.cellRect(1, 1).center());
    // The first click stays the active cell (3, 2), and Shift moves only the far end, to (1, 1).
    QCOMPARE(g.selection(), (CellBlock{3, 2, 1, 1}));
    // A drag from one cell to another.
    QTest::mousePress(g.viewport(), Qt::LeftButton, {}, g.cellRect(2, 1).center());
    // The move is built by hand to say that no button caused it while the left one is held down,
    // which is what makes it a drag.
    QMouseEvent move(QEvent::MouseMove, g.cellRect(4, 3).center(), g.viewport()->mapToGlobal(g.cellRect(4, 3).center()),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(g.viewport(), &move);
    QTest::mouseRelease(g.viewport(), Qt::LeftButton, {}, g.cellRect(4, 3).center());
    QCOMPARE(g.selection(), (CellBlock{2, 1, 4, 3}));
    QSignalSpy doubled(&g, &FlexGrid::cellDoubleClicked);
    QTest::mouseDClick(g.viewport(), Qt::LeftButton, {}, g.cellRect(5, 4).center());
    QCOMPARE(doubled.count(), 1);
    QCOMPARE(doubled.at(0).at(0).toInt(), 5);
    QCOMPARE(doubled.at(0).at(1).toInt(), 4);
}

void TestFlexGrid::headingClickSelectsColumn()
{
    FlexGrid g(6, 4, 1, 1);
    g.resize(400, 300);
    g.show();
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, g.cellRect(0, 2).center());
    // A click on a heading selects the body rows 1 to 5 of its column and leaves the heading out.
    // A click on the fixed column does the same for a row, over columns 1 to 3.
    QCOMPARE(g.selection(), (CellBlock{1, 2, 5, 2}));
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, g.cellRect(3, 0).center());
    QCOMPARE(g.selection(), (CellBlock{3, 1, 3, 3}));
}

void TestFlexGrid::rightButtonKeepsSelection()
{
    FlexGrid g(6, 4, 1, 1);
    g.resize(400, 300);
    g.show();
    QVERIFY(g.select(1, 1, 3, 2));
    QSignalSpy right(&g, &FlexGrid::rightReleased);
    const QPoint at = g.cellRect(4, 3).center();
    // Shift is held and the point lies outside the block, so a left click here would extend the
    // selection. The right button must leave it alone and only report where it was released, in
    // screen coordinates, and with which keys.
    QTest::mouseClick(g.viewport(), Qt::RightButton, Qt::ShiftModifier, at);
    QCOMPARE(right.count(), 1);
    QCOMPARE(right.at(0).at(0).toPoint(), g.viewport()->mapToGlobal(at));
    QCOMPARE(right.at(0).at(1).value<Qt::KeyboardModifiers>(), Qt::KeyboardModifiers(Qt::ShiftModifier));
    QCOMPARE(g.selection(), (CellBlock{1, 1, 3, 2}));
}

void TestFlexGrid::keyboardExtends()
{
    FlexGrid g(6, 4, 1, 1);
    g.resize(400, 300);
    g.show();
    QVERIFY(g.select(2, 2, 2, 2));
    QTest::keyClick(&g, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(&g, Qt::Key_Left, Qt::ShiftModifier);
    QCOMPARE(g.selection(), (CellBlock{2, 2, 3, 1}));
    // Without Shift the move starts from the active cell (2, 2) and not from the far end at (3,
    // 1), which gives (1, 2), and the block collapses to one cell.
    QTest::keyClick(&g, Qt::Key_Up);
    QCOMPARE(g.selection(), (CellBlock{1, 2, 1, 2}));
    QTest::keyClick(&g, Qt::Key_Up);  // not into the headings
    QCOMPARE(g.row(), 1);
    // Ctrl+End goes to the last cell, row 5 and column 3 of a 6 by 4 grid.
    QTest::keyClick(&g, Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(g.selection(), (CellBlock{5, 3, 5, 3}));
}

void TestFlexGrid::fixedCellsStayInView()
{
    FlexGrid g(40, 12, 2, 2);
    fillCoordinates(g);
    g.resize(300, 200);
    g.show();
    g.setTopRow(20);
    g.setLeftCol(7);
    QCOMPARE(g.topRow(), 20);
    QCOMPARE(g.leftCol(), 7);
    // The headings and the first columns are still where they were; the body
    // row below them is row 20.
    QCOMPARE(g.cellRect(0, 0).topLeft(), QPoint(0, 0));
    QVERIFY(g.cellRect(1, 1).isValid());
    // The point lies 2 px past the two fixed columns and the two fixed rows, in the first scrolled
    // cell. cellAt returns the column as x and the row as y, so column 7 of row 20 reads (7, 20).
    QCOMPARE(g.cellAt(QPoint(g.cellRect(0, 0).width() * 2 + 2, g.cellRect(0, 0).height() * 2 + 2)),
             QPoint(7, 20));
    // A cell that is scrolled out of view has no valid rectangle, so callers can test for that.
    QVERIFY(!g.cellRect(5, 5).isValid());
    // Cell (3, 2) lies above and to the left of the view, so the grid scrolls back just far enough
    // to make it the first body cell shown.
    g.showCell(3, 2);
    QCOMPARE(g.topRow(), 3);
    QCOMPARE(g.leftCol(), 2);
    // A row far past the end is cut to one that exists, and the last row is then in view.
    g.setTopRow(1000);
    QVERIFY(g.topRow() < 40);
    QVERIFY(g.cellRect(39, 2).isValid());
}

void TestFlexGrid::rendersTidyGrid()
{
    QWidget window;
    window.setFont(designFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    // The window owns the grid as its parent and deletes it, so the test does not.
    auto *g = new FlexGrid(14, 6, 2, 1, &window);
    setTwipsGeometry(g, 120, 120, 9600, 3600);
    g->setFormatString(QStringLiteral("^  Sl.  |<Standard System     |^Short Circuit|^Impedance|>Amount|^ Remarks "));
    // The sizing texts must come after the format string, which sets widths of its own from the
    // captions.
    g->setColWidthFor(0, QStringLiteral("ZZZZ"));
    g->setColWidthFor(1, QString(20, u'Z'));
    g->setColWidthFor(2, QString(14, u'Z'));
    const QStringList units{"No.", "in kV", "in MVA", "in %", "in Rs.", ""};
    for (int c = 0; c < 6; ++c)
        g->setTextMatrix(1, c, units.at(c));
    for (int r = 2; r < 14; ++r) {
        g->setTextMatrix(r, 0, QString::number(r - 1));
        g->setTextMatrix(r, 1, QStringLiteral("11 kV feeder %1").arg(r - 1));
        g->setTextMatrix(r, 2, QString::number(250.0 * (r - 1), 'f', 2));
        g->setTextMatrix(r, 3, QStringLiteral("4.75"));
        g->setTextMatrix(r, 4, QString::number(12500 * (r - 1)));
    }
    g->setCellFontBold(13, 1, true);
    g->setCellBackColor(13, 4, vbColor(0xC0FFC0));
    g->select(4, 2, 6, 3);
    // The grid starts at 120 twips, which is 8 px, so 8 more at the right and bottom leave an even
    // border in the picture.
    window.resize(g->geometry().right() + 8, g->geometry().bottom() + 8);
    window.show();
    const QImage image = window.grab().toImage();
    QVERIFY(suite::test::saveScreenshot(image, QStringLiteral("flexgrid-sample.png")));

    // Fixed cells grey, body cells white, the selection filled.
    const QImage grid = g->viewport()->grab().toImage();
    // Samples 2 px inside the corner of a cell: clear of the grid lines at its right and bottom
    // edge, and before the text, which starts 3 px in.
    const auto colourIn = [&](int r, int c) { return grid.pixelColor(g->cellRect(r, c).topLeft() + QPoint(2, 2)); };
    QCOMPARE(colourIn(0, 3), g->backColorFixed());
    QCOMPARE(colourIn(1, 2), g->backColorFixed());
    QCOMPARE(colourIn(8, 0), g->backColorFixed());
    QCOMPARE(colourIn(8, 2), QColor(Qt::white));
    // The selection runs from (4, 2) to (6, 3). Cell (5, 3) is filled, while (4, 2) as the active
    // cell keeps its white.
    QCOMPARE(colourIn(5, 3), g->backColorSel());
    QCOMPARE(colourIn(4, 2), QColor(Qt::white));  // the active cell is not filled
    QCOMPARE(colourIn(13, 4), QColor(192, 255, 192));
    // Grid lines at the right and bottom edge of a body cell.
    const QRect body = g->cellRect(8, 2);
    QCOMPARE(grid.pixelColor(body.right(), body.center().y()), g->gridColor());
    QCOMPARE(grid.pixelColor(body.center().x(), body.bottom()), g->gridColor());
}

void TestFlexGrid::rendersScrolledGrid()
{
    // Two heading rows and two heading columns stay put while the body is
    // scrolled down and to the right.
    FlexGrid g(40, 12, 2, 2);
    g.setFont(designFont(QStringLiteral("MS Sans Serif"), 8.25));
    g.setFormatString(QStringLiteral("^Temp.|<Description of OHL|^Cond.+Ice|^Wind load|^Eqv. load|^Stress|^Tension|"
                                     "^Tension|^SagDefl|^SagVert|^SagHrz|<Remarks"));
    g.setColWidthFor(0, QString(8, u'Z'));
    g.setColWidthFor(1, QString(20, u'Z'));
    g.setColWidthFor(2, QString(13, u'Z'));
    for (int c = 3; c <= 10; ++c)
        g.setColWidthFor(c, QString(10, u'Z'));
    g.setColWidthFor(11, QString(53, u'Z'));
    // Only columns 2 to 10 get a unit in the second heading row, so the two heading rows differ
    // and the picture shows both staying put.
    for (int c = 2; c <= 10; ++c)
        g.setTextMatrix(1, c, QStringLiteral("kg/m"));
    for (int r = 2; r < 40; ++r) {
        g.setTextMatrix(r, 0, QString::number(r * 5 - 10));
        g.setTextMatrix(r, 1, QStringLiteral("Load case %1").arg(r - 1));
        for (int c = 2; c <= 10; ++c)
            g.setTextMatrix(r, c, QString::number(r * 0.37 + c, 'f', 4));
    }
    // 10980 by 2895 twips are 732 by 193 px, too small for 40 rows and these wide columns, so the
    // body can scroll both ways.
    setTwipsGeometry(&g, 0, 0, 10980, 2895);
    g.show();
    g.setTopRow(25);
    g.setLeftCol(6);
    const QImage image = g.grab().toImage();
    QVERIFY(suite::test::saveScreenshot(image, QStringLiteral("flexgrid-scrolled.png")));
    // The second heading row and column still answer at their place after scrolling, so a click on
    // them is not taken for a body cell.
    QCOMPARE(g.cellAt(g.cellRect(1, 1).topLeft()), QPoint(1, 1));
    QVERIFY(!g.cellRect(2, 2).isValid());
    // Column 3 lies left of the first shown column 6, so the cell has no rectangle, whatever its
    // row.
    QVERIFY(!g.cellRect(30, 3).isValid());
    QVERIFY(g.cellRect(25, 6).isValid());
    // The first body cell shown joins the headings without a gap or overlap: bottom() and right()
    // are the last pixels inside a rectangle, so the neighbour starts one further on.
    QCOMPARE(g.cellRect(25, 6).top(), g.cellRect(1, 0).bottom() + 1);
    QCOMPARE(g.cellRect(25, 6).left(), g.cellRect(0, 1).right() + 1);
}

QTEST_MAIN(TestFlexGrid)
#include "tst_flexgrid.moc"
