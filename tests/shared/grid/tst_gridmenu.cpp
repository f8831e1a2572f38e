/*
 * Runs GridMenu commands on real FlexGrid widgets and checks what they do to cell texts, the
 * selection, the application clipboard and the Paste entry. Grids are usually filled so that each
 * cell holds its own coordinates, which lets a text found after a command tell which cell it came
 * from. A typical test selects a block, calls run() with a command, then reads back the grid, the
 * menu's state() and the clipboard. The clipboard is shared by all tests, so it is emptied before
 * each one. Menus are created after their grids, and that order matters because a grid takes its
 * menus with it when it is destroyed.
 */
#include "shared/grid/gridmenu.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

using namespace suite;

namespace {

QClipboard *clipboard() { return QGuiApplication::clipboard(); }

// Heading cells are filled too, since both loops start at 0. In a 3 by 3 grid the corner gets
// "0,0" and the last cell "2,2".
void fillCoordinates(FlexGrid &g)
{
    for (int r = 0; r < g.rows(); ++r)
        for (int c = 0; c < g.cols(); ++c)
            g.setTextMatrix(r, c, QStringLiteral("%1,%2").arg(r).arg(c));
}

// Tests look entries up by GridCommand, not by caption, and the captions are easy to mix up:
// "Clear Clipboard" runs EmptyCells, which leaves the clipboard text alone, while "Empty
// Clipboard" runs ClearClipboard.
QList<GridMenuItem> everyCommand()
{
    return {
        {GridCommand::SelectAll, QStringLiteral("Select All"), QStringLiteral("SelectIn")},
        GridMenuItem::separator(),
        {GridCommand::Copy, QStringLiteral("Copy Selection"), QStringLiteral("CopyIn")},
        {GridCommand::Cut, QStringLiteral("Cut Selection"), QStringLiteral("CutIn")},
        {GridCommand::Paste, QStringLiteral("Paste Selection"), QStringLiteral("PasteIn")},
        GridMenuItem::separator(),
        {GridCommand::EmptyCells, QStringLiteral("Clear Clipboard"), QStringLiteral("ClearIn")},
        GridMenuItem::separator(),
        {GridCommand::ClearSelection, QStringLiteral("Clear Selection"), QStringLiteral("ClearSelection")},
        {GridCommand::ClearClipboard, QStringLiteral("Empty Clipboard"), QStringLiteral("ClearClip")},
    };
}

// A cleared clipboard can show up as no mime data, as data without a text format or as an empty
// text, so all three count as empty. Content without text, such as a picture, counts as empty as
// well.
bool clipboardEmpty()
{
    const QMimeData *mime = clipboard()->mimeData();
    return !mime || !mime->hasText() || clipboard()->text().isEmpty();
}

}  // namespace

// Qt Test runs the private slots as tests, apart from init() and the slots ending in _data, which
// supply the rows for the slot of the same name. A new test must be declared here as a private
// slot, and its _data name must match exactly or it runs without rows.
class TestGridMenu : public QObject {
    Q_OBJECT
private slots:
    // Called before each test function and again before each data row, so text left by one row
    // can't reach the next. pasteWithEmptyClipboardKeepsCells() depends on this.
    void init() { clipboard()->clear(); }

    void itemsInOrder();
    void pasteEnabledAtStart_data();
    void pasteEnabledAtStart();

    void selectAllThenCopyTakesHeadings();
    void copySetsSpans_data();
    void copySetsSpans();
    void cutEmpties_data();
    void cutEmpties();
    void cutByCallback();

    void pasteFillsCopiedShape_data();
    void pasteFillsCopiedShape();
    void cutIsPastedOnce();
    void copyIsPastedAgain();
    void pasteWithEmptyClipboardKeepsCells();
    void pasteOfOtherProgramsText();

    void emptyCells_data();
    void emptyCells();
    void clearSelection_data();
    void clearSelection();
    void clearClipboard();

    void twoGridsShareOneState();
    void actionsRunTheirCommands();
    void rightReleaseOpensMenu();
    void menuGoesWithItsGrid();
};

void TestGridMenu::itemsInOrder()
{
    FlexGrid g(5, 4, 1, 1);
    GridMenu pop(&g,
                 {{GridCommand::Copy, QStringLiteral("Copy Input Selection"), QStringLiteral("popCopy")},
                  {GridCommand::Cut, QStringLiteral("Cut Input Selection"), QStringLiteral("popCut")},
                  {GridCommand::Paste, QStringLiteral("Paste Input "), QStringLiteral("popPaste")},
                  GridMenuItem::separator(),
                  {GridCommand::SelectAll, QStringLiteral("Select All Input "), QStringLiteral("popSelectAll")},
                  {GridCommand::ClearClipboard, QStringLiteral("Clear Clipboard Input Contents"),
                   QStringLiteral("popClearClip")}},
                 {}, QStringLiteral("pop"));
    const QList<QAction *> acts = pop.menu()->actions();
    // The separator is an action of its own, so five commands and one separator make six, with the
    // separator at index 3 and an empty text.
    QCOMPARE(acts.size(), 6);
    const QStringList captions{"Copy Input Selection", "Cut Input Selection", "Paste Input ", "",
                               "Select All Input ", "Clear Clipboard Input Contents"};
    for (int i = 0; i < acts.size(); ++i) {
        QCOMPARE(acts.at(i)->isSeparator(), i == 3);
        QCOMPARE(acts.at(i)->text(), captions.at(i));
    }
    QCOMPARE(pop.menu()->title(), QStringLiteral("pop"));
    QCOMPARE(pop.action(GridCommand::Paste)->objectName(), QStringLiteral("popPaste"));
    // With default options Paste starts disabled while Copy is available at once.
    QVERIFY(!pop.action(GridCommand::Paste)->isEnabled());
    QVERIFY(pop.action(GridCommand::Copy)->isEnabled());
    // action() gives a null pointer for a command that was not in the item list, so callers must
    // check before using the result on a menu with fewer entries.
    QCOMPARE(pop.action(GridCommand::EmptyCells), nullptr);
    QCOMPARE(pop.action(GridCommand::ClearSelection), nullptr);
}

void TestGridMenu::pasteEnabledAtStart_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::newRow("disabled until a copy") << false;
    QTest::newRow("all entries enabled at load") << true;
}

void TestGridMenu::pasteEnabledAtStart()
{
    QFETCH(bool, enabled);
    FlexGrid g(5, 4, 1, 1);
    GridMenuOptions options;
    options.pasteEnabledAtStart = enabled;
    // The menu is a local declared after the grid and so is destroyed before it. In the opposite
    // order the grid's destructor would delete an object that lives on the stack.
    GridMenu pop(&g, everyCommand(), options);
    QCOMPARE(pop.action(GridCommand::Paste)->isEnabled(), enabled);
    QCOMPARE(pop.isPasteEnabled(), enabled);
}

void TestGridMenu::selectAllThenCopyTakesHeadings()
{
    FlexGrid g(3, 3, 1, 1);
    fillCoordinates(g);
    GridMenu pop(&g, everyCommand());
    pop.run(GridCommand::SelectAll);
    // SelectAll starts at row 0 and column 0, so the headings belong to the selection and to the
    // copied text.
    QCOMPARE(g.selection(), (CellBlock{0, 0, 2, 2}));
    pop.run(GridCommand::Copy);
    // Columns are joined by a tab and rows by a lone carriage return, with nothing after the last
    // row.
    QCOMPARE(clipboard()->text(), QStringLiteral("0,0\t0,1\t0,2\r1,0\t1,1\t1,2\r2,0\t2,1\t2,2"));
    // A span is the distance from the first to the last row or column, not a count: three rows, 0
    // to 2, give 2.
    QCOMPARE(pop.state().pasteRowSpan, qint16(2));
    QCOMPARE(pop.state().pasteColSpan, qint16(2));
}

// A block is written as start row, start column, end row, end column, and the spans are end minus
// start. Selecting from row 4 up to row 2 therefore gives -2, yet the text still reads from the
// top-left cell, the same as for the downward block.
void TestGridMenu::copySetsSpans_data()
{
    QTest::addColumn<CellBlock>("selection");
    QTest::addColumn<int>("rowSpan");
    QTest::addColumn<int>("colSpan");
    QTest::addColumn<QString>("text");
    QTest::newRow("downward") << CellBlock{2, 1, 4, 2} << 2 << 1 << QStringLiteral("2,1\t2,2\r3,1\t3,2\r4,1\t4,2");
    QTest::newRow("upward and leftward") << CellBlock{4, 2, 2, 1} << -2 << -1
                                         << QStringLiteral("2,1\t2,2\r3,1\t3,2\r4,1\t4,2");
    // A single cell has spans of 0, the same values the state holds after a cut has been used up.
    QTest::newRow("one cell") << CellBlock{3, 3, 3, 3} << 0 << 0 << QStringLiteral("3,3");
}

void TestGridMenu::copySetsSpans()
{
    QFETCH(CellBlock, selection);
    QFETCH(int, rowSpan);
    QFETCH(int, colSpan);
    QFETCH(QString, text);
    FlexGrid g(6, 4, 1, 1);
    fillCoordinates(g);
    GridMenu pop(&g, everyCommand());
    // The spy has to exist before run(), since it records only signals emitted after it was
    // connected.
    QSignalSpy done(&pop, &GridMenu::commandDone);
    QVERIFY(g.select(selection.row1, selection.col1, selection.row2, selection.col2));
    pop.run(GridCommand::Copy);
    QCOMPARE(clipboard()->text(), text);
    QCOMPARE(int(pop.state().pasteRowSpan), rowSpan);
    QCOMPARE(int(pop.state().pasteColSpan), colSpan);
    QVERIFY(!pop.state().cutPending);
    QVERIFY(pop.action(GridCommand::Paste)->isEnabled());
    QCOMPARE(done.count(), 1);
    QCOMPARE(done.at(0).at(0).value<GridCommand>(), GridCommand::Copy);
    // A copy leaves the cells alone.
    QCOMPARE(g.textMatrix(3, 2), QStringLiteral("3,2"));
}

void TestGridMenu::cutEmpties_data()
{
    QTest::addColumn<bool>("emptiesCells");
    // The rule travels through the table as an int and is cast back to EmptyRule in cutEmpties().
    QTest::addColumn<int>("rule");
    QTest::addColumn<CellBlock>("selection");
    QTest::addColumn<bool>("emptied");
    const int block = int(EmptyRule::Block), downRight = int(EmptyRule::DownRightOnly);
    QTest::newRow("block downward") << true << block << CellBlock{2, 1, 3, 2} << true;
    QTest::newRow("block selected upward") << true << block << CellBlock{3, 2, 2, 1} << true;
    QTest::newRow("down-right rule, downward") << true << downRight << CellBlock{2, 1, 3, 2} << true;
    QTest::newRow("down-right rule, upward") << true << downRight << CellBlock{3, 2, 2, 1} << false;
    // Going down is not enough for this rule: the block runs from row 2 to 3 but from column 2
    // back to 1, and its cells keep their texts.
    QTest::newRow("down-right rule, leftward") << true << downRight << CellBlock{2, 2, 3, 1} << false;
    // With cutEmptiesCells off, a cut still fills the clipboard and sets cutPending; only the
    // emptying is left out.
    QTest::newRow("cells keep their texts") << false << block << CellBlock{2, 1, 3, 2} << false;
}

void TestGridMenu::cutEmpties()
{
    QFETCH(bool, emptiesCells);
    QFETCH(int, rule);
    QFETCH(CellBlock, selection);
    QFETCH(bool, emptied);
    FlexGrid g(6, 4, 1, 1);
    fillCoordinates(g);
    GridMenuOptions options;
    options.cutEmptiesCells = emptiesCells;
    options.emptyRule = EmptyRule(rule);
    GridMenu pop(&g, everyCommand(), options);
    QVERIFY(g.select(selection.row1, selection.col1, selection.row2, selection.col2));
    pop.run(GridCommand::Cut);
    // The same text is expected for every row of the table, because all the selections cover rows
    // 2 to 3 and columns 1 to 2, and the emptying rule has no say in what is copied.
    QCOMPARE(clipboard()->text(), QStringLiteral("2,1\t2,2\r3,1\t3,2"));
    QVERIFY(pop.state().cutPending);
    QVERIFY(pop.action(GridCommand::Paste)->isEnabled());
    for (int r = 2; r <= 3; ++r)
        for (int c = 1; c <= 2; ++c)
            QCOMPARE(g.textMatrix(r, c).isEmpty(), emptied);
    // Neighbours above, below and to the right of the block must be untouched whichever rule
    // applies.
    QCOMPARE(g.textMatrix(1, 1), QStringLiteral("1,1"));
    QCOMPARE(g.textMatrix(4, 2), QStringLiteral("4,2"));
    QCOMPARE(g.textMatrix(2, 3), QStringLiteral("2,3"));
}

void TestGridMenu::cutByCallback()
{
    FlexGrid g(6, 4, 1, 1);
    fillCoordinates(g);
    GridMenuOptions options;
    QString seenOnClipboard;
    // The callback takes the place of the built-in emptying. It changes only the current cell,
    // 2,1, so 2,2 keeping its text shows that nothing else emptied the selection.
    options.cutCells = [&](FlexGrid &grid) {
        seenOnClipboard = clipboard()->text();
        grid.setTextMatrix(grid.row(), grid.col(), QStringLiteral("cut"));
    };
    GridMenu pop(&g, everyCommand(), options);
    QVERIFY(g.select(2, 1, 2, 2));
    pop.run(GridCommand::Cut);
    QCOMPARE(seenOnClipboard, QStringLiteral("2,1\t2,2"));  // the text was on the clipboard first
    QCOMPARE(g.textMatrix(2, 1), QStringLiteral("cut"));
    QCOMPARE(g.textMatrix(2, 2), QStringLiteral("2,2"));
}

// Each row gives the block to copy, the cell to paste at, the selection expected afterwards and
// sample cells. Some samples lie just outside the pasted text and must still hold their own
// coordinates.
void TestGridMenu::pasteFillsCopiedShape_data()
{
    QTest::addColumn<CellBlock>("copied");
    QTest::addColumn<int>("atRow");
    QTest::addColumn<int>("atCol");
    QTest::addColumn<CellBlock>("target");
    QTest::addColumn<QStringList>("filled");  // "r,c=text"
    // 14 rows, 4 columns; a copy of rows 2 to 4 and columns 1 to 2.
    const CellBlock copied{2, 1, 4, 2};
    // Spans 2 and 1 added to cell 10,1 give the end cell 12,2, which lies inside the grid.
    QTest::newRow("fits") << copied << 10 << 1 << CellBlock{10, 1, 12, 2}
                          << QStringList{"10,1=2,1", "10,2=2,2", "12,1=4,1", "12,2=4,2"};
    // The end row would be 12 + 2 = 14, but the last row is 13. The block stops there, keeps its
    // two columns, and the third copied row is dropped.
    QTest::newRow("second-last row: last two rows only")
        << copied << 12 << 1 << CellBlock{12, 1, 13, 2}
        << QStringList{"12,1=2,1", "12,2=2,2", "13,1=3,1", "13,2=3,2"};
    // The end column would be 3 + 1 = 4, past the last column, 3. The end row then moves to 13 as
    // well, although 5 + 2 = 7 would fit. The selection grows that far but the text does not: rows
    // 5 to 7 are filled and row 8 keeps its own.
    QTest::newRow("column past the edge: last row and column")
        << copied << 5 << 3 << CellBlock{5, 3, 13, 3} << QStringList{"5,3=2,1", "6,3=3,1", "7,3=4,1", "8,3=8,3"};
    // Negative spans from 10,3 give the end cell 8,2. The first copied text goes to 8,2, the
    // top-left of that block, and not to the cell where the paste was started.
    QTest::newRow("selected upward: laid from the top-left")
        << CellBlock{4, 2, 2, 1} << 10 << 3 << CellBlock{10, 3, 8, 2}
        << QStringList{"8,2=2,1", "8,3=2,2", "10,2=4,1", "10,3=4,2", "11,3=11,3"};
    // The end row would be 1 - 2 = -1, so the block runs down to row 13 instead, while the end
    // column 2 - 1 = 1 is in range and stays. The text starts at 1,1 and fills three rows; row 4
    // is left as it was.
    QTest::newRow("upward past the top: last row and column")
        << CellBlock{4, 2, 2, 1} << 1 << 2 << CellBlock{1, 2, 13, 1}
        << QStringList{"1,1=2,1", "1,2=2,2", "3,1=4,1", "3,2=4,2", "4,2=4,2"};
}

void TestGridMenu::pasteFillsCopiedShape()
{
    QFETCH(CellBlock, copied);
    QFETCH(int, atRow);
    QFETCH(int, atCol);
    QFETCH(CellBlock, target);
    QFETCH(QStringList, filled);
    FlexGrid g(14, 4, 1, 1);
    fillCoordinates(g);
    GridMenu pop(&g, everyCommand());
    QVERIFY(g.select(copied.row1, copied.col1, copied.row2, copied.col2));
    pop.run(GridCommand::Copy);
    QVERIFY(g.select(atRow, atCol, atRow, atCol));
    // pasteTarget() is checked before the paste, while the current cell is still the one just
    // selected. After the paste that same block must be the grid's selection.
    QCOMPARE(GridMenu::pasteTarget(g, pop.state().pasteRowSpan, pop.state().pasteColSpan), target);
    pop.run(GridCommand::Paste);
    QCOMPARE(g.selection(), target);
    for (const QString &f : filled) {
        // "10,1=2,1" splits at the equals sign into the cell 10,1 and its expected text "2,1", so
        // the comma inside the text does no harm.
        const QStringList parts = f.split(u'=');
        const QStringList rc = parts.at(0).split(u',');
        QCOMPARE(g.textMatrix(rc.at(0).toInt(), rc.at(1).toInt()), parts.at(1));
    }
    QVERIFY(!clipboardEmpty());
}

// Pasting a cut uses it up: the clipboard is emptied, both spans return to 0, cutPending is
// dropped, Paste is disabled and cutPasted is emitted once.
void TestGridMenu::cutIsPastedOnce()
{
    FlexGrid g(8, 4, 1, 1);
    fillCoordinates(g);
    GridMenu pop(&g, everyCommand());
    QSignalSpy consumed(&pop, &GridMenu::cutPasted);
    QVERIFY(g.select(1, 1, 2, 1));
    pop.run(GridCommand::Cut);
    QVERIFY(g.select(5, 2, 5, 2));
    pop.run(GridCommand::Paste);
    QCOMPARE(g.textMatrix(5, 2), QStringLiteral("1,1"));
    QCOMPARE(g.textMatrix(6, 2), QStringLiteral("2,1"));
    QCOMPARE(consumed.count(), 1);
    QVERIFY(clipboardEmpty());
    QVERIFY(!pop.state().cutPending);
    QCOMPARE(pop.state().pasteRowSpan, qint16(0));
    QCOMPARE(pop.state().pasteColSpan, qint16(0));
    QVERIFY(!pop.action(GridCommand::Paste)->isEnabled());
}

void TestGridMenu::copyIsPastedAgain()
{
    FlexGrid g(8, 4, 1, 1);
    fillCoordinates(g);
    GridMenu pop(&g, everyCommand());
    QVERIFY(g.select(1, 1, 1, 2));
    pop.run(GridCommand::Copy);
    // Row 7 is the last of eight rows; with a row span of 0 the block still fits there. Only a cut
    // is used up by pasting, so the same text lands three times.
    for (int r : {4, 5, 7}) {
        QVERIFY(g.select(r, 1, r, 1));
        pop.run(GridCommand::Paste);
        QCOMPARE(g.textMatrix(r, 1), QStringLiteral("1,1"));
        QCOMPARE(g.textMatrix(r, 2), QStringLiteral("1,2"));
    }
    QVERIFY(pop.action(GridCommand::Paste)->isEnabled());
    QCOMPARE(clipboard()->text(), QStringLiteral("1,1\t1,2"));
}

void TestGridMenu::pasteWithEmptyClipboardKeepsCells()
{
    FlexGrid g(6, 4, 1, 1);
    fillCoordinates(g);
    GridMenuOptions options;
    // Paste is offered although nothing was copied, which is how a paste can meet an empty
    // clipboard. It must leave the cell alone instead of writing an empty text over it.
    options.pasteEnabledAtStart = true;
    GridMenu pop(&g, everyCommand(), options);
    QVERIFY(g.select(2, 2, 2, 2));
    pop.run(GridCommand::Paste);
    QCOMPARE(g.textMatrix(2, 2), QStringLiteral("2,2"));
    QCOMPARE(g.selection(), (CellBlock{2, 2, 2, 2}));
}

void TestGridMenu::pasteOfOtherProgramsText()
{
    // Text another program put there fills a block of this menu's last copy
    // size (one cell when there was none); CR LF breaks are understood.
    FlexGrid g(6, 4, 1, 1);
    fillCoordinates(g);
    GridMenuOptions options;
    options.pasteEnabledAtStart = true;
    GridMenu pop(&g, everyCommand(), options);
    clipboard()->setText(QStringLiteral("a\tb\r\nc\td\r\n"));
    QVERIFY(g.select(2, 1, 2, 1));
    pop.run(GridCommand::Paste);
    QCOMPARE(g.textMatrix(2, 1), QStringLiteral("a"));
    // No copy was made, so both spans are 0 and the target is the single cell 2,1. The clipboard
    // text is two by two, but its other three parts are not written.
    QCOMPARE(g.textMatrix(2, 2), QStringLiteral("2,2"));
    QCOMPARE(g.textMatrix(3, 1), QStringLiteral("3,1"));
}

void TestGridMenu::emptyCells_data()
{
    QTest::addColumn<int>("rule");
    QTest::addColumn<CellBlock>("selection");
    QTest::addColumn<int>("emptiedCount");
    QTest::newRow("block") << int(EmptyRule::Block) << CellBlock{1, 1, 2, 3} << 6;
    QTest::newRow("block upward") << int(EmptyRule::Block) << CellBlock{2, 3, 1, 1} << 6;
    QTest::newRow("down-right") << int(EmptyRule::DownRightOnly) << CellBlock{1, 1, 2, 3} << 6;
    QTest::newRow("down-right upward") << int(EmptyRule::DownRightOnly) << CellBlock{2, 3, 1, 1} << 0;
    // The heading row and column are emptied as well: 5 rows by 4 columns are 20 cells.
    QTest::newRow("whole grid") << int(EmptyRule::Block) << CellBlock{0, 0, 4, 3} << 20;
}

void TestGridMenu::emptyCells()
{
    QFETCH(int, rule);
    QFETCH(CellBlock, selection);
    QFETCH(int, emptiedCount);
    FlexGrid g(5, 4, 1, 1);
    fillCoordinates(g);
    GridMenuOptions options;
    options.emptyRule = EmptyRule(rule);
    GridMenu pop(&g, everyCommand(), options);
    // A marker text, to show that EmptyCells works on the grid only and neither copies the cells
    // nor clears the clipboard.
    clipboard()->setText(QStringLiteral("keep"));
    QVERIFY(g.select(selection.row1, selection.col1, selection.row2, selection.col2));
    pop.run(GridCommand::EmptyCells);
    int emptied = 0;
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 4; ++c)
            if (g.textMatrix(r, c).isEmpty()) {
                // Each empty cell must lie inside the selection, so together with the count this
                // shows that exactly the selected cells were emptied. contains() has to accept
                // blocks selected upward for this to hold.
                QVERIFY(g.selection().contains(r, c));
                ++emptied;
            }
    QCOMPARE(emptied, emptiedCount);
    QCOMPARE(clipboard()->text(), QStringLiteral("keep"));
}

void TestGridMenu::clearSelection_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::newRow("first movable cell") << 1 << 1;
    QTest::newRow("below two heading rows") << 2 << 1;
    QTest::newRow("corner") << 0 << 0;
}

void TestGridMenu::clearSelection()
{
    QFETCH(int, row);
    QFETCH(int, col);
    FlexGrid g(5, 4, 1, 1);
    fillCoordinates(g);
    GridMenuOptions options;
    options.clearSelectionRow = row;
    options.clearSelectionCol = col;
    GridMenu pop(&g, everyCommand(), options);
    pop.run(GridCommand::SelectAll);
    // ClearSelection shrinks the selection to the one cell named in the options and leaves its
    // text alone. That cell may be a heading, as the corner row shows. SelectAll comes first so
    // that there is a larger selection to shrink.
    pop.run(GridCommand::ClearSelection);
    QCOMPARE(g.selection(), (CellBlock{row, col, row, col}));
    QCOMPARE(g.textMatrix(row, col), QStringLiteral("%1,%2").arg(row).arg(col));
}

void TestGridMenu::clearClipboard()
{
    FlexGrid g(5, 4, 1, 1);
    fillCoordinates(g);
    GridMenu pop(&g, everyCommand());
    pop.run(GridCommand::Copy);
    QVERIFY(pop.action(GridCommand::Paste)->isEnabled());
    pop.run(GridCommand::ClearClipboard);
    QVERIFY(clipboardEmpty());
    QVERIFY(!pop.action(GridCommand::Paste)->isEnabled());
    QCOMPARE(g.textMatrix(1, 1), QStringLiteral("1,1"));

    // With this option off, Paste stays enabled after the clipboard has been cleared.
    GridMenuOptions keepPaste;
    keepPaste.clearClipboardDisablesPaste = false;
    GridMenu other(&g, everyCommand(), keepPaste);
    other.run(GridCommand::Copy);
    other.run(GridCommand::ClearClipboard);
    QVERIFY(other.action(GridCommand::Paste)->isEnabled());
}

void TestGridMenu::twoGridsShareOneState()
{
    FlexGrid input(6, 4, 1, 1), output(6, 4, 1, 1);
    fillCoordinates(input);
    fillCoordinates(output);
    GridMenu pop(&input, everyCommand());
    GridMenu pop2(&output, everyCommand());
    // From here on both menus see the same spans and the same cutPending, but each keeps its own
    // enabled state for Paste.
    pop2.shareWith(pop);

    // A copy in one grid offers Paste there only.
    input.select(1, 1, 2, 1);
    pop.run(GridCommand::Copy);
    QVERIFY(pop.isPasteEnabled());
    QVERIFY(!pop2.isPasteEnabled());
    output.select(3, 2, 3, 3);
    pop2.run(GridCommand::Copy);
    QVERIFY(!pop.isPasteEnabled());
    QVERIFY(pop2.isPasteEnabled());
    // The copy was made through pop2 on row 3, columns 2 to 3, yet its spans 0 and 1 are read
    // through pop.
    QCOMPARE(pop.state().pasteRowSpan, qint16(0));
    QCOMPARE(pop.state().pasteColSpan, qint16(1));

    // A cut in one grid and then a copy in the other: the first paste in the
    // other still uses up the cut.
    input.select(1, 1, 1, 1);
    pop.run(GridCommand::Cut);
    QVERIFY(pop2.state().cutPending);
    output.select(2, 1, 2, 2);
    // This copy replaces the clipboard text and the spans but does not reset cutPending, so the
    // next paste is treated as the paste of a cut.
    pop2.run(GridCommand::Copy);
    output.select(4, 1, 4, 1);
    pop2.run(GridCommand::Paste);
    QCOMPARE(output.textMatrix(4, 1), QStringLiteral("2,1"));
    QCOMPARE(output.textMatrix(4, 2), QStringLiteral("2,2"));
    QVERIFY(clipboardEmpty());
    QVERIFY(!pop.state().cutPending);
    QVERIFY(!pop2.isPasteEnabled());
    // Clearing the clipboard through one menu leaves the other's Paste alone.
    pop.run(GridCommand::Copy);
    // Switched on by hand, because the copy through pop offers Paste in pop only.
    pop2.setPasteEnabled(true);
    pop.run(GridCommand::ClearClipboard);
    QVERIFY(pop2.isPasteEnabled());
}

void TestGridMenu::actionsRunTheirCommands()
{
    FlexGrid g(5, 4, 1, 1);
    fillCoordinates(g);
    GridMenu pop(&g, everyCommand());
    pop.action(GridCommand::SelectAll)->trigger();
    QCOMPARE(g.selection(), (CellBlock{0, 0, 4, 3}));
    pop.action(GridCommand::Copy)->trigger();
    QCOMPARE(clipboard()->text(), g.gridText());
    // A disabled action does nothing; run() still does.
    pop.setPasteEnabled(false);
    // The cells are emptied so that a paste becomes visible. The clipboard still holds the whole
    // grid copied from 0,0, so pasting puts each text back into its own cell.
    g.clearTexts();
    pop.action(GridCommand::Paste)->trigger();
    QCOMPARE(g.textMatrix(2, 2), QString());
    pop.run(GridCommand::Paste);
    QCOMPARE(g.textMatrix(2, 2), QStringLiteral("2,2"));
}

void TestGridMenu::rightReleaseOpensMenu()
{
    FlexGrid g(5, 4, 1, 1);
    g.resize(400, 200);
    g.show();
    // The click needs a laid-out viewport for cellRect() to give a usable position, so the test
    // waits until the window is on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&g));
    GridMenu pop(&g, everyCommand());
    g.select(1, 1, 2, 2);
    QTest::mouseClick(g.viewport(), Qt::RightButton, {}, g.cellRect(3, 3).center());
    // Retries while the event loop runs, so the menu may open a moment after the click. The click
    // at 3,3 is outside the selection and must not change it, or the commands would work on the
    // wrong cells.
    QTRY_VERIFY(pop.menu()->isVisible());
    QCOMPARE(g.selection(), (CellBlock{1, 1, 2, 2}));
    // The menu must be closed before the left click, or the check after it could not tell a menu
    // left open from one newly opened.
    pop.menu()->hide();
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, g.cellRect(3, 3).center());
    QVERIFY(!pop.menu()->isVisible());
}

void TestGridMenu::menuGoesWithItsGrid()
{
    auto *g = new FlexGrid(5, 4, 1, 1);
    // QPointer turns null when its object is destroyed, which makes the deletion by the grid
    // visible here. A menu made with new therefore needs no delete of its own once its grid is
    // gone.
    QPointer<GridMenu> pop = new GridMenu(g, everyCommand());
    delete g;
    QVERIFY(pop.isNull());

    g = new FlexGrid(5, 4, 1, 1);
    // A shortcut works while the grid's window is active, so its action sits
    // on the grid as well, and goes when the menu goes.
    auto *early = new GridMenu(g, {{GridCommand::Copy, QStringLiteral("Copy Selection"), QStringLiteral("popCopySelect"),
                                     QKeySequence(QStringLiteral("Ctrl+C"))}});
    QCOMPARE(g->actions().size(), 1);
    QCOMPARE(g->actions().at(0)->shortcut(), QKeySequence(QStringLiteral("Ctrl+C")));
    // Here the menu goes first. Its action must leave the grid too, or Ctrl+C would stay bound on
    // a grid without a menu.
    delete early;
    QVERIFY(g->actions().isEmpty());
    delete g;
}

// Creates the application object that the widgets and the clipboard need, then runs the tests. The
// moc file has to be included below because the Q_OBJECT class is defined in this source file and
// not in a header.
QTEST_MAIN(TestGridMenu)
#include "tst_gridmenu.moc"
