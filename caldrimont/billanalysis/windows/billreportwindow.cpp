/*
 * Builds the window that turns the user's choices into a table of bills, and runs its commands.
 * ShowReport_Click copies the panel's period, fields and meters into Choice, then one of two
 * searches goes through runReport, which reads the bills, builds a BillReport and puts its table
 * into Grid. The grid commands and the sort work on one rectangular block, read by selectedBlock
 * and set by selectBlock. The save commands take the table from Grid, and the text file also uses
 * the heading and the extents kept by runReport. The save and export menus start disabled and are
 * enabled by ShowReport_Click.
 */
#include "caldrimont/billanalysis/windows/billreportwindow.h"

#include "caldrimont/billanalysis/billanalysisstartup.h"
#include "caldrimont/billanalysis/billhelptexts.h"
#include "caldrimont/billanalysis/windows/billselectionpanel.h"
#include "caldrimont/billanalysis/windows/reportgridmodel.h"
#include "caldrimont/bills/billdb.h"
#include "caldrimont/bills/tariffs.h"
#include "caldrimont/registry/program.h"
#include "caldrimont/state/programevents.h"
#include "shared/core/errors.h"
#include "shared/core/programfolder.h"
#include "shared/core/textfile.h"
#include "shared/ui/application.h"
#include "shared/ui/controls.h"
#include "shared/ui/pictures.h"
#include "shared/ui/prompt.h"
#include "shared/ui/window.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>

namespace caldrimont {

namespace {

using suite::twipsRect;
using suite::prompt::Icon;

const QRect GridPlace(2670, 405, 9180, 7320);  // twips

QFont comicSans(double size) { return suite::designFont(QStringLiteral("Comic Sans MS"), size, true); }

// Every file command works in the Results folder, made when it is missing.
QString resultsFolder()
{
    const QString folder = suite::folders::resultsFolder();
    // mkpath also makes missing parent folders and does nothing when the folder is already there,
    // so calling this before every file dialog is harmless.
    QDir().mkpath(folder);
    return folder;
}

// The slot is a local static, so it is made on first use, and elBillRptEntry and elBillRptWindow
// both refer to this one object.
suite::WindowSlot<ElBillRpt> &slot()
{
    static suite::WindowSlot<ElBillRpt> s;
    return s;
}

}  // namespace

// The panel works directly on the period lists of elBillRpt(), not on a copy, so a change in its
// combo boxes is seen by whoever reads those lists. The parts are built from the inside out: the
// central widget first, then its contents, then the menus.
ElBillRpt::ElBillRpt(QWidget *parent) : suite::WorkWindow(windows(), windowname::ElBillRpt, parent)
{
    QWidget *central = setUpBillAnalysisWindow(this, windowname::ElBillRpt,
                                               QStringLiteral(" Report Presentation and Bill Analysis Section"));
    Panel = new BillSelectionPanel(elBillRpt().period, central);
    Panel->setGeometry(twipsRect(0, 0, BillPanelWidth, 7200));
    buildGrid(central);
    buildButtons(central);
    buildMenus();
    // This comes last because it fixes the window's size from its size hint, which has to count
    // the menu bar, and because it connects signals of the panel, which must already exist.
    StatusPanel = finishBillAnalysisWindow(
        this, Panel, Choice, QStringLiteral("Electric Bill Analysis ( Set System Date to 'dd/MM/yy' format)"),
        [] { return billTariffDisplay().reportPanel; });
    // The period lists can be filled again after the window is built; the combo boxes hold their
    // own copy of the items and show the new ones only after showPeriod.
    connect(&programEvents(), &ProgramEvents::billReportStartupChanged, this, [this] { Panel->showPeriod(); });
}

// The grid has to be placed before the Quick Help pane is added, since the pane takes the grid's
// geometry and covers exactly that area.
void ElBillRpt::buildGrid(QWidget *central)
{
    Label1 = suite::controls::label(central, QString(), twipsRect(2670, 60, 9180, 315));
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(comicSans(9.75));
    suite::controls::setTextColour(Label1, QColor(0, 0, 0x80));

    Grid = new ReportGridModel(this);
    RptGrid1 = new QTableView(central);
    RptGrid1->setObjectName(QStringLiteral("RptGrid1"));
    RptGrid1->setAccessibleName(QStringLiteral("Report"));
    RptGrid1->setGeometry(twipsRect(GridPlace.x(), GridPlace.y(), GridPlace.width(), GridPlace.height()));
    RptGrid1->setModel(Grid);
    RptGrid1->horizontalHeader()->hide();
    RptGrid1->verticalHeader()->hide();
    // Fixed row heights keep a report of many bills quick to scroll.
    RptGrid1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The height comes from the window's font with 4 pixels to spare. With a fixed section size, a
    // larger grid font would be cut off unless this line follows it.
    RptGrid1->verticalHeader()->setDefaultSectionSize(QFontMetrics(font()).height() + 4);
    QFont bold = RptGrid1->font();
    bold.setBold(true);
    Grid->setBoldFont(bold);
    // Wide enough for the bold legends.
    RptGrid1->horizontalHeader()->setDefaultSectionSize(
        std::max(suite::px(960), QFontMetrics(bold).horizontalAdvance(QStringLiteral("AVERAGE")) + 16));
    RptGrid1->setSelectionMode(QAbstractItemView::ContiguousSelection);
    RptGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    RptGrid1->setWordWrap(false);
    // The pop-up menu opens where the right button is released.
    RptGrid1->viewport()->installEventFilter(this);
    // An empty table gives the grid some cells to show before the first report is made.
    Grid->setTable([] {
        ReportTable t;
        t.resize(3, 8);
        return t;
    }());

    // Passing this window as the last argument makes its eventFilter receive the double click that
    // closes the help.
    const QuickHelpPane pane =
        addQuickHelpPane(central, RptGrid1->geometry(), QStringLiteral("CREATING PRESENTATION REPORT"), this);
    Text1 = pane.text;
    Text2 = pane.banner;
}

void ElBillRpt::buildButtons(QWidget *central)
{
    cmdClear = suite::controls::button(central, QStringLiteral("Clear"), twipsRect(60, 7260, 840, 420),
                                       QStringLiteral("cmdClear"));
    ShowReport = suite::controls::button(central, QStringLiteral("ShowReport"), twipsRect(960, 7260, 1080, 420),
                                         QStringLiteral("ShowReport"));
    GoChart = suite::controls::button(central, QString(), twipsRect(2100, 7260, 510, 420), QStringLiteral("GoChart"));
    GoChart->setIcon(suite::pictures::letterDisc(QColor(0, 0x80, 0), QStringLiteral("C")));
    GoChart->setToolTip(QStringLiteral("Go Chart Section"));
    GoChart->setAccessibleName(QStringLiteral("Go Chart Section"));
    connect(cmdClear, &QPushButton::clicked, this, [this] { cmdClear_Click(); });
    connect(ShowReport, &QPushButton::clicked, this, [this] { ShowReport_Click(); });
    connect(GoChart, &QPushButton::clicked, this, [this] { GoChart_Click(); });
}

void ElBillRpt::buildMenus()
{
    addMenuCommand(QStringLiteral("&Home"), QStringLiteral("Home"), [this] { goHome(Leaving::Hide); });

    TableOption = menuBar()->addMenu(QStringLiteral("&Table Options"));
    TableOption->setObjectName(QStringLiteral("TableOption"));
    // Makes one menu entry and ties it to a handler of this window. Without a key the shortcut
    // stays empty. With one, it works while this window is active, whichever of its controls has
    // the focus.
    auto item = [this](QMenu *menu, const QString &caption, const QString &name, void (ElBillRpt::*handler)(),
                       const QKeySequence &key = {}) {
        QAction *a = menu->addAction(caption);
        a->setObjectName(name);
        a->setShortcut(key);
        a->setShortcutContext(Qt::WindowShortcut);
        connect(a, &QAction::triggered, this, handler);
        return a;
    };
    item(TableOption, QStringLiteral("&Open a Saved Table (*.krf)"), QStringLiteral("Open"), &ElBillRpt::Open_Click);
    SaveAs = TableOption->addMenu(QStringLiteral("Save Table &As"));
    SaveAs->setObjectName(QStringLiteral("SaveAs"));
    item(SaveAs, QStringLiteral("Save As Text File (*.txt)"), QStringLiteral("SaveText"), &ElBillRpt::SaveText_Click,
         QKeySequence(Qt::CTRL | Qt::Key_T));
    item(SaveAs, QStringLiteral("Save As Kavro Report (*.krf)"), QStringLiteral("SaveRpt"), &ElBillRpt::SaveRpt_Click,
         QKeySequence(Qt::CTRL | Qt::Key_R));
    TableOption->addSeparator();
    Export = TableOption->addMenu(QStringLiteral("Exporting Results"));
    Export->setObjectName(QStringLiteral("Export"));
    item(Export, QStringLiteral("Select All Grids"), QStringLiteral("SelectAll"), &ElBillRpt::SelectAll_Click,
         QKeySequence(Qt::CTRL | Qt::Key_S));
    Export->addSeparator();
    item(Export, QStringLiteral("Copy for Excel/ Lotus"), QStringLiteral("CopySel"), &ElBillRpt::CopySel_Click,
         QKeySequence(Qt::CTRL | Qt::Key_P));
    Export->addSeparator();
    item(Export, QStringLiteral("Clear Selection"), QStringLiteral("ClearSel"), &ElBillRpt::ClearSel_Click,
         QKeySequence(Qt::CTRL | Qt::Key_A));
    item(Export, QStringLiteral("Clear Clipboard"), QStringLiteral("ClearClip"), &ElBillRpt::ClearClip_Click,
         QKeySequence(Qt::CTRL | Qt::Key_B));
    // Until a report has been asked for there is nothing to save or copy. ShowReport_Click enables
    // both menus and cmdClear_Click disables them again.
    SaveAs->setEnabled(false);
    Export->setEnabled(false);

    addMenuCommand(QStringLiteral("&ChartSection"), QStringLiteral("ChartSection"), [this] { GoChart_Click(); });

    pop = new QMenu(QStringLiteral("popupmnu"), this);
    pop->setObjectName(QStringLiteral("pop"));
    // The statement after this one takes the last action of the menu, so no other entry may be
    // added between the two.
    item(pop, QStringLiteral("Copy Selection"), QStringLiteral("popCopySelect"), &ElBillRpt::CopySel_Click,
         QKeySequence(Qt::CTRL | Qt::Key_C));
    // The grid's own Ctrl+C copies as the menu does.
    addAction(pop->actions().constLast());
    pop->addSeparator();
    // The entries from here on repeat commands of the Export menu and carry no shortcut: Qt treats
    // a key held by two active actions as ambiguous and triggers neither.
    item(pop, QStringLiteral("Select All Grids"), QStringLiteral("popSelAll"), &ElBillRpt::SelectAll_Click);
    pop->addSeparator();
    item(pop, QStringLiteral("Clear Selection"), QStringLiteral("popClearSelection"), &ElBillRpt::ClearSel_Click);
    item(pop, QStringLiteral("Clear Clipboard"), QStringLiteral("popClearClipboard"), &ElBillRpt::ClearClip_Click);

    QMenu *sort = menuBar()->addMenu(QStringLiteral("&Sort"));
    sort->setObjectName(QStringLiteral("SortData"));
    item(sort, QStringLiteral("Selected Cells in Ascending"), QStringLiteral("Ascending"), &ElBillRpt::Ascending_Click);
    item(sort, QStringLiteral("Selected Cells in Descending"), QStringLiteral("Descending"),
         &ElBillRpt::Descending_Click);
    addMenuCommand(QStringLiteral("&Quick Help?"), QStringLiteral("MayIHelpU"), [this] { MayIHelpU_Click(); });
    addMenuCommand(QStringLiteral("Hel&p"), QStringLiteral("Helpz"), [this] { suite::showHelpContents(this); });
}

// Both filters sit on viewports, because a scroll area's mouse events go to its viewport and not
// to the widget itself. Returning true ends the handling of an event here; everything else goes on
// to the base class.
bool ElBillRpt::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Text1->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        Text1_DblClick();
        return true;
    }
    if (watched == RptGrid1->viewport() && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::RightButton) {
        pop->popup(static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
        return true;
    }
    return suite::WorkWindow::eventFilter(watched, event);
}

// ---------------------------------------------------------------- reports

void ElBillRpt::ShowReport_Click()
{
    // Enabled before any check, so they stay enabled when a check stops the request.
    TableOption->setEnabled(true);
    SaveAs->setEnabled(true);
    Export->setEnabled(true);
    // A refused period ends the request before the fields and meters are read. The grid still
    // shows what it showed before.
    if (!suite::prompt::guarded(this, [this] { Panel->TestPeriod(Choice); }))
        return;
    // CheckFields refreshes FieldCount from the boxes, so the test below sees the present ticks
    // and not those of the last report. Fields come before meters: with neither chosen, only the
    // message about fields appears.
    Panel->CheckFields(Choice);
    if (Choice.FieldCount == 0) {
        suite::prompt::message(this, QStringLiteral("No Field(s) Selected to Display"), Icon::Warning);
        return;
    }
    Panel->CheckMeters(Choice);
    if (Choice.MeterCount == 0) {
        suite::prompt::message(this, QStringLiteral("No Meter(s) Selected to Display"), Icon::Warning);
        return;
    }
    // ALL FIELDS takes the report with every column; otherwise the ticked boxes decide which
    // columns are read and shown.
    if (Panel->Check2->isChecked())
        Searcher_AllTitle();
    else
        Search_Selected();
}

// Sets the widths of the first four columns from sample texts and writes the corner legend. Later
// columns keep the default width given in buildGrid. The legend goes into the table itself, so
// this must run after a new table is set, as showReport does.
void ElBillRpt::WriteHeader()
{
    // The widths are measured in bold, so the bold GRAND TOTAL labels fit too.
    QFont bold = RptGrid1->font();
    bold.setBold(true);
    const QFontMetrics fm(bold);
    const char *widths[] = {"ZZZZ", "ZZZZZZZZZZZZZZZZZZZZ", "ZZZZZZZZZ", "ZZZZZZZZZZZ"};
    for (int c = 0; c < 4; ++c)
        RptGrid1->setColumnWidth(c, fm.horizontalAdvance(QLatin1String(widths[c])) + 8);
    // A table without rows or columns has no corner cell to write to.
    if (Grid->rowCount() > 0 && Grid->columnCount() > 0)
        Grid->setText(0, 0, QStringLiteral("S.N."));
}

void ElBillRpt::showReport(BillReport report)
{
    Grid->setTable(std::move(report.table));
    WriteHeader();
}

// Common path of both reports. `build` receives the rows by value and may consume them; reading
// and building both run inside the guard, so an error in either ends the request before the
// counts, the heading or the table are changed.
void ElBillRpt::runReport(const std::function<BillReport(BillRows)> &build, const QList<int> &columns,
                          bool clearWhenNone)
{
    const suite::BusyCursor busy;
    std::optional<BillReport> report;
    // The optional is filled only when reading and building both succeed. After a failure it is
    // still empty, and the return keeps the lines below from using it.
    if (!suite::prompt::guarded(this, [&] { report = build(readChosenBills(billDatabase(), Choice, columns)); }))
        return;
    ReportColCount = report->colCount;
    if (!report->found) {
        // Clear runs before the empty report is shown, because it empties the grid and would
        // otherwise wipe out what showReport puts there.
        if (clearWhenNone)
            cmdClear_Click();
        Label1->clear();
        showReport(emptyReport());
        suite::prompt::message(this, QLatin1String(NoRecordMessage), Icon::Information);
        return;
    }
    // The row count and the heading are read before the report is moved into showReport; after the
    // move its contents can no longer be relied on.
    ReportRowCount = report->rowCount;
    Label1->setText(report->heading);
    showReport(std::move(*report));
}

void ElBillRpt::Search_Selected()
{
    // The old report is removed before the bills are read, so a failed read leaves an empty grid
    // and not figures that belong to an earlier choice.
    Grid->clear();
    WriteHeader();
    // The same FieldPositions choose the columns to read and the columns to report. Changing one
    // without the other would leave the report asking for values that were not read.
    runReport([this](BillRows bills) {
        return selectedFieldsReport(std::move(bills), Choice.FieldPositions, Choice.MeterCount);
    }, selectedFieldsColumns(Choice.FieldPositions), false);
}

// Without a bill it does what Clear does, so the save menus are disabled.
void ElBillRpt::Searcher_AllTitle()
{
    // The empty column list means that all columns of the bills are read.
    runReport([this](BillRows bills) { return allFieldsReport(std::move(bills), Choice.MeterCount); }, {}, true);
}

// Empties the report but leaves the choices in the panel alone, so the same report can be asked
// for again at once. The Table Options menu stays enabled because opening a saved table needs no
// report on view.
void ElBillRpt::cmdClear_Click()
{
    Grid->clear();
    Label1->clear();
    TableOption->setEnabled(true);
    SaveAs->setEnabled(false);
    Export->setEnabled(false);
    // Also closes the Quick Help, which may be lying over the grid, and enables ShowReport again.
    Text1_DblClick();
}

void ElBillRpt::Text1_DblClick()
{
    // The pane is no more than its two widget pointers, so a temporary one made from the members
    // is enough to show or hide them.
    QuickHelpPane{Text1, Text2}.hide();
    ShowReport->setEnabled(true);
}

void ElBillRpt::MayIHelpU_Click()
{
    QuickHelpPane{Text1, Text2}.show(reportHelpText());
    // While the help covers the grid a new report could not be seen. Text1_DblClick undoes this,
    // and Clear does so by calling it.
    ShowReport->setEnabled(false);
}

void ElBillRpt::GoChart_Click()
{
    // The chart window is shown before this one hides, so there is no moment with neither on the
    // screen. Hiding keeps the report and the choices for the way back.
    windows().show(windowname::ElBillCht);
    hide();
}

void ElBillRpt::sortSelection(bool descending)
{
    // The block is noted before the sort and selected again afterwards, so the user can sort the
    // same cells the other way without marking them anew.
    const CellRange block = selectedBlock();
    Grid->sortBlock(block, descending);
    selectBlock(block);
}

// ---------------------------------------------------------------- grid commands

CellRange ElBillRpt::selectedBlock() const
{
    const QItemSelection s = RptGrid1->selectionModel()->selection();
    // With nothing selected the current cell stands in as a block of one. Without a current cell
    // Qt gives row and column -1, which become 0, so the result is the top left cell.
    if (s.isEmpty()) {
        const QModelIndex c = RptGrid1->currentIndex();
        const int r = std::max(c.row(), 0), col = std::max(c.column(), 0);
        return {r, col, r, col};
    }
    // Starts from the first range and widens to take in the others. Rows 2 to 4 with columns 1 to
    // 3, joined with rows 6 to 7 and columns 0 to 2, give rows 2 to 7 and columns 0 to 3,
    // including cells between them that were not selected.
    CellRange b{s.first().top(), s.first().left(), s.first().bottom(), s.first().right()};
    for (const QItemSelectionRange &range : s) {
        b.top = std::min(b.top, range.top());
        b.left = std::min(b.left, range.left());
        b.bottom = std::max(b.bottom, range.bottom());
        b.right = std::max(b.right, range.right());
    }
    return b;
}

void ElBillRpt::selectBlock(const CellRange &block)
{
    // Callers need not check for an empty table. Other than that, the block has to lie inside the
    // grid, as its corners are not clipped.
    if (Grid->rowCount() == 0 || Grid->columnCount() == 0)
        return;
    QItemSelectionModel *sel = RptGrid1->selectionModel();
    // NoUpdate moves the current cell without touching the selection, which the next statement
    // replaces as a whole. selectedBlock falls back on this current cell when nothing is selected.
    sel->setCurrentIndex(Grid->index(block.top, block.left), QItemSelectionModel::NoUpdate);
    sel->select(QItemSelection(Grid->index(block.top, block.left), Grid->index(block.bottom, block.right)),
                QItemSelectionModel::ClearAndSelect);
}

// Rows and columns count from 0 and the block includes its last cell, so 12 rows and 6 columns
// give {0, 0, 11, 5}. An empty grid gives -1, which selectBlock turns away.
void ElBillRpt::SelectWholeGrid() { selectBlock({0, 0, Grid->rowCount() - 1, Grid->columnCount() - 1}); }

// Copies the bounding block, or the current cell when nothing is selected. Ctrl+P, Ctrl+C and the
// pop-up menu all end here.
void ElBillRpt::CopySel_Click()
{
    const QString text = Grid->table().gridText(selectedBlock());
    QClipboard *clip = QApplication::clipboard();
    clip->clear();
    clip->setText(text);
}

// Clearing goes back to the top left cell and does not leave the grid without a selection.
void ElBillRpt::ClearSel_Click() { selectBlock({0, 0, 0, 0}); }

void ElBillRpt::ClearClip_Click() { QApplication::clipboard()->clear(); }

// ---------------------------------------------------------------- files

void ElBillRpt::Open_Click()
{
    suite::prompt::FileRequest request;
    request.filter = QStringLiteral("Kavro Report Files (*.krf)|*.krf");
    request.folder = resultsFolder();
    const std::optional<QString> path = suite::prompt::openFile(this, request);
    // A cancelled dialog leaves the grid as it is; it is emptied only once a file has been chosen.
    if (!path || path->isEmpty())
        return;
    Grid->clear();
    try {
        const suite::BusyCursor busy;
        Grid->setTable(readReportTableFile(*path, OpenedTableRows, OpenedTableColumns));
    } catch (const suite::RuntimeError &e) {
        // The file ended before the expected table was complete, which is taken as a sign of
        // another format. Other errors are shown with their own number and text. In both cases the
        // grid stays empty and the heading is not changed.
        if (e.number() == suite::err::InputPastEnd)
            suite::prompt::message(this, QStringList{QStringLiteral("The file is not an Kavro file. You can't load"),
                                                     QStringLiteral("or edit other format files in this editor")});
        else
            suite::prompt::errorMessage(this, e.number(), e.description());
        return;
    }
    SelectWholeGrid();
    WriteHeader();
    // Leaves a single cell selected, one row and one column in from the corner that WriteHeader
    // has just filled.
    selectBlock({1, 1, 1, 1});
    Label1->setText(QLatin1String(OpenedTableHeading));
}

void ElBillRpt::SaveText_Click()
{
    suite::prompt::FileRequest request;
    request.folder = resultsFolder();
    request.defaultExtension = QStringLiteral("TXT");
    request.filter = QStringLiteral("Document Files Only (*.txt)|*.TXT");
    const std::optional<QString> path = suite::prompt::saveFile(this, request);
    if (!path || path->isEmpty())
        return;
    const suite::BusyCursor busy;
    // The bytes are made inside the guard as well as written, so an error in either step ends up
    // in the same place.
    suite::prompt::guarded(this, [&] {
        suite::saveWholeFile(*path,
                             reportTextFileBytes(Grid->table(), Label1->text(), ReportRowCount, ReportColCount));
    });
}

void ElBillRpt::SaveRpt_Click()
{
    suite::prompt::FileRequest request;
    request.folder = resultsFolder();
    request.defaultExtension = QStringLiteral("krf");
    request.filter = QStringLiteral("Kavro Files Only (*.krf)|*.krf");
    const std::optional<QString> path = suite::prompt::saveFile(this, request);
    if (!path || path->isEmpty())
        return;
    // A text the file would not give back is refused before the file is made.
    if (const auto cell = firstCellNotKept(Grid->table())) {
        suite::prompt::message(this, cellNotKeptMessage(Grid->table(), cell->first, cell->second),
                               suite::prompt::Icon::Warning);
        return;
    }
    // The selection only shows the user what is being saved; the bytes are made from the whole
    // table whatever is selected. The inner block ends the busy cursor before the selection goes
    // back to the corner.
    SelectWholeGrid();
    {
        const suite::BusyCursor busy;
        // A failed save is told, never passed over in silence.
        suite::prompt::guarded(this, [&] { suite::saveWholeFile(*path, reportTableFileBytes(Grid->table())); });
    }
    selectBlock({0, 0, 0, 0});
}

// ---------------------------------------------------------------- registry

ElBillRpt *elBillRptWindow() { return slot().get(); }

// The entry works on the same slot that elBillRptWindow reads, so a window made through the
// registry is the one that function returns.
suite::WindowRegistry::Entry elBillRptEntry() { return billAnalysisEntry(slot(), &ElBillRpt_Load); }

}  // namespace caldrimont
